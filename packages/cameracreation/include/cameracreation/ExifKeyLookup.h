#pragma once

#include "ioimage/Errors.h"
#include "ioimage/metadata/ExifView.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kwarel::cameracreation {

// Alternative metadata keys of one camera parameter, in priority order.
struct ExifKey {
    std::vector<std::string> keys;
};

template <typename T>
struct ExifValueLimit {
    T minAcceptableValue;
    T replacementValue;
};

template <typename T>
struct ExifKeyAndOrValue {
    ExifKey exifKey;
    std::optional<T> value;  // fall-back when no key gives a value
    std::optional<ExifValueLimit<T>> exifValueLimit;
};

template <typename T>
using Validator = std::function<bool(const T&)>;

struct PerspectiveDistortionConfig {
    double radialK1 = 0, radialK2 = 0, radialK3 = 0, tangentialT1 = 0, tangentialT2 = 0;
};

// One key read as int, double or text; absent, unreadable and mistyped values give nothing.
template <typename T>
std::optional<T> readOptionalKey(const std::string& key, const ioimage::metadata::ExifView& view);
template <>
std::optional<int> readOptionalKey<int>(const std::string& key, const ioimage::metadata::ExifView& view);
template <>
std::optional<double> readOptionalKey<double>(const std::string& key, const ioimage::metadata::ExifView& view);
template <>
std::optional<std::string> readOptionalKey<std::string>(const std::string& key,
                                                        const ioimage::metadata::ExifView& view);

// Finite and greater than the machine epsilon of its type: the validator of focal lengths and
// accuracies.
bool isPositiveFinite(float value);
bool isPositiveFinite(double value);

namespace detail {

template <typename T>
struct IsStdArray : std::false_type {};
template <size_t N>
struct IsStdArray<std::array<double, N>> : std::true_type {};

template <size_t N>
std::array<double, N> readArray(const ioimage::metadata::ExifView& view, const std::string& key)
{
    const auto list = view.get<std::vector<double>>(key);
    if (list.size() != N) throw ioimage::FormatError("Key " + key + " has an incorrect format");
    std::array<double, N> out{};
    std::copy(list.begin(), list.end(), out.begin());
    return out;
}

// Reads one key as the kind T.
template <typename T>
T readKind(const ioimage::metadata::ExifView& view, const std::string& key)
{
    if constexpr (std::is_same_v<T, bool>) {
        return view.get<int>(key) != 0;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return static_cast<uint64_t>(static_cast<int64_t>(view.get<int>(key)));
    } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
        return view.getRawBytes(key);
    } else if constexpr (IsStdArray<T>::value) {
        return readArray<std::tuple_size_v<T>>(view, key);
    } else if constexpr (std::is_same_v<T, Eigen::Vector3d>) {
        const auto a = readArray<3>(view, key);
        return Eigen::Vector3d(a[0], a[1], a[2]);
    } else if constexpr (std::is_same_v<T, PerspectiveDistortionConfig>) {
        const auto a = readArray<5>(view, key);
        return PerspectiveDistortionConfig{a[0], a[1], a[2], a[3], a[4]};
    } else {
        return view.get<T>(key);
    }
}

// Element-wise limit; returns whether anything was replaced.
template <typename T>
bool applyLimit(T& value, const ExifValueLimit<T>& limit)
{
    if constexpr (std::is_arithmetic_v<T>) {
        if (value < limit.minAcceptableValue) {
            value = limit.replacementValue;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, PerspectiveDistortionConfig>) {
        return false;
    } else {
        const bool fixedSize = IsStdArray<T>::value || std::is_same_v<T, Eigen::Vector3d>;
        const auto size = static_cast<size_t>(value.size());
        if (!fixedSize && size != static_cast<size_t>(limit.minAcceptableValue.size()))
            throw std::invalid_argument("Containers must have the same size for comparison.");
        bool replaced = false;
        for (size_t i = 0; i < size; ++i) {
            using Element = std::decay_t<decltype(value[0])>;
            if constexpr (std::is_same_v<Element, char>) {
                if (static_cast<int8_t>(value[i]) < static_cast<int8_t>(limit.minAcceptableValue[i])) {
                    value[i] = limit.replacementValue[i];
                    replaced = true;
                }
            } else if (value[i] < limit.minAcceptableValue[i]) {
                value[i] = limit.replacementValue[i];
                replaced = true;
            }
        }
        return replaced;
    }
}

} // namespace detail

