#pragma once

#include "image/BandType.h"
#include "image/ImageErrors.h"
#include "image/Matrix.h"
#include "image/PixelType.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QImage;

namespace corv::image {

template <class T>
class Image;

// The pixel-type independent face of an image. Typed code reaches the pixels with imageCast.
class ImageBase {
public:
    virtual ~ImageBase() = default;
    // A new image of the same pixel type with no bands and size 0 x 0.
    virtual std::unique_ptr<ImageBase> createEmpty() const = 0;
    virtual std::size_t bandCount() const = 0;
    // Bands whose type is not Alpha.
    virtual std::size_t colorBandCount() const = 0;
    virtual std::int64_t rows() const = 0;
    virtual std::int64_t cols() const = 0;
    virtual DimensionsT dimensions() const = 0;
    virtual std::vector<BandInfo> bandInfos() const = 0;
    // resizeFilled with fill 0: forgets every band type.
    virtual void resize(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate) = 0;
    virtual std::int64_t memoryKiB() const = 0;
    virtual PixelType pixelType() const = 0;

    // resize with every allocated pixel set to fill (converted to the pixel type: truncated and
    // clamped for integer types).
    void resize(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate, double fill);

    // Dispatch on the pixel type to the typed operations of Image; false for an unknown code.
    bool applyMask(const MaskMatrix& mask, bool maskBands);
    bool fillOutsideMask(const MaskMatrix& mask, float value);
    // The float masking that the blending code calls maskWithValue.
    bool maskWithValue(const MaskMatrix& mask, float value) { return fillOutsideMask(mask, value); }
    // Copies the records onto the first bands.
    void setBandInfos(const std::vector<BandInfo>& infos);
    bool hasBand(BandType type) const;
    // removeBandsOfType of the typed image, under the name the composition code uses.
    void removeBands(BandType type);
    // First band of that type; NonExistentBandError when there is none.
    std::size_t bandIndex(BandType type) const;
    // An 8-bit image of three bands typed Red, Green, Blue (or four with Alpha).
    bool isRgb() const;
    Image<float>& asFloat();
    const Image<float>& asFloat() const;

protected:
    ImageBase() = default;
    ImageBase(const ImageBase&) = default;
    ImageBase& operator=(const ImageBase&) = default;
};

// One pixel plane with its description.
template <class T>
struct Band : BandInfo {
    Matrix<T> pixels;

    BandInfo info() const { return static_cast<const BandInfo&>(*this); }
    void setInfo(const BandInfo& other) { static_cast<BandInfo&>(*this) = other; }
};

// Sets every element; a plain loop because GCC 12 misreads Eigen's fill of byte matrices as an
// overflowing memset (-Wstringop-overflow).
template <class T>
void fillPixels(Matrix<T>& pixels, T value)
{
    T* p = pixels.data();
    const Eigen::Index n = pixels.size();
    for (Eigen::Index i = 0; i < n; ++i)
        p[i] = value;
}

template <class T>
Image<T>& imageCast(ImageBase& image);
template <class T>
const Image<T>& imageCast(const ImageBase& image);

// A stack of equally sized bands of pixel type T (uint8_t, uint16_t, float or int32_t).
template <class T>
class Image final : public ImageBase {
    static_assert(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::int32_t>,
                  "unsupported pixel type");

public:
    using value_type = T;
    using BandT = Band<T>;

    Image() = default;
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;
    Image(Image&& other) noexcept
        : bands_(std::move(other.bands_)), rows_(std::exchange(other.rows_, 0)), cols_(std::exchange(other.cols_, 0))
    {
        other.bands_.clear();
    }
    Image& operator=(Image&& other) noexcept
    {
        if (this != &other) {
            bands_.clear();
            bands_ = std::move(other.bands_);
            other.bands_.clear();
            rows_ = std::exchange(other.rows_, 0);
            cols_ = std::exchange(other.cols_, 0);
        }
        return *this;
    }
    // One band of type Unknown holding a copy of the matrix.
    explicit Image(const Matrix<T>& pixels) : rows_(pixels.rows()), cols_(pixels.cols())
    {
        bands_.resize(1);
        bands_[0].pixels = pixels;
    }
    // Four bands of the Qt image's size, band k holding byte k of every 4-byte pixel in memory
    // order; band types stay Unknown. Only for Image<uint8_t>; defined in the image_qt library.
    explicit Image(const QImage& image);

    using ImageBase::resize;

