#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::srs {

// One user geoid grid description (JSON keys in comments).
struct GeoidDescription {
    std::string verticalCrs;      // "vertical_crs": authority code of the vertical system, the table key
    std::string geoidModel;       // "geoidmodel"
    std::string interpolationCrs; // "interpolation_crs": user input of the interpolation system
    std::string filename;         // "filename": grid names separated by commas; "@name" is optional

};

using GeoidDescriptionTable = std::unordered_multimap<std::string, GeoidDescription>;

// Descriptions read from the custom geoid folder (*.json / *.JSON, one object or an array).
// Cached per process; rescanned when asked or when the search configuration changed.
GeoidDescriptionTable geoidDescriptions(bool reload = false);
void reloadGeoidDescriptions();
std::string geoidDescriptionsJson();
std::string toJson(const GeoidDescription& description);
std::string toJson(const std::vector<GeoidDescription>& descriptions);

// One entry per required grid that no context search path holds.
GeoidDescriptionTable missingGeoidDescriptions(const GeoidDescriptionTable& table);

} // namespace kwarel::srs
