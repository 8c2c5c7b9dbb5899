/*
 * Registers the application's enums and pointers to its storage classes with Qt's meta-type
 * system, so that values of these types can be found by name at run time, as queued signal
 * arguments need. One function does it all and keeps no state of its own. It has to run before
 * code that looks one of these names up.
 */
#include "common/enums/ApplicationEnums.h"

#include "common/CommandLineOperation.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VadudOravurov.h"

#include <QMetaType>

namespace common {

void registerEnumMetaTypes()
{
    // The enums are registered under an explicit, fully qualified name. Qt compares type names as
    // text, so the string must match the spelling used in signal signatures and name lookups,
    // namespace included.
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
    qRegisterMetaType<data::satellite::ProviderType>("data::satellite::ProviderType");
    qRegisterMetaType<platform::System>("platform::System");

    // No name is passed here, so Qt takes it from the type itself. The storage headers are
    // included for these lines: with the full class definition Qt can tell whether a pointer leads
    // to a QObject, which a forward declaration would not show.
    qRegisterMetaType<data::storage::StorageObject*>();
    qRegisterMetaType<data::storage::Project*>();
    qRegisterMetaType<data::storage::Layer*>();
    qRegisterMetaType<data::storage::Boundary*>();
    qRegisterMetaType<data::storage::Farm*>();
    qRegisterMetaType<data::storage::Client*>();
    qRegisterMetaType<data::storage::Company*>();
    qRegisterMetaType<data::storage::CropType*>();
    qRegisterMetaType<data::storage::CropVariety*>();
    qRegisterMetaType<data::storage::IndexFormula*>();
    qRegisterMetaType<data::storage::VadudOravurov*>();
    qRegisterMetaType<data::storage::BasemapOptions*>();
    qRegisterMetaType<data::storage::GeoImageTransform*>();
    qRegisterMetaType<data::storage::GridSettings*>();
    qRegisterMetaType<data::storage::SatelliteOptions*>();
    qRegisterMetaType<data::storage::TargetedOperationsSettings*>();
    qRegisterMetaType<data::common::CommandLineOperation*>();
}

} // namespace common
