/*
 * Turns export choices into divisors, file extensions and Qt page sizes, with full size, PNG and
 * A4 as the fallbacks.
 */
#include "export/ExportEnums.h"

namespace application::exports {

// The divisor applies per side: at SCALE_25, 4000 pixels become 1000, a sixteenth of the area.
double scaleDivisor(ImageScale scale)
{
    switch (scale) {
    case ImageScale::SCALE_25:
        return 4.0;
    case ImageScale::SCALE_50:
        return 2.0;
    default:
        return 1.0;
    }
}

FileExtensionHelper::Extension imageFormatExtension(ImageFormat format)
{
    return format == ImageFormat::JPEG ? FileExtensionHelper::Extension::JPG : FileExtensionHelper::Extension::PNG;
}

// The stored paper sizes are Qt's page size numbers.
static_assert(static_cast<int>(PaperSize::A4) == static_cast<int>(QPageSize::PageSizeId::A4));
static_assert(static_cast<int>(PaperSize::Letter) == static_cast<int>(QPageSize::PageSizeId::Letter));

QPageSize toPageSize(PaperSize size)
{
    return QPageSize(size == PaperSize::Letter ? QPageSize::PageSizeId::Letter : QPageSize::PageSizeId::A4);
}

} // namespace application::exports
