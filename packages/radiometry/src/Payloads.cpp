/*
 * Extracts panel identity and reflectance from marker content, and works out which observed marker
 * is which on an Orvelane card. QR text and Sentera ids are parsed or looked up directly. For
 * Orvelane, rotations are measured first, corners are aligned, markers are assigned through the
 * projected pose, and only then are the ids and rotations decoded as one large number. Failures
 * appear as empty results during assignment and as exceptions during decoding.
 */
#include "reflectancetarget/Payloads.h"

#include "TextParsing.h"
#include "radiometry/SequoiaIrradiance.h"
#include "reflectancetarget/OrvelaneFormat.h"

#include "kwarel_calibration_types/ProjectFromCameraParameters.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::reflectancetarget {
namespace {

using radiometry::optical::splitAt;

// Compared with the middle part of the identifier: RP02-1532001-MS counts as legacy,
// RP02-1533001-MS does not.
constexpr long kFirstSupportedPanel = 1533000;

// Coefficients run from the constant term up to the fourth power of the wavelength.
struct SenteraCurve {
    const char* text;
    std::array<float, 5> coefficients;
};

constexpr std::array<SenteraCurve, 3> kSenteraCurves{{
    {"23", {0.11261982f, -2.402161e-05f, 2.6606212e-08f, -1.1989457e-11f, 2.0235734e-15f}},
    {"63", {0.13632053f, -8.363472e-05f, 8.446642e-08f, -3.969469e-11f, 7.0082913e-15f}},
    {"217", {0.115180105f, -5.0799717e-05f, 5.4586224e-08f, -2.6340569e-11f, 4.698571e-15f}},
}};

// A zero-length edge stays zero, so its dot product is 0 instead of NaN.
Eigen::Vector2d unitOrZero(const Eigen::Vector2d& v)
{
    const double n = v.norm();
    return n > 0 ? Eigen::Vector2d(v / n) : v;
}

// Removes the lowest mixed-radix digit and shrinks the payload in place: 47 with size 10 returns 7
// and leaves 4. Fields therefore have to be taken in the format's order, each with its own radix.
uint32_t takeField(mpz_class& payload, uint32_t size)
{
    const mpz_class value = payload % size;
    payload /= size;
    return static_cast<uint32_t>(value.get_ui());
}

// The 12-bit check over the payload above its check field, one byte at a time from the low end.
uint16_t orvelaneCheck(uint64_t word)
{
    uint16_t reg = orvelane::kCheckStart;
    // Stops once only zero bits remain, so leading zero bytes don't enter the check and a zero
    // word returns the start value.
    while (word != 0) {
        // The shift by 4 lines the byte up with the top of the 12-bit register.
        reg ^= static_cast<uint16_t>((word & 0xFF) << 4);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x800) ? static_cast<uint16_t>(((reg << 1) ^ orvelane::kCheckGenerator) & 0xFFF)
                                : static_cast<uint16_t>((reg << 1) & 0xFFF);
        word >>= 8;
    }
    return reg;
}

} // namespace

// Text without an underscore is returned whole, because substr accepts npos as the length.
std::string panelIdentifier(const std::string& qrText) { return qrText.substr(0, qrText.find('_')); }

bool isLegacyPanel(const std::string& identifier)
{
    const auto pieces = splitAt(identifier, '-');
    if (pieces.size() != 3) return false;
    return radiometry::detail::parseLong(pieces[1]) < kFirstSupportedPanel;
}

std::optional<ReflectancePolynomial> panelReflectanceFromText(const std::string& qrText)
{
    const auto pieces = splitAt(qrText, '_');
    const std::string suffix = pieces.size() == 2 ? pieces[1] : std::string();
    // Together these tests let only a length of 14 through. An empty suffix passes the modulo test
    // but fails the minimum.
    if (suffix.size() % 7 != 0 || suffix.size() < 14 || suffix.size() > 20) return std::nullopt;
    float w[2];
    float r[2];
    for (int g = 0; g < 2; ++g) {
        w[g] = radiometry::detail::parseFloat(suffix.substr(7 * g, 4));
        r[g] = radiometry::detail::parseFloat(suffix.substr(7 * g + 4, 3)) * 0.001f;
    }
    const float slope = (r[1] - r[0]) / (w[1] - w[0]);
    ReflectancePolynomial polynomial;
    polynomial.coefficients = Eigen::Vector3f(r[1] - w[1] * slope, slope, 0.0f);
    polynomial.minWavelength = w[0];
    polynomial.maxWavelength = w[1];
    return polynomial;
}

std::optional<ReflectancePolynomial> senteraReflectance(const std::string& markerText)
{
    for (const auto& curve : kSenteraCurves) {
        if (markerText != curve.text) continue;
        ReflectancePolynomial polynomial;
        polynomial.coefficients = Eigen::Map<const Eigen::VectorXf>(curve.coefficients.data(), 5);
        polynomial.minWavelength = 400.0f;
        polynomial.maxWavelength = 1800.0f;
        return polynomial;
    }
    return std::nullopt;
}

