/*
 * Runs the --convert mode of app::RunCommandLineMode end to end on files in a per-test temporary
 * directory. Bitmap arrays and JPEG pictures must become plain bitmap files, with index= and
 * inv-style options applied, and a large picture must match djpeg's pixel rows. Each failure must
 * give its exit status, a German message on the error stream, and no output file. Convert runs one
 * command line with an empty input stream and returns the status and error text. ParseMemoryLimit
 * and the help text are checked separately.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/commandline.h"
#include "app/convertcommand.h"
#include "bmpfilebytes.h"
#include "dibblock.h"
#include "dibpicture.h"
#include "jpegwriter.h"
#include "platform/dibformat.h"
#include "tempdirectory.h"

namespace {

using testimage::Bytes;

struct CliRun {
    std::optional<int> exitCode;
    std::string err;
};

// The EXPECT here runs on every call, so each conversion also checks that nothing reaches standard
// output.
CliRun Convert(std::vector<std::string_view> args)
{
    std::istringstream in;
    std::ostringstream out, err;
    CliRun run;
    run.exitCode = app::RunCommandLineMode(args, in, out, err);
    EXPECT_EQ(out.str(), "");
    run.err = err.str();
    return run;
}

class ConvertCommand : public ::testing::Test {
protected:
    // Each test gets its own m_dir, so the file names used can repeat across tests.
    std::string PathOf(const char* name) const { return (m_dir.Path() / name).string(); }

    TempDirectory m_dir;
};

Bytes Member(std::int32_t width, std::uint32_t colour0, std::uint32_t colour1)
{
    // One 1-bit row: byte 0x80 sets only the first pixel to index 1, so width 3 gives colour1,
    // colour0, colour0. The four bytes are the row padded to 4.
    return testimage::BmpFile({.width = width, .height = 1, .bitCount = 1},
                              testimage::ColorTableBytes({colour0, colour1}), {0x80, 0, 0, 0});
}

TEST_F(ConvertCommand, BitmapArrayMemberWithOptionsBecomesAPlainFile)
{
    const std::string in = PathOf("liste.bmp");
    const std::string out = PathOf("aus.bmp");
    // The third member therefore reads blue, red, red.
    testimage::WriteFileBytes(in, testimage::BitmapArray({Member(1, 0, 0), Member(2, 0, 0),
                                                          Member(3, 0xFF0000, 0x0000FF)}));
    // index=2 picks the third member, counting from 0; index=1 on a one-member array fails below.
    // inv then exchanges the two table colours, giving red, blue, blue.
    const CliRun run = Convert({"--convert", in, out, "--options", "index=2,inv"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const Bytes file = testimage::ReadFileBytes(out);
    // The file is the 14-byte file header, the 40-byte information header, two 4-byte table
    // entries and one 4-byte row, so the pixels start at 62.
    ASSERT_EQ(file.size(), 14u + 40 + 8 + 4);
    EXPECT_EQ(platform::ReadLittleEndian32(&file[10]), 62u);
    const testimage::Picture picture = testimage::DecodeDib(file.data() + 14, file.size() - 14);
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0x0000FF}))
        << "the colours are exchanged";
}

TEST_F(ConvertCommand, JpegPictureBecomesA24BitFile)
{
    const std::string in = PathOf("bild.dat");
    const std::string out = PathOf("bild.bmp");
    testimage::WriteJpegFile(in, 8, 4, testimage::JpegColours::Rgb, testimage::TestPattern(8, 4, 3));
    const CliRun run = Convert({"--convert", in, out, "--options", "invb"});
    EXPECT_EQ(run.exitCode, 0);
    const Bytes file = testimage::ReadFileBytes(out);
    // 8 pixels of 3 bytes make 24-byte rows that need no padding, four of them. There is no table,
    // so the pixels start at 54.
    ASSERT_EQ(file.size(), 14u + 40 + 24 * 4);
    EXPECT_EQ(platform::ReadDibInfoHeader(&file[14]).biBitCount, 24);
    EXPECT_EQ(platform::ReadLittleEndian32(&file[10]), 54u);
}

// A picture whose block is large enough to be mapped on its own comes out of
// --convert with the same pixel rows as djpeg -bmp writes, byte for byte.
TEST_F(ConvertCommand, LargeJpegPictureMatchesDjpegBmp)
{
    const std::string djpeg = QUORBEL_DJPEG;
    if (djpeg.empty())
        GTEST_SKIP() << "djpeg (libjpeg-turbo-progs) was not found when configuring";
    constexpr int kWidth = 1283;  // rows of 3849 bytes, padded to 3852
    constexpr int kHeight = 1101;
    const std::string in = PathOf("gross.jpg");
    const std::string ours = PathOf("ours.bmp");
    const std::string theirs = PathOf("djpeg.bmp");
    testimage::WriteJpegFile(in, kWidth, kHeight, testimage::JpegColours::Rgb,
                             testimage::TestPattern(kWidth, kHeight, 3));
    const CliRun run = Convert({"--convert", in, ours});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each path is wrapped in single quotes for the shell.
    const std::string command = "'" + djpeg + "' -bmp -outfile '" + theirs + "' '" + in + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Bytes a = testimage::ReadFileBytes(ours);
    const Bytes b = testimage::ReadFileBytes(theirs);
    // 3852 bytes times 1101 rows is 4241052; with 54 header bytes this is at least 4 MiB
    // (4194304), and the assertion keeps that true if the sizes change.
    const std::size_t pixelBytes = std::size_t{3852} * kHeight;
    ASSERT_GE(pixelBytes + 54, std::size_t{4} << 20) << "the block must be a mapped one";
    ASSERT_EQ(a.size(), 54 + pixelBytes);
    ASSERT_GE(b.size(), 54 + pixelBytes);
    EXPECT_EQ(platform::ReadLittleEndian32(&a[10]), 54u);
    // Only the pixel rows are compared. djpeg's offset comes from its own header, and its rows
    // must run to the end of its file.
    const std::uint32_t theirOffset = platform::ReadLittleEndian32(&b[10]);
    ASSERT_EQ(b.size() - theirOffset, pixelBytes);
    EXPECT_TRUE(std::equal(a.begin() + 54, a.end(), b.begin() + theirOffset)) << "pixel rows differ";
}

TEST_F(ConvertCommand, FailuresExitWithTheStatusAndAGermanMessage)
{
    const std::string out = PathOf("aus.bmp");
    const std::string notJpeg = PathOf("text.txt");
    testimage::WriteFileBytes(notJpeg, {'H', 'a', 'l', 'l', 'o'});
    const std::string badPlanes = PathOf("ebenen.bmp");
    testimage::WriteFileBytes(badPlanes, testimage::BmpFile({.planes = 3}, {}, Bytes(4)));
    const std::string array = PathOf("liste.bmp");
    testimage::WriteFileBytes(array, testimage::BitmapArray({Member(1, 0, 0)}));
    const std::string good = PathOf("gut.bmp");
    testimage::WriteFileBytes(good, Member(1, 0, 0));
    // At 1024 by 1024 and 24 bits, rows are 3072 bytes, so the pixels alone are 3 MiB; the file
    // holds no pixel bytes.
    const std::string large = PathOf("gross.bmp");  // a block of 3 MiB and 40 bytes, no rows
    testimage::WriteFileBytes(large, testimage::BmpFile({.width = 1024, .height = 1024, .bitCount = 24}, {}, {}));
    const std::string largeJpeg = PathOf("gross.jpg");  // a block of 1 MiB and 40 bytes
    testimage::WriteJpegFile(largeJpeg, 512, 683, testimage::JpegColours::Rgb, testimage::TestPattern(512, 683, 3));
    const std::string missing = PathOf("fehlt.bmp");
    const std::string nowhere = PathOf("kein/aus.bmp");

    // Exit 64 covers every malformed command line: a switch without a value, a repeated switch, an
    // unknown switch, a limit that is not a number, or a missing output. A limit of 3 leaves the
    // large bitmap's block beyond the limit and gives 1; limits 4 and 0 let it load, and the
    // missing rows then give 7.
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"missing input", {"--convert", missing, out}, 8, "kann nicht geöffnet werden"},
        {"not a picture", {"--convert", notJpeg, out}, 5, "kein lesbares Bild"},
        {"planes", {"--convert", badPlanes, out}, 12, "Ebenen"},
        {"index beyond the array", {"--convert", array, out, "--options", "index=1"}, 16, "Index"},
        {"output in no directory", {"--convert", good, nowhere}, 8, "kann nicht geöffnet"},
        {"full device", {"--convert", good, "/dev/full"}, 9, "kann nicht geschrieben"},
        {"options without text", {"--convert", good, out, "--options"}, 64, "Unbekannter Aufruf"},
        {"no output", {"--convert", good}, 64, "Unbekannter Aufruf"},
        {"unknown switch", {"--convert", good, out, "--optionen", "inv"}, 64, "Unbekannter Aufruf"},
        {"bitmap beyond the limit", {"--convert", large, out, "--memory-limit", "3"}, 1,
         "nicht genug Speicher für das Bild (es braucht mehr als die erlaubten 3 MiB oder mehr, als frei ist; "
         "--memory-limit MIB hebt die Grenze an, 0 hebt sie auf)"},
        {"raised limit, so the missing rows show", {"--convert", large, out, "--memory-limit", "4"}, 7,
         "unvollständig"},
        {"lifted limit", {"--convert", large, out, "--memory-limit", "0"}, 7, "unvollständig"},
        {"JPEG beyond the limit", {"--convert", largeJpeg, out, "--options", "", "--memory-limit", "1"}, 1,
         "die erlaubten 1 MiB"},
        {"limit not a number", {"--convert", good, out, "--memory-limit", "viel"}, 64, "Unbekannter Aufruf"},
        {"limit without value", {"--convert", good, out, "--memory-limit"}, 64, "Unbekannter Aufruf"},
        {"limit twice", {"--convert", good, out, "--memory-limit", "1", "--memory-limit", "2"}, 64,
         "Unbekannter Aufruf"},
        {"options twice", {"--convert", good, out, "--options", "inv", "--options", "invb"}, 64,
         "Unbekannter Aufruf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Convert(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Every case shares the same out path, so a file left by one case would also fail every
        // later one.
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written on failure";
    }
}

TEST_F(ConvertCommand, TheMemoryLimitRaisesOrLiftsTheBlockLimit)
{
    const std::string in = PathOf("gross.jpg");
    const std::string out = PathOf("gross.bmp");
    // At 24 bits this picture needs 1536-byte rows, 1049088 bytes of pixels, which is beyond the 1
    // MiB limit that failed above. 2 MiB or no limit lets it through.
    testimage::WriteJpegFile(in, 512, 683, testimage::JpegColours::Rgb, testimage::TestPattern(512, 683, 3));
    for (const char* limit : {"2", "0"}) {
        SCOPED_TRACE(limit);
        const CliRun run = Convert({"--convert", in, out, "--memory-limit", limit, "--options", "inv"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // 1536-byte rows need no padding, so the file is the two headers plus exactly 683 rows.
        EXPECT_EQ(std::filesystem::file_size(out), 14u + 40 + 1536 * 683);
    }
}

TEST(ParseMemoryLimit, ReadsWholeMebibytes)
{
    // Whole decimal mebibytes up to 4096 become bytes. 0, 4097 and larger numbers that still fit
    // 64 bits all give 0. A number beyond 64 bits, an empty text, a sign, a fraction, a trailing
    // space or a unit give nullopt.
    const struct {
        const char* text;
        std::optional<std::uint64_t> bytes;
    } cases[] = {
        {"0", 0},
        {"1", std::uint64_t{1} << 20},
        {"256", std::uint64_t{256} << 20},
        {"4096", std::uint64_t{4096} << 20},
        {"4097", 0},
        {"18446744073709551615", 0},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1.5", std::nullopt},
        {"2 ", std::nullopt},
        {"2M", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app::ParseMemoryLimit(c.text), c.bytes);
    }
}

TEST_F(ConvertCommand, HelpNamesTheMode)
{
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {"--help"};
    // Help returns status 0 and prints its usage line, with both optional switches, on standard
    // output.
    EXPECT_EQ(app::RunCommandLineMode(args, in, out, err), 0);
    EXPECT_NE(out.str().find("--convert EIN AUS.bmp [--options TEXT] [--memory-limit MIB]"), std::string::npos);
}

}  // namespace
