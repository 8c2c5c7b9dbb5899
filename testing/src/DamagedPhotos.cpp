/*
 * Patches the four size bytes in a JPEG's frame header, leaving the compressed data unchanged.
 */
#include "testing/DamagedPhotos.h"

#include <gtest/gtest.h>

namespace tillora::testing {

std::string withClaimedJpegSize(std::string bytes, int width, int height)
{
    // Walks the segments: the Exif thumbnail inside APP1 has a frame header of its own.
    for (size_t at = 2; at + 9 < bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) break;
        if (marker == 0xC0 || marker == 0xC2) {
            // Height comes before width, high byte first, after the precision byte at +4: 5000
            // becomes 0x13 0x88.
            bytes[at + 5] = static_cast<char>(height >> 8);
            bytes[at + 6] = static_cast<char>(height & 0xFF);
            bytes[at + 7] = static_cast<char>(width >> 8);
            bytes[at + 8] = static_cast<char>(width & 0xFF);
            return bytes;
        }
        // The length counts its own two bytes but not the marker's: a length of 16 advances 18.
        at += 2 + ((static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

} // namespace tillora::testing