// For each marker, finds which of its four edges points most nearly the same way in the image as
// the reference marker's first edge. If the reference edge points right and a marker's edges point
// down, left, up and right, its rotation is 3. An empty list reports failure, so the caller
// compares sizes.
std::vector<int32_t> markerRotations(const std::vector<MarkerObservation>& observations, size_t reference)
{
    const auto& ref = observations.at(reference).corners;
    // A reference marker with fewer than two corners has no first edge to compare with.
    if (ref.size() < 2) return {};
    const Eigen::Vector2d d = unitOrZero(ref[1] - ref[0]);
    std::vector<int32_t> rotations;
    for (size_t i = 0; i < observations.size(); ++i) {
        if (i == reference) {
            rotations.push_back(0);
            continue;
        }
        const auto& c = observations[i].corners;
        if (c.size() != 4) return {};
        int32_t best = 0;
        double bestDot = -std::numeric_limits<double>::infinity();
        for (int j = 0; j < 4; ++j) {
            const double s = d.dot(unitOrZero(c[(j + 1) % 4] - c[j]));
            // The strict comparison keeps the lowest index on a tie.
            if (s > bestDot) {
                bestDot = s;
                best = j;
            }
        }
        rotations.push_back(best);
    }
    return rotations;
}

// Shifts each corner list left by its rotation, so corner 0 means the same corner on every marker.
// It works in place and a second call would rotate again. The rotations themselves are left
// unchanged because they are also digits of the payload.
void alignCorners(const std::vector<int32_t>& rotations, std::vector<MarkerObservation>& observations)
{
    for (size_t i = 0; i < observations.size() && i < rotations.size(); ++i) {
        auto& corners = observations[i].corners;
        // A marker without corners has nothing to rotate (and no size to take the rotation modulo).
        if (corners.empty()) continue;
        std::rotate(corners.begin(), corners.begin() + (rotations[i] % static_cast<int32_t>(corners.size())), corners.end());
    }
}

// Gives pixel positions per spec, in spec order. One corner that can't be projected empties the
// whole result, so a partial projection is never scored.
std::vector<std::vector<Eigen::Vector2d>> projectPatternMarkers(const SensorDescription& sensor,
                                                                const ShutterModel& shutter, const TargetPose& pose,
                                                                const std::vector<MarkerSpec>& specs)
{
    const auto record = cameraRecord(sensor, shutter, pose);
    std::vector<std::vector<Eigen::Vector2d>> projections;
    for (const auto& spec : specs) {
        std::vector<Eigen::Vector2d> corners;
        for (const auto& corner : spec.corners) {
            const auto pixel = projectFromCameraParameters(record, corner);
            if (!pixel) return {};
            corners.push_back(*pixel);
        }
        projections.push_back(std::move(corners));
    }
    return projections;
}

std::vector<std::optional<double>> scoreObservation(const MarkerObservation& observation,
                                                    const std::vector<MarkerSpec>& specs,
                                                    const std::vector<std::vector<Eigen::Vector2d>>& projections)
{
    std::vector<std::optional<double>> scores(specs.size());
    for (size_t k = 0; k < specs.size() && k < projections.size(); ++k) {
        const size_t m = specs[k].corners.size();
        // A spec without corners gets no score rather than a division by zero.
        if (!markerMatches(specs[k], observation) || observation.corners.size() != m || m == 0) continue;
        double sum = 0.0;
        for (size_t j = 0; j < m; ++j) sum += (projections[k][j] - observation.corners[j]).squaredNorm();
        // This is the root of the summed squares divided by the corner count, not an RMS: four
        // corners each 2 pixels off give sqrt(16) / 4 = 1. The scores serve only for comparison
        // with one another.
        scores[k] = std::sqrt(sum) / static_cast<double>(m);
    }
    return scores;
}

// Accepts the smallest score only if it is less than half the runner-up: 3 against 7 passes, 3
// against 6 does not. A lone candidate is accepted whatever its score.
std::optional<size_t> pickUnambiguous(const std::vector<std::optional<double>>& scores)
{
    if (scores.empty()) return std::nullopt;
    if (scores.size() == 1) return scores[0] ? std::optional<size_t>(0) : std::nullopt;
    std::optional<size_t> best;
    std::optional<double> second;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (!scores[i]) continue;
        const double v = *scores[i];
        if (!best || v < *scores[*best]) {
            // The old best becomes the runner-up. For scores 8, 3, 5 the second goes from 8 to 5,
            // and the result is ambiguous since 2 * 3 is not below 5.
            if (best) second = *scores[*best];
            best = i;
        } else if (!second || v < *second) {
            second = v;
        }
    }
    if (!best) return std::nullopt;
    if (second && !(2 * *scores[*best] < *second)) return std::nullopt;
    return best;
}

