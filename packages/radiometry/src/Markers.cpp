/*
 * Finds QR and ArUco markers in a grey image and matches them against a table of known target
 * layouts. Observations carry decoded text and pixel corners; specs carry a text pattern and
 * corners on the target plane. A matched pattern leads to marker pairs, and these are flattened
 * into parallel image and target point lists. Corners are paired purely by index, so their order
 * in the table and in the detectors' output has to agree.
 */
#include "reflectancetarget/Markers.h"

#include "ioimage/spectral/MarkerIdPattern.h"

#include <opencv2/aruco.hpp>
#include <opencv2/core.hpp>
#include <zbar.h>

#include <memory>
#include <stdexcept>

namespace kwarel::reflectancetarget {
namespace {

// Symbols of other types that ZBar reports, such as linear barcodes, are skipped by comparing with
// this value.
constexpr int kQrSymbol = 64;
constexpr int kDictionary6x6 = 10;        // 6x6 bits, 250 markers
constexpr int kDictionaryClassic = 16;    // the original ArUco dictionary

// Places the corners on the plane z = 0 in the order given. That order is significant because
// makeCorrespondences pairs corner i here with corner i of the observation.
MarkerSpec square(MarkerKind kind, const char* pattern, std::initializer_list<std::pair<double, double>> corners)
{
    MarkerSpec spec{kind, pattern, {}};
    for (const auto& [x, y] : corners) spec.corners.emplace_back(x, y, 0.0);
    return spec;
}

Points3 area(std::initializer_list<std::pair<double, double>> corners)
{
    Points3 points;
    for (const auto& [x, y] : corners) points.emplace_back(x, y, 0.0);
    return points;
}

// Takes the first corner and walks +x, then -y, then back, with a side of 0.035. For (0.14,
// -0.085) the corners are (0.14, -0.085), (0.175, -0.085), (0.175, -0.12) and (0.14, -0.12).
MarkerSpec orvelaneMarker(const char* pattern, double x, double y)
{
    const double s = 0.035;
    return square(MarkerKind::ArucoClassic, pattern, {{x, y}, {x + s, y}, {x + s, y - s}, {x, y - s}});
}

// Row order is search order, since findTargetPattern returns the first match. Within a row the
// first marker is the reference used for the initial pose, which is why the Orvelane marker with
// the fixed id 255 leads its list. The order of the other five is also the order in which their
// ids enter the payload.
std::vector<TargetPattern> buildPatterns()
{
    const auto senteraArea = area({{0, -0.03}, {0.07, -0.03}, {0.07, -0.09}, {0, -0.09}});
    return {
        {"micasense",
         {square(MarkerKind::QrCode, R"(^RP0[1-3]-\w{7}-\w{2}$)", {{0, 0}, {0.084, 0}, {0.084, -0.084}, {0, -0.084}})},
         area({{-0.1524, 0.0084}, {-0.05, 0.0084}, {-0.05, -0.094}, {-0.1524, -0.094}})},
        {"micasense",
         {square(MarkerKind::QrCode, R"(^RP0[45]-\w{7}-\w{2}_\d{14}$)", {{0, -0.09}, {0, 0}, {0.09, 0}, {0.09, -0.09}})},
         area({{-0.125, -0.01}, {-0.065, -0.01}, {-0.065, -0.07}, {-0.125, -0.07}})},
        {"micasense",
         {square(MarkerKind::QrCode, R"(^RP06-\w{7}-\w{2}_\d{14}$)", {{0, -0.091}, {0, 0}, {0.091, 0}, {0.091, -0.091}})},
         area({{0.0155, -0.14144}, {0.0755, -0.14144}, {0.0755, -0.20144}, {0.0155, -0.20144}})},
        {"orvelane",
         {orvelaneMarker("^255$", 0, 0), orvelaneMarker(R"(^\d+$)", 0, -0.0425), orvelaneMarker(R"(^\d+$)", 0, -0.085),
          orvelaneMarker(R"(^\d+$)", 0.14, -0.085), orvelaneMarker(R"(^\d+$)", 0.14, -0.0425),
          orvelaneMarker(R"(^\d+$)", 0.14, 0)},
         area({{0.05, -0.01}, {0.125, -0.01}, {0.125, -0.065}, {0.05, -0.065}})},
        {"sentera", {square(MarkerKind::Aruco6x6, "^23$", {{0, 0}, {0, 0.07}, {0.07, 0.07}, {0.07, 0}})}, senteraArea},
        {"sentera", {square(MarkerKind::Aruco6x6, "^(63|217)$", {{0, 0.07}, {0.07, 0.07}, {0.07, 0}, {0, 0}})}, senteraArea},
    };
}

// Runs one dictionary over the image and turns numeric ids into text, so ArUco and QR observations
// can be matched by the same text patterns.
std::vector<MarkerObservation> detectDictionary(const cv::Mat& image, int dictionaryId, MarkerKind kind)
{
    const auto dictionary = cv::aruco::getPredefinedDictionary(dictionaryId);
    auto parameters = cv::aruco::DetectorParameters::create();
    // Sizes 3 to 23 in steps of 2 make OpenCV threshold the image with 11 window sizes.
    parameters->adaptiveThreshWinSizeMin = 3;
    parameters->adaptiveThreshWinSizeMax = 23;
    parameters->adaptiveThreshWinSizeStep = 2;
    parameters->adaptiveThreshConstant = 11;
    parameters->minMarkerPerimeterRate = 0.03;
    parameters->maxMarkerPerimeterRate = 4.0;
    parameters->minMarkerDistanceRate = 0.02;
    parameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
    std::vector<std::vector<cv::Point2f>> corners;
    std::vector<std::vector<cv::Point2f>> rejected;
    std::vector<int> ids;
    cv::aruco::detectMarkers(image, dictionary, corners, ids, parameters, rejected);
    if (ids.empty()) {
        // A pixel counts as dark when it lies this far below its local mean, so the smaller
        // constant lets lower contrast through. The retry is made only when the first pass found
        // nothing.
        parameters->adaptiveThreshConstant = 9;
        cv::aruco::detectMarkers(image, dictionary, corners, ids, parameters, rejected);
    }
    std::vector<MarkerObservation> observations;
    for (size_t i = 0; i < ids.size(); ++i) {
        MarkerObservation o{kind, std::to_string(ids[i]), {}};
        for (const auto& c : corners[i]) o.corners.emplace_back(c.x, c.y);
        observations.push_back(std::move(o));
    }
    return observations;
}

} // namespace

// Built during static initialization, so another file's static initializer may not rely on it
// being filled yet.
const std::vector<TargetPattern> targetPatterns = buildPatterns();

// Decodes QR codes with ZBar and returns their text and corners in the order the target tables
// expect.
std::vector<MarkerObservation> findQrCodes(const GreyImage& image)
{
    using namespace zbar;
    std::unique_ptr<zbar_processor_t, void (*)(zbar_processor_t*)> processor(zbar_processor_create(0),
                                                                            zbar_processor_destroy);
    std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> zimage(zbar_image_create(), zbar_image_destroy);
    // A reader ZBar could not create would be used through a null pointer and crash the program.
    if (!processor || !zimage) throw std::runtime_error("Unable to start the QR-code reader");
    zbar_image_set_size(zimage.get(), static_cast<unsigned>(image.cols()), static_cast<unsigned>(image.rows()));
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    // ZBar borrows the pixels here: the null cleanup handler means it won't free them, and the
    // image has to outlive zimage.
    zbar_image_set_data(zimage.get(), image.data(), static_cast<unsigned long>(image.size()), nullptr);
    // The return value can be 0 although symbols were decoded: the symbol list is what counts.
    zbar_process_image(processor.get(), zimage.get());
    std::vector<MarkerObservation> observations;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(zimage.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        if (zbar_symbol_get_type(symbol) != kQrSymbol) continue;
        MarkerObservation o{MarkerKind::QrCode, std::string(zbar_symbol_get_data(symbol)), {}};
        const unsigned n = zbar_symbol_get_loc_size(symbol);
        for (unsigned i = 0; i < n; ++i) {
            // Reverses the direction of travel and moves the start. With n = 4 the source indices
            // are 1, 0, 3, 2. With n = 0 the loop body never runs, so there is no modulo by zero.
            const unsigned j = (5u - i) % n;
            o.corners.emplace_back(zbar_symbol_get_loc_x(symbol, j), zbar_symbol_get_loc_y(symbol, j));
        }
        observations.push_back(std::move(o));
    }
    return observations;
}

std::vector<MarkerObservation> findArucoMarkers(const GreyImage& image)
{
    if (image.size() == 0) return {};
    // Wraps the existing buffer without copying it. The row step equals the column count, so rows
    // have to be tightly packed 8-bit pixels.
    const cv::Mat view(static_cast<int>(image.rows()), static_cast<int>(image.cols()), CV_8UC1,
                       const_cast<uint8_t*>(image.data()), static_cast<size_t>(image.cols()));
    auto observations = detectDictionary(view, kDictionary6x6, MarkerKind::Aruco6x6);
    // The classic dictionary is tried only when the 6x6 one finds nothing, so one result never
    // mixes the two ArUco kinds.
    if (observations.empty()) observations = detectDictionary(view, kDictionaryClassic, MarkerKind::ArucoClassic);
    return observations;
}

// QR codes come before ArUco markers. The order matters to callers: detectTarget reads the text of
// the front observation, and lookups return the lowest matching index.
std::vector<MarkerObservation> findMarkers(const GreyImage& image)
{
    auto observations = findQrCodes(image);
    for (auto& o : findArucoMarkers(image)) observations.push_back(std::move(o));
    return observations;
}

bool markerMatches(const MarkerSpec& spec, const MarkerObservation& observation)
{
    // The text is outside input (decoded from the photo): the tables' ECMAScript patterns are
    // matched by one hand-written scan, never by a backtracking engine that recurses per character.
    return spec.kind == observation.kind &&
           kwarel::ioimage::spectral::markerIdMatches(spec.pattern, observation.text);
}

std::optional<size_t> findMatchingObservation(const MarkerSpec& spec, const std::vector<MarkerObservation>& observations)
{
    for (size_t i = 0; i < observations.size(); ++i)
        if (markerMatches(spec, observations[i])) return i;
    return std::nullopt;
}

// Each spec is looked up on its own, so one observation may satisfy several specs; the five
// Orvelane markers with the pattern for any number rely on the later assignment to be told apart.
// Extra observations are allowed, but there must be at least as many as specs.
bool patternMatches(const std::vector<MarkerSpec>& markers, const std::vector<MarkerObservation>& observations)
{
    if (observations.size() < markers.size()) return false;
    for (const auto& marker : markers) {
        const auto match = findMatchingObservation(marker, observations);
        if (!match || observations[*match].corners.size() != marker.corners.size()) return false;
    }
    return true;
}

// Returns a copy of the first matching row and signals "nothing matched" by throwing, which
// detectTarget turns into a failure reason.
TargetPattern findTargetPattern(const std::vector<MarkerObservation>& observations)
{
    for (const auto& pattern : targetPatterns)
        if (patternMatches(pattern.markers, observations)) return pattern;
    throw std::runtime_error("Given marker pattern does not correspond to any entry in database!");
}

// An empty result means the specs did not all match. Past that check each lookup is certain to
// have a value, so it is dereferenced directly.
std::vector<MarkerPair> pairMarkers(const std::vector<MarkerSpec>& specs, const std::vector<MarkerObservation>& observations)
{
    if (!patternMatches(specs, observations)) return {};
    std::vector<MarkerPair> pairs;
    for (const auto& spec : specs) pairs.push_back({spec, observations[*findMatchingObservation(spec, observations)]});
    return pairs;
}

// Here assignment[i] is the index of the observation that belongs to spec i. Unlike pairMarkers,
// this keeps apart markers that share a text pattern.
std::vector<MarkerPair> pairAssigned(const std::vector<MarkerSpec>& specs,
                                     const std::vector<MarkerObservation>& observations,
                                     const std::vector<uint64_t>& assignment)
{
    std::vector<MarkerPair> pairs;
    // at(): an assignment naming no observation would otherwise read past the list and crash.
    for (size_t i = 0; i < specs.size(); ++i) pairs.push_back({specs[i], observations.at(assignment.at(i))});
    return pairs;
}

// Entry k of both lists describes the same physical corner, and later steps depend on that. An
// observation with fewer corners than its spec contributes just the corners it has.
Correspondences makeCorrespondences(const std::vector<MarkerPair>& pairs)
{
    Correspondences c;
    size_t total = 0;
    for (const auto& p : pairs) total += p.observation.corners.size();
    c.imagePoints.reserve(total);
    c.targetPoints.reserve(total);
    for (const auto& p : pairs)
        for (size_t i = 0; i < p.observation.corners.size(); ++i) {
            c.imagePoints.push_back(p.observation.corners[i]);
            // at(): an observation with more corners than its target record would read past the record's list.
            c.targetPoints.push_back(p.spec.corners.at(i));
        }
    return c;
}

} // namespace kwarel::reflectancetarget
