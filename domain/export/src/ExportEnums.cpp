#include "export/ExportEnums.h"

namespace application::exports {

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

void registerExportMetaTypes()
{
    qRegisterMetaType<GeometryFormat>("application::exports::GeometryFormat");
    qRegisterMetaType<ShapefileFormat>("application::exports::ShapefileFormat");
    qRegisterMetaType<ImageFormat>("application::exports::ImageFormat");
    qRegisterMetaType<ImageScale>("application::exports::ImageScale");
    qRegisterMetaType<LayerExportType>("application::exports::LayerExportType");
    qRegisterMetaType<SnapshotExportType>("application::exports::SnapshotExportType");
    qRegisterMetaType<SnapshotLabelSize>("application::exports::SnapshotLabelSize");
    qRegisterMetaType<OverviewsType>("application::exports::OverviewsType");
    qRegisterMetaType<PaperSize>("application::exports::PaperSize");
}

} // namespace application::exports
