/*
 * Finds, saves and deletes field reports by going through the shared storage object, which each
 * operation fetches anew from StorageProvider and checks for null before use. Reports are tied to
 * a layer by the layer id they carry, so lookups by layer scan the full report list, while loading
 * and deleting use the report's own id. Nothing is cached between calls, so a report id obtained
 * from one call may no longer resolve in the next. Failures come back as a Result or a null
 * pointer, mostly with a log line.
 */
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"
#include "utils/Log.h"

namespace vadud_oravurov::services {

namespace {

constexpr const char* kPrefix = "VadudOravurovStorageService: ";

std::string text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toStdString();
}

// Linear scan in the order storage returns the reports. Null entries are skipped, and null is
// returned when no report carries the layer id. Lookup and single removal both use it, so they
// pick the same report as long as that list and its order stay unchanged.
std::shared_ptr<data::storage::VadudOravurov> firstOfLayer(interfaces::storage::DataStorageInterface& storage,
                                                           const QUuid& layerId)
{
    // A layer keeps the first report stored for it.
    for (const auto& report : storage.allVadudOravurov())
        if (report && report->layerId() == layerId)
            return report;
    return nullptr;
}

} // namespace

VadudOravurovStorageService& VadudOravurovStorageService::instance()
{
    // A function-local static is built on the first call, and the language guarantees a single
    // construction even when several threads arrive together.
    static VadudOravurovStorageService service;
    return service;
}

std::pair<QUuid, application::Result> VadudOravurovStorageService::findReportIdForLayer(const QUuid& layerId) const
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Debug) << kPrefix << "Unable to load VadudOravurov for layer " << text(layerId)
                                   << ", storage not available.";
        return {QUuid(), application::Result::FAILED};
    }
    if (const auto report = firstOfLayer(*storage, layerId)) {
        CORV_LOG(corv::log::Debug) << kPrefix << "Found VadudOravurov object with ID " << text(report->uuid())
                                   << " for layer " << text(layerId);
        return {report->uuid(), application::Result::SUCCESS};
    }
    CORV_LOG(corv::log::Debug) << kPrefix << "Unable to load VadudOravurov for layer " << text(layerId)
                               << ", report was not found.";
    return {QUuid(), application::Result::FAILED};
}

std::shared_ptr<data::storage::VadudOravurov> VadudOravurovStorageService::loadReport(const QUuid& reportId) const
{
    // Missing storage yields the same null as a null answer from storage, so callers cannot tell
    // the two apart here.
    const auto storage = StorageProvider::storage();
    return storage ? storage->vadudOravurov(reportId) : nullptr;
}

application::Result VadudOravurovStorageService::saveReport(
    const std::shared_ptr<data::storage::VadudOravurov>& report) const
{
    if (!report) {
        CORV_LOG(corv::log::Error) << kPrefix << "Unable to save VadudOravurov object with ID, report not valid.";
        return application::Result::FAILED;
    }
    // The id is replaced on the caller's own object before storage is checked, so it has changed
    // even when FAILED is returned. Saving the same object twice hands storage two different ids.
    report->setUuid(QUuid::createUuid());
    const std::string id = text(report->uuid()), layer = text(report->layerId());
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << kPrefix << "Unable to save VadudOravurov object with ID " << id << " for layer "
                                   << layer << ", storage not available.";
        return application::Result::FAILED;
    }
    if (!storage->saveVadudOravurov(*report)) {
        CORV_LOG(corv::log::Error) << kPrefix << "Unable to save VadudOravurov object with ID " << id << " for layer "
                                   << layer;
        return application::Result::FAILED;
    }
    CORV_LOG(corv::log::Debug) << kPrefix << "Saved VadudOravurov object with ID " << id << " for layer " << layer;
    return application::Result::SUCCESS;
}

// Removes a single report per call: with two stored for the layer, the second remains and becomes
// the one found next. Having no report counts as FAILED here, unlike in
// removeReportsOfRemovedLayer.
application::Result VadudOravurovStorageService::removeReportForLayer(const QUuid& layerId) const
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << kPrefix << "Unable to remove VadudOravurov for layer " << text(layerId)
                                   << ", storage not available.";
        return application::Result::FAILED;
    }
    const auto report = firstOfLayer(*storage, layerId);
    if (!report) {
        CORV_LOG(corv::log::Error) << kPrefix << "Unable to remove VadudOravurov for layer " << text(layerId)
                                   << ", report was not found.";
        return application::Result::FAILED;
    }
    if (storage->removeVadudOravurov(report->uuid())) {
        CORV_LOG(corv::log::Debug) << kPrefix << "Removed VadudOravurov object for layer " << text(layerId);
        return application::Result::SUCCESS;
    }
    CORV_LOG(corv::log::Debug) << kPrefix << "Unable to remove VadudOravurov for layer " << text(layerId);
    return application::Result::FAILED;
}

application::Result VadudOravurovStorageService::removeReportsOfRemovedLayer(const QUuid& layerId) const
{
    const auto storage = StorageProvider::storage();
    if (!storage)
        return application::Result::SUCCESS; // no store, nothing stored
    application::Result result = application::Result::SUCCESS;
    int removed = 0;
    for (const auto& report : storage->allVadudOravurov()) {
        if (!report || report->layerId() != layerId)
            continue;
        if (storage->removeVadudOravurov(report->uuid())) {
            ++removed;
        } else {
            CORV_LOG(corv::log::Error) << kPrefix << "Unable to remove VadudOravurov object with ID "
                                       << text(report->uuid()) << " of the removed layer " << text(layerId);
            // One failed removal does not end the loop. With three matching reports and the second
            // failing, the other two are still removed, the count logged is 2 and the result is
            // FAILED.
            result = application::Result::FAILED;
        }
    }
    if (removed > 0)
        CORV_LOG(corv::log::Debug) << kPrefix << "Removed " << removed << " VadudOravurov objects of the removed layer "
                                   << text(layerId);
    return result;
}

} // namespace vadud_oravurov::services
