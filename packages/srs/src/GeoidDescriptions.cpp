/*
 * Loads geoid descriptions from the JSON files in the custom geoid directory and keeps them in one
 * cached table for the process. geoidDescriptions is the way in: under the cache mutex it rescans
 * when asked to, on first use, or when the search path generation has grown. Callers get a copy,
 * so they can work on it without the lock. The other functions write descriptions as JSON or pick
 * out those whose files are not on the search paths.
 */
#include "srs/GeoidDescriptions.h"

#include "srs/ProjEnvironment.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace kwarel::srs {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct GeoidCache {
    std::mutex mutex; // always taken before the search configuration's mutex
    GeoidDescriptionTable table;
    bool loaded = false;
    // Search path generation seen by the last call; a higher one makes the table stale.
    std::uint64_t generation = 0;
};

GeoidCache& cache() {
    static GeoidCache instance;
    return instance;
}

// A missing key or a value that is not a string throws, which ends the reading of that file in
// readDescriptionFile.
GeoidDescription fromJson(const json& object) {
    GeoidDescription d;
    d.verticalCrs = object.at("vertical_crs").get<std::string>();
    d.geoidModel = object.at("geoidmodel").get<std::string>();
    d.interpolationCrs = object.at("interpolation_crs").get<std::string>();
    d.filename = object.at("filename").get<std::string>();
    return d;
}

void readDescriptionFile(const fs::path& file, GeoidDescriptionTable& table) {
    try {
        std::ifstream stream(file, std::ios::binary);
        if (!stream)
            return;
        // Parse errors throw and comments in the JSON are not accepted.
        const json document = json::parse(stream, nullptr, true, false);
        if (document.is_array()) {
            for (const auto& element : document) {
                if (!element.is_object())
                    continue;
                auto description = fromJson(element);
                table.emplace(description.verticalCrs, std::move(description));
            }
        } else if (document.is_object()) {
            auto description = fromJson(document);
            table.emplace(description.verticalCrs, std::move(description));
        }
    } catch (const std::exception&) {
        // A broken file ends here; what it contributed before the failure stays.
    }
}

// Subfolders are not searched, and the extension must be all lower or all upper case: "a.Json" is
// skipped. Without a directory the table is empty.
GeoidDescriptionTable scanFolder() {
    GeoidDescriptionTable table;
    const auto folder = customGeoidDirectory();
    if (!folder || !fs::is_directory(*folder))
        return table;
    for (const auto& entry : fs::directory_iterator(*folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".json" || extension == ".JSON")
            readDescriptionFile(entry.path(), table);
    }
    return table;
}

json toJsonObject(const GeoidDescription& d) {
    json object = json::object();
    object["vertical_crs"] = d.verticalCrs;
    object["geoidmodel"] = d.geoidModel;
    object["interpolation_crs"] = d.interpolationCrs;
    object["filename"] = d.filename;
    return object;
}

// Indents by two spaces; strict handling throws on text that is not valid UTF-8.
std::string dump(const json& array) { return array.dump(2, ' ', false, json::error_handler_t::strict); }

// Keeps empty pieces and does not trim blanks: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

} // namespace

GeoidDescriptionTable geoidDescriptions(bool reload) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    // Read before the scan, so if the number grows during the scan, the next call sees a higher
    // one and scans again.
    const auto generation = searchPathsGeneration();
    if (generation > c.generation) {
        c.generation = generation;
        reload = true;
    }
    if (!c.loaded || reload) {
        c.table = scanFolder();
        c.loaded = true;
    }
    return c.table;
}

void reloadGeoidDescriptions() { geoidDescriptions(true); }

std::string geoidDescriptionsJson() {
    const auto table = geoidDescriptions(false);
    json array = json::array();
    for (const auto& [key, description] : table)
        array.push_back(toJsonObject(description));
    return dump(array);
}

std::string toJson(const GeoidDescription& description) {
    // A single description is still written as an array, the same shape as the list overload
    // gives.
    return dump(json::array({toJsonObject(description)}));
}

std::string toJson(const std::vector<GeoidDescription>& descriptions) {
    json array = json::array();
    for (const auto& description : descriptions)
        array.push_back(toJsonObject(description));
    return dump(array);
}

// An entry is reported as soon as one of its files is not found. An empty filename counts as not
// found, since it splits into one empty piece.
GeoidDescriptionTable missingGeoidDescriptions(const GeoidDescriptionTable& table) {
    GeoidDescriptionTable missing;
    for (const auto& entry : table) {
        for (const auto& piece : splitAtCommas(entry.second.filename)) {
            // In PROJ a leading '@' marks a grid as optional, so its absence is not reported.
            if (!piece.empty() && piece.front() == '@')
                continue;
            const auto paths = contextSearchPaths();
            bool found = false;
            if (!piece.empty()) {
                for (const auto& path : paths) {
                    if (fs::exists(path / piece)) {
                        found = true;
                        break;
                    }
                }
            }
            if (!found)
                missing.insert(entry);
        }
    }
    return missing;
}

} // namespace kwarel::srs
