#include "ioimage/JpegStream.h"

#include "sys/file/FileSystem.h"
#include "sys/file/Path.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace kwarel::ioimage {

bool jpegStreamComplete(const unsigned char* bytes, std::size_t size)
{
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return true;
    std::size_t at = 2;
    // The segments before the first scan carry their lengths (thumbnails inside them hold markers
    // of their own, which are skipped with their segment).
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF)
            return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD9)
            return false; // an end before any scan
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > size)
            return false;
        if (marker == 0xDA) {
            // Entropy-coded data never holds 0xFF 0xD9: stuffed bytes are 0xFF 0x00.
            for (std::size_t k = at + 2 + length; k + 1 < size; ++k)
                if (bytes[k] == 0xFF && bytes[k + 1] == 0xD9)
                    return true;
            return false;
        }
        at += 2 + length;
    }
    return false;
}

bool jpegFileComplete(const std::string& path)
{
    std::ifstream in;
    try {
        in = sys::file::openInputStream(sys::file::toPath(path), std::ios::binary);
    } catch (const std::exception&) {
        return true;
    }
    if (!in.is_open()) return true;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return jpegStreamComplete(bytes.data(), bytes.size());
}

} // namespace kwarel::ioimage
