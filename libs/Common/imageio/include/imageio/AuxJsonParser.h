#pragma once

#include "image/Histogram.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace corv::imageio {

using CountHistogram = image::Histogram<std::uint64_t>;

// The ".aux.json" histogram cache beside a raster. One owner, one thread.
class AuxJsonParser {
public:
    // Reads the file when it exists. Content that is not a valid side file throws the JSON
    // library's error; a missing file gives an empty cache.
    static std::unique_ptr<AuxJsonParser> open(const std::string& path);
    // An empty cache that will be written to path when changed: the reader's answer to a side
    // file that does not open, which would otherwise fail every histogram request of its raster
    // (the layer could not be shown) until the file was deleted by hand.
    static std::unique_ptr<AuxJsonParser> openEmpty(const std::string& path);
    AuxJsonParser(const AuxJsonParser&) = delete;
    AuxJsonParser& operator=(const AuxJsonParser&) = delete;
    // Saves when changed; errors are logged.
    ~AuxJsonParser();

    // A copy of the band's histogram, or the empty histogram.
    CountHistogram histogram(std::uint64_t band) const;
    void setHistogram(std::uint64_t band, const CountHistogram& histogram);
    // Writes the file (through a temporary file and a rename) when changed and a path is set.
    bool save();

private:
    static constexpr const char* kExpectedVersion = "1";

    explicit AuxJsonParser(std::string path);
    void read();

    std::string path_;
    std::string fileVersion_;
    std::map<std::uint64_t, CountHistogram> histograms_;
    bool changed_ = false;
};

} // namespace corv::imageio
