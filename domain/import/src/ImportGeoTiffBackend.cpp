#include "import/ImportGeoTiffBackend.h"

#include "EnumKey.h"
#include "GeoTiffSideFiles.h"
#include "OverviewsOutcome.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"
#include "imageio/TiffWriter.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>
#include <QMetaEnum>

#include <gdal.h>

namespace {

using import::keyOf;

const char* kLog = "ImportGeoTiffBackend: ";


using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

void setImportProperty(MixpanelProperty property, const QVariant& value)
{
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::IMPORT_GEOTIFF, {{property, value}});
}

QString layerTypeKey(int type)
{
    return keyOf(static_cast<application::ImageLayerType>(type));
}

bool isOverviewSuffix(const QString& suffix) { return suffix == QLatin1String(".ovr") || suffix == QLatin1String(".ovr1"); }

} // namespace

ImportGeoTiffBackend::ImportGeoTiffBackend(std::shared_ptr<ImageManager> imageManager,
                                           BusyStateController* busyStateController, const QString& projectId,
                                           bool silent, QObject* parent)
    : QObject(parent),
      m_imageManager(std::move(imageManager)),
      m_busyStateController(busyStateController),
      m_projectId(projectId),
      m_silent(silent),
      m_dataFolder(ApplicationPaths::projectsDataPath())
{
    qRegisterMetaType<ImportGeoTiffBackend::ImportGeoTiffResult>("ImportGeoTiffBackend::ImportGeoTiffResult");
    qDebug().noquote().nospace() << kLog << "GeoTIFF backend created.";
}

ImportGeoTiffBackend::~ImportGeoTiffBackend()
{
    qDebug().noquote().nospace() << kLog << "Destroying GeoTIFF backend...";
    if (m_started) {
        const auto image = m_layer && m_imageManager ? m_imageManager->geoTiffImage(m_layer->id()) : nullptr;
        if (!image) {
            if (m_copyFuture.isStarted() && !m_copyFuture.isFinished()) {
                qDebug().noquote().nospace() << kLog << "Cancelling and waiting for copying to finish...";
                m_cancel.exchange(true);
                m_copyFuture.waitForFinished();
                qDebug().noquote().nospace() << kLog << "Copying finished.";
            }
            importFinished(InternalResult::CANCELLED_COPY_FILE);
        } else if (!image->hasOverviews()) {
            qDebug().noquote().nospace() << kLog << "Waiting for overviews generation to complete...";
            image->cancelOverviewsGeneration();
            qDebug().noquote().nospace() << kLog << "Overviews generation completed.";
            // A generator that did not answer leaves the import to be closed here.
            if (m_started)
                importFinished(InternalResult::CANCELLED_OVERVIEWS_GENERATION);
        }
    }
    MixpanelEventsHelper::finishEvent(MixpanelEventType::IMPORT_GEOTIFF);
    delete m_layer;
    qDebug().noquote().nospace() << kLog << "GeoTIFF backend destroyed.";
}

bool import::opensAsGeoTiff(const QString& path)
{
    const char* const allowed[] = {"GTiff", nullptr};
    GDALDatasetH dataset = GDALOpenEx(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, allowed, nullptr, nullptr);
    if (!dataset)
        return false;
    GDALClose(dataset);
    return true;
}

QString ImportGeoTiffBackend::destination() const
{
    return m_layer ? QDir(m_dataFolder).filePath(m_layer->fileName()) : QString();
}

