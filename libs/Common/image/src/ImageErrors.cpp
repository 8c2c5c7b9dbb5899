#include "image/ImageErrors.h"

#include "image/PixelType.h"

#include <map>
#include <string>
#include <utility>

namespace corv::image {
namespace {

// Built during static initialisation and only read afterwards, so what() may run on any thread.
const std::map<std::pair<int, int>, std::string> castMessages = [] {
    std::map<std::pair<int, int>, std::string> table;
    for (int actual = 0; actual <= 3; ++actual)
        for (int expected = 0; expected <= 3; ++expected)
            table[{actual, expected}] =
                "bad image cast, expected " + pixelTypeName(expected) + ", was " + pixelTypeName(actual);
    return table;
}();

} // namespace

const char* BadImageCast::what() const noexcept
{
    const auto it = castMessages.find({actual_, expected_});
    return it == castMessages.end() ? "very bad Image cast" : it->second.c_str();
}

} // namespace corv::image
