/*
 * Implements the operations of ImageBase that do not depend on the pixel type. Those that change
 * pixels or bands go through visitImage, which hands the typed image to a generic lambda; band
 * queries work on the list from bandInfos and the free search functions.
 */
#include "image/Image.h"

#include "image/DisplayBandOrder.h"

#include <algorithm>
#include <cmath>

namespace corv::image {

template class Image<std::uint8_t>;
template class Image<std::uint16_t>;
template class Image<float>;
template class Image<std::int32_t>;

void ImageBase::resize(std::size_t bandCount, std::int64_t rows, std::int64_t cols, bool allocate, double fill)
{
    visitImage(*this, [&](auto& image) {
        using T = typename std::decay_t<decltype(image)>::value_type;
        T value;
        if constexpr (std::is_same_v<T, float>) {
            value = static_cast<float>(fill);
        } else {
            // Converting a double outside the range of an integer type is undefined, so the value
            // is truncated and clamped first: for uint8, 300.7 gives 255 and -5 gives 0. NaN
            // passes through a clamp unchanged and is therefore replaced by 0; float images keep
            // it.
            const double t = std::isnan(fill) ? 0.0 : std::trunc(fill);
            value = static_cast<T>(std::clamp(t, static_cast<double>(std::numeric_limits<T>::lowest()),
                                              static_cast<double>(std::numeric_limits<T>::max())));
        }
        image.resizeFilled(bandCount, rows, cols, allocate, value);
    });
}

bool ImageBase::applyMask(const MaskMatrix& mask, bool maskBands)
{
    bool result = false;
    visitImage(*this, [&](auto& image) { result = image.applyMask(mask, maskBands); });
    return result;
}

bool ImageBase::fillOutsideMask(const MaskMatrix& mask, float value)
{
    bool result = false;
    visitImage(*this, [&](auto& image) { result = image.fillOutsideMask(mask, value); });
    return result;
}

void ImageBase::setBandInfos(const std::vector<BandInfo>& infos)
{
    visitImage(*this, [&](auto& image) { image.setBandInfos(infos); });
}

void ImageBase::removeBands(BandType type)
{
    visitImage(*this, [type](auto& image) { image.removeBandsOfType(type); });
}

bool ImageBase::hasBand(BandType type) const
{
    return hasBandType(bandInfos(), type);
}

std::size_t ImageBase::bandIndex(BandType type) const
{
    const auto infos = bandInfos();
    const std::size_t index = bandIndexOfType(infos, type);
    // The search reports a missing band as the list size; throwing here keeps that value from
    // being used as an index.
    if (index == infos.size())
        throw NonExistentBandError();
    return index;
}

bool ImageBase::isRgb() const
{
    // The qualifier is needed: inside the class, the plain name finds this member, which takes no
    // arguments.
    return image::isRgb(pixelType(), bandInfos());
}

Image<float>& ImageBase::asFloat()
{
    return imageCast<float>(*this);
}

const Image<float>& ImageBase::asFloat() const
{
    return imageCast<float>(*this);
}

} // namespace corv::image
