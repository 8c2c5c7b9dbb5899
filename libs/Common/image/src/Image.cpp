#include "image/Image.h"

#include "image/DisplayBandOrder.h"

namespace corv::image {

template class Image<std::uint8_t>;
template class Image<std::uint16_t>;
template class Image<float>;
template class Image<std::int32_t>;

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

bool ImageBase::setBandInfos(const std::vector<BandInfo>& infos)
{
    bool result = false;
    visitImage(*this, [&](auto& image) { result = image.setBandInfos(infos); });
    return result;
}

bool ImageBase::hasBand(BandType type) const
{
    return hasBandType(bandInfos(), type);
}

bool ImageBase::isRgb() const
{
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
