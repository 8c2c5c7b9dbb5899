#pragma once

// Why QML may not create a type of the module: most are made only by the program's own code; the
// crop selection step's controller says so with "C++" written in capitals; a few are only used by
// the program's own code.
#define TELLAN_CREATED_BY_PROGRAM "Only creatable in c++"
#define TELLAN_CREATED_BY_PROGRAM_CROP "Only creatable in C++"
#define TELLAN_USED_BY_PROGRAM "Only usable in c++"
