#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::radiometry {

// Report and warning texts for the caller's log; empty means nothing is reported.
using MessageCallback = std::function<void(const std::string&)>;

inline void report(const MessageCallback& callback, const std::string& text)
{
    if (callback) callback(text);
}

struct BandInfo {
    std::optional<std::string> name;
    std::optional<uint32_t> centralWavelength;  // nm
    std::optional<uint32_t> fwhm;               // nm
};

// Band identity used to index per-band values; an absent value is 0.
struct BandKey {
    uint32_t centralWavelength = 0;
    uint32_t fwhm = 0;
    friend bool operator==(const BandKey&, const BandKey&) = default;
};

BandKey bandKey(const BandInfo& band);

struct BandKeyHash {
    size_t operator()(const BandKey& key) const
    {
        return static_cast<size_t>((static_cast<uint64_t>(key.fwhm) << 32) | key.centralWavelength);
    }
};

struct ImageInfo {
    int32_t pixelType = 0;  // the image library's pixel type
    int64_t width = 0;
    int64_t height = 0;
    uint64_t bandCount = 0;
    std::vector<BandInfo> bands;
    double captureTime = 0.0;   // seconds since 1970-01-01 UTC
    int32_t timeZoneState = 0;  // 1: the capture time is known in UTC
    bool hasCaptureTime = false;
};

// Capture time as whole seconds, truncated toward zero.
int64_t captureSeconds(const ImageInfo& info);

struct Location {
    double latitude = 0.0;   // radians, north positive
    double longitude = 0.0;  // radians, east positive
};

struct PhotogrammetryInfo {
    double orientation[4] = {0.0, 0.0, 0.0, 1.0};  // unit quaternion x, y, z, w
    Location location;
};

// East, north and up unit vectors of the local horizon in project coordinates.
struct CoordinateSystemInfo {
    double east[3] = {1.0, 0.0, 0.0};
    double north[3] = {0.0, 1.0, 0.0};
    double up[3] = {0.0, 0.0, 1.0};
};

using CoordinateSystemProvider = std::function<CoordinateSystemInfo(const Location&)>;

// Degrees of an angle in radians, as messages print them.
double toDegrees(double radians);

} // namespace kwarel::radiometry
