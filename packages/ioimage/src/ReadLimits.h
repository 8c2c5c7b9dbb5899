#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kwarel::ioimage::readers {

// "<cause>" for an image file whose pixels cannot be had: names the file and why.
std::string refusal(const std::string& path, const std::string& cause);

// Throws FormatError (too large) when `bytes` of decoded pixels would not fit into the memory the
// machine has available, so that a lying header never reaches the allocator.
void checkDecodedBytes(const std::string& path, int64_t width, int64_t height, int64_t bytes);

// Throws FormatError (too large) when a compressed photo's header claims more pixels than its file
// could hold: real photographs stay far below kMaxPixelsPerFileByte pixels per byte of file, while a
// damaged or forged header (20000 x 20000 pixels in 4 MB) lies above it. Small images always pass.
constexpr int64_t kMaxPixelsPerFileByte = 64;
constexpr int64_t kPixelsAlwaysAllowed = int64_t{1} << 24;
void checkClaimedPixels(const std::string& path, int64_t width, int64_t height, uint64_t fileSize);

// False when a header's claims fail either check above (no error is thrown).
bool withinReadLimits(int64_t width, int64_t height, uint64_t fileSize, int64_t bytes);

// `length` bytes for decoded pixels (null for 0); an allocation the machine refuses becomes a
// FormatError (too large) naming the file instead of std::bad_alloc.
std::unique_ptr<uint8_t[]> allocatePixels(const std::string& path, int64_t length);

} // namespace kwarel::ioimage::readers
