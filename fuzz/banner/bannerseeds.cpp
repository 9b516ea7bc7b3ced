// Writes seed lists for bannerlist_fuzz into the directory given: lists as
// they come in use, with CR LF and LF, short and blank lines, a NUL, spaces
// around fields, display times with units and signs, and odd picture names.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: banner_fuzz_seeds CORPUS\n");
        return 64;
    }
    using namespace std::string_view_literals;
    const std::string_view seeds[] = {
        "1;a.jpg;https://a.example.org/;8000;0;Gr\xFC\xDF" "e;0;\r\n\r\n2; b.jpg ;http://b.example.org/;5s;0;B;0\r\n"sv,
        "\n\n  0;a.jpg;http://x/;-100;-;Titel;-\n nur Text \n1;2;3\n"sv,
        "1;../a.jpg;file:///etc/passwd;2147483648;0;<b>fett</b>;0\n2;.;x;+7;0;;0;8;9\n"sv,
        "1;a.jpg;http://a/;100;0;A;0\n\0" "2;b.jpg;http://b/;1;0;B;0\n"sv,
        ";;;;;;\n;;;;;\n\t;\t;\t;\t;\t;\t;\t\n"sv,
    };
    int number = 0;
    for (const std::string_view seed : seeds) {
        std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(++number), std::ios::binary);
        out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        if (!out) {
            std::fprintf(stderr, "banner_fuzz_seeds: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
