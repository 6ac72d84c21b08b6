#include "Startup.h"

#include "errors.h"

#include <cstdio>
#include <new>

int main(int argc, char **argv)
{
    try {
        return omq::Run(argc, argv);
    } catch (const std::bad_alloc &) {
        // Before the program's own handlers are in place, or after them.
        std::fprintf(stderr, "omq: %s.\n", omq::msg::OutOfMemory);
        return 1;
    }
}
