#include "common/enums/ApplicationEnums.h"

#include <QMetaType>

namespace common {

void registerEnumMetaTypes()
{
    qRegisterMetaType<application::ItemType>("application::ItemType");
    qRegisterMetaType<application::DashboardSectionType>("application::DashboardSectionType");
    qRegisterMetaType<application::ProjectVersion>("application::ProjectVersion");
    qRegisterMetaType<application::ProjectSortOption>("application::ProjectSortOption");
    qRegisterMetaType<application::ProjectsIOColumnHeaders>("application::ProjectsIOColumnHeaders");
    qRegisterMetaType<application::SaveResult>("application::SaveResult");
    qRegisterMetaType<application::MapSortOption>("application::MapSortOption");
    qRegisterMetaType<application::ProductId>("application::ProductId");
    qRegisterMetaType<application::PolygonAddingState>("application::PolygonAddingState");
    qRegisterMetaType<application::ExportType>("application::ExportType");
    qRegisterMetaType<application::LayerCreationType>("application::LayerCreationType");
    qRegisterMetaType<application::LayerServiceErrorCode>("application::LayerServiceErrorCode");
    qRegisterMetaType<application::ImportImagesMode>("application::ImportImagesMode");
    qRegisterMetaType<platform::System>("platform::System");
}

} // namespace common
