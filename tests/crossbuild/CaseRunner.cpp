// Checks the shared table of cases against the core it is built with; the
// desktop build also writes the expected outputs.
//   tovari_cases FILE...          check; exit status 1 on any difference
//   tovari_cases --write FILE...  replace every expect block by the core's output
#include "shared/CaseTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CaseFileError(std::string("cannot read ") + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Number of cases whose output differs; each difference is printed.
int CheckFile(const char* path)
{
    const TCaseFile file = ParseCaseFile(ReadFile(path));
    int failed = 0;
    for (const TSharedCase& c : file.Cases) {
        const std::vector<std::string> got = EvaluateCase(file, c);
        if (got == c.Expected) continue;
        ++failed;
        std::printf("%s:%d: case %s differs\n", path, c.Line, c.Name.c_str());
        for (std::size_t i = 0; i < std::max(got.size(), c.Expected.size()); ++i) {
            const std::string expected = i < c.Expected.size() ? c.Expected[i] : "(nothing)";
            const std::string actual = i < got.size() ? got[i] : "(nothing)";
            if (expected == actual) continue;
            std::printf("  expected: %s\n  got:      %s\n", expected.c_str(), actual.c_str());
            break;
        }
    }
    std::printf("%s: %zu cases, %d differ\n", path, file.Cases.size(), failed);
    return failed;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool write = argc > 1 && std::string(argv[1]) == "--write";
    if (argc < (write ? 3 : 2)) {
        std::fprintf(stderr, "usage: %s [--write] FILE...\n", argv[0]);
        return 2;
    }
    int failed = 0;
    try {
        for (int i = write ? 2 : 1; i < argc; ++i) {
            if (write) {
                const std::string text = RewriteExpectations(ReadFile(argv[i]));
                std::ofstream(argv[i], std::ios::binary) << text;
            } else {
                failed += CheckFile(argv[i]);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return failed == 0 ? 0 : 1;
}
