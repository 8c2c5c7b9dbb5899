/*
 * Runs the two index tools of the current project, the generator of built-in indices and the
 * calculator of custom ones, and adds their results to the project. A request first checks the
 * disk space, then starts a job on a worker thread, and a callback takes the result, adds or
 * discards the layers and drops the back end. At most one generation and one save run at a time,
 * while previews may overlap. Setting one tool's back end up from the project clears the other's
 * first. Back ends are replaced through their setters, which put off the deletion until the tasks
 * reading the old one have ended.
 */
#include "kwproject/services/indexes/IndexService.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexFiles.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLocale>
#include <QThread>

#include <cmath>

namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::ProjectState;
using application::Result;

// Gives null when there is no project or no controller, and the callers go on without a busy
// state. They capture the handle in the completion callback, which keeps it alive as long as the
// job needs it.
std::shared_ptr<BusyStateHandle> busyHandle(const std::shared_ptr<Project>& project, BusyStateController::BusyState state)
{
    auto* controller = project ? qobject_cast<BusyStateController*>(project->busyStateController()) : nullptr;
    std::shared_ptr<BusyStateHandle> handle = controller ? controller->createHandle() : nullptr;
    if (handle)
        handle->setBusyState(state);
    return handle;
}

// A back end leaves once no task of it runs any more: the tasks read it on the pool.
template <typename T>
void retire(QObject* backend, const QFuture<T>& running)
{
    if (!backend)
        return;
    // From here on nothing the old back end emits reaches a listener, even if it lives on for a
    // while.
    QObject::disconnect(backend, nullptr, nullptr, nullptr);
    if (!running.isValid() || running.isFinished()) {
        backend->deleteLater();
        return;
    }
    // The watcher has no parent and deletes itself, so it also works when the service goes away
    // first.
    auto* watcher = new QFutureWatcher<T>();
    // The back end is a child of the service and may already have been deleted with it; the
    // guarded pointer is null in that case.
    QObject::connect(watcher, &QFutureWatcher<T>::finished, watcher, [watcher, guarded = QPointer<QObject>(backend)] {
        if (guarded)
            guarded->deleteLater();
        watcher->deleteLater();
    });
    // Set after the connection, as a future that ends in between would otherwise finish without
    // anyone hearing it.
    watcher->setFuture(running);
}

// The locale's data size with one decimal, in base 1024 named KiB, MiB, GiB as everywhere in the
// program; a volume whose free space cannot be read (-1) shows 0 B rather than a negative size.
QString availableText(qint64 bytes)
{
    return helpers::formatDataSize(std::max<qint64>(0, bytes), 1);
}

} // namespace

IndexService::IndexService()
{
    // Only the project that is current at this moment is connected; without one, no connection is
    // made.
    if (const auto current = project())
        connect(current.get(), &Project::projectStateChanged, this, &IndexService::onProjectStateChanged);
}

// The previews, the generation and the save read their back ends on the pool: all are awaited,
// or a task would read a back end deleted under it.
IndexService::~IndexService()
{
    calculatorWork.waitForAll();
    generation.waitForFinished();
    saving.waitForFinished();
}

std::shared_ptr<Project> IndexService::project() const
{
    return ProjectService::instance()->currentProject();
}

// A fifth of the source size, rounded up, plus the fixed reserve: 1001 bytes give 200.2, so 201
// and the reserve. A size of 0 asks for the reserve alone.
qint64 IndexService::neededBytes(qint64 sourceBytes)
{
    return static_cast<qint64>(std::ceil(0.2 * static_cast<double>(sourceBytes))) + LowDiskSpaceChecker::kReserveBytes;
}

DiskSpaceCheckResult IndexService::checkSpace(qint64 sourceBytes) const
{
    return LowDiskSpaceChecker::check(ApplicationPaths::projectsDataPath(), neededBytes(sourceBytes));
}