// Builds a one-to-one mapping from spec to observation, or returns an empty list. The counts have
// to be equal, so even one additional marker in the image makes it fail.
std::vector<uint64_t> assignMarkers(const SensorDescription& sensor, const ShutterModel& shutter, const TargetPose& pose,
                                    const std::vector<MarkerSpec>& specs,
                                    const std::vector<MarkerObservation>& observations)
{
    if (observations.size() != specs.size()) return {};
    const auto projections = projectPatternMarkers(sensor, shutter, pose, specs);
    if (projections.empty()) return {};
    std::vector<std::optional<uint64_t>> assigned(specs.size());
    for (size_t i = 0; i < observations.size(); ++i) {
        const auto k = pickUnambiguous(scoreObservation(observations[i], specs, projections));
        // Two observations claiming the same spec make the whole assignment unreliable, so it is
        // dropped rather than resolved.
        if (!k || assigned[*k]) return {};
        assigned[*k] = i;
    }
    std::vector<uint64_t> assignment;
    for (const auto& a : assigned) {
        if (!a) return {};
        assignment.push_back(*a);
    }
    return assignment;
}

// Puts the codes in spec order, which places the reference marker first, where the decoder expects
// it.
std::vector<OrvelaneMarkerCode> orderedMarkerCodes(const std::vector<MarkerObservation>& observations,
                                                   const std::vector<int32_t>& rotations,
                                                   const std::vector<uint64_t>& assignment)
{
    std::vector<OrvelaneMarkerCode> codes;
    for (const uint64_t index : assignment) codes.push_back({observations.at(index).text, rotations.at(index)});
    return codes;
}

// Rebuilds one big integer from the marker ids and rotations, verifies its check field and splits
// the rest into serial and band factors. A forbidden id or a wrong check throws
// std::runtime_error.
OrvelanePayload decodeOrvelanePayload(const std::vector<OrvelaneMarkerCode>& codes)
{
    mpz_class payload = 0;
    // Runs from the last code down to index 1, so the reference marker carries no data. The last
    // marker ends up in the highest digits and marker 1's id in the lowest.
    for (size_t k = codes.size(); k-- > 1;) {
        payload = payload * orvelane::kOrientationRadix + static_cast<unsigned long>(codes[k].rotation);
        const int id = radiometry::detail::parseInt(codes[k].text);
        const auto& forbidden = orvelane::kForbiddenIds;
        if (std::find(forbidden.begin(), forbidden.end(), id) != forbidden.end())
            throw std::runtime_error("Forbidden tag in Orvelane non-reference markers");
        // Closes the gaps left by forbidden ids so that the allowed ones count without holes. If
        // 10 and 20 were forbidden, id 15 would become 14 and id 21 would become 19.
        const auto below = std::count_if(forbidden.begin(), forbidden.end(), [id](uint16_t f) { return f < id; });
        payload = payload * orvelane::kIdRadix + (id - static_cast<int>(below));
    }
    const uint32_t check = takeField(payload, orvelane::kCheckRadix);
    // The check covers the rest as one 64-bit word. A rest wider than that is no card's payload: it
    // fails the check instead of being cut to its low word, which could match by chance.
    const bool fits = mpz_sizeinbase(payload.get_mpz_t(), 2) <= 64;
    // The zero matters: mpz_export writes nothing when the payload is zero.
    uint64_t word = 0;
    if (fits) mpz_export(&word, nullptr, -1, sizeof(word), 0, 0, payload.get_mpz_t());
    if (!fits || orvelaneCheck(word) != check) throw std::runtime_error("Checksum verification failed");

    OrvelanePayload result;
    const uint32_t high = takeField(payload, orvelane::kSerialHighRadix);
    const uint32_t low = takeField(payload, orvelane::kSerialLowRadix);
    // The two parts add onto a base of 2000: high 3 and low 45 give serial 5045.
    result.serial = std::to_string(2000 + 1000 * high + low);
    std::array<uint32_t, 4> a{};
    std::array<uint32_t, 4> b{};
    for (auto& v : a) v = takeField(payload, orvelane::kReflectanceHighRadix);
    for (auto& v : b) v = takeField(payload, orvelane::kReflectanceLowRadix);
    for (size_t k = 0; k < 4; ++k) {
        // The high digit is stored less one, so a = 4 and b = 37 give 537 thousandths, or 0.537,
        // and two zeros give 0.1.
        const float factor = static_cast<float>((a[k] + 1) * 100 + b[k]) * 0.001f;
        result.bands[{orvelane::kBands[k][0], orvelane::kBands[k][1]}] = factor;
    }
    return result;
}

} // namespace kwarel::reflectancetarget
