/*
 * Measures target areas in image channels and derives a sensitivity per channel from them.
 * Polygons become closed rings, the pixels of a ring are reduced to count, mean and deviation, and
 * this is done on channels that have gone through the radiometric correction. measureTarget pairs
 * raw and corrected figures and returns a correction error as a value. The two sensitivity
 * functions instead check their input first, choose the most even area and throw on failure; they
 * differ in where the sky irradiance comes from.
 */
#include "radiometry/TargetMeasurement.h"

#include "radiometry/CorrectionChain.h"
#include "radiometry/SkyModel.h"
#include "TargetImageSkyModel.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

namespace kwarel::radiometry::optical {
namespace {

constexpr double kMinimumValidShare = 0.95;
constexpr uint64_t kMinimumValidPixels = 3;

// Side of point p against the edge a -> b, with a tolerance of one unit in the last place.
float sideOf(const Eigen::Vector2f& a, const Eigen::Vector2f& b, const Eigen::Vector2f& p, bool& onLine)
{
    // The two products form a cross product whose sign gives the side. For the edge (0,0) to (4,0)
    // and the point (2,1), left is 4 and right is 0, so the value is positive.
    const float left = (b.x() - a.x()) * (p.y() - a.y());
    const float right = (p.x() - a.x()) * (b.y() - a.y());
    const float value = left - right;
    const float tolerance = std::numeric_limits<float>::epsilon() * std::max({1.0f, std::abs(left), std::abs(right)});
    onLine = std::abs(value) <= tolerance;
    return value;
}

// Winding number test, which needs a ring whose last point repeats the first. Points on an edge
// count as inside. The direction of the ring does not matter, because only a winding of zero means
// outside.
bool insideOrOnBoundary(const Ring& ring, const Eigen::Vector2f& p)
{
    int winding = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const auto& a = ring[i];
        const auto& b = ring[i + 1];
        bool onLine = false;
        const float side = sideOf(a, b, p, onLine);
        // onLine refers to the endless line through the edge, so the point must also lie within
        // the edge's own extent.
        if (onLine && p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x()) &&
            p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y()))
            return true;
        // An edge includes its lower y and excludes its upper one. A vertex shared by two edges is
        // thus not counted twice.
        if (a.y() <= p.y()) {
            if (b.y() > p.y() && side > 0) ++winding;
        } else if (b.y() <= p.y() && side < 0) {
            --winding;
        }
    }
    return winding != 0;
}

// The angles are in radians. The rightmost factor acts first, so the half turn about x flips the y
// and z axes before the three pose rotations apply. No pose stays no orientation.
std::optional<Eigen::Quaterniond> cameraOrientation(const std::optional<Eigen::Vector3d>& pose)
{
    if (!pose) return std::nullopt;
    return Eigen::Quaterniond(Eigen::AngleAxisd(pose->x(), Eigen::Vector3d::UnitX()) *
                              Eigen::AngleAxisd(pose->y(), Eigen::Vector3d::UnitY()) *
                              Eigen::AngleAxisd(pose->z(), Eigen::Vector3d::UnitZ()) *
                              Eigen::AngleAxisd(std::numbers::pi, Eigen::Vector3d::UnitX()));
}

// The result is indexed by area first and channel second, in the order of the inputs; the
// functions below depend on that layout.
AreaTable statisticsTable(const PixelPolygons& polygons, const Bands& channels, WindowOrigin offset)
{
    AreaTable table;
    for (const auto& polygon : polygons) {
        const Ring ring = closedRing(polygon);
        std::vector<AreaStatistics> row;
        for (const auto& channel : channels) row.push_back(areaStatistics(ring, channel, offset));
        table.push_back(std::move(row));
    }
    return table;
}

} // namespace

