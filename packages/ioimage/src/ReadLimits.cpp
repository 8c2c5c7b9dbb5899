/*
 * Refuses images whose header claims more than the machine or the file can plausibly hold, before
 * their pixels are allocated. The throwing checks and withinReadLimits share the same three
 * predicates, so they agree on each limit; allocatePixels covers the case where the allocation
 * itself fails.
 */
#include "ReadLimits.h"

#include "ioimage/Errors.h"

#include "utils/Memory.h"

#include <new>

namespace kwarel::ioimage::readers {

std::string refusal(const std::string& path, const std::string& cause)
{
    return "Cannot read image \"" + path + "\": " + cause;
}

namespace {

bool sizeClaimed(int64_t width, int64_t height, int64_t bytes) { return width > 0 && height > 0 && bytes >= 0; }

// An available amount of 0 lets any size pass. The shift rounds down to whole MiB and the
// comparison is strict: 100 MiB needed with 100 available is refused.
bool fitsMemory(int64_t bytes, uint64_t availableMiB)
{
    return availableMiB == 0 || static_cast<uint64_t>(bytes >> 20) < availableMiB;
}

bool fitsFile(int64_t width, int64_t height, uint64_t fileSize)
{
    const int64_t pixels = width * height;
    // Dividing the pixels avoids the overflow that multiplying fileSize could cause. For 20000 x
    // 20000 pixels, 400000000 / 64 = 6250000, so a 4 MB file is refused.
    return pixels <= kPixelsAlwaysAllowed || static_cast<uint64_t>(pixels) / kMaxPixelsPerFileByte <= fileSize;
}

} // namespace

void checkDecodedBytes(const std::string& path, int64_t width, int64_t height, int64_t bytes)
{
    const uint64_t availableMiB = corv::utils::availableMemory();
    const auto neededMiB = static_cast<uint64_t>(bytes >> 20);
    // Has to come before the memory test, where a negative byte count would turn into a huge
    // unsigned one.
    if (!sizeClaimed(width, height, bytes))
        throw FormatError(refusal(path, "corrupt header (size " + std::to_string(width) + " x " +
                                            std::to_string(height) + " pixels)"));
    if (!fitsMemory(bytes, availableMiB))
        throw FormatError(refusal(path, "too large (" + std::to_string(width) + " x " + std::to_string(height) +
                                            " pixels need " + std::to_string(neededMiB) + " MiB, " +
                                            std::to_string(availableMiB) + " MiB of memory available)"));
}

void checkClaimedPixels(const std::string& path, int64_t width, int64_t height, uint64_t fileSize)
{
    if (!fitsFile(width, height, fileSize))
        throw FormatError(refusal(path, "too large for its file (the header claims " + std::to_string(width) +
                                            " x " + std::to_string(height) + " pixels in " +
                                            std::to_string(fileSize) + " bytes)"));
}

bool withinReadLimits(int64_t width, int64_t height, uint64_t fileSize, int64_t bytes)
{
    return sizeClaimed(width, height, bytes) && fitsFile(width, height, fileSize) &&
           fitsMemory(bytes, corv::utils::availableMemory());
}

std::unique_ptr<uint8_t[]> allocatePixels(const std::string& path, int64_t length)
{
    if (length <= 0) return nullptr;
    try {
        // The bytes are left uninitialised, so the caller has to fill them.
        return std::unique_ptr<uint8_t[]>(new uint8_t[static_cast<size_t>(length)]);
    } catch (const std::bad_alloc&) {
        throw FormatError(refusal(path, "too large (" + std::to_string(length >> 20) + " MiB cannot be allocated)"));
    }
}

} // namespace kwarel::ioimage::readers
