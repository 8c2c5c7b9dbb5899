#pragma once

#include "ioimage/metadata/Exiv2Compat.h"

#include <string>

namespace kwarel::ioimage::metadata {

// Decodes a packet made only of plain properties (text in an attribute or an element) and arrays of
// plain text (ordered, unordered, alternatives, language alternatives) into Exiv2's XMP data, as
// Exiv2's own decoder would, but without the XMP toolkit, whose parser serves one thread at a time.
// Photos' packets are of this kind. False, with `xmp` untouched, for anything else (structures,
// qualifiers, resources, namespaces Exiv2 does not know yet, properties named twice, no XML): such
// packets go to the toolkit.
bool decodeSimpleXmp(const std::string& packet, Exiv2::XmpData& xmp);

} // namespace kwarel::ioimage::metadata
