#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/commandline.h"
#include "calc/decimalseparator.h"

namespace {

struct CliRun {
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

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

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { calc::SetDecimalSeparator(","); }
    void TearDown() override { calc::SetDecimalSeparator(""); }
};

TEST_F(CommandLine, CalcPrintsTheSevenFieldsInWindowOrder)
{
    const CliRun run = RunArgs({"--calc", "1000", "7", "6,5"});
    EXPECT_EQ(run.exitCode, 0);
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
    const CliRun run = RunArgs({"--calc", "1000", "0,4", "5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Bitte geben Sie eine gültige Laufzeit ein!\n");
}

TEST_F(CommandLine, BatchAnswersEveryLineAndGoesOnAfterBadOnes)
{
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

TEST_F(CommandLine, HelpVersionAndUsage)
{
    const CliRun help = RunArgs({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--calc BETRAG LAUFZEIT ZINSSATZ"), std::string::npos);

    const CliRun version = RunArgs({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Quorbel 1.0.0.1\n");

    for (const auto& args : {std::vector<std::string_view>{"--calc", "1"}, {"--unbekannt"}}) {
        const CliRun bad = RunArgs(args);
        ASSERT_TRUE(bad.exitCode);
        EXPECT_NE(*bad.exitCode, 0);
        EXPECT_NE(bad.err, "");
    }

    EXPECT_FALSE(RunArgs({}).exitCode) << "no arguments open the window";
}

}  // namespace
