// The legal effective rate and the repayment plan: the rate solver per offer,
// 100,000 batch lines of Quorbel --calc - with and without --apr (the legal
// rate should cost at most as much again as the rest of a line), and a plan of
// 999 months computed and shown in its dialog (aim: well under 50 ms), on the
// offscreen platform. Run a Release build (the bench preset).
#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/calccommand.h"
#include "app/repaymentplandialog.h"
#include "calc/legalrate.h"
#include "platform/messageboxservice.h"

namespace {

// A spread of offers: amounts from 100 € to 100,000 €, 1 to 120 months, 0 to 25 %.
std::vector<std::string> OfferLines(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    unsigned state = 12345u;
    auto next = [&state](unsigned modulo) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % modulo;
    };
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(100 + next(99900)) + "," + std::to_string(next(100)) + ";" +
                        std::to_string(1 + next(120)) + ";" + std::to_string(next(25)) + "," +
                        std::to_string(next(100)));
    return lines;
}

std::string BatchInput(int count)
{
    std::string input;
    for (const std::string& line : OfferLines(count))
        input += line + "\n";
    return input;
}

void BM_SolveLegalRate(benchmark::State& state)
{
    std::vector<calc::InstalmentValues> offers;
    for (const std::string& line : OfferLines(1000)) {
        const auto first = line.find(';');
        const auto second = line.find(';', first + 1);
        offers.push_back(*calc::ReadInstalments(line.substr(0, first), line.substr(first + 1, second - first - 1),
                                                line.substr(second + 1)));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::LegalEffectiveRate(offers[i]));
        i = (i + 1) % offers.size();
    }
}
BENCHMARK(BM_SolveLegalRate);

void BM_BatchLines(benchmark::State& state)
{
    const bool withLegalRate = state.range(0) != 0;
    const std::string input = BatchInput(100000);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        app::RunCalcBatch(in, out, withLegalRate);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetLabel(withLegalRate ? "100,000 lines with --apr" : "100,000 lines");
}
BENCHMARK(BM_BatchLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class NoMessages final : public platform::MessageBoxService {
public:
    int Show(QWidget*, std::string_view, std::string_view, platform::MessageIcon) override
    {
        return platform::kMessageBoxOk;
    }
};

void BM_PlanDialog999Months(benchmark::State& state)
{
    NoMessages messages;
    for (auto _ : state) {
        app::RepaymentPlanDialog dialog("75000", "999", "1,5", app::PlanDialogServices{messages});
        dialog.show();
        dialog.Table()->scrollToBottom();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab().size());
    }
    state.SetLabel("compute, build, show, scroll to the end, paint");
}
BENCHMARK(BM_PlanDialog999Months)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
