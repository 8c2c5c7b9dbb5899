/*
 * Exports the checked layers as a PDF report and holds the settings that the export screen binds
 * to. A run goes from showTermsAndExport through doExport to doExportImpl, which starts the
 * generator on a pool thread; a future watcher then brings the result back to handleResult on the
 * controller's thread. The running flag marks the time in which the pool task uses the generator,
 * so reportGenerator must not be replaced while it is set. Each run opens a progress display and
 * an analytics event, and every way out has to close both through completeAnalytics and
 * endProgress.
 */
#include "AbstractPdfController.h"

#include "LayerSelector.h"

#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "export/utils/ExportHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqml.h>

#include <exception>

namespace exportUI::controllers {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

template <typename E>
QString enumKey(E value)
{
    // valueToKey gives a null pointer for a value the enumeration does not list, which becomes an
    // empty string here.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// Answers null when no project is open or its controller is of another type, so callers test the
// handle before using it.
std::shared_ptr<BusyStateHandle> busyHandle()
{
    const auto project = ProjectService::instance()->currentProject();
    auto* controller = project ? qobject_cast<BusyStateController*>(project->busyStateController()) : nullptr;
    return controller ? controller->createHandle() : nullptr;
}

} // namespace

AbstractPdfController::AbstractPdfController(QObject* parent) : QObject(parent)
{
    if (const auto project = ProjectService::instance()->currentProject()) {
        setReportTitle(project->name());
        setReportDescription(project->description());
    }
    // The direct call sets the starting state; the connection below only reacts to later changes
    // of the flag.
    connectToAnnotationDisplayState();
    connect(this, &AbstractPdfController::controlAnnotationDisplayStateChanged, this,
            &AbstractPdfController::connectToAnnotationDisplayState);
}

AbstractPdfController::~AbstractPdfController()
{
    // Cut here while the members still exist; QObject drops its connections only after this
    // class's members are destroyed.
    QObject::disconnect(progressCancelledConnection);
}

void AbstractPdfController::classBegin()
{
    // The selector is the extension object QML attaches to this one. classBegin runs before QML
    // assigns properties, so the first mapService set by a binding already reaches
    // initLayerSelector. An object made in plain C++ gets no such call.
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void AbstractPdfController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    layerSelector = value;
    // The unique connection keeps a second call from running initLayerSelector twice for one
    // change.
    connect(this, &AbstractPdfController::mapServiceChanged, this, &AbstractPdfController::initLayerSelector,
            Qt::UniqueConnection);
}

void AbstractPdfController::setMapService(MapService* value)
{
    // Like the setters below, this one emits only on a real change. Here it also means that
    // setting the same service again does not initialise the selector again.
    if (m_mapService != value) {
        m_mapService = value;
        emit mapServiceChanged();
    }
}

void AbstractPdfController::setLocalizationService(LocalizationService* value)
{
    if (m_localizationService != value) {
        m_localizationService = value;
        emit localizationServiceChanged();
    }
}

void AbstractPdfController::setReportTitle(const QString& value)
{
    if (m_reportTitle != value) {
        m_reportTitle = value;
        emit reportTitleChanged();
    }
}

void AbstractPdfController::setReportDescription(const QString& value)
{
    if (m_reportDescription != value) {
        m_reportDescription = value;
        emit reportDescriptionChanged();
    }
}

void AbstractPdfController::setIncludeVadudOravurov(bool value)
{
    if (m_includeVadudOravurov != value) {
        m_includeVadudOravurov = value;
        emit includeVadudOravurovChanged();
    }
}

void AbstractPdfController::setCanExportVadudOravurov(bool value)
{
    if (m_canExportVadudOravurov != value) {
        m_canExportVadudOravurov = value;
        emit canExportVadudOravurovChanged();
    }
}

void AbstractPdfController::setControlAnnotationDisplayState(bool value)
{
    if (m_controlAnnotationDisplayState != value) {
        m_controlAnnotationDisplayState = value;
        emit controlAnnotationDisplayStateChanged();
    }
}

void AbstractPdfController::setIncludeBasemap(bool value)
{
    if (m_includeBasemap != value) {
        m_includeBasemap = value;
        emit includeBasemapChanged();
    }
}

void AbstractPdfController::setIncludeAnnotations(bool value)
{
    if (m_includeAnnotations != value) {
        m_includeAnnotations = value;
        emit includeAnnotationsChanged();
    }
}

void AbstractPdfController::connectToAnnotationDisplayState()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !m_controlAnnotationDisplayState) {
        return;
    }
    if (AnnotationBackend* backend = project->annotationBackend()) {
        // The old connection goes first; otherwise switching the control off and on would forward
        // each backend change twice.
        QObject::disconnect(displayStateConnection);
        // Forwards a change notice only: the backend's signal does not write m_includeAnnotations.
        displayStateConnection = connect(backend, &AnnotationBackend::annotationDisplayStateChanged, this,
                                         &AbstractPdfController::includeAnnotationsChanged);
    }
    // Counts the items of all the project's layers, checked or not. Layers with 0 and 3 items give
    // 3 and switch annotations on; a total of 0 switches them off. Either way an earlier choice is
    // overwritten.
    int items = 0;
    if (LayersListModel* layers = project->layersModel()) {
        for (int row = 0; row < layers->rowCount(); ++row) {
            if (AbstractLayer* layer = layers->itemAt(row)) {
                if (auto* model = qobject_cast<QAbstractItemModel*>(layer->layerItemsModel())) {
                    items += model->rowCount();
                }
            }
        }
    }
    setIncludeAnnotations(items > 0);
}

