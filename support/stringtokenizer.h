// c_StringTokenizer: cuts a text at one separator character into a public
// array of tokens. All the work happens in the constructor; afterwards the
// object only holds the tokens, which callers read (and may change) directly.
//
// With trimming on, the caller's own string first loses the white space at
// its two ends (space and the control characters 9 to 13), and each token then
// loses the spaces (only code 32) at its two ends. With collapsing on, leading
// separators are dropped and every run of separators shrinks to one.
//
// A working copy with n separators gives n + 1 tokens (empty ones included);
// an empty working copy gives none. Bytes are taken as they are: no encoding
// is assumed.
#pragma once

#include <string>
#include <vector>

namespace support {

class c_StringTokenizer {
public:
    c_StringTokenizer(std::string& source, char separator, bool trim, bool collapse);
    virtual ~c_StringTokenizer() = default;

    c_StringTokenizer(const c_StringTokenizer&) = default;
    c_StringTokenizer& operator=(const c_StringTokenizer&) = default;

    std::vector<std::string> m_aTokens;
};

}  // namespace support
