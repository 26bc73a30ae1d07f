// Saves bytes through the program's one save, for tests that must run it as
// an ordinary user (root writes where a user may not).
//   save_as_user PATH TEXT   exit 0 when saved; else the message, exit 1
#include "files/FileIo.h"
#include "runtime/TovariError.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: save_as_user PATH TEXT\n", stderr);
        return 2;
    }
    try {
        SaveFileBytes(QString::fromLocal8Bit(argv[1]), argv[2]);
    } catch (const TovariError& e) {
        std::fputs(e.what(), stdout);
        return 1;
    }
    return 0;
}