void ImportGeoTiffBackend::importGeoTiff(const QString& path, const QSet<QString>& existingLayerNames, int layerType,
                                         const QString& sideFileText, int creationType)
{
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Importing GeoTIFF image %1...").arg(path)).toStdString();
    m_requestedPath = path;
    m_sideFileText = sideFileText;
    m_creationType = creationType;
    m_cancel.exchange(false);
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::IMPORT_GEOTIFF,
        {{MixpanelProperty::PROJECT_ID, m_projectId},
         {MixpanelProperty::IMPORTED_LAYER_TYPE, layerTypeKey(-1)},
         {MixpanelProperty::ACTION, QStringLiteral("failure")},
         {MixpanelProperty::CREATION_TYPE, keyOf(static_cast<application::LayerCreationType>(creationType))}});
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile() || !info.isReadable()) {
        CORV_LOG(corv::log::Error) << "File does not exist or not readable.";
        importFinished(InternalResult::FAILED_COPY_FILE);
        return;
    }
    // A user's file must be a GeoTIFF itself: a virtual raster under a ".tif" name would make
    // the import read other files on its behalf.
    if (!import::opensAsGeoTiff(path)) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("'%1' is not a GeoTIFF file.").arg(path)).toStdString();
        importFinished(InternalResult::FAILED_COPY_FILE);
        return;
    }
    int type = layerType;
    if (type == -1) {
        const auto detected = ImageLayer::imageLayerTypeFromFile(path);
        if (!detected) {
            importFinished(InternalResult::FAILED_COPY_FILE);
            return;
        }
        // Only an orthomosaic is settled without the user: a one-band DSM could also be an index.
        type = *detected == application::ImageLayerType::ORTHOMOSAIC ? static_cast<int>(*detected) : -1;
    }
    setImportProperty(MixpanelProperty::IMPORTED_LAYER_TYPE, layerTypeKey(type));
    if (type == -1) {
        setImportProperty(MixpanelProperty::ACTION, QStringLiteral("cancel"));
        CORV_LOG(corv::log::Notice) << "Cannot unambigiously determine layer type for file.";
        emit cannotDetermineLayerType();
        return;
    }
    setImportProperty(MixpanelProperty::ACTION, QStringLiteral("continue"));
    m_sourcePath = info.absoluteFilePath();
    m_existingLayerNames = existingLayerNames;
    m_requestedLayerType = type;
    checkDiskSpace();
}

// With room enough for the copy it starts at once; otherwise the user is asked whether to go on.
void ImportGeoTiffBackend::checkDiskSpace()
{
    qDebug().noquote().nospace() << kLog << "Checking for low disk space...";
    const DiskSpaceCheckResult check = LowDiskSpaceChecker::checkForGeoTiffImport(QFileInfo(m_sourcePath).size());
    if (Product::isDornal())
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CREATED,
                                               MixpanelProperty::NEEDED_DISK_SPACE_GEOTIFF_IMPORT, check.bytesNeeded);
    if (check.enough) {
        copyGeoTiffToDataFolder();
        return;
    }
    NotificationData notification = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT, 0);
    // The Dornal edition imports its maps as orthomosaics and says so.
    if (Product::isDornal())
        notification.message = QCoreApplication::translate(
            "NotificationService",
            "Importing the orthomosaic needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?");
    notification.message = notification.message.arg(helpers::formatDataSize(check.bytesNeeded, 1),
                                                    helpers::formatDataSize(std::max<qint64>(check.bytesAvailable, 0), 1));
    // The answers are tied to this back end: once it is gone they do nothing.
    QPointer<ImportGeoTiffBackend> guard(this);
    notification.optionCallbacks[notification::YES] = [guard] {
        if (guard)
            guard->copyGeoTiffToDataFolder();
    };
    notification.optionCallbacks[notification::CANCEL] = [guard] {
        if (guard)
            guard->importFinished(InternalResult::CANCELLED_LOW_DISK_SPACE_CHECK);
    };
    NotificationService::publish(notification);
    if (Product::isDornal())
        MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CREATED,
                                           MixpanelProperty::LOW_DISK_SPACE_WARNED_GEOTIFF_IMPORT);
}