// The key names joined with ", ".
std::string joinExifKeys(const ExifKey& exifKey);

// The first key that is present and accepted; an unreadable value ends the lookup with nothing.
template <typename T>
std::optional<T> toOptionalValue(const ExifKey& exifKey, const ioimage::metadata::ExifView& view,
                                 const Validator<T>& validator = {})
{
    for (const auto& key : exifKey.keys) {
        if (key.empty()) throw std::runtime_error("Exif value requested with a null key.");
        if (!view.hasKey(key)) continue;
        try {
            T value = detail::readKind<T>(view, key);
            if (validator && !validator(value)) continue;
            return value;
        } catch (const ioimage::Exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Where a looked-up value came from: the image's metadata as it stands, or the configuration (the
// fixed value, or a metadata value of which the limit replaced a part).
enum class ValueOrigin : int32_t { Metadata = 0, Configuration = 1 };

template <typename T>
struct ValueWithOrigin {
    T value;
    ValueOrigin origin;
};

// The value of a key list with its limit, else the fixed value (which the validator never sees
// and the limit never changes), with where it came from.
template <typename T>
std::optional<ValueWithOrigin<T>> toOptionalValueWithOrigin(const ExifKeyAndOrValue<T>& description,
                                                            const ioimage::metadata::ExifView& view,
                                                            const Validator<T>& validator = {})
{
    if (!description.exifKey.keys.empty()) {
        if (auto value = toOptionalValue<T>(description.exifKey, view, validator)) {
            bool replaced = false;
            if (description.exifValueLimit) replaced = detail::applyLimit(*value, *description.exifValueLimit);
            return ValueWithOrigin<T>{std::move(*value), replaced ? ValueOrigin::Configuration : ValueOrigin::Metadata};
        }
    }
    if (description.value) return ValueWithOrigin<T>{*description.value, ValueOrigin::Configuration};
    return std::nullopt;
}

// toOptionalValueWithOrigin as a pair: the value and whether it came from the configuration.
template <typename T>
std::optional<std::pair<T, bool>> resolveOptionalValue(const ExifKeyAndOrValue<T>& description,
                                                       const ioimage::metadata::ExifView& view,
                                                       const Validator<T>& validator = {})
{
    auto resolved = toOptionalValueWithOrigin<T>(description, view, validator);
    if (!resolved) return std::nullopt;
    return std::pair<T, bool>{std::move(resolved->value), resolved->origin == ValueOrigin::Configuration};
}

// As toOptionalValueWithOrigin, throwing ExifError when neither a key nor the fixed value gives one.
template <typename T>
ValueWithOrigin<T> toValueWithOrigin(const ExifKeyAndOrValue<T>& description, const ioimage::metadata::ExifView& view,
                                     const Validator<T>& validator = {})
{
    if (auto value = toOptionalValueWithOrigin<T>(description, view, validator)) return std::move(*value);
    throw ioimage::ExifError("Exif key(s) \"" + joinExifKeys(description.exifKey) +
                             "\" not found or have invalid value and no value was provided.");
}

// toValueWithOrigin without the origin.
template <typename T>
T toValue(const ExifKeyAndOrValue<T>& description, const ioimage::metadata::ExifView& view,
          const Validator<T>& validator = {})
{
    return toValueWithOrigin<T>(description, view, validator).value;
}

// The value of toOptionalValueWithOrigin without its origin.
template <typename T>
std::optional<T> toOptionalValueOrDefault(const ExifKeyAndOrValue<T>& description,
                                          const ioimage::metadata::ExifView& view, const Validator<T>& validator = {})
{
    if (auto value = toOptionalValueWithOrigin<T>(description, view, validator)) return std::move(value->value);
    return std::nullopt;
}

} // namespace kwarel::cameracreation
