#pragma once

#include <cstddef>
#include <string>

namespace kwarel::ioimage {

// Whether a JPEG stream reaches its end: its markers lead to the start of the first scan, and an
// end-of-image marker follows it (data appended after it, such as a preview image, is not
// judged). Bytes that do not start a JPEG count as complete (not judged).
bool jpegStreamComplete(const unsigned char* bytes, std::size_t size);
// The same for a file; a file that cannot be read counts as complete (its reader says why).
bool jpegFileComplete(const std::string& path);

} // namespace kwarel::ioimage
