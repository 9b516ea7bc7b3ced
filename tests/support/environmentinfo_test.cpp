/*
 * Checks CEnvironmentInfo, which on construction collects the program directory, screen size and
 * colour depth, instance handle, system directories and the date, decimal and time separators. The
 * EnvironmentSnapshot fixture clears the locale variables and installs a fixed screen through
 * SetScreenMetricsSource, restoring both afterwards, so each test sets only what it needs.
 * Separators are checked for C-like locales and for real locales where they are installed. Screen
 * values are also checked for a missing source.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "platform/screenmetrics.h"
#include "support/environmentinfo.h"

namespace {

// A fixed screen of 1280 by 1024 at depth 24, which the first test expects back.
platform::ScreenMetrics FakeScreen()
{
    return {1280, 1024, 24};
}

// Fixes the locale variables and the screen for one test and restores them.
class EnvironmentSnapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saves each variable, recording unset ones as nullopt, then unsets it. m_saved follows
        // the order of kLocaleVariables.
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        platform::SetScreenMetricsSource(&FakeScreen);
    }
    void TearDown() override
    {
        // Removes the source first, so later tests see no screen unless they set one.
        platform::SetScreenMetricsSource(nullptr);
        for (std::size_t i = 0; i < kLocaleVariables.size(); ++i) {
            if (m_saved[i])
                setenv(kLocaleVariables[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kLocaleVariables[i]);
        }
    }

    static constexpr std::array kLocaleVariables = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

TEST_F(EnvironmentSnapshot, FillsEveryFieldOnThisPlatform)
{
    setenv("LC_ALL", "C", 1);
    const support::CEnvironmentInfo info;
    std::array<char, support::kMaxPath> directory{};
    // The zeroed buffer is filled by GetModuleDirectory, and both directory fields must equal it.
    support::GetModuleDirectory(directory.data());
    EXPECT_STREQ(info.m_szProgramDir, directory.data());
    EXPECT_EQ(info.m_strProgramDir, directory.data());
    EXPECT_EQ(info.m_nScreenWidth, 1280);
    EXPECT_EQ(info.m_nScreenHeight, 1024);
    EXPECT_EQ(info.m_nColorDepth, 24);
    EXPECT_NE(info.m_hInstance, nullptr);
    // On this platform there is no system or Windows directory, so both stay empty and the found
    // flag is 0.
    EXPECT_EQ(info.m_strSystemDir, "");
    EXPECT_EQ(info.m_strWindowsDir, "");
    EXPECT_EQ(info.m_bSystemDirFound, 0);
}

TEST_F(EnvironmentSnapshot, WithoutLocaleSettingsTheSeparatorsAreTheDefaults)
{
    // nullptr runs first, while SetUp has left LANG unset. Each later entry sets LANG, and LC_ALL
    // stays unset throughout.
    for (const char* locale : {static_cast<const char*>(nullptr), "C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(locale == nullptr ? "unset" : locale);
        if (locale != nullptr)
            setenv("LANG", locale, 1);
        const support::CEnvironmentInfo info;
        EXPECT_STREQ(info.m_szDateSep, ".");
        EXPECT_STREQ(info.m_szDecimalSep, ",");
        // The defaults are "." for dates and "," for both decimal and time.
        EXPECT_STREQ(info.m_szTimeSep, ",");
    }
}

bool LocaleInstalled(const char* name)
{
    // Creating and freeing a locale object tells whether the locale is generated here, without
    // changing the process locale.
    locale_t loc = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return false;
    freelocale(loc);
    return true;
}

// Locales whose time format is %T or %r and whose date format has its own
// separator; each is checked where it is generated on this machine.
TEST_F(EnvironmentSnapshot, RealLocalesGiveTheirSeparators)
{
    struct LocaleCase {
        const char* name;
        const char* date;
        const char* decimal;
        const char* time;
    };
    constexpr std::array kLocales = {
        LocaleCase{"de_DE.UTF-8", ".", ",", ":"},
        LocaleCase{"en_US.UTF-8", "/", ".", ":"},
        LocaleCase{"fr_FR.UTF-8", "/", ",", ":"},
        LocaleCase{"en_GB.UTF-8", "/", ".", ":"},
    };
    int checked = 0;
    for (const LocaleCase& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        if (!LocaleInstalled(locale.name))
            continue;
        setenv("LC_ALL", locale.name, 1);
        const support::CEnvironmentInfo info;
        EXPECT_STREQ(info.m_szDateSep, locale.date);
        EXPECT_STREQ(info.m_szDecimalSep, locale.decimal);
        EXPECT_STREQ(info.m_szTimeSep, locale.time);
        ++checked;
    }
    // Skips rather than passes when no listed locale exists.
    if (checked == 0)
        GTEST_SKIP() << "none of the locales is generated here";
}

TEST_F(EnvironmentSnapshot, WithoutAScreenSourceTheScreenIsZero)
{
    // Drops the fixture's fixed screen so that the info has no source.
    platform::SetScreenMetricsSource(nullptr);
    const support::CEnvironmentInfo info;
    EXPECT_EQ(info.m_nScreenWidth, 0);
    EXPECT_EQ(info.m_nColorDepth, 0);
}

}  // namespace
