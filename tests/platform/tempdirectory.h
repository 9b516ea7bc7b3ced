// A fresh directory under the system's temporary directory for one test,
// removed with everything in it when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TempDirectory {
public:
    TempDirectory()
    {
        // mkdtemp replaces the trailing XXXXXX in the buffer in place, hence the writable
        // pattern.data(). Afterwards the pattern names the created directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        m_path = pattern;
    }
    ~TempDirectory()
    {
        std::error_code ec;
        // Gives the owner full rights on the top directory before removal. The error_code
        // overloads keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // The directory as text, ending with '/'.
    std::string Slashed() const { return m_path.string() + '/'; }

    static void Write(const std::filesystem::path& file, std::string_view contents)
    {
        // Binary mode writes the bytes unchanged, and trunc drops any earlier contents.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // Reads every byte; a file that cannot be opened yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};
