/*
 * Checks PrivateProfile, which reads single values from an INI-style file and writes groups of
 * entries to it. It also checks ReplaceFileContents beneath it, which replaces a file's contents
 * as a whole. Each test gets a fresh TempDirectory whose profile path lies in a config
 * subdirectory that does not exist yet. Reads of a missing or unusable file must give the default,
 * and writes must create the directory, keep unrelated lines, follow a symbolic link and keep
 * permissions. A failed or interrupted write must leave the old file and no temporary file behind;
 * the last test covers UserProfilePath with XDG_CONFIG_HOME and HOME.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "platform/filereplace.h"
#include "platform/privateprofile.h"
#include "tempdirectory.h"

namespace {

using platform::PrivateProfile;
using platform::ProfileEntry;

// These entries are in the order a write appends them when the section lacks them.
const std::vector<ProfileEntry> kInputs = {{"LAUFZEIT", "12"}, {"BETRAG", "abc"}, {"JAHRESZINS", "6,5"}};

class PrivateProfileFile : public ::testing::Test {
protected:
    TempDirectory m_dir;
    // The config directory does not exist yet, so writing must create it.
    std::filesystem::path m_file = m_dir.Path() / "config" / "Quorbel.INI";
};

TEST_F(PrivateProfileFile, MissingFileGivesDefaultsAndWritingCreatesDirectoryAndFile)
{
    const PrivateProfile profile(m_file);
    EXPECT_EQ(profile.GetString("MAIN", "BETRAG", "vorgabe"), "vorgabe");
    ASSERT_TRUE(profile.WriteStrings("MAIN", kInputs));
    // The new section lists the entries in input order with LF line endings.
    EXPECT_EQ(TempDirectory::Read(m_file), "[MAIN]\nLAUFZEIT=12\nBETRAG=abc\nJAHRESZINS=6,5\n");
    // Section and key lookup ignores case.
    EXPECT_EQ(profile.GetString("main", "jahreszins", ""), "6,5");
}

TEST_F(PrivateProfileFile, WritingKeepsForeignSectionsAndLeavesNoTemporaryFile)
{
    std::filesystem::create_directories(m_file.parent_path());
    TempDirectory::Write(m_file, "[Fenster]\nx=1\n; Notiz\n[MAIN]\nBETRAG=1\n");
    ASSERT_TRUE(PrivateProfile(m_file).WriteStrings("MAIN", kInputs));
    // The existing BETRAG is replaced where it stands, and the two new keys follow it in input
    // order. The foreign section and the comment line stay byte for byte.
    EXPECT_EQ(TempDirectory::Read(m_file), "[Fenster]\nx=1\n; Notiz\n[MAIN]\nBETRAG=abc\nLAUFZEIT=12\nJAHRESZINS=6,5\n");
    // A single directory entry means that no temporary file from the write remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_file.parent_path()), {}), 1);
}

TEST_F(PrivateProfileFile, UnusableLocationsLoseTheInputsWithoutHarm)
{
    // A regular file where the directory should be.
    TempDirectory::Write(m_dir.Path() / "config", "kein Verzeichnis");
    // The config directory cannot be created because a regular file has that name, so the write
    // reports false.
    EXPECT_FALSE(PrivateProfile(m_file).WriteStrings("MAIN", kInputs));
    EXPECT_EQ(PrivateProfile(m_file).GetString("MAIN", "BETRAG", "leer"), "leer");
    // A directory where the file should be.
    const std::filesystem::path directory = m_dir.Path() / "Quorbel.INI";
    std::filesystem::create_directory(directory);
    EXPECT_FALSE(PrivateProfile(directory).WriteStrings("MAIN", kInputs));
    EXPECT_EQ(PrivateProfile(directory).GetString("MAIN", "BETRAG", "leer"), "leer");
    // An empty path is rejected as well.
    EXPECT_FALSE(PrivateProfile("").WriteStrings("MAIN", kInputs));
}

TEST_F(PrivateProfileFile, AFailedWriteNeverTruncatesTheExistingFile)
{
    std::filesystem::create_directories(m_file.parent_path());
    const std::string original = "[MAIN]\nBETRAG=1\n";
    TempDirectory::Write(m_file, original);

    // A file-size limit makes the write of the new contents fail half-way, the
    // way a full disk would, also for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write beyond the size limit fail with an error instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Eight bytes is less than the new contents, whose value alone is 1000 bytes, so the write
    // stops part-way.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = PrivateProfile(m_file).WriteStrings("MAIN", std::vector<ProfileEntry>{{"BETRAG", std::string(1000, '9')}});
    // The limit and the handler are restored right after the call, before any expectation, so
    // later reads and tests run without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    // The original file keeps its bytes, and no partial temporary file remains.
    EXPECT_EQ(TempDirectory::Read(m_file), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_file.parent_path()), {}), 1);
}

TEST_F(PrivateProfileFile, ACrashBetweenWriteAndRenameLeavesTheOldFile)
{
    std::filesystem::create_directories(m_file.parent_path());
    TempDirectory::Write(m_file, "[MAIN]\nBETRAG=alt\n");
    // The callback ends the death-test child at once with code 7, so the rest of
    // ReplaceFileContents never runs there; only the parent goes on below.
    EXPECT_EXIT(platform::ReplaceFileContents(m_file, "[MAIN]\nBETRAG=neu\n", [] { std::_Exit(7); }),
                ::testing::ExitedWithCode(7), "");
    const PrivateProfile profile(m_file);
    // The file still holds the old value, so the new contents never replaced it.
    EXPECT_EQ(profile.GetString("MAIN", "BETRAG", ""), "alt");
    // The stray temporary file of the crash does not hinder the next write.
    ASSERT_TRUE(profile.WriteStrings("MAIN", std::vector<ProfileEntry>{{"BETRAG", "neu"}}));
    EXPECT_EQ(profile.GetString("MAIN", "BETRAG", ""), "neu");
}

TEST_F(PrivateProfileFile, ReplacingKeepsPermissionsAndFollowsALink)
{
    const std::filesystem::path real = m_dir.Path() / "echt.INI";
    TempDirectory::Write(real, "[MAIN]\n");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    std::filesystem::create_directories(m_file.parent_path());
    std::filesystem::create_symlink(real, m_file);

    ASSERT_TRUE(PrivateProfile(m_file).WriteStrings("MAIN", kInputs));
    // The link itself is kept, and its target receives the new contents, read back through the
    // target's own path.
    EXPECT_TRUE(std::filesystem::is_symlink(m_file));
    EXPECT_EQ(PrivateProfile(real).GetString("MAIN", "LAUFZEIT", ""), "12");
    struct stat info {};
    ASSERT_EQ(stat(real.c_str(), &info), 0);
    // Masking with 07777 compares the permission bits, including set-id and sticky, and ignores
    // the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(PrivateProfileFile, OnlyARegularFileOfAtMostOneMebibyteIsReadAndOthersAreLeftAlone)
{
    std::filesystem::create_directories(m_file.parent_path());
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::filesystem::path big = m_dir.Path() / "gross.INI";
    // Each case turns m_file into something other than a regular file of bounded size. The big
    // file lies outside the config directory and is reached through a link.
    const std::vector<Case> cases = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0); }},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", m_file); }},
        {"larger than 1 MiB", [&] {
             // The header "[MAIN]\nBETRAG=1\n" is 16 bytes, so the file is 1,048,592 bytes, 16
             // over one MiB.
             TempDirectory::Write(big, "[MAIN]\nBETRAG=1\n" + std::string(std::size_t{1} << 20, ';'));
             std::filesystem::create_symlink(big, m_file);
         }},
    };
    for (const Case& unusable : cases) {
        SCOPED_TRACE(unusable.what);
        unusable.make();
        const PrivateProfile profile(m_file);
        EXPECT_EQ(profile.GetString("MAIN", "BETRAG", "leer"), "leer");
        EXPECT_FALSE(profile.WriteStrings("MAIN", kInputs));
        // The failed write leaves m_file as the FIFO or link it was, with no regular file put in
        // its place.
        EXPECT_EQ(std::filesystem::symlink_status(m_file).type(),
                  std::string_view(unusable.what) == "FIFO" ? std::filesystem::file_type::fifo
                                                            : std::filesystem::file_type::symlink);
        // Frees the name for the next case; the big file stays for the size check.
        std::filesystem::remove(m_file);
    }
    // The big file was neither truncated nor rewritten.
    EXPECT_EQ(std::filesystem::file_size(big), 16 + (std::size_t{1} << 20));

    // 16 header bytes plus 1,048,560 filler bytes make exactly 1,048,576, the largest size still
    // read.
    TempDirectory::Write(m_file, "[MAIN]\nBETRAG=1\n" + std::string((std::size_t{1} << 20) - 16, ';'));
    EXPECT_EQ(PrivateProfile(m_file).GetString("MAIN", "BETRAG", "leer"), "1") << "exactly 1 MiB is read";
}

TEST_F(PrivateProfileFile, AReadOnlyProfileIsRespected)
{
    std::filesystem::create_directories(m_file.parent_path());
    TempDirectory::Write(m_file, "[MAIN]\nBETRAG=1\n");
    ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
    // The write fails on a file with mode 0444. The unchanged contents, mode and single directory
    // entry show that nothing was replaced.
    EXPECT_FALSE(PrivateProfile(m_file).WriteStrings("MAIN", kInputs));
    EXPECT_EQ(TempDirectory::Read(m_file), "[MAIN]\nBETRAG=1\n");
    struct stat info {};
    ASSERT_EQ(stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_file.parent_path()), {}), 1);
}

// Sets a variable for one scope, or unsets it when value is nullptr, and on destruction restores
// the earlier value or its absence. Only the name pointer is kept, so the name must outlive the
// object, as string literals do.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(UserProfilePath, FollowsXdgConfigHomeElseTheHomeDirectory)
{
    const EnvironmentVariable home("HOME", "/home/nutzer");
    {
        const EnvironmentVariable config("XDG_CONFIG_HOME", "/etc/nutzer");
        // An absolute XDG_CONFIG_HOME is used as it is, with the name plus ".INI" appended.
        EXPECT_EQ(platform::UserProfilePath("Quorbel"), "/etc/nutzer/Quorbel.INI");
    }
    // Unset, empty and relative values are all passed over in favour of HOME/.config.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relativ/pfad"}) {
        SCOPED_TRACE(ignored == nullptr ? "unset" : ignored);
        const EnvironmentVariable config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(platform::UserProfilePath("Quorbel"), "/home/nutzer/.config/Quorbel.INI");
    }
}

}  // namespace
