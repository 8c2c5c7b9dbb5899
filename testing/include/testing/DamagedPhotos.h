#pragma once

// Known faults written into copies of real photos.
#include <string>

namespace tillora::testing {

// The JPEG with its frame header (the first baseline or progressive SOF, not the Exif thumbnail's)
// claiming another size; a test failure when it has none.
std::string withClaimedJpegSize(std::string bytes, int width, int height);

} // namespace tillora::testing
