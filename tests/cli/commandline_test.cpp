/*
 * Drives the command-line entry point with in-memory streams and checks exit codes, standard
 * output and standard error byte for byte. RunArgs hands the arguments and any input to
 * RunCommandLineMode and collects both outputs; an empty exit code means no command-line mode was
 * chosen. Covered are --calc with three values or with - for semicolon lines on input, --apr to
 * add the legal rate, --plan as text or CSV, help and version, output that cannot be written (exit
 * 74) and when the batch loop flushes.
 */
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/calccommand.h"
#include "app/commandline.h"
#include "calc/decimalseparator.h"

namespace {

// The exit code is optional because the call returns none when the arguments leave the program to
// open its window.
struct CliRun {
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// The streams live only inside this call, so their contents are copied out before it returns.
CliRun RunArgs(std::vector<std::string_view> args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun run;
    run.exitCode = app::RunCommandLineMode(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Same set-up as the calc fixture: expected numbers use the comma, and the locale lookup is
// restored afterwards.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { calc::SetDecimalSeparator(","); }
    void TearDown() override { calc::SetDecimalSeparator(""); }
};

TEST_F(CommandLine, CalcPrintsTheSevenFieldsInWindowOrder)
{
    const CliRun run = RunArgs({"--calc", "1000", "7", "6,5"});
    EXPECT_EQ(run.exitCode, 0);
    // Each line pairs a window label with the text of the matching field, in window order.
    EXPECT_EQ(run.out,
              "1. Rate zu €: 148,12\n"
              "Folgeraten: 6\n"
              "Folgeraten zu je €: 148,30\n"
              "Gesamtbelatung/-ertrag in €: 1037,92\n"
              "Effektiver Jahreszins in %: 11,05\n"
              "Zinsbelastung/-ertrag in €: 37,92\n"
              "Dies entspricht 3,79 % der Gesamtbetrages\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CommandLine, CalcWithInvalidDurationExitsWithTwo)
{
    // A refused duration writes the window's message to standard error, nothing to standard
    // output, and exits with 2.
    const CliRun run = RunArgs({"--calc", "1000", "0,4", "5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Bitte geben Sie eine gültige Laufzeit ein!\n");
}

TEST_F(CommandLine, BatchAnswersEveryLineAndGoesOnAfterBadOnes)
{
    // Each input line gets exactly one output line, error lines included and written to standard
    // output, so answers stay aligned with their inputs; CR LF endings and a missing final newline
    // are accepted, and a bad line sets exit code 2 while later lines are still computed.
    const CliRun run = RunArgs({"--calc", "-"},
                            "1000;7;6,5\r\n"
                            "1000;;5\n"
                            "nur Text\n"
                            "-5000;10;3");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out,
              "148,12;6;148,30;1037,92;11,05;37,92;3,79\n"
              "Bitte geben Sie eine gültige Laufzeit ein!\n"
              "Ungültige Zeile: erwartet BETRAG;LAUFZEIT;ZINSSATZ\n"
              "-512,50;9;-512,50;-5125,00;5,45;-125,00;2,50\n");
}

TEST_F(CommandLine, BatchOfGoodLinesExitsWithZero)
{
    const CliRun run = RunArgs({"--calc", "-"}, "150;1;1\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "150,13;0;150,20;150,13;1,04;0,13;0,08\n");
}

TEST_F(CommandLine, AprAddsTheLegalRate)
{
    const CliRun single = RunArgs({"--calc", "10000", "48", "5,9", "--apr"});
    EXPECT_EQ(single.exitCode, 0);
    EXPECT_EQ(single.out,
              "1. Rate zu €: 257,50\n"
              "Folgeraten: 47\n"
              "Folgeraten zu je €: 257,50\n"
              "Gesamtbelatung/-ertrag in €: 12360,00\n"
              "Effektiver Jahreszins in %: 11,56\n"
              "Zinsbelastung/-ertrag in €: 2360,00\n"
              "Dies entspricht 23,60 % der Gesamtbetrages\n"
              "Effektiver Jahreszins nach PAngV in %: 11,35\n");

    // --apr adds an eighth field; where no legal rate exists, as for amount 0, it stays empty next
    // to the empty window rate, and an invalid duration still gives just the message line.
    const CliRun batch = RunArgs({"--calc", "-", "--apr"}, "2500;36;7,9\n0;12;5\n1000;0;5\n8000;24;0\n");
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_EQ(batch.out,
              "82,50;35;86,00;3092,50;12,19;592,50;23,70;15,34\n"
              "0,00;11;0,00;0,00;;0,00;5,00;\n"
              "Bitte geben Sie eine gültige Laufzeit ein!\n"
              "331,80;23;333,40;8000,00;-0,44;0,00;0,00;0,00\n");

    EXPECT_EQ(RunArgs({"--calc", "1000", "0", "5", "--apr"}).exitCode, 2);
    // --csv belongs only to --plan and --apr must follow the three values, so each of these is a
    // usage error, exit 64.
    for (const auto& args : {std::vector<std::string_view>{"--calc", "1000", "7", "5", "--csv"},
                             {"--calc", "--apr", "1000", "7", "5"},
                             {"--calc", "-", "--csv"}}) {
        const CliRun bad = RunArgs(args);
        EXPECT_EQ(bad.exitCode, 64);
    }
}

TEST_F(CommandLine, PlanAsText)
{
    const CliRun run = RunArgs({"--plan", "1000", "2", "12"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // After the inputs come the legal rate, the window's approximation with its explanation, an
    // annuity comparison at the nominal rate, then right-aligned columns and a sum row without a
    // balance.
    EXPECT_EQ(run.out,
              "Betrag in €: 1000,00\n"
              "Laufzeit in Monaten: 2\n"
              "Jahreszinssatz in %: 12,00\n"
              "Effektiver Jahreszins nach PAngV in %: 17,19\n"
              "Näherung im Fenster in %: 16,00\n"
              "  Das Fenster schätzt den Zins mit einer Faustformel, die die erste Rate für alle Monate zählt; "
              "der effektive Jahreszins nach PAngV zinst jede Rate ab dem Monat ihrer Zahlung genau ab.\n"
              "Zum Vergleich ein Annuitätenkredit mit 12,00 % Sollzins:\n"
              "Monatsrate in €: 507,51\n"
              "Letzte Rate in €: 507,51\n"
              "Zinsen insgesamt in €: 15,02\n"
              "Effektiver Jahreszins in %: 12,68\n"
              "\n"
              "  Nr.     Rate  Zinsanteil  Tilgung  Restschuld\n"
              "    1   510,00       13,30   496,70      503,30\n"
              "    2   510,00        6,70   503,30        0,00\n"
              "Summe  1020,00       20,00  1000,00\n");
}

TEST_F(CommandLine, PlanAsCsvIsTheDialogsFile)
{
    // --csv writes the same bytes as RepaymentPlanCsv.
    const CliRun run = RunArgs({"--plan", "1000", "2", "12", "--csv"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "\xEF\xBB\xBFNr;Rate;Zinsanteil;Tilgung;Restschuld\r\n"
                       "1;510,00;13,30;496,70;503,30\r\n"
                       "2;510,00;6,70;503,30;0,00\r\n");

    // Without a rate only the header is written, the reason goes to standard error and the exit
    // code stays 0, unlike an invalid duration, which writes nothing and exits with 2.
    const CliRun none = RunArgs({"--plan", "0", "12", "5", "--csv"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "\xEF\xBB\xBFNr;Rate;Zinsanteil;Tilgung;Restschuld\r\n");
    EXPECT_EQ(none.err, "Ohne einen Betrag über 0 gibt es keinen effektiven Jahreszins.\n");

    const CliRun invalid = RunArgs({"--plan", "1000", "0,4", "5", "--csv"});
    EXPECT_EQ(invalid.exitCode, 2);
    EXPECT_EQ(invalid.out, "");
    EXPECT_EQ(invalid.err, "Bitte geben Sie eine gültige Laufzeit ein!\n");

    // A missing rate argument or an unknown format flag is a usage error.
    EXPECT_EQ(RunArgs({"--plan", "1000", "2"}).exitCode, 64);
    EXPECT_EQ(RunArgs({"--plan", "1000", "2", "12", "--pdf"}).exitCode, 64);
}

TEST_F(CommandLine, HelpVersionAndUsage)
{
    const CliRun help = RunArgs({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--calc BETRAG LAUFZEIT ZINSSATZ"), std::string::npos);
    EXPECT_NE(help.out.find("--plan BETRAG LAUFZEIT ZINSSATZ [--csv]"), std::string::npos);
    EXPECT_NE(help.out.find("--apr"), std::string::npos);

    const CliRun version = RunArgs({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Quorbel 1.0.0.1\n");

    // Too few values for --calc and unknown options must fail with a nonzero code and a message on
    // standard error.
    for (const auto& args : {std::vector<std::string_view>{"--calc", "1"}, {"--unbekannt"}}) {
        const CliRun bad = RunArgs(args);
        ASSERT_TRUE(bad.exitCode);
        EXPECT_NE(*bad.exitCode, 0);
        EXPECT_NE(bad.err, "");
    }

    EXPECT_FALSE(RunArgs({}).exitCode) << "no arguments open the window";
}

TEST_F(CommandLine, HelpNamesTheExitCodesOfEveryMode)
{
    const std::string help = RunArgs({"--help"}).out;
    // Searching only from the heading on keeps the usage lines above it from satisfying the
    // entries.
    const std::string codes = help.substr(help.find("Rückgabewerte:"));
    for (const char* entry : {"64 unbekannter Aufruf", "74 die Ausgabe", "1 berechnung1.dat fehlt", "69 kein Bildschirm",
                              "2 ungültige Laufzeit", "--screenshot      0", "16 Index", "--check-banners   0",
                              "--help, --version 0"})
        EXPECT_NE(codes.find(entry), std::string::npos) << entry;
}

TEST_F(CommandLine, BatchSkipsTheByteOrderMarkOfSpreadsheetFiles)
{
    // Both lines give the normal answer, so the mark before the first amount was dropped rather
    // than read into it.
    const CliRun marked = RunArgs({"--calc", "-"}, "\xEF\xBB\xBF" "1000;7;6,5\r\n1000;7;6,5\r\n");
    EXPECT_EQ(marked.exitCode, 0);
    EXPECT_EQ(marked.out, "148,12;6;148,30;1037,92;11,05;37,92;3,79\n148,12;6;148,30;1037,92;11,05;37,92;3,79\n");

    // Only a whole mark at the very start is skipped.
    const CliRun partial = RunArgs({"--calc", "-"}, "\xEF\xBB" "1000;7;6,5\n");
    EXPECT_NE(partial.out, "148,12;6;148,30;1037,92;11,05;37,92;3,79\n");
    const CliRun later = RunArgs({"--calc", "-"}, "1000;7;6,5\n\xEF\xBB\xBF" "1000;7;6,5\n");
    EXPECT_NE(later.out.substr(later.out.find('\n') + 1), "148,12;6;148,30;1037,92;11,05;37,92;3,79\n");
}

// An output stream that refuses every byte, like standard output on a full disk.
class FullDevice : public std::streambuf {
protected:
    // Returning end of file from overflow and 0 from xsputn makes every write fail, so the stream
    // sets badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CommandLine, AnOutputThatCannotBeWrittenEndsWithSeventyFour)
{
    // Every mode that writes to standard output, help and version included, must notice the failed
    // write and end with 74 and the same message on standard error.
    const std::vector<std::vector<std::string_view>> calls = {
        {"--calc", "1000", "7", "6,5"}, {"--calc", "-"}, {"--help"}, {"--version"}, {"--check-banners", "/nonexistent"},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args[0]);
        std::istringstream in("1000;7;6,5\n1000;7;6,5\n");
        FullDevice full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(app::RunCommandLineMode(args, in, out, err), 74);
        EXPECT_EQ(err.str(), "Quorbel: Die Ausgabe konnte nicht geschrieben werden.\n");
    }
}

// Counts the flushes of what is written through it.
class FlushCounter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    // A stream's flush calls pubsync, which calls sync, so each flush adds one.
    int sync() override
    {
        ++flushes;
        return std::stringbuf::sync();
    }
};

// Hands out one line per read, as a co-process writing line by line does.
class LineByLineInput : public std::streambuf {
public:
    explicit LineByLineInput(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

protected:
    // Each call makes the next stored line the whole get area, so at most one line's characters
    // are ever available; after the last line it reports end of file.
    int_type underflow() override
    {
        if (m_next == m_lines.size())
            return traits_type::eof();
        std::string& line = m_lines[m_next++];
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

private:
    // Owns the strings the get area points into; they must stay unchanged while the stream reads
    // them.
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

TEST_F(CommandLine, BatchFlushesOnlyWhenNoFurtherInputIsWaiting)
{
    FlushCounter waitingOutput;
    std::ostream out(&waitingOutput);
    std::istringstream all("1000;7;6,5\n1;1\n1000;7;6,5\n150;1;1\n");
    // The exit code 2 comes from "1;1", which lacks a value; the lines after it are still
    // answered.
    EXPECT_EQ(app::RunCalcBatch(all, out), 2);
    EXPECT_EQ(waitingOutput.flushes, 1) << "all input was there: one flush after the last answer";

    FlushCounter coProcessOutput;
    std::ostream answers(&coProcessOutput);
    LineByLineInput lines({"1000;7;6,5\n", "1;1\n", "150;1;1\n"});
    std::istream in(&lines);
    EXPECT_EQ(app::RunCalcBatch(in, answers), 2);
    EXPECT_EQ(coProcessOutput.flushes, 3) << "each answer leaves before the next line is read";
}

}  // namespace
