#include "cameracreation/ExifKeyLookup.h"

#include <cmath>

namespace kwarel::cameracreation {
namespace {

template <typename F>
auto absorbExifErrors(F read) -> decltype(read())
{
    try {
        return read();
    } catch (const ioimage::ExifError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<int> readOptionalKey(const std::string& key, const ioimage::metadata::ExifView& view, int*)
{
    return absorbExifErrors([&] { return view.getOptionalInt(key); });
}

std::optional<double> readOptionalKey(const std::string& key, const ioimage::metadata::ExifView& view, double*)
{
    return absorbExifErrors([&] { return view.getOptionalDouble(key); });
}

std::optional<std::string> readOptionalKey(const std::string& key, const ioimage::metadata::ExifView& view,
                                           std::string*)
{
    return absorbExifErrors([&] { return view.getOptionalString(key); });
}

std::string joinExifKeys(const ExifKey& exifKey)
{
    std::string joined;
    for (size_t i = 0; i < exifKey.keys.size(); ++i) joined += (i ? ", " : "") + exifKey.keys[i];
    return joined;
}

} // namespace kwarel::cameracreation