// Reads the size from the loaded image and not from the disk. A missing project, layer or image
// gives 0, so the space check then covers just the reserve.
qint64 IndexService::sourceFileSize(const ImageLayer* layer) const
{
    const auto current = project();
    const auto images = current ? current->imageManager() : nullptr;
    const auto image = layer && images ? images->geoTiffImage(layer->id()) : nullptr;
    return image ? image->fileSizeBytes() : 0;
}

// Blocks until the jobs are done and then lets their queued callbacks run on this thread. A
// callback can queue further events or deletions, which is why the round is repeated, with three
// rounds as the limit.
void IndexService::waitForWork()
{
    for (int i = 0; i < 3; ++i) {
        calculatorWork.waitForAll();
        generation.waitForFinished();
        saving.waitForFinished();
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone when no event loop is running, so they are
        // sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Setting the back end that is already there does nothing, so clearing it twice emits one signal.
// The callers rely on that, since a state change can clear it again.
void IndexService::setIndexGeneratorBackend(IndexGeneratorBackend* backend)
{
    if (backend == generator)
        return;
    retire(generator.data(), generation);
    generator = backend;
    if (generator) {
        const auto current = project();
        // The event starts with the back end and ends in its destructor; without a project it gets
        // an empty id.
        generator->startIndexGenerationEvent(current ? current->id() : QString());
    }
    emit indexGeneratorBackendChanged();
}

void IndexService::setIndexCalculatorBackend(IndexCalculatorBackend* backend)
{
    if (backend == calculator)
        return;
    // Every preview still running and the save read the calculator: it goes after them.
    if (QObject* old = calculator.data()) {
        QObject::disconnect(old, nullptr, nullptr, nullptr);
        // The work group holds the previews and also the save, which applyCustomIndexImpl adds to
        // it, so one call waits for both kinds.
        calculatorWork.deleteWhenDone(old);
    }
    calculator = backend;
    if (calculator) {
        const auto current = project();
        calculator->startCustomIndexEvent(current ? current->id() : QString());
    }
    emit indexCalculatorBackendChanged();
}

void IndexService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    // Leaving is handled before entering. The other way round, a change from INDEX to INDEX would
    // drop the back end just created.
    if (oldState == ProjectState::INDEX)
        setIndexGeneratorBackend(nullptr);
    if (newState == ProjectState::INDEX)
        createIndexGeneratorBackend();
}

// Called when the project enters the INDEX state. The filter model in the back end picks the
// source, so the map is moved to that layer afterwards.
void IndexService::createIndexGeneratorBackend()
{
    setIndexCalculatorBackend(nullptr);
    const auto current = project();
    if (!current)
        return;
    auto* backend =
        new IndexGeneratorBackend(current->layersModel(), current->selectedLayer(), current->imageManager(), this);
    setIndexGeneratorBackend(backend);
    if (ImageLayer* source = backend->selectedSourceLayer())
        current->selectAndCenterLayer(source->id());
}

void IndexService::setIndexGeneratorSelectedSourceLayer(int row)
{
    if (!generator)
        return;
    generator->setSelectedSourceLayer(row);
    if (ImageLayer* source = generator->selectedSourceLayer())
        if (const auto current = project())
            current->selectAndCenterLayer(source->id());
}

// Here the order is reversed compared with the generator: the back end is set first and the state
// changes after it, so code reacting to INDEX_CALCULATOR finds the calculator in place.
// onProjectStateChanged creates nothing for that state.
void IndexService::initIndexCalculatorBackend()
{
    setIndexGeneratorBackend(nullptr);
    const auto current = project();
    if (!current)
        return;
    setIndexCalculatorBackend(
        new IndexCalculatorBackend(current->layersModel(), current->selectedLayer(), current->imageManager(), this));
    current->setProjectState(ProjectState::INDEX_CALCULATOR);
}

void IndexService::setIndexCalculatorSelectedSourceLayer(int row)
{
    if (!calculator)
        return;
    calculator->setSelectedSourceLayer(row);
    if (ImageLayer* source = calculator->selectedSourceLayer())
        if (const auto current = project())
            current->selectAndCenterLayer(source->id());
}

// Checks the space for all checked indices together: three indices of a 500 MB source count as
// 1500 MB, of which neededBytes takes a fifth. With nothing checked the job still starts and ends
// as FAILED.
void IndexService::generateIndices()
{
    // a second generation while one runs would write the same index files under it
    if (!generator || (generation.isValid() && !generation.isFinished()))
        return;
    const qint64 bytes = sourceFileSize(generator->selectedSourceLayer()) * generator->checkedIndexCount();
    runWhenSpaceAllows(bytes, notification::Code::LOW_DISK_SPACE_FOR_INDEX_GENERATION,
                       MixpanelEventType::INDEX_GENERATION, MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_GENERATION,
                       &IndexService::generateIndicesImpl);
}

// Runs the job at once when the space is enough, and otherwise returns after publishing the
// question. The job may therefore run much later or not at all, and has to check its own
// preconditions again.
void IndexService::runWhenSpaceAllows(qint64 sourceBytes, notification::Code question,
                                      application::mixpanel::MixpanelEventType event,
                                      application::mixpanel::MixpanelProperty warnedFlag, void (IndexService::*job)())
{
    const DiskSpaceCheckResult space = checkSpace(sourceBytes);
    if (space.enough) {
        (this->*job)();
        return;
    }
    // Too little space is a question: "Continue" runs the job as if there were enough.
    auto message =
        NotificationService::notificationWithArgument(notification::Type::WARNING, question, availableText(space.bytesAvailable));
    // The notification can outlive the service, so the callback holds a guarded pointer.
    QPointer<IndexService> self(this);
    message.optionCallbacks.insert(notification::YES, [self, job] {
        if (self)
            (self.data()->*job)();
    });
    NotificationService::publish(message);
    MixpanelEventsHelper::setEventFlag(event, warnedFlag);
}

void IndexService::generateIndicesImpl()
{
    const auto current = project();
    // Repeated from generateIndices because the answer to the space question may come after the
    // tool was closed or another run was started.
    if (!current || !generator || (generation.isValid() && !generation.isFinished()))
        return;
    auto handle = busyHandle(current, BusyStateController::BLOCKED);
    // What the worker needs is collected here, on the service's own thread, and captured by value.
    // The target is that same thread: the finished layers are moved to it before they join the
    // project.
    QPointer<IndexGeneratorBackend> backend = generator;
    QThread* target = thread();
    const QSet<QString> names = current->layerNames();
    const QString data = ApplicationPaths::projectsDataPath();
    generation = qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [backend, names, data, target]() -> LayersResult {
            if (!backend)
                return {{}, Result::FAILED};
            return backend->generateIndices(data, data, names, target);
        },
        [this, handle](LayersResult result) { onIndicesGenerated(std::move(result)); });
}

