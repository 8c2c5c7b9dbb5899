/*
 * Turns stored Exif and XMP values into the C++ types a caller asks for. The numeric getters look
 * up a datum with findDatum and pass it to numberList, which picks a path by the stored Exiv2
 * type: text is split and parsed item by item, while other types are read component by component.
 * Strings and bytes have their own getters with their own type checks. A value that cannot be
 * represented ends in an InvalidExifKeyFormat that names the key, and the optional getters at the
 * end turn a missing key into an empty optional.
 */
#include "ioimage/Errors.h"
#include "ioimage/metadata/ExifView.h"

#include "NumberText.h"
#include "utils/Numbers.h"
#include "utils/Strings.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kwarel::ioimage::metadata {
namespace {

bool isTextType(Exiv2::TypeId id)
{
    return id == Exiv2::asciiString || id == Exiv2::string || id == Exiv2::comment || id == Exiv2::xmpText;
}
// The undefined type is not counted here, so such a value still goes through numeric reading.
bool isByteType(Exiv2::TypeId id) { return id == Exiv2::unsignedByte || id == Exiv2::signedByte; }

// Has no general body, so a target type without a specialization fails to build.
template <typename T>
const char* typeName();
template <> const char* typeName<int>() { return "int"; }
template <> const char* typeName<unsigned int>() { return "unsigned int"; }
template <> const char* typeName<float>() { return "float"; }
template <> const char* typeName<double>() { return "double"; }

// Being noreturn lets convertItem end in this call without a return value.
template <typename T>
[[noreturn]] void cannotConvert(const Exiv2::Metadatum& datum, bool asList)
{
    throw InvalidExifKeyFormat("Key " + datum.key() + " cannot be converted to " + (asList ? "a vector of " : "") +
                               typeName<T>());
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Accepts a decimal integer with blanks on either side: " 42 " gives 42, while "3.5" and "42px"
// give nothing because characters remain after the digits.
std::optional<int32_t> parseInt32(const std::string& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Integer targets take the quotient truncated toward zero; a quotient that does not fit the target
// (an integer, or a float beyond its range) is a malformed value, not undefined behaviour.
template <typename T>
std::optional<T> quotientAs(double quotient)
{
    // Must come before the range checks: NaN compares false with both bounds and would slip
    // through to an undefined cast.
    if (!std::isfinite(quotient)) return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        const double t = std::trunc(quotient);
        // Truncation comes first, so 2147483647.9 still fits as 2147483647.
        if (t < INT32_MIN || t > INT32_MAX) return std::nullopt;
        return static_cast<int>(t);
    } else if constexpr (std::is_same_v<T, unsigned int>) {
        const double t = std::trunc(quotient);
        // INT64_MAX rounds up to 2^63 as a double, which is itself out of range, hence >= on this
        // side only.
        if (t < static_cast<double>(INT64_MIN) || t >= static_cast<double>(INT64_MAX)) return std::nullopt;
        // Goes through int64_t because casting a negative double straight to unsigned is
        // undefined; this way -1 becomes 4294967295.
        return static_cast<unsigned int>(static_cast<uint64_t>(static_cast<int64_t>(t)));
    } else if constexpr (std::is_same_v<T, float>) {
        if (std::fabs(quotient) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(quotient);
    } else {
        return quotient;
    }
}

template <typename T>
T convertItem(const Exiv2::Metadatum& datum, const std::string& part, bool asList)
{
    // A part that matches as a rational is settled here and never retried as a plain number. With
    // numerator 7 and denominator 2, an int target gets 3 and a double gets 3.5.
    if (const auto rational = text::RationalPattern.match(part)) {
        const double quotient =
            ExifView::parseRational(std::string(rational->numerator), std::string(rational->denominator));
        if (auto value = quotientAs<T>(quotient)) return *value;
        cannotConvert<T>(datum, asList);
    }
    if constexpr (std::is_integral_v<T>) {
        if (auto value = parseInt32(part)) return static_cast<T>(*value);
    } else {
        if (auto number = corv::utils::parseFiniteDouble(trimmed(part)))
            if (auto value = quotientAs<T>(*number)) return *value;
    }
    cannotConvert<T>(datum, asList);
}

// Converts the whole datum even when the caller wants one number. asList decides which stored
// types are accepted, whether text is split, and how the error is worded.
template <typename T>
std::vector<T> numberList(const Exiv2::Metadatum& datum, bool asList)
{
    const Exiv2::TypeId id = datum.typeId();
    if (asList) {
        // The sequence's joined text must split into as many parts as it has items, so an item
        // that itself contains a comma makes the whole read fail.
        if (id == Exiv2::xmpSeq &&
            static_cast<long>(corv::utils::splitAtAny(datum.toString(), ",").size()) != datum.count())
            cannotConvert<T>(datum, true);
        if (isByteType(id)) cannotConvert<T>(datum, true);
    } else if (id == Exiv2::xmpSeq || isByteType(id)) {
        cannotConvert<T>(datum, false);
    }

    std::vector<T> values;
    if (isTextType(id)) {
        const std::string text = datum.toString();
        // A scalar read treats the text as one item; it does not take the first entry of a comma
        // list.
        const auto parts = asList ? corv::utils::splitAtAny(text, ",") : std::vector<std::string>{text};
        for (const auto& part : parts) values.push_back(convertItem<T>(datum, part, asList));
    } else {
        for (long i = 0; i < datum.count(); ++i) {
            if constexpr (std::is_same_v<T, int>) {
                values.push_back(static_cast<int>(compat::toInteger(datum, i)));
            } else if constexpr (std::is_same_v<T, unsigned int>) {
                values.push_back(static_cast<unsigned int>(static_cast<uint32_t>(compat::toInteger(datum, i))));
            } else if (id == Exiv2::signedRational) {
                const auto r = datum.toRational(i);
                // Dividing as doubles keeps the fraction. A zero denominator gives infinity or NaN
                // here, whereas a rational in text form is refused by quotientAs.
                values.push_back(static_cast<T>(static_cast<double>(static_cast<int32_t>(r.first)) /
                                                static_cast<double>(static_cast<int32_t>(r.second))));
            } else if (id == Exiv2::unsignedRational) {
                const auto r = datum.toRational(i);
                // toRational returns signed 32-bit halves, so a stored 4294967295 arrives as -1;
                // the cast to uint32_t restores it before the division.
                values.push_back(static_cast<T>(static_cast<double>(static_cast<uint32_t>(r.first)) /
                                                static_cast<double>(static_cast<uint32_t>(r.second))));
            } else if (id == Exiv2::xmpSeq) {
                values.push_back(convertItem<T>(datum, datum.toString(i), asList));
            } else {
                values.push_back(static_cast<T>(datum.toFloat(i)));
            }
        }
    }
    // The scalar getters index element 0 without checking, and rely on this throw to rule out an
    // empty vector.
    if (values.empty()) throw InvalidExifKeyFormat("No data available for key " + datum.key());
    return values;
}

std::vector<uint8_t> rawBytes(const Exiv2::Metadatum& datum)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(datum.size()));
    // Multi-byte components come out little-endian whatever the byte order of the file.
    if (!bytes.empty()) datum.copy(bytes.data(), Exiv2::littleEndian);
    return bytes;
}

} // namespace

