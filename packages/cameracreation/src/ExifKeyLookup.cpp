/*
 * Reads optional EXIF values by key, with one specialisation for each supported type, and supplies
 * small helpers for checking numbers and printing key lists. The specialisations share one wrapper
 * that turns an EXIF error into an absent value.
 */
#include "cameracreation/ExifKeyLookup.h"

#include <cmath>
#include <limits>

namespace kwarel::cameracreation {
namespace {

// The reader must return an optional, since its type is also the type of the empty result.
// Exceptions other than ExifError pass through to the caller.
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

template <>
std::optional<int> readOptionalKey<int>(const std::string& key, const ioimage::metadata::ExifView& view)
{
    return absorbExifErrors([&] { return view.getOptionalInt(key); });
}

template <>
std::optional<double> readOptionalKey<double>(const std::string& key, const ioimage::metadata::ExifView& view)
{
    return absorbExifErrors([&] { return view.getOptionalDouble(key); });
}

template <>
std::optional<std::string> readOptionalKey<std::string>(const std::string& key,
                                                        const ioimage::metadata::ExifView& view)
{
    return absorbExifErrors([&] { return view.getOptionalString(key); });
}

// The bound is the type's epsilon, not zero: 1e-8f is refused, though the same value as a double
// passes.
bool isPositiveFinite(float value) { return std::isfinite(value) && value > std::numeric_limits<float>::epsilon(); }

bool isPositiveFinite(double value) { return std::isfinite(value) && value > std::numeric_limits<double>::epsilon(); }

std::string joinExifKeys(const ExifKey& exifKey)
{
    std::string joined;
    for (size_t i = 0; i < exifKey.keys.size(); ++i) joined += (i ? ", " : "") + exifKey.keys[i];
    return joined;
}

} // namespace kwarel::cameracreation
