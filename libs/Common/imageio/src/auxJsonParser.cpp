/*
 * Caches band histograms in a JSON side file. Opening fills a map from the file, setHistogram
 * changes the map and marks it changed, and save writes the whole map back when that mark is set.
 * The destructor saves too, so a caller may simply drop the object. Malformed content throws out
 * of open, while a failed write is logged and reported as false.
 */
#include "imageio/AuxJsonParser.h"

#include "sys/file/FileSystem.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace corv::imageio {

namespace {

// Bands and bucket counts are stored as JSON numbers; a value that no count can hold (negative,
// fractional overflow, NaN) makes the side file unreadable instead of an undefined conversion.
std::uint64_t toCount(const nlohmann::json& value)
{
    // Both tests are negated so that NaN, which fails every comparison, is refused too. The upper
    // limit is 2^64, the first double too large for the result type. Fractions are cut off: 3.7
    // gives 3.
    const double d = value.get<double>();
    if (!(d >= 0.0) || !(d < 18446744073709551616.0))
        throw nlohmann::json::out_of_range::create(406, "count out of range: " + value.dump(), &value);
    return static_cast<std::uint64_t>(d);
}

} // namespace

AuxJsonParser::AuxJsonParser(std::string path) : path_(std::move(path)) {}

// A missing file gives an empty cache that can still be filled and saved; content that does not
// parse throws to the caller.
std::unique_ptr<AuxJsonParser> AuxJsonParser::open(const std::string& path)
{
    std::unique_ptr<AuxJsonParser> parser(new AuxJsonParser(path));
    parser->read();
    return parser;
}

// Skips reading, so a damaged file does not matter here; it stays on disk until a save replaces
// it.
std::unique_ptr<AuxJsonParser> AuxJsonParser::openEmpty(const std::string& path)
{
    return std::unique_ptr<AuxJsonParser>(new AuxJsonParser(path));
}

void AuxJsonParser::read()
{
    // An empty path makes a cache in memory only: nothing is read here and save writes nothing.
    if (path_.empty() || !kwarel::sys::file::exists(kwarel::sys::file::toPath(path_)))
        return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        CORV_LOG(corv::log::Error) << "Cannot read json file " << path_;
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last two arguments make syntax errors throw and JSON comments count as errors.
    const auto json = nlohmann::json::parse(buffer.str(), nullptr, true, false);
    fileVersion_ = json.at("version").get<std::string>();
    // An entry pairs the band index with its histogram, for example [0, {"buckets": [4, 9], "max":
    // 255.5, "min": -0.5}].
    for (const auto& entry : json.at("layer_histograms")) {
        if (!entry.is_array())
            throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(entry.type_name()),
                                                     &entry);
        const auto band = toCount(entry.at(0));
        const auto& object = entry.at(1);
        CountHistogram h;
        h.min = object.at("min").get<double>();
        h.max = object.at("max").get<double>();
        for (const auto& count : object.at("buckets")) {
            if (!count.is_number())
                throw nlohmann::json::type_error::create(302, "type must be number, but is " +
                                                                  std::string(count.type_name()), &count);
            h.buckets.push_back(toCount(count));
        }
        histograms_.emplace(band, std::move(h)); // the first entry of a band counts
    }
    // Histograms of another version are dropped, not converted. Setting changed_ makes the next
    // save replace the file with one of the expected version, even if no histogram was added.
    if (fileVersion_ != kExpectedVersion) {
        CORV_LOG(corv::log::Info) << "Parsing json file with version " << fileVersion_ << " while expecting "
                                  << kExpectedVersion;
        histograms_.clear();
        fileVersion_.clear();
        changed_ = true;
    }
}

AuxJsonParser::~AuxJsonParser()
{
    // An exception leaving a destructor would end the program, so it is logged here.
    try {
        save();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write " << path_ << " - " << e.what();
    }
}

CountHistogram AuxJsonParser::histogram(std::uint64_t band) const
{
    // An unknown band gives empty buckets, which TiffReader::cachedHistogram takes as a miss and
    // then counts the band itself.
    auto it = histograms_.find(band);
    return it == histograms_.end() ? CountHistogram{} : it->second;
}

void AuxJsonParser::setHistogram(std::uint64_t band, const CountHistogram& histogram)
{
    // Replaces the band's earlier histogram, unlike read, which keeps the first; the disk is
    // untouched until save.
    histograms_[band] = histogram;
    changed_ = true;
}

bool AuxJsonParser::save()
{
    if (path_.empty() || !changed_)
        return true;
    // The temporary lies in the target's own directory, so the rename does not have to cross file
    // systems.
    const std::string temporary = path_ + ".tmp";
    try {
        nlohmann::json layers = nlohmann::json::array();
        for (const auto& [band, h] : histograms_) {
            nlohmann::json object;
            object["buckets"] = h.buckets;
            object["max"] = h.max;
            object["min"] = h.min;
            layers.push_back(nlohmann::json::array({band, object}));
        }
        nlohmann::json root;
        root["layer_histograms"] = layers;
        root["version"] = kExpectedVersion;
        const std::string text = root.dump();
        // Written beside the file and renamed over it, so that a failed write leaves the old
        // file whole; a file that cannot be opened or written is a failure (logged, false), not a
        // success that wrote nothing.
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out)
                throw std::runtime_error("cannot open " + temporary + " for writing");
            out << text;
            // Closing flushes the buffered text, so a full disk may show only now; the stream is
            // therefore tested after it.
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + temporary);
        }
        if (std::rename(temporary.c_str(), path_.c_str()) != 0)
            throw std::runtime_error("cannot rename " + temporary);
        return true;
    } catch (const std::exception& e) {
        utils::removeFile(temporary);
        CORV_LOG(corv::log::Error) << "Cannot write json file " << path_ << " . " << e.what();
        return false;
    }
}

} // namespace corv::imageio
