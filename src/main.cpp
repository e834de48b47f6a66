#include "shell/programmain.h"

// Hands the command line to ProgramMainBlock and returns its exit code.
int main(int argc, char *argv[])
{
    return ProgramMainBlock(argc, argv);
}
