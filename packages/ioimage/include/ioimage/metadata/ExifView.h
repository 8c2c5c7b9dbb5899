#pragma once

#include "ioimage/metadata/Exiv2Compat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kwarel::ioimage::metadata {

using SignedRational = std::pair<int32_t, int32_t>;
using UnsignedRational = std::pair<uint32_t, uint32_t>;

// One image's Exif and XMP metadata. Move-only; used by one thread at a time.
class ExifView {
public:
    ExifView();
    ExifView(ExifView&&) noexcept;
    ExifView& operator=(ExifView&&) noexcept;
    ~ExifView();

    bool hasKey(const std::string& key) const;
    const Exiv2::Metadatum& findDatum(const std::string& key) const;
    void erase(const std::string& key);
    static void mergeMissing(const ExifView& source, ExifView& target);

    void decodeXmpPacket(const std::string& packet);
    std::string encodeXmpPacket() const;

    template <typename T>
    T get(const std::string& key) const;
    std::vector<uint8_t> getRawBytes(const std::string& key) const;
    std::optional<std::vector<uint8_t>> getOptionalRawBytes(const std::string& key) const;
    // Nothing when the key is absent or rejected; other errors pass through.
    std::optional<int> getOptionalInt(const std::string& key) const;
    std::optional<double> getOptionalDouble(const std::string& key) const;
    std::optional<std::string> getOptionalString(const std::string& key) const;
    // The quotient of two decimal texts; NaN when either is not a finite number.
    static double parseRational(const std::string& numerator, const std::string& denominator);

    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, int32_t value);
    void set(const std::string& key, uint16_t value);
    void set(const std::string& key, const SignedRational& value);
    void set(const std::string& key, const std::vector<UnsignedRational>& value);
    void set(const std::string& key, const std::vector<std::string>& value);
    // Convenience for XMP text values.
    void setXmpText(const std::string& key, const std::string& text) { set(key, text); }
    void setXmpList(const std::string& key, const std::vector<std::string>& texts) { set(key, texts); }

private:
    friend ExifView readMetadata(const std::string& path);
    friend struct ExifViewAccess;

    bool isTiff() const;
    void setTiff(bool tiff);
    Exiv2::ExifData& exifData();
    const Exiv2::ExifData& exifData() const;
    Exiv2::XmpData& xmpData();
    const Exiv2::XmpData& xmpData() const;

    struct Record;
    std::unique_ptr<Record> record_;
};

ExifView emptyMetadata();
// Reads a local file's Exif and XMP; throws FileAccessError.
ExifView readMetadata(const std::string& path);
// Writes the view's Exif and XMP into an existing file; throws ExifWritingException.
void writeMetadata(const ExifView& view, const std::string& path);
void setXmpPacket(ExifView& view, const std::string& packet);
std::string xmpPacket(const ExifView& view);

} // namespace kwarel::ioimage::metadata
