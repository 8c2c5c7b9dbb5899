/*
 * Passes the command line to runTillora and exits with its result.
 */
#include "TilloraMain.h"

int main(int argc, char* argv[]) { return runTillora(argc, argv); }