double ExifView::parseRational(const std::string& numerator, const std::string& denominator)
{
    // A group too long for a double is a malformed value of the file: a standard out-of-range
    // error would pass the metadata readers, which expect metadata errors, and fail the import.
    const auto n = corv::utils::parseFiniteDouble(numerator);
    const auto d = corv::utils::parseFiniteDouble(denominator);
    // NaN is the failure signal: quotientAs rejects it, and convertItem then throws the metadata
    // error. A zero denominator likewise yields a non-finite result that is rejected there.
    if (!n || !d) return std::numeric_limits<double>::quiet_NaN();
    return *n / *d;
}

// Yields the first component of a multi-valued datum. A missing key already throws InvalidExifKey
// in findDatum.
template <> int ExifView::get<int>(const std::string& key) const { return numberList<int>(findDatum(key), false)[0]; }
template <> unsigned int ExifView::get<unsigned int>(const std::string& key) const
{
    return numberList<unsigned int>(findDatum(key), false)[0];
}
template <> float ExifView::get<float>(const std::string& key) const
{
    return numberList<float>(findDatum(key), false)[0];
}
template <> double ExifView::get<double>(const std::string& key) const
{
    return numberList<double>(findDatum(key), false)[0];
}
template <> std::vector<int> ExifView::get<std::vector<int>>(const std::string& key) const
{
    return numberList<int>(findDatum(key), true);
}
template <> std::vector<unsigned int> ExifView::get<std::vector<unsigned int>>(const std::string& key) const
{
    return numberList<unsigned int>(findDatum(key), true);
}
template <> std::vector<float> ExifView::get<std::vector<float>>(const std::string& key) const
{
    return numberList<float>(findDatum(key), true);
}
template <> std::vector<double> ExifView::get<std::vector<double>>(const std::string& key) const
{
    return numberList<double>(findDatum(key), true);
}

