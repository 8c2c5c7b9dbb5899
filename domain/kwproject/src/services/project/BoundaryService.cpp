#include "kwproject/services/project/BoundaryService.h"

#include "common/storage/Boundary.h"
#include "core/StorageProvider.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "utils/Log.h"

namespace BoundaryService {

std::pair<std::unique_ptr<BoundaryLayer>, helpers::layerItems::IOErrorCodes>
loadBoundaryLayer(const data::storage::Boundary& record)
{
    auto layer = std::make_unique<BoundaryLayer>(record);
    helpers::layerItems::IOErrorCodes flags(helpers::layerItems::NONE);
    if (LayerItemsController* controller = layer->layerItemsController())
        flags = controller->loadItems();
    return {std::move(layer), flags};
}

application::SaveResult saveBoundaryLayer(BoundaryLayer* layer)
{
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << "Boundary: Can't save an invalid boundary!";
        return application::SaveResult::FAILED;
    }
    if (!layer->dataItemAvailable()) {
        CORV_LOG(corv::log::Info) << "Boundary: Skipping save of boundary with no data item: "
                                  << layer->fileName().toStdString() << " " << layer->displayName().toStdString();
        return application::SaveResult::UNCHANGED;
    }
    const auto store = StorageProvider::storage();
    if (!store)
        return application::SaveResult::FAILED;
    data::storage::Boundary record(layer->id(), layer->fileName());
    record.setModificationDate(layer->metadata().modificationDate);
    if (!store->saveBoundary(record))
        return application::SaveResult::FAILED;
    // Only once the storage holds the new record are the items files written before it dropped:
    // removing them earlier would leave the stored record naming files that are gone, and never
    // removing them leaves orphaned copies in the data folder on every save.
    if (LayerItemsController* controller = layer->layerItemsController())
        controller->removePreviousItemsFiles();
    return application::SaveResult::SUCCEEDED;
}

} // namespace BoundaryService