// Takes over the layers and ends the tool whatever the outcome. INCOMPLETE counts as an error as
// well: if two of three indices were made, both are discarded. A cancelled run arrives as SUCCESS
// with no layers and passes through without a message.
void IndexService::onIndicesGenerated(LayersResult result)
{
    const auto current = project();
    auto& [layers, code] = result;
    if (code != Result::SUCCESS) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::GENERATE_INDICES_FAILED);
        // Without a project there is no image manager to clear, and just the files and layers are
        // removed.
        indexes::discardLayers(layers, current ? current->imageManager() : nullptr,
                               ApplicationPaths::projectsDataPath());
    } else if (!layers.isEmpty() && current) {
        const auto count = static_cast<int>(layers.size());
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                               MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, count,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                               MixpanelProperty::NUMBER_OF_BUILTIN_INDICES_GENERATED, count,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                               MixpanelProperty::NAMES_OF_BUILTIN_INDICES_GENERATED,
                                               generator ? generator->selectedIndexNames() : QStringList());
        // The layers come in reverse list order, so walking backwards adds them as the list showed
        // them.
        for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
            (*it)->setCreationType(application::LayerCreationType::PROCESSED);
            current->addLayer(*it);
        }
        // The first in the list is the one added last.
        current->selectAndCenterLayer(layers.first()->id());
    } else if (!layers.isEmpty()) {
        // The project went away during the run: nobody can take the layers, so their files are
        // removed as well.
        indexes::discardLayers(layers, nullptr, ApplicationPaths::projectsDataPath());
    }
    // Comes after the event above has read the index names from the generator. If the state change
    // below leaves INDEX, it clears the back end again without effect.
    setIndexGeneratorBackend(nullptr);
    if (current)
        current->setProjectState(ProjectState::DEFAULT);
}