template <> std::string ExifView::get<std::string>(const std::string& key) const
{
    const auto& datum = findDatum(key);
    if (!isTextType(datum.typeId())) throw InvalidExifKeyFormat("Key " + datum.key() + " is not a string type");
    return datum.toString();
}

template <> std::vector<std::string> ExifView::get<std::vector<std::string>>(const std::string& key) const
{
    const auto& datum = findDatum(key);
    std::vector<std::string> texts;
    if (isTextType(datum.typeId())) {
        // Blanks around each item are dropped, so "Red, Green" gives "Red" and "Green". Components
        // of non-text types are returned below as Exiv2 prints them.
        for (const auto& part : corv::utils::splitAtAny(datum.toString(), ",")) texts.push_back(trimmed(part));
    } else {
        for (long i = 0; i < datum.count(); ++i) texts.push_back(datum.toString(i));
    }
    if (texts.empty()) throw InvalidExifKeyFormat("No data available for key " + datum.key());
    return texts;
}

template <> std::vector<uint8_t> ExifView::get<std::vector<uint8_t>>(const std::string& key) const
{
    const auto& datum = findDatum(key);
    // Restricts this getter to byte types; getRawBytes copies a datum of any type. Neither throws
    // for an empty value, they return an empty vector.
    if (!isByteType(datum.typeId()))
        throw InvalidExifKeyFormat("Key " + datum.key() + " cannot be converted to vector of bytes");
    return rawBytes(datum);
}

std::vector<uint8_t> ExifView::getRawBytes(const std::string& key) const { return rawBytes(findDatum(key)); }

// Relies on findDatum throwing InvalidExifKey for an absent key, so there is no separate hasKey
// lookup.
std::optional<std::vector<uint8_t>> ExifView::getOptionalRawBytes(const std::string& key) const
{
    try {
        return getRawBytes(key);
    } catch (const InvalidExifKey&) {
        return std::nullopt;
    }
}

namespace {

// Checks hasKey first, so an absent key costs no exception; hasKey also answers false for a key
// Exiv2 rejects. Only InvalidExifKey and types derived from it become an empty result, and other
// exceptions reach the caller.
template <typename T>
std::optional<T> optionalRead(const ExifView& view, const std::string& key)
{
    if (!view.hasKey(key)) return std::nullopt;
    try {
        return view.get<T>(key);
    } catch (const InvalidExifKey&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<int> ExifView::getOptionalInt(const std::string& key) const { return optionalRead<int>(*this, key); }
std::optional<double> ExifView::getOptionalDouble(const std::string& key) const
{
    return optionalRead<double>(*this, key);
}
std::optional<std::string> ExifView::getOptionalString(const std::string& key) const
{
    return optionalRead<std::string>(*this, key);
}

} // namespace kwarel::ioimage::metadata