QList<AbstractLayer*> AbstractPdfController::checkedLayers(bool sorted) const
{
    // Without a selector the list is empty, so the loops over it do nothing.
    return layerSelector ? layerSelector->checkedLayers(sorted) : QList<AbstractLayer*>();
}

void AbstractPdfController::checkHasVadudOravurov()
{
    bool any = false;
    for (AbstractLayer* layer : checkedLayers(false)) {
        any = any || layer->hasVadudOravurov();
    }
    // Both flags follow the same finding, so each check also resets the include choice: it comes
    // back on if one checked layer qualifies, even if it was switched off before.
    setCanExportVadudOravurov(any);
    setIncludeVadudOravurov(any);
}

void AbstractPdfController::calculateAnnotationsByColor()
{
    for (AbstractLayer* layer : checkedLayers(false)) {
        // Layers whose items are not an AnnotationModel give null here and are skipped.
        if (auto* model = qobject_cast<AnnotationModel*>(layer->layerItemsModel())) {
            model->updateAnnotationsByColor();
        }
    }
}

void AbstractPdfController::showTermsAndExport(const QUrl& fileUrl)
{
    if (!layerSelector) {
        return;
    }
    bool terms = false;
    for (AbstractLayer* layer : checkedLayers(false)) {
        if (ImageLayer* image = exportHelpers::toImageLayer(layer)) {
            // One layer that needs the terms is enough. The call stands left of the "or" so that
            // it runs for every image layer, even after the answer is already true.
            terms = exportHelpers::requiresUsageTerms(image) || terms;
        }
    }
    // The controller may be destroyed while the question is open; the guarded pointer then turns
    // null and the answer starts nothing.
    QPointer<AbstractPdfController> self(this);
    exportHelpers::runAfterTermsAccepted(terms, [self, fileUrl] {
        if (self) {
            self->doExport(fileUrl);
        }
    });
}

