// A save in a process of its own, for the tests that kill it, hold it open
// or run it as another user:
//   filetool [--named] save <path> <line>...   saves the lines; prints the error
//   filetool [--named] hold <path>             starts a save, prints "ready",
//                                              finishes it when stdin closes
//   filetool [--named] loop <path>             saves four equal lines 0, 1, 2...
//                                              until killed
// --named takes the named temporaries of file systems without unnamed ones.
#include "errors.h"
#include "textfile.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--named") == 0) {
        omq::TextWriter::setUnnamedTemporaries(false);
        ++arg;
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: filetool [--named] save|hold|loop <path> [line...]\n");
        return 2;
    }
    const std::string command = argv[arg];
    const std::string path = argv[arg + 1];
    try {
        if (command == "save") {
            omq::TextWriter file(path);
            for (int i = arg + 2; i < argc; ++i)
                file.writeLine(argv[i]);
            file.close();
        } else if (command == "hold") {
            omq::TextWriter file(path);
            file.writeLine("held");
            std::printf("ready\n");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
            file.close();
        } else if (command == "loop") {
            for (unsigned long n = 0;; ++n) {
                omq::TextWriter file(path);
                const std::string line = std::to_string(n);
                for (int i = 0; i < 4; ++i)
                    file.writeLine(line);
                file.close();
            }
        } else {
            return 2;
        }
    } catch (const omq::Error &e) {
        std::printf("%s\n", e.message().c_str());
        return 1;
    }
    return 0;
}
