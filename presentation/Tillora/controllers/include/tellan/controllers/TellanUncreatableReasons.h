#pragma once

// The program's one uncreatable reason, for every type of the module that only the program makes
// or uses.
#define TELLAN_CREATED_BY_PROGRAM "Only creatable in c++"
#define TELLAN_CREATED_BY_PROGRAM_CROP TELLAN_CREATED_BY_PROGRAM
#define TELLAN_USED_BY_PROGRAM TELLAN_CREATED_BY_PROGRAM
