#include "app/calccommand.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/instalment.h"
#include "calc/legalrate.h"

namespace app {
namespace {

constexpr const char* kBadLineMessage = "Ungültige Zeile: erwartet BETRAG;LAUFZEIT;ZINSSATZ";

std::vector<std::string_view> SplitAtSemicolons(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// Spreadsheets write "CSV UTF-8" with a byte-order mark, which would make the
// first amount unreadable.
void SkipByteOrderMark(std::istream& in)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t matched = 0;
    while (matched < kByteOrderMark.size() && in.peek() == static_cast<unsigned char>(kByteOrderMark[matched])) {
        in.get();
        ++matched;
    }
    if (matched == kByteOrderMark.size())
        return;
    // Not a mark after all: the bytes belong to the first line.
    in.clear();
    while (matched > 0)
        in.putback(kByteOrderMark[--matched]);
}

}  // namespace

int RunCalcCommand(std::string_view betrag, std::string_view laufzeit, std::string_view jahreszins,
                   std::ostream& out, std::ostream& err, bool withLegalRate)
{
    const auto figures = calc::CalculateInstalments(betrag, laufzeit, jahreszins);
    if (!figures) {
        err << calc::kInvalidDurationMessage << '\n';
        return kExitInvalidDuration;
    }
    out << "1. Rate zu €: " << figures->ersteRate << '\n'
        << "Folgeraten: " << figures->anzahlFolgeraten << '\n'
        << "Folgeraten zu je €: " << figures->folgerate << '\n'
        << "Gesamtbelatung/-ertrag in €: " << figures->gesamt << '\n'
        << "Effektiver Jahreszins in %: " << figures->effZins << '\n'
        << "Zinsbelastung/-ertrag in €: " << figures->zinsen << '\n'
        << "Dies entspricht " << figures->prozent << " % der Gesamtbetrages\n";
    if (withLegalRate)
        out << "Effektiver Jahreszins nach PAngV in %: " << calc::LegalRateText(betrag, laufzeit, jahreszins) << '\n';
    return 0;
}

int RunCalcBatch(std::istream& in, std::ostream& out, bool withLegalRate)
{
    SkipByteOrderMark(in);
    int status = 0;
    std::string line;
    while (out && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = SplitAtSemicolons(line);
        const auto figures = fields.size() == 3
                                 ? calc::CalculateInstalments(fields[0], fields[1], fields[2])
                                 : std::nullopt;
        if (figures) {
            out << figures->ersteRate << ';' << figures->anzahlFolgeraten << ';' << figures->folgerate << ';'
                << figures->gesamt << ';' << figures->effZins << ';' << figures->zinsen << ';' << figures->prozent;
            if (withLegalRate)
                out << ';' << calc::LegalRateText(fields[0], fields[1], fields[2]);
            out << '\n';
        } else {
            out << (fields.size() == 3 ? calc::kInvalidDurationMessage : kBadLineMessage) << '\n';
            status = kExitInvalidDuration;
        }
        // A co-process waits for each answer before it writes the next line: the
        // answer leaves at once unless more input is already waiting, which
        // spares a system call per line when a file or a full pipe is read.
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
    }
    return status;
}

}  // namespace app
