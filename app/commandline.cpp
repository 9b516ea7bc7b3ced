/*
 * Dispatches the windowless modes by their first argument. --help, -h and --version print here;
 * --calc, --plan, --convert, --check-banners and --screenshot go to their own run functions once
 * the argument count and flags match one of their accepted shapes, and anything else prints the
 * usage hint with exit code 64. RunCommandLineMode is the entry point: an empty list means the
 * window, and any other list runs exactly one mode. The output stream is then flushed and checked,
 * so a write error turns the mode's code into 74. Standard input reaches only the batch form of
 * --calc.
 */
#include "app/commandline.h"

#include <cstdint>
#include <optional>
#include <ostream>

#include "app/calccommand.h"
#include "app/checkbannerscommand.h"
#include "app/convertcommand.h"
#include "app/plancommand.h"
#include "app/screenshotcommand.h"
#include "res/versioninfo.h"

namespace app {
namespace {

// EX_USAGE of sysexits, returned by Usage for every argument list that no mode accepts, and listed
// as 64 in the help text.
constexpr int kExitUsage = 64;
// The output could not be written (a full disk, a closed pipe): EX_IOERR.
constexpr int kExitOutputFailed = 74;

// The help text also lists each mode's exit codes; nothing ties them to the run functions, so a
// code changed there has to be changed here as well.
constexpr const char* kHelp =
    "Quorbel – Rechner für Ratenkredite\n"
    "\n"
    "Aufruf:\n"
    "  Quorbel                                   öffnet das Rechnerfenster\n"
    "  Quorbel --calc BETRAG LAUFZEIT ZINSSATZ   gibt die sieben Ergebnisse aus,\n"
    "                                            wie das Fenster sie zeigt\n"
    "  Quorbel --calc -                          liest Zeilen BETRAG;LAUFZEIT;ZINSSATZ\n"
    "                                            von der Standardeingabe und schreibt\n"
    "                                            je Zeile die sieben Werte, durch ';'\n"
    "                                            getrennt\n"
    "  Quorbel --calc BETRAG LAUFZEIT ZINSSATZ --apr\n"
    "  Quorbel --calc - --apr                    geben zusätzlich den effektiven\n"
    "                                            Jahreszins nach PAngV aus: als achte\n"
    "                                            Zeile oder als achten Wert (leer, wo\n"
    "                                            es keinen gibt)\n"
    "  Quorbel --plan BETRAG LAUFZEIT ZINSSATZ [--csv]\n"
    "                                            gibt den effektiven Jahreszins nach\n"
    "                                            PAngV, den Vergleich mit einem\n"
    "                                            Annuitätenkredit und den Tilgungsplan\n"
    "                                            aus; mit --csv genau die CSV-Datei,\n"
    "                                            die der Tilgungsplan speichert\n"
    "  Quorbel --screenshot DATEI.png            startet das Fenster wie gewohnt und\n"
    "                                            speichert ein Bild davon als PNG;\n"
    "                                            Meldungen gehen auf die Fehlerausgabe,\n"
    "                                            das Profil bleibt unverändert\n"
    "  Quorbel --convert EIN AUS.bmp [--options TEXT] [--memory-limit MIB]\n"
    "                                            liest ein Bitmap- oder JPEG-Bild und\n"
    "                                            schreibt es als Bitmap-Datei; TEXT\n"
    "                                            steuert das Lesen von Bitmaps, etwa\n"
    "                                            index=2,inv; ein Bild, das mehr als\n"
    "                                            MIB MiB Speicher braucht (ohne Angabe\n"
    "                                            256), wird abgelehnt, 0 hebt die\n"
    "                                            Grenze auf; der Rückgabewert ist der\n"
    "                                            Statuscode (0: fertig)\n"
    "  Quorbel --check-banners [VERZEICHNIS]     prüft die Bannerliste banner1.txt und\n"
    "                                            ihre Bilder im Verzeichnis (sonst im\n"
    "                                            Programmverzeichnis); Rückgabewert 0,\n"
    "                                            wenn jedes Banner verwendbar ist\n"
    "  Quorbel --help                            zeigt diese Hilfe\n"
    "  Quorbel --version                         zeigt die Versionsnummer\n"
    "\n"
    "Die Eingaben werden wie im Fenster gelesen: Komma und Punkt gelten beide als\n"
    "Dezimalzeichen. Die Ergebnisse tragen das Dezimalzeichen der Spracheinstellung\n"
    "(LC_ALL, LC_NUMERIC, LANG), ohne Einstellung ein Komma.\n"
    "\n"
    "Zwei effektive Jahreszinsen: Das Fenster zeigt eine Faustformel, die die\n"
    "erste Rate für alle Monate zählt. Der effektive Jahreszins nach PAngV ist\n"
    "der Wert, den Banken angeben müssen: der Jahreszins, bei dem alle Raten,\n"
    "jede ab dem Monat ihrer Zahlung abgezinst, genau den Betrag ergeben. Er ist\n"
    "oft deutlich höher als die Faustformel.\n"
    "\n"
    "Das Fenster merkt sich die drei Eingaben in $XDG_CONFIG_HOME/Quorbel.INI\n"
    "(ohne XDG_CONFIG_HOME in ~/.config/Quorbel.INI).\n"
    "\n"
    "Rückgabewerte:\n"
    "  jeder Aufruf      64 unbekannter Aufruf, 74 die Ausgabe konnte nicht\n"
    "                    geschrieben werden\n"
    "  Fenster           0 beendet, 1 berechnung1.dat fehlt, 69 kein Bildschirm\n"
    "  --calc            0 berechnet, 2 ungültige Laufzeit (bei --calc -: in\n"
    "                    mindestens einer Zeile)\n"
    "  --plan            0 berechnet (auch ohne effektiven Jahreszins), 2 ungültige\n"
    "                    Laufzeit\n"
    "  --screenshot      0 Bild gespeichert, 1 Bild nicht geschrieben oder\n"
    "                    berechnung1.dat fehlt\n"
    "  --convert         0 fertig, 1 zu wenig Speicher, 5 kein lesbares Bild,\n"
    "                    6 Breite oder Höhe 0, 7 Bilddaten zu kurz, 8 Datei nicht\n"
    "                    zu öffnen, 9 Schreiben fehlgeschlagen, 12 Ebenen nicht 1,\n"
    "                    13 Bits je Bildpunkt, 15 Kompression nicht unterstützt,\n"
    "                    16 Index hinter dem letzten Bild\n"
    "  --check-banners   0 jedes Banner verwendbar, 1 sonst, ohne Liste oder ohne\n"
    "                    Banner in der Liste\n"
    "  --help, --version 0\n";

// The hint goes to err, not out, so a script that reads out gets nothing, and the caller returns
// the usage code at once.
int Usage(std::ostream& err)
{
    err << "Unbekannter Aufruf. Quorbel --help zeigt die möglichen Aufrufe.\n";
    return kExitUsage;
}

// --convert IN OUT, then --options TEXT and --memory-limit MIB, each at most
// once, in either order.
int RunConvert(std::span<const std::string_view> args, std::ostream& err)
{
    // args still holds --convert at index 0, IN and OUT at 1 and 2, then option pairs, so a valid
    // count is odd and at least 3: "--convert a b --options x" has 5, while a count of 4 would
    // leave a flag without its value.
    if (args.size() < 3 || args.size() % 2 == 0)
        return Usage(err);
    std::optional<std::string_view> options;
    std::optional<std::uint64_t> blockLimit;
    for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
        // The has-no-value test makes a repeated flag fall through to Usage; a flag not seen
        // before takes the next argument as its value, even one that starts with --.
        if (args[i] == "--options" && !options) {
            options = args[i + 1];
        } else if (args[i] == "--memory-limit" && !blockLimit) {
            blockLimit = ParseMemoryLimit(args[i + 1]);
            // Only unreadable text is rejected: a limit of 0 or above 4096 MiB parses to 0, which
            // is a value and means no limit.
            if (!blockLimit)
                return Usage(err);
        } else {
            return Usage(err);
        }
    }
    // Without --memory-limit the library's default block limit applies; an empty --options value
    // stays distinct from no --options at all.
    return RunConvertCommand(args[1], args[2], options, err, blockLimit.value_or(image::kDefaultBlockLimit));
}

int RunMode(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // args[0] exists because RunCommandLineMode returns before calling here on an empty list.
    const std::string_view mode = args[0];
    if (mode == "--help" || mode == "-h") {
        out << kHelp;
        return 0;
    }
    if (mode == "--version") {
        out << "Quorbel " << res::version::kFileVersion << '\n';
        return 0;
    }
    if (mode == "--calc") {
        // The forms are told apart by count first: "--calc - --apr" (3) reads standard input,
        // while four arguments always mean three field texts, so "--calc - 1 2" calculates with
        // "-" as the amount.
        if (args.size() == 2 && args[1] == "-")
            return RunCalcBatch(in, out);
        if (args.size() == 3 && args[1] == "-" && args[2] == "--apr")
            return RunCalcBatch(in, out, true);
        if (args.size() == 4)
            return RunCalcCommand(args[1], args[2], args[3], out, err);
        // A fifth argument is accepted only as --apr; any other trailing word is a usage error
        // rather than being ignored.
        if (args.size() == 5 && args[4] == "--apr")
            return RunCalcCommand(args[1], args[2], args[3], out, err, true);
        return Usage(err);
    }
    if (mode == "--plan") {
        if (args.size() == 4)
            return RunPlanCommand(args[1], args[2], args[3], PlanOutput::kText, out, err);
        if (args.size() == 5 && args[4] == "--csv")
            return RunPlanCommand(args[1], args[2], args[3], PlanOutput::kCsv, out, err);
        return Usage(err);
    }
    // The whole span goes on, mode included, because RunConvert checks its own shape.
    if (mode == "--convert")
        return RunConvert(args, err);
    if (mode == "--check-banners") {
        if (args.size() == 1)
            return RunCheckBannersCommand(std::nullopt, out);
        // The one optional argument is the directory; without it the report uses the program
        // directory.
        if (args.size() == 2)
            return RunCheckBannersCommand(args[1], out);
        return Usage(err);
    }
    if (mode == "--screenshot") {
        // This mode writes its messages to err only; out receives nothing but is still flushed and
        // checked below.
        if (args.size() == 2)
            return RunScreenshotCommand(args[1], err);
        return Usage(err);
    }
    return Usage(err);
}

}  // namespace

std::optional<int> RunCommandLineMode(std::span<const std::string_view> args, std::istream& in,
                                      std::ostream& out, std::ostream& err)
{
    if (args.empty())
        return std::nullopt;
    const int exitCode = RunMode(args, in, out, err);
    // Buffered output meets a full disk only when it is flushed: a mode has
    // succeeded only once everything it wrote has left.
    out.flush();
    // A failed stream overrides even a zero from the mode, so a --calc whose results met a closed
    // pipe exits with 74, not 0; only out is checked, and a failed err changes nothing.
    if (!out) {
        err << "Quorbel: Die Ausgabe konnte nicht geschrieben werden.\n";
        return kExitOutputFailed;
    }
    return exitCode;
}

}  // namespace app
