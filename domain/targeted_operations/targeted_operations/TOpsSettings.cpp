#include "targeted_operations/TOpsSettings.h"

#include "cloud/entities/UserInfo.h"

namespace tops::common {
namespace {

const QString kGroup = QStringLiteral("UserSettings");
const QString kCellSize = QStringLiteral("CellSize");

// Looked up on every call, so that a change of user takes effect at once.
QString userKey()
{
    return QString::number(cloud::entities::UserInfo::storedUserId());
}

} // namespace

TOpsSettings* TOpsSettings::instance()
{
    static auto* settings = new TOpsSettings;
    return settings;
}

double TOpsSettings::cellSize() const
{
    bool ok = false;
    const double size = value(kGroup, userKey(), {}, kCellSize).toDouble(&ok);
    return ok ? size : 0.0;
}

void TOpsSettings::setCellSize(double cellSize)
{
    setValue(kGroup, userKey(), cellSize, kCellSize);
}

} // namespace tops::common
