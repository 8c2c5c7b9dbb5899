#pragma once

// The whole program: start-up, the event loop and the ordered tear-down; returns the exit code.
int runTillora(int argc, char* argv[]);