void ImportGeoTiffBackend::copyGeoTiffToDataFolder()
{
    const QString base = QFileInfo(m_sourcePath).fileName().section(QLatin1Char('.'), 0, 0);
    const QString name = helpers::uniqueName(m_existingLayerNames, base, false);
    const auto requested = static_cast<application::ImageLayerType>(m_requestedLayerType);
    auto& layers = LayerService::instance();
    ImageLayer* layer = nullptr;
    if (m_creationType == static_cast<int>(application::LayerCreationType::BASEMAP))
        layer = layers.createImageLayer(name, m_imageManager, application::LayerCreationType::BASEMAP,
                                        application::ImageLayerType::ORTHOMOSAIC);
    else if (m_creationType == static_cast<int>(application::LayerCreationType::SATELLITE))
        layer = layers.createImageLayer(name, m_imageManager, application::LayerCreationType::SATELLITE, requested);
    else if (Product::isDornal())
        layer = layers.createOrthomosaicLayer(name, m_imageManager, {}, {});
    else if (m_requestedLayerType >= 0)
        // A bare layer that keeps the type the user gave. The default layer is made before the
        // band type is embedded and takes its kind from the file's pixels: a one-band 8- or 16-bit
        // index the user named an index would come out an orthomosaic (a plainly wrong layer, with
        // no index legend or ramp).
        layer = layers.createImageLayer(name, m_imageManager, application::LayerCreationType::UNKNOWN, requested);
    else
        layer = layers.createDefaultImageLayer(name, m_imageManager);
    delete m_layer;
    m_layer = layer;
    // The layer factory gives null when it cannot make the layer (no image manager, an unknown
    // type); going on would dereference it. The import ends with the add-to-layer failure instead.
    if (!m_layer) {
        importFinished(InternalResult::FAILED_ADD_IMAGE_TO_LAYER);
        return;
    }
    if (auto* app = QCoreApplication::instance())
        m_layer->moveToThread(app->thread());
    qDebug().noquote() << kLog + QStringLiteral("Copying file %1 to %2...").arg(m_sourcePath, m_layer->fileName());
    runMarks::setLastLoadingProject(m_projectId);
    if (!m_silent) {
        m_progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
        m_progress->start(QCoreApplication::translate("ImportGeoTiffBackend", "Importing GeoTIFF…"), 3);
        // Stopping the copy asks first, whatever the previous job set.
        ProgressService::instance()->setCancelNotificationCode(notification::Code::CONFIRM_CANCEL_PROCESSING);
        m_progress->connectCancel(this, [this] {
            qDebug().noquote().nospace() << kLog << "Cancelling copying of file...";
            m_cancel.exchange(true);
        });
        if (m_busyStateController) {
            m_busyHandle = m_busyStateController->createHandle();
            m_busyHandle->setBusyState(BusyStateController::BUSY);
        }
    }
    // The copy writes into the project's data folder, made here; one that cannot be made fails the
    // copy, which ends the import as a failed copy.
    QDir().mkpath(m_dataFolder);
    m_started = true;
    const QString source = m_sourcePath;
    const QString target = destination();
    m_copyFuture = qtgenerics::services::BackgroundService::instance()->runInThread(
        this, [this, source, target] { return copyTask(source, target); },
        [this](application::Result result) { copyFinished(result); });
    // A future the background service cancels before it starts (the service shutting down) never
    // calls its continuation; without this the import would stay busy forever. It ends as cancelled.
    if (m_copyFuture.isCanceled() && m_copyFuture.isFinished())
        copyFinished(application::Result::CANCELLED);
}

application::Result ImportGeoTiffBackend::copyTask(const QString& source, const QString& target)
{
    // Progress shares of the whole import: 0.34 the main copy, 0.30 the side files.
    float mainSeen = 0.0f;
    float sideSeen = 0.0f;
    auto report = [this](float share) {
        if (m_silent)
            emit progressChanged(share);
        else if (m_progress)
            m_progress->update(share);
    };
    auto result = fileService::copyFileWithProgress(source, target, [&](float fraction) {
        if (m_silent)
            emit progressChanged(0.34f * fraction);
        else if (fraction > mainSeen) {
            mainSeen = fraction;
            report(0.34f * fraction);
        }
        return !m_cancel.load();
    });
    if (result.result != application::Result::SUCCESS)
        return result.result;
    for (const std::string& suffixText : corv::imageio::sideFileSuffixes()) {
        const QString suffix = QString::fromStdString(suffixText);
        const QString side = source + suffix;
        if (!QFileInfo::exists(side))
            continue;
        // Overview files are read as rasters later: only a plain GeoTIFF one is taken along; the
        // overviews are built anew otherwise.
        if (isOverviewSuffix(suffix) && !import::opensAsGeoTiff(side)) {
            qWarning().noquote() << kLog + QStringLiteral("not copying '%1': it is not a GeoTIFF overview file").arg(side);
            continue;
        }
        qInfo().noquote() << kLog + QStringLiteral("copying extra file %1").arg(side);
        result = fileService::copyFileWithProgress(side, target + suffix, [&](float fraction) {
            if (m_silent)
                emit progressChanged(0.34f + 0.30f * fraction);
            else if (fraction > sideSeen) {
                sideSeen = fraction;
                report(0.34f + 0.30f * fraction);
            }
            return !m_cancel.load();
        });
        if (result.result != application::Result::SUCCESS)
            return result.result;
    }
    return application::Result::SUCCESS;
}

