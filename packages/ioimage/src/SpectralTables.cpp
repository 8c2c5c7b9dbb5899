#include "ioimage/spectral/SpectralTables.h"
#include "ioimage/spectral/MarkerIdPattern.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace kwarel::ioimage::spectral {
namespace {

std::vector<TargetPoint> square(double x0, double x1, double y0, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

std::vector<TargetPoint> points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<TargetPoint> result;
    for (const auto& [x, y] : xy) result.emplace_back(x, y, 0.0);
    return result;
}

} // namespace

const char* const kGenericRigName = "Kwarel_GenericRig";
const char* const kGenericSensorMaker = "Kwarel";
const char* const kGenericSensorModel = "Generic";
const char* const kGeotagVerticalCrs = "EPSG:5773";
const char* const kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::vector<std::string>& distortionModelNames()
{
    static const std::vector<std::string> names = {"none", "radial3", "radial3_tangential2"};
    return names;
}

const std::vector<int32_t>& rigReferenceBandPreference()
{
    static const std::vector<int32_t> order = {11, 1, 2, 5, 6, 3, 4, 7, 8, 9, 10};
    return order;
}

const std::vector<std::string>& radiometricParameterBandNames()
{
    static const std::vector<std::string> names = {"Green", "Red", "Red edge", "NIR"};
    return names;
}

const std::unordered_map<std::string, BandRange>& bandTable()
{
    static const std::unordered_map<std::string, BandRange> table = {
        {"blue", {6, 500, 450}},      {"green", {10, 600, 500}},   {"red", {8, 700, 600}},
        {"rededge", {7, 750, 700}},   {"nir", {9, 1400, 750}},     {"sir", {5, 3000, 1400}},
        {"mir", {4, 8000, 3000}},     {"thermal", {3, 15000, 8000}},
    };
    return table;
}

const std::unordered_map<std::string, std::unordered_map<std::string, double>>& luminanceWeights()
{
    static const std::unordered_map<std::string, std::unordered_map<std::string, double>> table = {
        {"bluegreenred", {{"red", 0.2126}, {"green", 0.7152}, {"blue", 0.0722}}},
        {"bluegreennir", {{"nir", 0.7152}, {"green", 0.2126}, {"blue", 0.0722}}},
        {"greennirred", {{"nir", 0.7152}, {"green", 0.2126}, {"red", 0.0722}}},
        {"bluegreenrededge", {{"green", 0.7152}, {"rededge", 0.2126}, {"blue", 0.0722}}},
    };
    return table;
}

const std::vector<ReflectanceTargetLayout>& reflectanceTargets()
{
    static const std::vector<ReflectanceTargetLayout> targets = [] {
        std::vector<ReflectanceTargetLayout> t;
        t.push_back({"micasense",
                     {{QrCode, R"(^RP0[1-3]-\w{7}-\w{2}$)", points({{0, 0}, {0.084, 0}, {0.084, -0.084}, {0, -0.084}})}},
                     points({{-0.1524, 0.0084}, {-0.05, 0.0084}, {-0.05, -0.094}, {-0.1524, -0.094}})});
        t.push_back({"micasense",
                     {{QrCode, R"(^RP0[45]-\w{7}-\w{2}_\d{14}$)", points({{0, -0.09}, {0, 0}, {0.09, 0}, {0.09, -0.09}})}},
                     points({{-0.125, -0.01}, {-0.065, -0.01}, {-0.065, -0.07}, {-0.125, -0.07}})});
        t.push_back({"micasense",
                     {{QrCode, R"(^RP06-\w{7}-\w{2}_\d{14}$)", points({{0, -0.091}, {0, 0}, {0.091, 0}, {0.091, -0.091}})}},
                     points({{0.0155, -0.14144}, {0.0755, -0.14144}, {0.0755, -0.20144}, {0.0155, -0.20144}})});
        t.push_back({"zuzizuvo",
                     {{ArucoOriginal, R"(^255$)", square(0, 0.035, 0, -0.035)},
                      {ArucoOriginal, R"(^\d+$)", square(0, 0.035, -0.0425, -0.0775)},
                      {ArucoOriginal, R"(^\d+$)", square(0, 0.035, -0.085, -0.12)},
                      {ArucoOriginal, R"(^\d+$)", square(0.14, 0.175, -0.085, -0.12)},
                      {ArucoOriginal, R"(^\d+$)", square(0.14, 0.175, -0.0425, -0.0775)},
                      {ArucoOriginal, R"(^\d+$)", square(0.14, 0.175, 0, -0.035)}},
                     points({{0.05, -0.01}, {0.125, -0.01}, {0.125, -0.065}, {0.05, -0.065}})});
        t.push_back({"sentera",
                     {{Aruco6x6_250, R"(^23$)", points({{0, 0}, {0, 0.07}, {0.07, 0.07}, {0.07, 0}})}},
                     points({{0, -0.03}, {0.07, -0.03}, {0.07, -0.09}, {0, -0.09}})});
        t.push_back({"sentera",
                     {{Aruco6x6_250, R"(^(63|217)$)", points({{0, 0.07}, {0.07, 0.07}, {0.07, 0}, {0, 0}})}},
                     points({{0, -0.03}, {0.07, -0.03}, {0.07, -0.09}, {0, -0.09}})});
        return t;
    }();
    return targets;
}

std::string normalizeBandName(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (c == ' ') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

std::string bandSetKey(const std::vector<std::string>& names)
{
    std::vector<std::string> normalized;
    for (const auto& name : names) normalized.push_back(normalizeBandName(name));
    std::sort(normalized.begin(), normalized.end());
    std::string key;
    for (const auto& name : normalized) key += name;
    return key;
}

std::optional<std::string> bandKindOfWavelength(double nanometres)
{
    for (const auto& [name, range] : bandTable())
        if (range.lowerWavelength < nanometres && nanometres < range.upperWavelength) return name;
    return std::nullopt;
}

const ReflectanceTargetLayout& findReflectanceTarget(const std::vector<DetectedMarker>& detected)
{
    for (const auto& layout : reflectanceTargets()) {
        if (detected.size() < layout.markers.size()) continue;
        const bool all = std::all_of(layout.markers.begin(), layout.markers.end(), [&](const TargetMarker& marker) {
            return std::any_of(detected.begin(), detected.end(), [&](const DetectedMarker& d) {
                return d.kind == marker.kind && d.corners.size() == marker.corners.size() &&
                       markerIdMatches(marker.idPattern, d.text);
            });
        });
        if (all) return layout;
    }
    throw std::runtime_error("Given marker pattern does not correspond to any entry in database!");
}

} // namespace kwarel::ioimage::spectral
