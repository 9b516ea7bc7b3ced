/*
 * Runs the file stream on disk and the one in memory through one shared sequence of reads and
 * seeks, then checks what each does alone. The disk stream must open only regular files, following
 * links, refuse pipes, devices, directories and missing paths without blocking, cut a file to
 * nothing when opening it for writing, and throw FileWriteError carrying the error number when the
 * device is full. The memory stream must fill gaps left by seeking past its end with zeros and
 * refuse positions beyond the largest signed 64-bit value.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jpegwriter.h"
#include "platform/filewriteerror.h"
#include "platform/memoryfilestream.h"
#include "platform/posixfilestream.h"
#include "tempdirectory.h"

namespace {

using platform::FileStream;
using platform::SeekOrigin;
using Bytes = std::vector<unsigned char>;

// What every stream does with the same ten bytes.
void ExpectReadingAndSeeking(FileStream& stream)
{
    unsigned char buffer[16] = {};
    // Trace on kTen: reading 4 leaves the position at 4, seeking 2 on gives 6, so only bytes 6 to
    // 9 remain; from the end at 10, back 3 gives 7, and back 8 more would be -1, which is refused.
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(stream.Read(buffer, 4), 4u);
    EXPECT_EQ(buffer[3], 3);
    EXPECT_EQ(stream.Seek(2, SeekOrigin::Current), 6);
    EXPECT_EQ(stream.Read(buffer, 16), 4u) << "fewer at the end";
    EXPECT_EQ(buffer[0], 6);
    EXPECT_EQ(stream.Read(buffer, 16), 0u);
    EXPECT_EQ(stream.Seek(-3, SeekOrigin::Current), 7);
    EXPECT_EQ(stream.Seek(-8, SeekOrigin::Current), -1) << "before the start";
    EXPECT_EQ(stream.GetPosition(), 7) << "a failed seek leaves the position";
    EXPECT_EQ(stream.Seek(-1, SeekOrigin::Start), -1);
    // Seeking past the end succeeds, but a read there returns nothing.
    EXPECT_EQ(stream.Seek(1000, SeekOrigin::Start), 1000) << "beyond the end is allowed";
    EXPECT_EQ(stream.Read(buffer, 1), 0u);
    EXPECT_EQ(stream.Seek(1, SeekOrigin::Start), 1);
    EXPECT_EQ(stream.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 1);
}

// Each byte equals its index, so any byte read shows the position it came from.
const Bytes kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

class FileStreams : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return (m_dir.Path() / name).string(); }

    TempDirectory m_dir;
};

TEST_F(FileStreams, PosixStreamReadsSeeksAndCloses)
{
    const std::string path = PathOf("zehn.bin");
    testimage::WriteFileBytes(path, kTen);
    platform::PosixFileStream stream;
    // A stream that is not open reads nothing and reports -1 as its position.
    EXPECT_EQ(stream.Read(nullptr, 0), 0u);
    EXPECT_EQ(stream.GetPosition(), -1) << "not open";
    ASSERT_TRUE(stream.OpenForReading(path));
    ExpectReadingAndSeeking(stream);
    // Writing through a stream opened for reading throws rather than returning a count.
    EXPECT_THROW(stream.Write("x", 1), platform::FileWriteError) << "opened for reading";
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.OpenForReading(PathOf("fehlt.bin")));
    EXPECT_FALSE(stream.OpenForReading(m_dir.Path().string())) << "a directory is no file";
}

// A named pipe would stall the opening until a writer comes, and a device
// could be read for ever: neither is opened, and the opening does not wait.
TEST_F(FileStreams, PosixStreamReadsOnlyRegularFiles)
{
    const std::string pipe = PathOf("rohr");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    platform::PosixFileStream stream;
    alarm(60);  // should the open block after all, the test ends instead of hanging
    EXPECT_FALSE(stream.OpenForReading(pipe));
    alarm(0);
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.OpenForReading("/dev/zero"));
    // A path with a NUL byte inside is refused instead of being cut at the NUL.
    EXPECT_FALSE(stream.OpenForReading(PathOf("zehn.bin") + std::string(1, '\0') + "x"));
    const std::string link = PathOf("verweis.bin");
    testimage::WriteFileBytes(PathOf("ziel.bin"), kTen);
    std::filesystem::create_symlink(PathOf("ziel.bin"), link);
    // What the link points to decides, not the link itself.
    EXPECT_TRUE(stream.OpenForReading(link)) << "a link to a regular file is read";
}

TEST_F(FileStreams, PosixStreamWritesAndReportsAFullDevice)
{
    const std::string path = PathOf("neu.bin");
    {
        // Each stream lives in its own scope and is gone before its file is read back.
        platform::PosixFileStream stream;
        ASSERT_TRUE(stream.OpenForWriting(path));
        stream.Write(kTen.data(), kTen.size());
        EXPECT_EQ(stream.GetPosition(), 10);
    }
    EXPECT_EQ(testimage::ReadFileBytes(path), kTen);
    {
        platform::PosixFileStream stream;
        ASSERT_TRUE(stream.OpenForWriting(path));
        stream.Write("ab", 2);
    }
    EXPECT_EQ(testimage::ReadFileBytes(path), (Bytes{'a', 'b'})) << "cut to length 0 first";

    platform::PosixFileStream full;
    ASSERT_TRUE(full.OpenForWriting("/dev/full"));
    try {
        full.Write(kTen.data(), kTen.size());
        ADD_FAILURE() << "no exception";
    } catch (const platform::FileWriteError& error) {
        // The exception carries the system error number, here ENOSPC from the full device.
        EXPECT_EQ(error.ErrorNumber(), ENOSPC);
    }
    EXPECT_FALSE(full.OpenForWriting(PathOf("kein/verzeichnis.bin")));
}

TEST(MemoryFileStream, ReadsSeeksAndWritesLikeAFile)
{
    platform::MemoryFileStream stream(kTen);
    ExpectReadingAndSeeking(stream);

    platform::MemoryFileStream out;
    out.Write("ab", 2);
    // Trace: after "ab" the position is 2, seeking 4 on gives 6, and "c" lands at index 6, leaving
    // indices 2 to 5 as zeros; seeking back to 1 and writing "X" replaces 'b' and leaves the
    // position at 2.
    EXPECT_EQ(out.Seek(4, SeekOrigin::Current), 6);
    out.Write("c", 1);
    EXPECT_EQ(out.Seek(1, SeekOrigin::Start), 1);
    out.Write("X", 1);
    EXPECT_EQ(out.Bytes(), (Bytes{'a', 'X', 0, 0, 0, 0, 'c'})) << "the gap is filled with zeros";
    EXPECT_EQ(out.GetPosition(), 2);
    // INT64_MAX itself is a valid position, one more is refused, and a one-byte write there, which
    // would end past that value, throws.
    EXPECT_EQ(out.Seek(INT64_MAX, SeekOrigin::Start), INT64_MAX);
    EXPECT_EQ(out.Seek(1, SeekOrigin::Current), -1) << "no position beyond 2^63 - 1";
    EXPECT_THROW(out.Write("z", 1), platform::FileWriteError);
}

}  // namespace