void ImportGeoTiffBackend::copyFinished(application::Result result)
{
    qDebug().noquote() << kLog + QStringLiteral("Copying file thread finished, copy result = ") + keyOf(result);
    m_copyFuture = {};
    // The copy's continuation can arrive after the import already ended (cancelled, or finished by
    // a failure); adding the layer then would report a second result on a layer already handed over
    // or removed with its files.
    if (!m_started)
        return;
    if (result == application::Result::SUCCESS)
        addImageToLayer();
    else
        importFinished(result == application::Result::CANCELLED ? InternalResult::CANCELLED_COPY_FILE
                                                                : InternalResult::FAILED_COPY_FILE);
}

bool ImportGeoTiffBackend::writeAuxXml(const QString& geoTiffPath, const QString& text)
{
    if (text.isEmpty())
        return true;
    QSaveFile aux(geoTiffPath + QStringLiteral(".aux.xml"));
    if (!aux.open(QIODevice::WriteOnly)) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("could not create aux file: ") + aux.fileName()).toStdString();
        return false;
    }
    // Written through a temporary file renamed over the side file: a write that fails part-way
    // (a full disk) leaves no torn XML that GDAL would read as the image's metadata. The buffer is
    // flushed and checked before the rename, as a failure while committing would still rename the
    // torn file into place. On failure an earlier side file of this name is removed as well, since
    // its date and bands would describe another image.
    const QByteArray bytes = text.toUtf8();
    if (aux.write(bytes) != bytes.size() || !aux.flush() || !aux.commit()) {
        aux.cancelWriting();
        QFile::remove(aux.fileName());
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("could not write to aux file: ") + aux.fileName()).toStdString();
        return false;
    }
    return true;
}

void ImportGeoTiffBackend::addImageToLayer()
{
    const QString target = destination();
    // The GeoTIFF stays usable without its side file.
    writeAuxXml(target, m_sideFileText);
    if (!ImageLayer::embedLayerType(target, static_cast<application::ImageLayerType>(m_requestedLayerType))) {
        CORV_LOG(corv::log::Error) << "Could not embed layer type into geotiff.";
        if (!fileService::deleteFile(target))
            CORV_LOG(corv::log::Error) << QStringLiteral("Could not remove geotiff: %1 for which type assignement failed.").arg(target).toStdString();
        importFinished(InternalResult::FAILED_ADD_IMAGE_TO_LAYER);
        return;
    }
    const auto code = LayerService::instance().loadLayerImage(m_layer, target, m_imageManager);
    qDebug().noquote() << kLog + QStringLiteral("Added image to layer, error = ") + keyOf(code);
    if (code != application::LayerServiceErrorCode::NONE) {
        importFinished(InternalResult::FAILED_ADD_IMAGE_TO_LAYER);
        return;
    }
    if (m_layer->imageLayerType() == application::ImageLayerType::INDEX)
        m_layer->colorMapData()->setMode(application::ColorMode::RED_GREEN);
    else if (m_layer->imageLayerType() == application::ImageLayerType::DSM)
        m_layer->colorMapData()->setMode(application::ColorMode::TURBO);
    generateOverviews();
}

