/*
 * Brings image files chosen by the user into the current project along one of two routes. import()
 * checks the request and picks the route: images and folders go to a scan back end made by the
 * processing service, any other valid mode goes to importGeoTiff(). The GeoTIFF route ends later
 * than the call that starts it: m_import holds the running back end, and its finished signal adds
 * the layer and moves the project to its next state. A finished import and a cancelled layer type
 * question both end in release().
 */
#include "tellan/controllers/ImportImagesController.h"

#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/CommonStrings.h"

#include "utils/Log.h"

#include <QDebug>

#include <exception>

namespace tellan::controllers {

ImportImagesController::ImportImagesController(QObject* parent) : QObject(parent) {}

ImportImagesController::~ImportImagesController() = default;

void ImportImagesController::setProcessingService(ProcessingService* service)
{
    // Setting the same service again emits nothing, so a binding that writes the pointer back does
    // not start another round of updates.
    if (m_processingService == service)
        return;
    m_processingService = service;
    emit processingServiceChanged();
}

// Filters have the form Qt's file dialogs expect, a label and then patterns in parentheses, such
// as "TIFF images (*.tif *.tiff)". A mode without a case of its own, FOLDER for one, gets an empty
// list.
QStringList ImportImagesController::getNameFilters(application::ImportImagesMode mode) const
{
    const QString tiff = QStringLiteral(" (*.tif *.tiff)");
    switch (mode) {
    case application::ImportImagesMode::IMAGES: {
        QStringList filters{tr("TIFF images") + tiff,
                            commonStrings::FileDialogTexts().jpegImages() + QStringLiteral(" (*.jpg *.jpeg)")};
        // The mixed filter comes last, so the two separate filters keep their places whether the
        // setting is on or off.
        if (ApplicationSettings::instance()->isCombinedRGBandMSPEnabled())
            filters.append(tr("TIFF and JPG images") + QStringLiteral(" (*.tif *.tiff *.jpg *.jpeg)"));
        return filters;
    }
    case application::ImportImagesMode::GEO_TIFF:
        return {tr("TIFF image") + tiff};
    default:
        return {};
    }
}

void ImportImagesController::import(application::ImportImagesMode mode, const QList<QUrl>& urls)
{
    // The empty list has to stop here, because urls.first() further down needs at least one entry.
    if (mode == application::ImportImagesMode::INVALID || urls.isEmpty())
        return;
    // Only files of this computer: a resource or network address reached the scan (after the
    // project had moved to the scan summary) or the GeoTIFF import as an empty path, and the
    // import failed with no word of why.
    for (const QUrl& url : urls)
        if (!url.isLocalFile()) {
            // One refused address drops the whole list, local files included. The user info is cut
            // from the logged address to keep credentials out of the log.
            qWarning().noquote() << "ImportImagesController: Refused to import a non-local address: " +
                                        url.toDisplayString(QUrl::RemoveUserInfo);
            return;
        }
    if (mode == application::ImportImagesMode::IMAGES || mode == application::ImportImagesMode::FOLDER) {
        try {
            const auto project = ProjectService::instance()->currentProject();
            // The scan runs in the processing service: without one (the page has not bound it yet)
            // or without an open project there is nothing to start it in.
            if (!project || !m_processingService)
                return;
            // Collects each image layer type once, as an int: image layers of types 1, 1 and 4
            // give the list 1, 4. Rows that are not image layers are passed over by the cast.
            QVariantList types;
            for (int row = 0; row < project->layersModel()->rowCount(); ++row)
                if (auto* image = qobject_cast<ImageLayer*>(project->layersModel()->itemAt(row))) {
                    const QVariant type = int(image->imageLayerType());
                    if (!types.contains(type))
                        types.append(type);
                }
            // The state moves only after the project and service checks, so a request that cannot
            // start leaves the workspace where it was.
            project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
            ScanImagesBackend* scan = m_processingService->createScanImagesBackend();
            scan->importImages(urls, project->statistics()->numLayersAndBoundaries(), types);
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << "Failure during image import: " << error.what();
        }
        // The scan route ends here even after a caught exception; the GeoTIFF route is not a
        // fallback for it.
        return;
    }
    try {
        // Only the first address is imported in this mode. INVALID stands for a layer type not yet
        // known, which the back end may have to ask for.
        importGeoTiff(urls.first(), application::LayerCreationType::IMPORT, application::ImageLayerType::INVALID);
    } catch (const std::runtime_error& error) {
        CORV_LOG(corv::log::Error) << "Failure while reading file's metadata.: " << error.what();
    }
}

// Signals are cut first, then the deletion is left to the event loop. The finished handler calls
// this while the back end is still emitting, and deleting the sender on the spot would destroy it
// inside its own signal.
void ImportImagesController::release()
{
    if (!m_import)
        return;
    m_import->disconnect(this);
    m_import.release()->deleteLater();
}

// Giving up the question drops the import without running the finished handler, so no layer is
// added.
void ImportImagesController::setLayerTypeCancelled() { release(); }

void ImportImagesController::importGeoTiff(const QUrl& fileUrl, application::LayerCreationType creationType,
                                           application::ImageLayerType type)
{
    if (!fileUrl.isLocalFile()) {
        qWarning().noquote() << "ImportImagesController: Refused to import a non-local address: " +
                                    fileUrl.toDisplayString(QUrl::RemoveUserInfo);
        return;
    }
    Project* project = ProjectService::instance()->currentProject().get();
    if (!project)
        return; // no open project to import into
    // One GeoTIFF import is held at a time: a new start throws away the earlier one together with
    // its result.
    if (m_import) {
        m_import->disconnect(this);
        m_import.reset();
    }
    m_import = std::make_unique<ImportGeoTiffBackend>(project->imageManager(),
                                                      qobject_cast<BusyStateController*>(project->busyStateController()),
                                                      project->id(), false);
    // The project can be destroyed before the import finishes; the QPointer is then null, and the
    // handler tests it before each use.
    QPointer<Project> target(project);
    connect(m_import.get(), &ImportGeoTiffBackend::finished, this,
            [this, target, creationType](const ImportGeoTiffBackend::ImportGeoTiffResult& result) {
                // m_import is emptied before the result is handled. The back end itself still
                // exists until control returns to the event loop.
                release();
                using Code = ImportGeoTiffBackend::ResultCode;
                if (result.code == Code::SUCCESS && result.layer) {
                    // The layer arrives without an owner: a live project takes it through
                    // addLayer(), otherwise it is deleted here. A layer without available data is
                    // added but not selected.
                    result.layer->setCreationType(creationType);
                    if (target) {
                        target->addLayer(result.layer);
                        if (result.layer->dataItemAvailable())
                            target->selectAndCenterLayer(result.layer->id());
                    } else {
                        delete result.layer;
                    }
                }
                // The workspace goes back to the map, or to the import page after a cancel.
                if (target)
                    target->setProjectState(result.code == Code::CANCELLED ? application::ProjectState::IMPORT
                                                                           : application::ProjectState::DEFAULT);
                // A failed import that the user chose to give up (the back end asked) takes its
                // project with it, with or without the logs exported first.
                if (target && (result.code == Code::FAILED_DELETE_PROJECT ||
                               result.code == Code::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS))
                    emit target->triggerDeleteProject(result.code == Code::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS);
            });
    connect(m_import.get(), &ImportGeoTiffBackend::cannotDetermineLayerType, this, &ImportImagesController::askToSetLayerType);
    // Started after both connections are made, so that a signal emitted during this very call is
    // not missed.
    m_import->importGeoTiff(fileUrl.toLocalFile(), project->layerNames(), int(type), QString(), int(creationType));
}

} // namespace tellan::controllers
