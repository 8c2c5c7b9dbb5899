#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/storage/VadudOravurov.h"

#include <QUuid>

#include <memory>
#include <utility>

namespace vadud_oravurov::services {

// The field reports of the local database, one looked up per image layer by the layer's id.
// Stateless; any thread may call.
class VadudOravurovStorageService {
public:
    static VadudOravurovStorageService& instance();

    // The id of the first stored report of the layer (SUCCESS), or a null id (FAILED).
    std::pair<QUuid, application::Result> findReportIdForLayer(const QUuid& layerId) const;
    std::shared_ptr<data::storage::VadudOravurov> loadReport(const QUuid& reportId) const;
    // Gives the report a new id and stores it.
    application::Result saveReport(const std::shared_ptr<data::storage::VadudOravurov>& report) const;
    application::Result removeReportForLayer(const QUuid& layerId) const;
    // Removes every stored report of a layer that is gone; a layer without one (most layers) has
    // nothing to remove. FAILED only when a stored report could not be removed.
    application::Result removeReportsOfRemovedLayer(const QUuid& layerId) const;

    // The workspace controllers' name for the lookup of a layer's report: findReportIdForLayer, then
    // loadReport (null when the layer has none).
    std::shared_ptr<data::storage::VadudOravurov> load(const QUuid& layerId) const
    {
        const auto [id, result] = findReportIdForLayer(layerId);
        return result == application::Result::SUCCESS ? loadReport(id) : nullptr;
    }

private:
    VadudOravurovStorageService() = default;
};

} // namespace vadud_oravurov::services
