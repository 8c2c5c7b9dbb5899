/*
 * Turns the feature enums into text, maps a stored selection number to a selector algorithm, and
 * decides whether two feature sets have matching settings. The toString overloads share nameOf,
 * which uses the enum's number as an index into a name table, so the order of each table must
 * follow the enum.
 */
#include "kwarel_calibration_features/FeatureTypes.h"

#include <stdexcept>

namespace kwarel::calibration {

namespace {

// N is deduced from the table, so the bound follows its length without a separate count. With two
// names, value 1 returns the second and value 2 throws with the prefix followed by "2".
template <std::size_t N>
std::string nameOf(const char* const (&names)[N], unsigned value, const char* prefix)
{
    if (value >= N)
        throw std::range_error(std::string(prefix) + std::to_string(value));
    return names[value];
}

} // namespace

std::string toString(KeypointDetectorType value)
{
    static const char* const names[] = {"LDAH", "SIFT"};
    return nameOf(names, static_cast<unsigned>(value), "Invalid KeypointDetectorType: ");
}

std::string toString(DescriptorExtractorType value)
{
    static const char* const names[] = {"LDAH", "SIFT"};
    return nameOf(names, static_cast<unsigned>(value), "Invalid DescriptorExtractorType: ");
}

std::string toString(KeypointSelectorAlgo value)
{
    // Position is meaning here: "None" is entry 9, and a new enumerator needs its name at the
    // matching index or toString throws for it.
    static const char* const names[] = {"Default", "SDC",     "SDCOri", "ANMS",      "ANMSBound",
                                        "ANMSOri", "ANMSOrig", "TOP",    "DoGLevels", "None"};
    return nameOf(names, static_cast<unsigned>(value), "Invalid KeypointSelectorAlgo: ");
}

std::string toString(KeypointSelectorType value)
{
    static const char* const names[] = {"Automatic", "CustomNumberOfKeypoints", "DoGLevels"};
    return nameOf(names, static_cast<unsigned>(value), "Invalid KeypointSelectorType: ");
}

std::string toString(FeaturesTransformationType value)
{
    static const char* const names[] = {"Default", "Spherical"};
    return nameOf(names, static_cast<unsigned>(value), "Invalid FeaturesTransformationType: ");
}

KeypointSelectorAlgo selectorAlgoFor(std::uint8_t selectionType)
{
    switch (selectionType) {
    case 1: return KeypointSelectorAlgo::SDCOri;
    case 2: return KeypointSelectorAlgo::DoGLevels;
    // Numbers other than 1 and 2, such as 0 or 255, fall back to Default and raise no error.
    default: return KeypointSelectorAlgo::Default;
    }
}

bool FeatureSetSettings::isCompatible(const FeatureSetSettings& other) const
{
    // Exact float comparison: scales that differ only by rounding count as different, and a NaN
    // scale is not compatible even with itself.
    if (!(imageScale == other.imageScale))
        return false;
    if (descriptorType != other.descriptorType || descriptorSize != other.descriptorSize ||
        selectionType != other.selectionType)
        return false;
    // The target count matters only for selection type 1, which selectorAlgoFor maps to SDCOri.
    // Sets with targets 500 and 1000 are compatible under type 0 but not under type 1.
    if (selectionType == 1 && targetFeatures != other.targetFeatures)
        return false;
    return true;
}

} // namespace kwarel::calibration
