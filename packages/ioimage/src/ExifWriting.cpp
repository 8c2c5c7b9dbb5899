/*
 * Stores values in the Exif or XMP container of a view, chosen by the form of the key; a key of
 * neither form goes to throwNotAKey. An XmpRegistryLock is held for the whole of each write, which
 * the integer overloads leave to setNumber. Exif receives numbers as typed values, XMP as text.
 */
#include "ioimage/Errors.h"
#include "ioimage/metadata/ExifView.h"
#include "ExifViewAccess.h"
#include "MetadataKeys.h"
#include "XmpRegistry.h"

#include <sstream>

namespace kwarel::ioimage::metadata {
void ExifView::set(const std::string& key, const std::string& value)
{
    XmpRegistryLock lock;
    if (isExifKey(key))
        exifData()[key] = value;
    else if (isXmpKey(key))
        xmpData()[key] = value;
    else
        throwNotAKey(key);
}

namespace {

// Exif takes the number itself; XMP its decimal text.
template <typename Number>
void setNumber(ExifView& view, const std::string& key, Number value)
{
    XmpRegistryLock lock;
    // The C++ type picks the Exif type: a uint16_t is stored as an unsigned short, an int32_t as a
    // signed long.
    if (isExifKey(key))
        ExifViewAccess::exifData(view)[key] = value;
    else if (isXmpKey(key))
        ExifViewAccess::xmpData(view)[key].setValue(std::to_string(value));
    else
        throwNotAKey(key);
}

} // namespace

void ExifView::set(const std::string& key, int32_t value) { setNumber(*this, key, value); }
void ExifView::set(const std::string& key, uint16_t value) { setNumber(*this, key, value); }

void ExifView::set(const std::string& key, const SignedRational& value)
{
    XmpRegistryLock lock;
    if (isExifKey(key)) {
        exifData()[key] = Exiv2::Rational(value.first, value.second);
    } else if (isXmpKey(key)) {
        std::ostringstream text;
        // Exiv2::Rational is a std::pair, so the operator is not found without its namespace; {1,
        // 3} becomes "1/3".
        Exiv2::operator<<(text, Exiv2::Rational(value.first, value.second));
        xmpData()[key].setValue(text.str());
    } else {
        throwNotAKey(key);
    }
}

void ExifView::set(const std::string& key, const std::vector<UnsignedRational>& value)
{
    XmpRegistryLock lock;
    Exiv2::URationalValue rationals;
    for (const auto& [numerator, denominator] : value) rationals.value_.emplace_back(numerator, denominator);
    if (isExifKey(key)) {
        exifData()[key].setValue(&rationals);
    } else if (isXmpKey(key)) {
        std::ostringstream text;
        // XMP gets one space-separated text, {1,2} and {3,4} as "1/2 3/4", not an array.
        rationals.write(text);
        xmpData()[key].setValue(text.str());
    } else {
        throwNotAKey(key);
    }
}

void ExifView::set(const std::string& key, const std::vector<std::string>& value)
{
    XmpRegistryLock lock;
    if (isExifKey(key))
        throw InvalidExifKeyFormat("Key " + key + " does not support a vector of strings. Use an Xmp key.");
    if (!isXmpKey(key)) throwNotAKey(key);
    Exiv2::XmpArrayValue sequence(Exiv2::xmpSeq);
    // Each read appends one item, so the sequence keeps the order of the vector.
    for (const auto& text : value) sequence.read(text);
    const Exiv2::XmpKey xmpKey(key);
    auto it = xmpData().findKey(xmpKey);
    // add would append a second entry for a key already present, so an existing entry has its
    // value replaced instead.
    if (it == xmpData().end())
        xmpData().add(xmpKey, &sequence);
    else
        it->setValue(&sequence);
}

} // namespace kwarel::ioimage::metadata
