// The check that decides which addresses the link control (and the banner
// click-through) may hand to the browser.
#include <gtest/gtest.h>

#include <string>

#include "support/webaddress.h"

namespace {

// Both schemes are matched in any letter case and need a host. A host may carry user info, an IPv6
// literal, an empty port or a path with spaces.
TEST(WebAddress, AcceptsHttpAndHttpsWithAHost)
{
    const char* accepted[] = {
        "http://www.example.org/",
        "https://example.org",
        "HTTP://EXAMPLE.ORG/Pfad?a=1#x",
        "hTtPs://example.org:8443/",
        "http://user:pw@example.org/",
        "http://[2001:db8::1]:80/",
        "http://example.org:/",
        "http://192.0.2.1",
        "http://example.org/a b",  // the browser escapes the path
    };
    for (const char* address : accepted)
        EXPECT_TRUE(support::IsWebAddress(address)) << address;
}

TEST(WebAddress, RefusesEverythingElse)
{
    const std::string withNul = std::string("http://example.org/") + '\0' + "x";
    // The refused forms include addresses with no scheme, other schemes, a malformed separator, an
    // empty or malformed host or port, and spaces or control characters.
    const std::string refused[] = {
        "",
        "www.example.org",
        "/etc/passwd",
        "C:\\Programme\\x.exe",
        "file:///etc/passwd",
        "ftp://example.org/",
        "javascript:alert(1)",
        "mailto:a@example.org",
        "httpx://example.org/",
        " http://example.org/",
        "http:example.org",
        "http:/example.org",
        "http://",
        "http:///pfad",
        "http://:80/",
        "http://user@/",
        "http://example.org:8o/",
        "http://[2001:db8::1/",
        "http://[]/",
        "http://exa mple.org/",
        "http://example.org/\n",
        "http://example.org/\x7f",
        withNul,
    };
    for (const std::string& address : refused)
        EXPECT_FALSE(support::IsWebAddress(address)) << address;
}

}  // namespace
