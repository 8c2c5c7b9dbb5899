#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::reflectancetarget {

// One 8-bit grey image, row-major; the caller owns it.
using GreyImage = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using Points2 = std::vector<Eigen::Vector2d>;
using Points3 = std::vector<Eigen::Vector3d>;

enum class MarkerKind : int32_t { QrCode = 1, ArucoClassic = 2, Aruco6x6 = 3 };

// A marker found in an image: QR text, or an ArUco id in decimal; corners in pixels.
struct MarkerObservation {
    MarkerKind kind = MarkerKind::QrCode;
    std::string text;
    Points2 corners;
};

// A marker of a card layout: a pattern for the whole text (see ioimage/spectral/MarkerIdPattern.h)
// and the corners on the card (metres, plane z = 0) in the order the marker reports them.
struct MarkerSpec {
    MarkerKind kind = MarkerKind::QrCode;
    std::string pattern;
    Points3 corners;
};

struct TargetPattern {
    std::string vendor;  // "micasense", "orvelane" or "sentera"
    std::vector<MarkerSpec> markers;  // the first is the reference marker
    Points3 reflectArea;
};

struct MarkerPair {
    MarkerSpec spec;
    MarkerObservation observation;
};

struct Correspondences {
    Points2 imagePoints;
    Points3 targetPoints;
};

// The built-in card layouts in search order.
extern const std::vector<TargetPattern> targetPatterns;

std::vector<MarkerObservation> findQrCodes(const GreyImage& image);
std::vector<MarkerObservation> findArucoMarkers(const GreyImage& image);
// QR codes first, then the ArUco markers of the first dictionary that yields any.
std::vector<MarkerObservation> findMarkers(const GreyImage& image);

bool markerMatches(const MarkerSpec& spec, const MarkerObservation& observation);
std::optional<size_t> findMatchingObservation(const MarkerSpec& spec, const std::vector<MarkerObservation>& observations);
bool patternMatches(const std::vector<MarkerSpec>& markers, const std::vector<MarkerObservation>& observations);
// Throws std::runtime_error when no layout matches.
TargetPattern findTargetPattern(const std::vector<MarkerObservation>& observations);
std::vector<MarkerPair> pairMarkers(const std::vector<MarkerSpec>& specs, const std::vector<MarkerObservation>& observations);
std::vector<MarkerPair> pairAssigned(const std::vector<MarkerSpec>& specs,
                                     const std::vector<MarkerObservation>& observations,
                                     const std::vector<uint64_t>& assignment);
Correspondences makeCorrespondences(const std::vector<MarkerPair>& pairs);

} // namespace kwarel::reflectancetarget