// Repeats the first point at the end if needed and gives the ring a fixed direction. The square
// (0,0), (4,0), (4,4), (0,4) sums to -16 and is reversed. Fewer than three points are left open,
// and areaStatistics then ignores them.
Ring closedRing(const reflectancetarget::PixelPolygon& polygon)
{
    Ring ring;
    for (const auto& p : polygon) ring.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    if (ring.size() >= 3 && ring.back() != ring.front()) ring.push_back(ring.front());
    float sum = 0.0f;
    for (size_t i = 1; i < ring.size(); ++i)
        sum += (ring[i - 1].y() - ring[i].y()) * (ring[i - 1].x() + ring[i].x()) / 2;
    if (sum < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

// The ring is in coordinates of the full image, while the channel may be a window starting at
// offset: with offset.x 100, a ring starting at x 103 begins at column 3. A ring outside the
// window leaves the loops empty and the counts at zero.
AreaStatistics areaStatistics(const Ring& ring, const Matrix<float>& channel, WindowOrigin offset)
{
    AreaStatistics stats;
    if (ring.size() < 4) return stats;
    float minX = ring[0].x(), maxX = minX, minY = ring[0].y(), maxY = minY;
    for (const auto& p : ring) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // Only pixels within the ring's bounding box can lie inside it.
    const auto firstCol = std::max<Eigen::Index>(0, static_cast<Eigen::Index>(std::floor(minX)) - offset.x);
    const auto lastCol = std::min<Eigen::Index>(channel.cols() - 1, static_cast<Eigen::Index>(std::ceil(maxX)) - offset.x);
    const auto firstRow = std::max<Eigen::Index>(0, static_cast<Eigen::Index>(std::floor(minY)) - offset.y);
    const auto lastRow = std::min<Eigen::Index>(channel.rows() - 1, static_cast<Eigen::Index>(std::ceil(maxY)) - offset.y);
    double mean = 0.0;
    double m2 = 0.0;
    uint64_t n = 0;
    for (Eigen::Index r = firstRow; r <= lastRow; ++r) {
        for (Eigen::Index c = firstCol; c <= lastCol; ++c) {
            const Eigen::Vector2f p(static_cast<float>(c + offset.x), static_cast<float>(r + offset.y));
            if (!insideOrOnBoundary(ring, p)) continue;
            // Counts each covered pixel, finite or not, so that the share of valid ones can be
            // tested later. Since edges are included, a square from 0 to 4 covers 25 pixels.
            ++stats.pixelCount;
            const double x = channel(r, c);
            if (!std::isfinite(x)) continue;
            ++n;
            const double previous = mean;
            // Running mean and squared deviations in one pass. The values 2 and 4 give mean 3 and
            // m2 = 2, hence a deviation of about 1.41 after division by n - 1. The old mean is
            // needed for the second factor.
            mean += (x - mean) / static_cast<double>(n);
            m2 += (x - mean) * (x - previous);
        }
    }
    stats.validPixelCount = n;
    if (n > 0) stats.mean = mean;
    stats.standardDeviation = n > 1 ? std::sqrt(m2 / static_cast<double>(n - 1)) : 0.0;
    return stats;
}

// Corrects a copy of the channels and measures the areas there. With withSkyModel set, the types
// numbered 2 to 5 get a sky model built from this image; otherwise the one already in the record
// remains, and pose, system and directFraction go unread.
AreaTable correctAndMeasure(const PixelPolygons& polygons, const std::optional<Eigen::Vector3d>& pose,
                            const RadiometricCorrectionInput& record, const CoordinateSystemInfo& system,
                            double directFraction, CorrectionType type, const Bands& channels, WindowOrigin offset,
                            bool withSkyModel)
{
    // Works on a copy because skyModel is pointed at the local sky below; that pointer must not
    // reach the caller's record.
    RadiometricCorrectionInput input = record;
    TargetImageSkyModel sky;
    const auto t = static_cast<int32_t>(type);
    if (withSkyModel && t >= 2 && t <= 5) {
        const auto irradiance = imageIrradiance(record.sensorInfo, record.location, record.imageInfo,
                                                cameraOrientation(pose), system, directFraction, type);
        // Bands beyond the sensor's irradiance values get no entry (their look-up then fails with
        // the sky model's error) rather than a value read out of bounds.
        for (size_t i = 0; i < record.imageInfo.bands.size() && i < irradiance.size(); ++i)
            sky.set(bandKey(record.imageInfo.bands[i]), irradiance[i]);
        input.skyModel = &sky;
    }
    // The correction overwrites its bands in place, and the caller still needs the originals.
    Bands corrected = channels;
    applyRadiometricCorrection(input, type, corrected, offset);
    return statisticsTable(polygons, corrected, offset);
}

std::variant<TargetMeasurement, Error> measureTarget(const PixelPolygons& polygons,
                                                     const std::optional<Eigen::Vector3d>& pose,
                                                     const RadiometricCorrectionInput& record,
                                                     const CoordinateSystemInfo& system, double directFraction,
                                                     CorrectionType type, const Bands& channels, WindowOrigin offset)
{
    const AreaTable raw = statisticsTable(polygons, channels, offset);
    AreaTable corrected;
    try {
        corrected = correctAndMeasure(polygons, pose, record, system, directFraction, type, channels, offset, true);
    } catch (const Error& e) {
        // Only Error becomes a return value; other exceptions pass through to the caller.
        return e;
    }
    TargetMeasurement measurement(raw.size());
    for (size_t a = 0; a < raw.size(); ++a) {
        for (size_t c = 0; c < raw[a].size(); ++c) {
            const auto& r = raw[a][c];
            const auto& k = corrected[a][c];
            // The counts come from the corrected table, so pixels that the correction made
            // non-finite count as invalid. Pairing by index requires that the correction keeps the
            // number of bands.
            measurement[a].push_back({static_cast<float>(r.mean), static_cast<float>(r.standardDeviation),
                                      static_cast<float>(k.mean), static_cast<float>(k.standardDeviation), k.pixelCount,
                                      k.validPixelCount});
        }
    }
    return measurement;
}

// Throws InvalidData unless there is one row of factors per polygon and one factor per channel.
// Passing it also guarantees a non-empty table and positive divisors for sensitivityFromArea.
void checkReflectanceFactors(const PixelPolygons& polygons, const ReflectanceFactors& factors, CorrectionType type,
                             size_t channelCount)
{
    if (polygons.empty()) throw InvalidData("No reflect areas");
    if (polygons.size() != factors.size())
        throw InvalidData("The reflect area count of the polygons does not match the one from the nominal reflectance "
                          "factors: " + std::to_string(polygons.size()) + " vs. " + std::to_string(factors.size()));
    if (type == CorrectionType::None)
        throw InvalidData("Obtaining target derived sensitivity doesn't make sense without radiometric correction");
    for (const auto& area : factors)
        if (area.size() != channelCount)
            throw InvalidData("The channel count of the reflectance factors of the target does not match the one of the "
                              "image: " + std::to_string(area.size()) + " vs. " + std::to_string(channelCount));
    // Values near zero are reported as undefined before the next loops look for invalid ones. NaN
    // fails this comparison and is caught there, as is -0.5.
    for (const auto& area : factors)
        for (float f : area)
            if (std::abs(f) < 1e-4f) throw InvalidData("Some reflectance factors of the reflectance target are undefined.");
    for (const auto& area : factors)
        for (float f : area)
            if (!std::isfinite(f) || !(f > 0)) throw InvalidData("Some reflectance factors are invalid");
}

// Picks the area with the least relative noise summed over its channels: 0.02 + 0.03 beats 0.04 +
// 0.04. Ties keep the earlier area. A NaN or infinite sum is never smaller, so such an area is
// passed over, and index 0 remains if no area qualifies.
size_t chooseReflectArea(const AreaTable& table)
{
    if (table.size() == 1) return 0;
    size_t best = 0;
    double bestSum = std::numeric_limits<double>::infinity();
    for (size_t a = 0; a < table.size(); ++a) {
        double sum = 0.0;
        for (const auto& s : table[a]) sum += s.standardDeviation / s.mean;
        if (sum < bestSum) {
            bestSum = sum;
            best = a;
        }
    }
    return best;
}

// Divides the measured mean by the nominal factor: 0.24 over 0.48 gives 0.5. A channel that falls
// short ends the whole computation; no other area is tried.
TargetSensitivity sensitivityFromArea(const ReflectanceFactors& factors, const AreaTable& table, size_t area)
{
    TargetSensitivity result;
    result.areaIndex = area;
    for (size_t i = 0; i < table[area].size(); ++i) {
        const auto& s = table[area][i];
        if (s.validPixelCount < kMinimumValidPixels)
            throw InvalidData("Not enough valid pixels within reflect area in channel " + std::to_string(i));
        // The count check above guarantees at least three pixels, so this cannot divide by zero.
        const double share = static_cast<double>(s.validPixelCount) / static_cast<double>(s.pixelCount);
        if (share < kMinimumValidShare) {
            std::ostringstream message;
            message << "Too many invalid pixels (" << (1 - share) * 100 << "% >= " << (1 - kMinimumValidShare) * 100
                    << "%) in channel " << i;
            throw InvalidData(message.str());
        }
        result.means.push_back(s.mean);
        result.standardDeviations.push_back(s.standardDeviation);
        result.sensitivity.push_back(s.mean / factors[area][i]);
    }
    return result;
}

TargetSensitivity targetDerivedSensitivity(const PixelPolygons& polygons, const ReflectanceFactors& factors,
                                           const RadiometricCorrectionInput& record, CorrectionType type,
                                           const Bands& channels, WindowOrigin offset)
{
    checkReflectanceFactors(polygons, factors, type, channels.size());
    // The empty pose, system and fraction are placeholders that are read only when a sky model is
    // built, which the final false prevents.
    const auto table = correctAndMeasure(polygons, std::nullopt, record, {}, 0.0, type, channels, offset, false);
    return sensitivityFromArea(factors, table, chooseReflectArea(table));
}

TargetSensitivity targetDerivedSensitivityWithSkyModel(const PixelPolygons& polygons, const ReflectanceFactors& factors,
                                                       const std::optional<Eigen::Vector3d>& pose,
                                                       const RadiometricCorrectionInput& record,
                                                       const CoordinateSystemInfo& system, double directFraction,
                                                       CorrectionType type, const Bands& channels, WindowOrigin offset)
{
    checkReflectanceFactors(polygons, factors, type, channels.size());
    // Same steps as targetDerivedSensitivity, except that the sky irradiance is computed for this
    // image from pose, system and direct fraction.
    const auto table = correctAndMeasure(polygons, pose, record, system, directFraction, type, channels, offset, true);
    return sensitivityFromArea(factors, table, chooseReflectArea(table));
}

} // namespace kwarel::radiometry::optical
