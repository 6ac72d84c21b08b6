#include "Startup.h"

int main(int argc, char **argv)
{
    return omq::Run(argc, argv);
}