    std::unique_ptr<ImageBase> createEmpty() const override { return std::make_unique<Image<T>>(); }
    std::size_t bandCount() const override { return bands_.size(); }
    std::size_t colorBandCount() const override
    {
        return static_cast<std::size_t>(std::count_if(bands_.begin(), bands_.end(),
                                                      [](const BandT& b) { return b.type != BandType::Alpha; }));
    }
    std::int64_t rows() const override { return rows_; }
    std::int64_t cols() const override { return cols_; }
    DimensionsT dimensions() const override { return DimensionsT(rows_, cols_); }
    std::vector<BandInfo> bandInfos() const override
    {
        std::vector<BandInfo> infos;
        infos.reserve(bands_.size());
        for (const auto& b : bands_)
            infos.push_back(b.info());
        return infos;
    }
    void resize(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate) override
    {
        resizeFilled(bandCount, rows, cols, allocate, T(0));
    }
    std::int64_t memoryKiB() const override
    {
        return static_cast<std::int64_t>(bands_.size()) * rows_ * cols_ * static_cast<std::int64_t>(sizeof(T)) / 1024;
    }
    PixelType pixelType() const override { return pixelTypeOf<T>(); }

    // Band count and size change; with allocate every band holds rows x cols pixels set to fill
    // (storage of the right element count is reused). Every band type becomes Unknown.
    void resizeFilled(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate, T fill)
    {
        if (rows < 0 || cols < 0)
            throw std::bad_alloc();
        if (allocate && cols != 0 && rows > std::numeric_limits<std::int64_t>::max() / cols)
            throw std::bad_alloc();
        bands_.resize(bandCount);
        rows_ = rows;
        cols_ = cols;
        for (auto& b : bands_) {
            if (allocate) {
                b.pixels.resize(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(cols));
                if (rows * cols > 0)
                    fillPixels(b.pixels, fill);
            }
            b.type = BandType::Unknown;
        }
    }
    // resizeFilled under the name the composition code uses.
    void resizeAndFill(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate, T fill)
    {
        resizeFilled(bandCount, rows, cols, allocate, fill);
    }

    std::vector<BandT>& bands() { return bands_; }
    const std::vector<BandT>& bands() const { return bands_; }
    BandT& band(std::size_t index) { return bands_.at(index); }
    const BandT& band(std::size_t index) const { return bands_.at(index); }

