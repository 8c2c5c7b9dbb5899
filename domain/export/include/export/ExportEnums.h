#pragma once

#include "core/FileExtensionHelper.h"

#include <QDebug>
#include <QMetaEnum>
#include <QMetaType>
#include <QObject>
#include <QPageSize>

// The small value sets shared by the export screens and their back ends. The numbers are stored
// and passed to QML as they are: keep them.
namespace application::exports {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class GeometryFormat : int { SHAPEFILE = 0, GEOJSON = 1, KML = 2 };
Q_ENUM_NS(GeometryFormat)
enum class ShapefileFormat : int { REGULAR = 0, JOHNDEERE_COMPATIBLE = 1 };
Q_ENUM_NS(ShapefileFormat)
enum class ImageFormat : int { JPEG = 0, PNG = 1 };
Q_ENUM_NS(ImageFormat)
enum class ImageScale : int { SCALE_25 = 0, SCALE_50 = 1, SCALE_100 = 2 };
Q_ENUM_NS(ImageScale)
enum class LayerExportType : int { RGB = 0, DATA = 1, BOTH = 2 };
Q_ENUM_NS(LayerExportType)
enum class SnapshotExportType : int { CURRENT_VIEW = 0, FULL_MAP = 1 };
Q_ENUM_NS(SnapshotExportType)
enum class SnapshotLabelSize : int { SMALL = 0, LARGE = 1, VERY_LARGE = 2 };
Q_ENUM_NS(SnapshotLabelSize)
enum class OverviewsType : int { NONE = 0, EMBEDDED = 1 };
Q_ENUM_NS(OverviewsType)
// Qt's own page size numbers.
enum class PaperSize : int { A4 = 7, Letter = 0 };
Q_ENUM_NS(PaperSize)

// Factor by which exported rasters shrink: 4, 2, else 1.
double scaleDivisor(ImageScale scale);
FileExtensionHelper::Extension imageFormatExtension(ImageFormat format);
QPageSize toPageSize(PaperSize size);

// The key text of a value ("JPEG", "FULL_MAP", ...); empty for a value outside the enumeration.
template <typename E>
QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

} // namespace application::exports
