/*
 * Checks an address in stages: any control character rejects it, the text before the first colon
 * must be http or https in any case, "//" must follow, and the authority ends at the first '/',
 * '?' or '#'. HostOf then strips user information and splits off a port, and the address passes
 * only if a host is left.
 */
#include "support/webaddress.h"

#include <algorithm>

namespace support {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool IsControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The host of an authority "[user@]host[:port]", or an empty view when the
// port is not all digits.
std::string_view HostOf(std::string_view authority)
{
    // The last '@' ends the user information, so "a@b@host:80" leaves "host:80".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);

    std::string_view host = authority;
    std::string_view rest;
    if (authority.starts_with('[')) {
        // A bracketed literal address keeps its colons.
        const std::size_t close = authority.find(']');
        // close == 1 is "[]", a bracketed literal with nothing inside, and gives no host.
        if (close == std::string_view::npos || close == 1)
            return {};
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
        // After ']' only a ":port" part may follow: "[::1]:8080" passes this step, "[::1]x" does
        // not.
        if (!rest.empty() && rest.front() != ':')
            return {};
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        rest = authority.substr(colon);
    }
    // rest, when not empty, starts with ':', which begin() + 1 skips; an empty range passes
    // all_of, so "host:" keeps its host, while "host:80a" gives none.
    if (!rest.empty() && !std::all_of(rest.begin() + 1, rest.end(), IsDigit))
        return {};
    return host;
}

}  // namespace

bool IsWebAddress(std::string_view address)
{
    if (std::any_of(address.begin(), address.end(), IsControl))
        return false;

    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view scheme = address.substr(0, colon);
    if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https"))
        return false;

    std::string_view rest = address.substr(colon + 1);
    if (!rest.starts_with("//"))
        return false;
    rest.remove_prefix(2);

    // Without any of the three characters, find_first_of gives npos and the whole rest is the
    // authority.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find(' ') != std::string_view::npos)
        return false;
    return !HostOf(authority).empty();
}

}  // namespace support