void AbstractPdfController::doExport(const QUrl& fileUrl)
{
    // The running task calls the generator the next export would replace and delete: a second
    // start before the result came back (a queued click, a script) would free it under the pool
    // thread, so it is refused.
    if (running)
        return;
    const std::shared_ptr<BusyStateHandle> busy = busyHandle();
    if (busy) {
        busy->setBusyState(BusyStateController::BLOCKED);
    }
    // Still true after a cancelled run; left so, it would make endProgress stop the next progress
    // instead of completing it.
    exportCancelled = false;
    ProgressService* progress = ProgressService::instance();
    // Kept so that endProgress can cut it; a connection left over from an earlier run would call
    // onCancelled twice for one cancel.
    progressCancelledConnection =
        connect(progress, &ProgressService::progressCancelled, this, &AbstractPdfController::onCancelled);
    progress->startProgress(0b011);
    progress->setProgressMessage(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…"));
    progress->setCancelNotificationCode(notification::Code::CONFIRM_CANCEL_PROCESSING);
    doExportImpl(FileExtensionHelper::appendDefaultSuffix(fileUrl, FileExtensionHelper::Extension::PDF));
}

void AbstractPdfController::doExportImpl(const QUrl& fileUrl)
{
    const QList<AbstractLayer*> layers = checkedLayers(true);
    CORV_LOG(corv::log::Notice) << "Export: Starting export of type "
                                << enumKey(application::ExportType::PDF_REPORT).toStdString();
    const QPageSize pageSize = application::exports::toPageSize(paperSize);
    QSet<QString> typeKeys;
    QStringList types;
    for (AbstractLayer* layer : layers) {
        const auto* image = qobject_cast<ImageLayer*>(layer);
        // Image layers are reported by their finer image type, the others by their general layer
        // type.
        const QString key = image ? enumKey(image->imageLayerType()) : enumKey(layer->layerType());
        // The set finds repeats and the list keeps the order of first appearance: keys A, B, A
        // give A, B.
        if (!typeKeys.contains(key)) {
            typeKeys.insert(key);
            types.append(key);
        }
    }
    // The result, page count and file size are starting values. completeAnalytics replaces the
    // result at the end, but the other two only after a success that lists files, so a failed
    // export reports zeros.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ITEMS_EXPORTED,
        {{MixpanelProperty::EXPORT_TYPE, enumKey(application::ExportType::PDF_REPORT)},
         {MixpanelProperty::EXPORTED_LAYER_TYPES, types},
         {MixpanelProperty::EXPORT_PAGE_SIZE, paperSize == application::exports::PaperSize::Letter ? QStringLiteral("Letter")
                                                                                               : QStringLiteral("A4")},
         {MixpanelProperty::EXPORT_ANNOTATIONS, hasSelectedAnnotationColors()},
         {MixpanelProperty::EXPORT_CUSTOM_PDF, useCustomizedContactDetails},
         {MixpanelProperty::EXPORTED_PAGES_COUNT, 0},
         {MixpanelProperty::EXPORTED_FILE_SIZE, 0},
         {MixpanelProperty::EXPORTED_LAYERS_COUNT, static_cast<qint64>(layers.size())},
         {MixpanelProperty::EXPORT_RESULT, QStringLiteral("SUCCESS")}});
    if (!createReportGenerator()) {
        // Nothing can run: end what was started instead of leaving the bar and the event open.
        handleExportFailure(QStringLiteral("PDF export failed: no report generator"));
        return;
    }
    // Set only once a generator exists and just before the task starts; the early return above
    // thus leaves the controller ready for another try.
    running = true;
    const std::shared_ptr<BusyStateHandle> busy = busyHandle();
    const QString localPath = fileUrl.toLocalFile();
    AbstractPdfReportGenerator* generator = reportGenerator.get();
    // The task borrows the generator and the layers through plain pointers, while page size and
    // path are copies that later changes of the settings cannot reach. The captured handle lives
    // at least until generate returns.
    QFuture<ExportResult> future = QtConcurrent::run(QThreadPool::globalInstance(),
                                                     [generator, layers, pageSize, localPath, busy] {
                                                         return generator->generate(layers, pageSize, localPath, busy);
                                                     });
    const QFileInfo target(localPath);
    // The folder to show afterwards: a folder target is shown itself, while "/out/plan.pdf" gives
    // "/out".
    const QUrl folder = target.isDir() ? fileUrl : QUrl::fromLocalFile(target.absolutePath());
    auto* watcher = new QFutureWatcher<ExportResult>(this);
    // Connected before setFuture, so that even a task that ends at once is not missed. With this
    // object as context, the handler no longer runs once the controller is gone.
    connect(watcher, &QFutureWatcher<ExportResult>::finished, this,
            [this, watcher, folder] { handleResult(watcher, folder); });
    watcher->setFuture(future);
}

