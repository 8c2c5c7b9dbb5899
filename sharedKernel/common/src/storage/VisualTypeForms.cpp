#include "common/storage/VisualTypeForms.h"

#include <array>
#include <cmath>

namespace data::storage {

namespace {
// Indexed by role number; the segmentation kinds 6-8 have no name of their own on disk.
constexpr std::array<const char*, 6> kNames = {"UNSET", "ANNOTATION", "BOUNDARY", "BOUNDARY_TOPS", "OBSTACLE",
                                               "OBSTACLE_TOPS"};
constexpr int kAnnotation = 1, kBoundary = 2, kObstacle = 4;
constexpr int kAnnotationSam = 6, kBoundarySam = 7, kObstacleSam = 8;

int baseKind(int type)
{
    switch (type) {
    case kAnnotationSam:
        return kAnnotation;
    case kBoundarySam:
        return kBoundary;
    case kObstacleSam:
        return kObstacle;
    default:
        return type >= 0 && type < static_cast<int>(kNames.size()) ? type : 0;
    }
}
} // namespace

QString visualTypeName(int type) { return QLatin1String(kNames[static_cast<std::size_t>(baseKind(type))]); }

int visualTypeFromText(QStringView text)
{
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (text == QLatin1String(kNames[i]))
            return static_cast<int>(i);
    if (text == QLatin1String("ANNOTATION_SAM"))
        return kAnnotation;
    // Legacy files hold role numbers, which the boundary migrator keeps on obstacles; where a file
    // column holds both names and numbers it is read as text, so a number arrives here as "4".
    // Reading it as UNSET would lose the item (no item is made for UNSET).
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? visualTypeFromNumber(number) : 0;
}

int visualTypeFromNumber(double value)
{
    if (!std::isfinite(value) || value != std::floor(value) || value < 0 || value > kObstacleSam)
        return 0;
    return baseKind(static_cast<int>(value));
}

} // namespace data::storage
