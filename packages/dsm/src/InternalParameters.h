#pragma once
// The IDW internals out of their opaque holder, as the generation steps read them.

#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

// Throws std::bad_any_cast when the holder carries something else.
const InternalIDWParameters& internalParametersOf(const IDWParameters& parameters);

}  // namespace kwarel::dsm
