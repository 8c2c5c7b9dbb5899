// ".aux.json" histogram side files found beside rasters.

#include "FuzzSupport.h"

#include "imageio/AuxJsonParser.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tillora::fuzz::Scratch::instance().write("raster.tif.aux.json", data, size).string();
    try {
        auto parser = corv::imageio::AuxJsonParser::open(path);
        for (std::uint64_t band = 0; band < 4; ++band)
            (void)parser->histogram(band);
    } catch (const std::exception&) {
        // Content that is not a side file: the JSON library's error.
    }
    return 0;
}
