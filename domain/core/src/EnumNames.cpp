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
    notification::Code confirmDelete;
    notification::Code deleteFailed;
    notification::Code setFailed;
};
using notification::Code;
constexpr GroupCodes kGroupCodes[] = {
    {ProjectGroupType::FARM, Code::CONFIRM_DELETE_PROJECT_FARM, Code::PROJECT_DELETE_FARM_FAILED,
     Code::PROJECT_SET_FARM_FAILED},
    {ProjectGroupType::CLIENT, Code::CONFIRM_DELETE_PROJECT_CLIENT, Code::PROJECT_DELETE_CLIENT_FAILED,
     Code::PROJECT_SET_CLIENT_FAILED},
    {ProjectGroupType::COMPANY, Code::CONFIRM_DELETE_PROJECT_COMPANY, Code::PROJECT_DELETE_COMPANY_FAILED,
     Code::PROJECT_SET_COMPANY_FAILED},
    {ProjectGroupType::CROP_TYPE, Code::CONFIRM_DELETE_PROJECT_CROP_TYPE, Code::PROJECT_DELETE_CROP_TYPE_FAILED,
     Code::PROJECT_SET_CROP_TYPE_FAILED},
    {ProjectGroupType::CROP_VARIETY, Code::CONFIRM_DELETE_PROJECT_CROP_VARIETY, Code::PROJECT_DELETE_CROP_VARIETY_FAILED,
     Code::PROJECT_SET_CROP_VARIETY_FAILED},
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

notification::Code deleteGroupConfirmationCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->confirmDelete : notification::Code::NONE;
}

notification::Code deleteGroupFailedCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->deleteFailed : notification::Code::NONE;
}

notification::Code setGroupFailedCode(ProjectGroupType type)
{
    const GroupCodes* codes = codesFor(type);
    return codes ? codes->setFailed : notification::Code::NONE;
}

} // namespace application
