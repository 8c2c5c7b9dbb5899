#include "core/EnumNames.h"

#include <QMetaEnum>

namespace application {
namespace {

template <typename E>
QString nameOf(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString();
}

template <typename E>
E valueOf(const QString& name, E fallback)
{
    bool ok = false;
    const QByteArray key = name.toLocal8Bit();
    const int value = QMetaEnum::fromType<E>().keyToValue(key.constData(), &ok);
    return ok ? static_cast<E>(value) : fallback;
}

template <typename E>
bool hasKey(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)) != nullptr;
}

// Notification catalogue values of the group operations, per group type FARM..CROP_VARIETY.
struct GroupCodes {
    ProjectGroupType type;
    int confirmDelete;
    int deleteFailed;
    int setFailed;
};
constexpr GroupCodes kGroupCodes[] = {
    {ProjectGroupType::FARM, 137, 47, 53},
    {ProjectGroupType::CLIENT, 138, 49, 54},
    {ProjectGroupType::COMPANY, 139, 50, 55},
    {ProjectGroupType::CROP_TYPE, 136, 51, 56},
    {ProjectGroupType::CROP_VARIETY, 135, 52, 57},
};

const GroupCodes* codesFor(ProjectGroupType type)
{
    for (const GroupCodes& codes : kGroupCodes)
        if (codes.type == type)
            return &codes;
    return nullptr;
}

} // namespace

QString applicationPageName(ApplicationPage value) { return nameOf(value); }
QString coordinatesFormatName(CoordinatesFormat value) { return nameOf(value); }
QString exportTypeName(ExportType value) { return nameOf(value); }
QString projectGroupTypeName(ProjectGroupType value) { return nameOf(value); }
QString projectSortOptionName(ProjectSortOption value) { return nameOf(value); }
QString projectStateName(ProjectState value) { return nameOf(value); }

CoordinatesFormat coordinatesFormatFromName(const QString& name)
{
    return valueOf(name, CoordinatesFormat::DECIMAL_DEGREES);
}

ProjectGroupType projectGroupTypeFromName(const QString& name) { return valueOf(name, ProjectGroupType::NONE); }

ProjectSortOption projectSortOptionFromName(const QString& name)
{
    return valueOf(name, ProjectSortOption::INVALID);
}

bool isValidColorMapEqualizationMode(ColorMapEqualizationMode value) { return hasKey(value); }
bool isValidColorMapOutOfBoundsMode(ColorMapOutOfBoundsMode value) { return hasKey(value); }
bool isValidColorMode(ColorMode value) { return hasKey(value); }

int deleteGroupConfirmationCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->confirmDelete : 0;
}

int deleteGroupFailedCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->deleteFailed : 0;
}

int setGroupFailedCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->setFailed : 0;
}

} // namespace application
