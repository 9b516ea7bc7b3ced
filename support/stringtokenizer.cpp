#include "support/stringtokenizer.h"

namespace support {
namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void TrimWhiteSpace(std::string& text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsWhiteSpace(text[begin]))
        ++begin;
    text.erase(0, begin);
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1]))
        --end;
    text.erase(end);
}

// Tokens lose spaces only: a tab next to a separator stays part of its token.
void TrimSpaces(std::string& token)
{
    const std::size_t begin = token.find_first_not_of(' ');
    if (begin == std::string::npos) {
        token.clear();
        return;
    }
    token.erase(token.find_last_not_of(' ') + 1);
    token.erase(0, begin);
}

// Starting with the first character as the "previous" one drops every
// separator at the start; a run further on keeps its first separator.
std::string CollapseSeparators(const std::string& source, char separator)
{
    std::string collapsed;
    collapsed.reserve(source.size());
    char previous = source.front();
    for (const char c : source) {
        if (c == separator && previous == separator)
            continue;
        collapsed += c;
        previous = c;
    }
    return collapsed;
}

}  // namespace

c_StringTokenizer::c_StringTokenizer(std::string& source, char separator, bool trim, bool collapse)
{
    if (trim)
        TrimWhiteSpace(source);
    std::string text = source;
    if (collapse && !text.empty())
        text = CollapseSeparators(source, separator);

    std::string token;
    bool afterSeparator = false;
    for (const char c : text) {
        if (c != separator) {
            token += c;
            afterSeparator = false;
            continue;
        }
        if (trim)
            TrimSpaces(token);
        m_aTokens.push_back(std::move(token));
        token.clear();
        afterSeparator = true;
    }
    if (trim)
        TrimSpaces(token);
    if (!token.empty() || afterSeparator)
        m_aTokens.push_back(std::move(token));
}

}  // namespace support
