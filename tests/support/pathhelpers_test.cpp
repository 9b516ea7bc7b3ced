/*
 * Checks the path helpers against fixed cases and the live file system: the directory part keeps
 * its trailing '/', the module directory matches what /proc/self/exe links to, trailing separator
 * runs shrink to one, and FileExists answers only for paths shorter than kMaxPath. Table tests
 * loop over PathCase pairs with SCOPED_TRACE, so a failure names its input.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "support/pathhelpers.h"
#include "tempdirectory.h"

namespace {

struct PathCase {
    std::string in;
    std::string out;
};

TEST(ProgramDirectoryOf, KeepsTheDirectoryWithItsSeparator)
{
    const std::vector<PathCase> cases = {
        {"/opt/quorbel/Quorbel", "/opt/quorbel/"},
        {"/Quorbel", "/"},
        {"relativ/Quorbel", "relativ/"},
        {"Quorbel", ""},
        {"", ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(support::ProgramDirectoryOf(c.in), c.out);
    }
}

TEST(GetModuleDirectory, IsTheRunningExecutablesDirectory)
{
    std::array<char, 4096> exe{};
    // readlink writes no terminator, so the zeroed array and the size minus one keep the result a
    // C string.
    ASSERT_GT(readlink("/proc/self/exe", exe.data(), exe.size() - 1), 0);
    const std::string path(exe.data());
    std::array<char, support::kMaxPath> directory{};
    // The call must fill the given buffer and return that same pointer.
    EXPECT_EQ(support::GetModuleDirectory(directory.data()), directory.data());
    EXPECT_EQ(std::string(directory.data()), path.substr(0, path.rfind('/') + 1));
}

TEST(AppendBackslash, LeavesExactlyOneSeparator)
{
    const std::vector<PathCase> cases = {
        {"/opt/quorbel", "/opt/quorbel/"},
        {"/opt/quorbel/", "/opt/quorbel/"},
        {"/opt/quorbel///", "/opt/quorbel/"},
        {"///", "/"},
        {"", ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.in);
        std::string path = c.in;
        support::AppendBackslash(path);
        EXPECT_EQ(path, c.out);
    }
}

TEST(FileExists, AsksTheFileSystemOnlyForPathsBelowTheLimit)
{
    const TempDirectory dir;
    const std::string base = dir.Slashed();
    // A short base keeps both filler lengths positive, so the size_t subtractions below cannot
    // wrap.
    ASSERT_LT(base.size(), 200u);
    // The longest path that is asked about, and one byte more.
    const std::string longest = base + std::string(support::kMaxPath - 1 - base.size(), 'a');
    const std::string tooLong = base + std::string(support::kMaxPath - base.size(), 'b');
    TempDirectory::Write(longest, "x");
    TempDirectory::Write(tooLong, "x");
    // This pins kMaxPath to 260: a 259-byte path is still checked, while the 260-byte one is
    // refused even though the file exists.
    ASSERT_EQ(longest.size(), 259u);

    EXPECT_TRUE(support::FileExists(longest.c_str()));
    EXPECT_FALSE(support::FileExists(tooLong.c_str()));
    EXPECT_TRUE(support::FileExists(dir.Path().c_str())) << "directories count";
    EXPECT_FALSE(support::FileExists((base + "fehlt").c_str()));
    EXPECT_FALSE(support::FileExists(""));
    EXPECT_FALSE(support::FileExists(nullptr));
}

}  // namespace
