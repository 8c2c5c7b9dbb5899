#pragma once

#include "cameracreation/ExifKeyLookup.h"

#include <optional>
#include <string>
#include <utility>

namespace kwarel::cameracreation {

// The value of a key list with its limit, else the fixed value; the flag tells that the value came
// from the configuration (the fixed value, or a metadata value of which the limit replaced a part).
template <typename T>
std::optional<std::pair<T, bool>> resolveOptionalValue(const ExifKeyAndOrValue<T>& description,
                                                       const ioimage::metadata::ExifView& view,
                                                       const Validator<T>& validator = {})
{
    auto value = toOptionalValueWithOrigin<T>(description, view, validator);
    if (!value) return std::nullopt;
    return std::make_pair(std::move(value->value), value->origin == ValueOrigin::Configuration);
}

// The key names joined with ", ".
inline std::string joinExifKeys(const ExifKey& exifKey)
{
    std::string joined;
    for (size_t i = 0; i < exifKey.keys.size(); ++i) joined += (i ? ", " : "") + exifKey.keys[i];
    return joined;
}

} // namespace kwarel::cameracreation
