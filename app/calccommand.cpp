#include "app/calccommand.h"

#include <istream>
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
    int status = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = SplitAtSemicolons(line);
        if (fields.size() != 3) {
            out << kBadLineMessage << std::endl;
            status = kExitInvalidDuration;
            continue;
        }
        const auto figures = calc::CalculateInstalments(fields[0], fields[1], fields[2]);
        if (!figures) {
            out << calc::kInvalidDurationMessage << std::endl;
            status = kExitInvalidDuration;
            continue;
        }
        // endl: each answer leaves at once, so a pipe can feed lines one by one.
        out << figures->ersteRate << ';' << figures->anzahlFolgeraten << ';' << figures->folgerate << ';'
            << figures->gesamt << ';' << figures->effZins << ';' << figures->zinsen << ';' << figures->prozent;
        if (withLegalRate)
            out << ';' << calc::LegalRateText(fields[0], fields[1], fields[2]);
        out << std::endl;
    }
    return status;
}

}  // namespace app
