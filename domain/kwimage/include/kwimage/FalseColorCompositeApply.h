#pragma once

// The display's names of the composite rendering, which lives with the composite catalogue.

#include "agIndex/CompositeApply.h"
#include "image/Image.h"

#include <array>
#include <cstdint>

namespace corv::image {

using falseColorComposite::compositeContrast;
using falseColorComposite::isCompositeAvailable;

// The display refuses a composite the source cannot feed: NonExistentBandError, nothing written.
template <class T>
void applyFalseColorComposite(const Image<T>& source, Image<std::uint8_t>& preview,
                              const falseColorComposite::FalseColorCompositeData& composite)
{
    if (!falseColorComposite::isCompositeAvailable(source, composite.channels))
        throw NonExistentBandError();
    falseColorComposite::applyComposite(source, preview, composite);
}

} // namespace corv::image