void ImportGeoTiffBackend::generateOverviews()
{
    const auto image = m_imageManager ? m_imageManager->geoTiffImage(m_layer->id()) : nullptr;
    // The image manager may have let the layer's image go in the meantime (a project closed
    // during the import): the import then ends as failed instead of using a missing image.
    if (!image) {
        importFinished(InternalResult::FAILED_OVERVIEWS_GENERATION);
        return;
    }
    if (image->hasOverviews()) {
        CORV_LOG(corv::log::Notice) << kLog << "the image already has overviews!";
        importFinished(InternalResult::SUCCESS);
        return;
    }
    qDebug().noquote() << kLog + QStringLiteral("Generating overviews for layer %1...").arg(m_layer->displayName());
    if (m_silent)
        emit progressChanged(0.64f);
    else if (auto* target = helpers::progress::ProgressTarget::target())
        target->setProgressMessage(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Creating overviews…"));
    QPointer<ImportGeoTiffBackend> guard(this);
    image->generateOverviews({1, m_silent ? 0.0f : 0.36f},
                             [guard](application::Result result) {
                                 if (!guard)
                                     return;
                                 CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Overviews generation finished with result = ") +
                                                                       keyOf(result)).toStdString();
                                 guard->importFinished(import::overviewsOutcome<InternalResult>(result));
                             },
                             true);
}

void ImportGeoTiffBackend::importFinished(InternalResult result)
{
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("GeoTIFF import finished with result = ") + keyOf(result)).toStdString();
    runMarks::setLastLoadingProject(QString());
    m_started = false;
    if (m_busyHandle) {
        m_busyHandle->setBusyState(BusyStateController::IDLE);
        m_busyHandle.reset();
    }
    m_cancel.exchange(false);
    m_copyFuture = {};
    ImportGeoTiffResult outcome;
    if (result == InternalResult::SUCCESS) {
        if (m_progress)
            m_progress->finish(application::Result::SUCCESS);
        m_progress.reset();
        outcome = {std::exchange(m_layer, nullptr), ResultCode::SUCCESS};
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                               MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, 1,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        MixpanelEventsHelper::finishEvent(MixpanelEventType::IMPORT_GEOTIFF);
        if (Product::isDornal()) {
            MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CREATED,
                                               MixpanelProperty::PROJECT_CREATED_IMPORT_GEOTIFF);
            MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CREATED);
        }
        emit finished(outcome);
        return;
    }
    if (m_progress)
        m_progress->finish(application::Result::FAILED);
    m_progress.reset();
    if (m_layer) {
        if (m_imageManager && m_imageManager->geoTiffImage(m_layer->id()))
            m_imageManager->removeGeoTiffImage(m_layer->id());
        fileService::removeLayerFiles(m_layer->fileName());
    }
    switch (result) {
    case InternalResult::CANCELLED_COPY_FILE:
    case InternalResult::CANCELLED_OVERVIEWS_GENERATION:
    case InternalResult::CANCELLED_LOW_DISK_SPACE_CHECK:
        setImportProperty(MixpanelProperty::ACTION, QStringLiteral("cancelled"));
        outcome = {nullptr, ResultCode::CANCELLED};
        break;
    case InternalResult::FAILED_OVERVIEWS_GENERATION:
        setImportProperty(MixpanelProperty::ACTION, QStringLiteral("failure"));
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                notification::Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED);
        outcome = {nullptr, ResultCode::FAILED_DO_NOTHING};
        break;
    default:
        setImportProperty(MixpanelProperty::ACTION, QStringLiteral("failure"));
        if (Product::isDornal()) {
            NotificationData question = NotificationService::notificationWithArgument(
                notification::Type::ERROR, notification::Code::FAILED_IMPORT_GEOTIFF_EXPORT_LOGS, m_requestedPath);
            QPointer<ImportGeoTiffBackend> guard(this);
            question.optionCallbacks[notification::YES] = [guard] {
                if (guard)
                    emit guard->finished({nullptr, ResultCode::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS});
            };
            question.optionCallbacks[notification::NO] = [guard] {
                if (guard)
                    emit guard->finished({nullptr, ResultCode::FAILED_DELETE_PROJECT});
            };
            NotificationService::publish(question);
            MixpanelEventsHelper::finishEvent(MixpanelEventType::IMPORT_GEOTIFF);
            return;
        }
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::FAILED_IMPORT_GEOTIFF, m_requestedPath);
        outcome = {nullptr, ResultCode::FAILED_DO_NOTHING};
        break;
    }
    emit finished(outcome);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::IMPORT_GEOTIFF);
}
