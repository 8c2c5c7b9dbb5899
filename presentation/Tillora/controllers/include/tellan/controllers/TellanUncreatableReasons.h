#pragma once

// The uncreatable reasons of the module: most types are made by the program itself; a few are
// only used by it.
#define TELLAN_CREATED_BY_PROGRAM "Created by the program; QML cannot create it."
// The crop step's controller comes from its tool's controller; its reason differs from the
// first only in the case of one letter.
#define TELLAN_CREATED_BY_PROGRAM_CROP "Created by the program; QML Cannot create it."
#define TELLAN_USED_BY_PROGRAM "Used by the program only; QML cannot create it."