    bool hasBand(BandType type) const
    {
        return std::any_of(bands_.begin(), bands_.end(), [type](const BandT& b) { return b.type == type; });
    }
    // First band of that type; NonExistentBandError when there is none.
    std::size_t bandIndex(BandType type) const
    {
        for (std::size_t i = 0; i < bands_.size(); ++i)
            if (bands_[i].type == type)
                return i;
        throw NonExistentBandError();
    }
    bool hasAnyBandOfTypes(const std::vector<BandType>& types) const
    {
        for (auto t : types)
            if (hasBand(t))
                return true;
        return false;
    }
    // The listed order wins over the band order.
    std::size_t firstBandIndexOfTypes(const std::vector<BandType>& types) const
    {
        for (auto t : types)
            for (std::size_t i = 0; i < bands_.size(); ++i)
                if (bands_[i].type == t)
                    return i;
        throw NonExistentBandError();
    }
    // The first band of that type, appended (Alpha: opaque, others: 0) when there is none.
    BandT& ensureBand(BandType type)
    {
        for (auto& b : bands_)
            if (b.type == type)
                return b;
        BandT band;
        band.type = type;
        band.pixels.resize(static_cast<Eigen::Index>(rows_), static_cast<Eigen::Index>(cols_));
        fillPixels(band.pixels, type == BandType::Alpha ? PixelTraits<T>::opaqueAlpha : T(0));
        bands_.push_back(std::move(band));
        return bands_.back();
    }
    void removeBandsOfType(BandType type)
    {
        bands_.erase(std::remove_if(bands_.begin(), bands_.end(), [type](const BandT& b) { return b.type == type; }),
                     bands_.end());
    }
    // Copies type, wavelengths and name onto the first bands; pixels are untouched. Entries beyond
    // the band count are ignored: written as they come they would land past the band list.
    void setBandInfos(const std::vector<BandInfo>& infos)
    {
        const std::size_t n = std::min(infos.size(), bands_.size());
        for (std::size_t i = 0; i < n; ++i)
            bands_[i].setInfo(infos[i]);
    }
    // Value i goes to band i at that pixel; more values than bands is an error and writes nothing.
    void setPixelValues(const PixelCoordT& position, const std::vector<T>& values)
    {
        if (values.size() > bands_.size())
            throw std::invalid_argument("more values than image layers given");
        // A position outside the bands would write past their storage.
        if (position[0] < 0 || position[1] < 0 || position[0] >= rows_ || position[1] >= cols_)
            throw std::out_of_range("pixel position outside the image");
        for (std::size_t i = 0; i < values.size(); ++i)
            bands_[i].pixels(position[0], position[1]) = values[i];
    }
    // Copies the size.rows x size.cols block at origin of every band (with its description) into
    // target, which must have this pixel type. The block must lie inside the image.
    void copyRegionTo(const PixelCoordT& origin, const DimensionsT& size, ImageBase& target) const
    {
        // A block outside the bands (or bands not of the image's size) would be read past their
        // storage: refused instead. A copy onto the image itself goes through a temporary, since
        // resizing the target first would drop the pixels being copied.
        if (origin[0] < 0 || origin[1] < 0 || size[0] < 0 || size[1] < 0 || origin[0] > rows_ - size[0] ||
            origin[1] > cols_ - size[1])
            throw std::out_of_range("copyRegionTo: region outside the image");
        if (&target == this) {
            Image<T> region;
            copyRegionTo(origin, size, region);
            static_cast<Image<T>&>(target) = std::move(region);
            return;
        }
        target.resize(bands_.size(), size[0], size[1], false);
        if (target.pixelType() != pixelType())
            throw BadImageCast(target.pixelType(), pixelType());
        auto& out = static_cast<Image<T>&>(target);
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            out.bands_[i].setInfo(bands_[i].info());
            if (bands_[i].pixels.rows() != rows_ || bands_[i].pixels.cols() != cols_)
                throw std::out_of_range("copyRegionTo: band without pixels of the image size");
            out.bands_[i].pixels = bands_[i].pixels.block(origin[0], origin[1], size[0], size[1]);
        }
    }
    // copyRegionTo under the name the grid resampling code uses.
    void copyWindow(const PixelCoordT& origin, const DimensionsT& size, ImageBase& target) const
    {
        copyRegionTo(origin, size, target);
    }
    // Zeroes the Alpha band (created opaque when missing) where the mask is 0, and with maskBands
    // every band there. False, with nothing changed, for a mask of another size.
    bool applyMask(const MaskMatrix& mask, bool maskBands)
    {
        if (mask.rows() != rows_ || mask.cols() != cols_)
            return false;
        const std::int64_t n = rows_ * cols_;
        const std::uint8_t* m = mask.data();
        if (maskBands) {
            for (auto& b : bands_) {
                if (b.pixels.size() != n)
                    continue;
                T* p = b.pixels.data();
                for (std::int64_t i = 0; i < n; ++i)
                    if (m[i] == 0)
                        p[i] = T(0);
            }
        }
        auto& alpha = ensureBand(BandType::Alpha);
        if (alpha.pixels.size() == n) {
            T* a = alpha.pixels.data();
            for (std::int64_t i = 0; i < n; ++i)
                if (m[i] == 0)
                    a[i] = T(0);
        }
        return true;
    }
    // Float images with a colour band only: every non-Alpha pixel outside the mask becomes value.
    bool fillOutsideMask(const MaskMatrix& mask, float value)
    {
        if constexpr (!std::is_same_v<T, float>) {
            (void)mask;
            (void)value;
            return false;
        } else {
            if (colorBandCount() == 0)
                return false;
            // A mask of another size would be read past its end.
            if (mask.rows() != rows_ || mask.cols() != cols_)
                return false;
            const std::int64_t n = rows_ * cols_;
            const std::uint8_t* m = mask.data();
            for (auto& b : bands_) {
                if (b.type == BandType::Alpha || b.pixels.size() != n)
                    continue;
                float* p = b.pixels.data();
                for (std::int64_t i = 0; i < n; ++i)
                    if (m[i] == 0)
                        p[i] = value;
            }
            return true;
        }
    }

private:
    std::vector<BandT> bands_;
    std::int64_t rows_ = 0;
    std::int64_t cols_ = 0;
};

template <>
Image<std::uint8_t>::Image(const QImage& image);

template <class T>
Image<T>& imageCast(ImageBase& image)
{
    if (image.pixelType() != pixelTypeOf<T>())
        throw BadImageCast(image.pixelType(), pixelTypeOf<T>());
    return static_cast<Image<T>&>(image);
}

template <class T>
const Image<T>& imageCast(const ImageBase& image)
{
    if (image.pixelType() != pixelTypeOf<T>())
        throw BadImageCast(image.pixelType(), pixelTypeOf<T>());
    return static_cast<const Image<T>&>(image);
}

// Calls f(Image<T>&) for the image's pixel type; returns false for an unknown code.
template <class F>
bool visitImage(ImageBase& image, F&& f)
{
    switch (image.pixelType()) {
    case UInt8: f(static_cast<Image<std::uint8_t>&>(image)); return true;
    case UInt16: f(static_cast<Image<std::uint16_t>&>(image)); return true;
    case Float32: f(static_cast<Image<float>&>(image)); return true;
    case Int32: f(static_cast<Image<std::int32_t>&>(image)); return true;
    }
    return false;
}

template <class F>
bool visitImage(const ImageBase& image, F&& f)
{
    switch (image.pixelType()) {
    case UInt8: f(static_cast<const Image<std::uint8_t>&>(image)); return true;
    case UInt16: f(static_cast<const Image<std::uint16_t>&>(image)); return true;
    case Float32: f(static_cast<const Image<float>&>(image)); return true;
    case Int32: f(static_cast<const Image<std::int32_t>&>(image)); return true;
    }
    return false;
}

extern template class Image<std::uint8_t>;
extern template class Image<std::uint16_t>;
extern template class Image<float>;
extern template class Image<std::int32_t>;

} // namespace corv::image