// Has no guard against a preview already running, unlike the generation and the save. Each one
// joins the work group, so the calculator is kept until the last of them has ended.
void IndexService::previewCustomIndex()
{
    if (!calculator)
        return;
    auto handle = busyHandle(project(), BusyStateController::BUSY);
    QPointer<IndexCalculatorBackend> backend = calculator;
    QThread* target = thread();
    calculatorWork.add(qtgenerics::services::BackgroundService::instance()->runInThread(
        this, [backend, target] { return backend && backend->computePreview(target); },
        [this, handle](bool succeeded) { onPreviewComputed(succeeded); }));
}

void IndexService::onPreviewComputed(bool succeeded)
{
    if (!succeeded)
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW);
}

void IndexService::applyCustomIndex()
{
    // a second save while one runs would write the same layer file under it
    if (!calculator || (saving.isValid() && !saving.isFinished()))
        return;
    // A custom index gives one file, so the source size counts once.
    runWhenSpaceAllows(sourceFileSize(calculator->selectedSourceLayer()),
                       notification::Code::LOW_DISK_SPACE_FOR_INDEX_CALCULATION, MixpanelEventType::CUSTOM_INDEX_GENERATION,
                       MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_CALCULATION, &IndexService::applyCustomIndexImpl);
}

void IndexService::applyCustomIndexImpl()
{
    const auto current = project();
    if (!current || !calculator || (saving.isValid() && !saving.isFinished()))
        return;
    // The calculator's screen closes before the save starts.
    current->setProjectState(ProjectState::DEFAULT);
    auto handle = busyHandle(current, BusyStateController::BUSY);
    // The state change above does not drop the calculator: onProjectStateChanged clears only the
    // generator, and only on leaving INDEX.
    QPointer<IndexCalculatorBackend> backend = calculator;
    QThread* target = thread();
    const QSet<QString> names = current->layerNames();
    saving = qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [backend, names, target]() -> LayerResult {
            if (!backend)
                return {nullptr, Result::FAILED};
            return backend->saveCustomIndex(names, target);
        },
        [this, handle](LayerResult result) { onCustomIndexSaved(std::move(result)); });
    // Without this the calculator could be deleted while the save still reads it, as its setter
    // waits for the work group alone.
    calculatorWork.add(saving);
}

void IndexService::onCustomIndexSaved(LayerResult result)
{
    const auto current = project();
    auto [layer, code] = result;
    if (code != Result::SUCCESS) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_TO_SAVE_CUSTOM_INDEX);
    } else if (layer && current) {
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                               MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, 1,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        // The formula is stored only after a successful save, and before the calculator is let go
        // at the end.
        if (calculator)
            calculator->saveFormulaToDatabase();
        layer->setCreationType(application::LayerCreationType::PROCESSED);
        current->addLayer(layer);
        current->selectAndCenterLayer(layer->id());
    } else if (layer) {
        // The project has gone, so the layer and its file are removed. The list is there because
        // discardLayers takes one.
        QList<ImageLayer*> orphan{layer};
        indexes::discardLayers(orphan, nullptr, ApplicationPaths::projectsDataPath());
    }
    setIndexCalculatorBackend(nullptr);
}