void AbstractPdfController::completeAnalytics(const ExportResult& result)
{
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORT_RESULT,
                                           enumKey(result.result));
    // Only the first listed file is measured, even when the result holds several.
    if (result.result == application::Result::SUCCESS && !result.files.isEmpty()) {
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORTED_FILE_SIZE,
                                               helpers::formatDataSize(QFileInfo(result.files.first()).size(), 1));
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::ITEMS_EXPORTED,
                                               MixpanelProperty::EXPORTED_PAGES_COUNT, result.pageCount);
    }
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);
}

void AbstractPdfController::endProgress()
{
    // Only a cancel stops the progress; a run that failed completes it like a successful one.
    if (exportCancelled) {
        ProgressService::instance()->stopProgress();
    } else {
        ProgressService::instance()->completeProgress();
    }
    // From here on, a cancel of some other work's progress no longer reaches this controller.
    QObject::disconnect(progressCancelledConnection);
}

void AbstractPdfController::handleResult(QFutureWatcher<ExportResult>* watcher, const QUrl& folder)
{
    // Deferred, because this runs inside the watcher's own signal; it still exists for the result
    // call below.
    watcher->deleteLater();
    // Cleared before the result is read, so every outcome allows a new export.
    running = false;
    ExportResult result;
    try {
        // result() throws again here what escaped from generate on the pool thread. The handlers
        // return right after handleExportFailure, since that already closes the event and the
        // progress.
        result = watcher->result();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "PDF export failed with exception: " << e.what();
        handleExportFailure(QStringLiteral("PDF export failed"));
        return;
    } catch (...) {
        handleExportFailure(QStringLiteral("PDF export failed with unknown exception"));
        return;
    }
    // Both are closed before the switch because the cancelled case returns early.
    completeAnalytics(result);
    endProgress();
    switch (result.result) {
    case application::Result::CANCELLED:
        // The generator wrote nothing in place; anything it lists is removed all the same.
        for (const QString& file : result.files) {
            fileService::deleteFile(file);
        }
        // A cancelled run ends silently: no notice, no folder opened, and the project stays in its
        // state.
        return;
    case application::Result::FAILED:
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        // A reported failure still goes on to open the folder and advance the project, unlike an
        // exception, which ends in handleExportFailure.
        break;
    case application::Result::INCOMPLETE:
        NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::EXPORT_INCOMPLETE);
        break;
    default:
        break;
    }
    if (result.result == application::Result::SUCCESS)
        exportWorkflow::tellExportFinished(folder.toLocalFile());
    fileService::openUrlInFileBrowser(folder);
    if (const auto project = ProjectService::instance()->currentProject()) {
        project->goToNextProjectState();
    }
}

// Serves both a run that never started for lack of a generator and a task that threw.
void AbstractPdfController::handleExportFailure(const QString& message)
{
    running = false;
    CORV_LOG(corv::log::Error) << message.toStdString();
    completeAnalytics(exportHelpers::exportResultWithStatus(application::Result::FAILED));
    NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    endProgress();
}

void AbstractPdfController::onCancelled()
{
    CORV_LOG(corv::log::Notice) << "Export cancelled";
    for (AbstractLayer* layer : checkedLayers(false)) {
        if (ImageLayer* image = exportHelpers::toImageLayer(layer)) {
            image->refreshStatistics();
        }
    }
    // Only notes the cancel. The run lasts until the task's result reaches handleResult, and until
    // then running stays set and new exports are refused.
    exportCancelled = true;
}

} // namespace exportUI::controllers
