/*
 * Keeps satellite search results by local date, together with the dates selected for ordering and
 * the one shown as overlay, and turns changes to them into signals. searchData starts a workflow
 * whose task posts the subclass's preview to the model's thread; the results come back through
 * mergeItems, and onSearchFinished publishes the outcome. A changed selection goes out as
 * selectedDatesChanged, which the constructor wires to the cost estimate, the layer count and the
 * GSD bounds, and changed bounds then refresh the range texts. Tasks reach the model only through
 * the shared Presence, so a search may outlive the model.
 */
#include "kwsatellite/models/PreviewModel.h"

#include "kwsatellite/helpers/TaskHelpers.h"
#include "kwsatellite/services/SatelliteDataManager.h"

#include "cloud/entities/Organization.h"
#include "core/DateTimeHelpers.h"
#include "core/NotificationTypes.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace kwsatellite::models {

using namespace kwsatellite::api;

namespace {

const char* const kLog = "PreviewModel: ";

// NaN differs from everything, even from another NaN, so a bound that is still unset is replaced
// by the first value stored. The tolerance is the smallest normal double, which makes this close
// to a plain inequality test.
bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || std::abs(a - b) > std::numeric_limits<double>::min();
}

// One function shared by all models in the process. While it is empty, now() reads the system
// clock, so setting an empty function brings the real time back.
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> current;
    return current;
}

} // namespace

// Owned jointly by the model and its search tasks, so a task can still lock the mutex and look at
// the pointer after the model has been deleted.
struct PreviewModel::Presence {
    explicit Presence(PreviewModel* m) : model(m) {}
    std::mutex mutex;
    PreviewModel* model; // null once the model is being destroyed
};

void PreviewModel::setClockForTesting(std::function<QDateTime()> function)
{
    clock() = std::move(function);
}

QDateTime PreviewModel::now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

PreviewModel::PreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager,
                           std::shared_ptr<ImageManager> imageManager, PreviewBoundaries boundaries, ImportMode importMode,
                           QObject* parent)
    : QAbstractListModel(parent),
      m_workflows(std::make_unique<WorkflowsManager>()),
      m_dataManager(std::move(dataManager)),
      m_previewImage(new entities::SatellitePreviewImage(std::move(imageManager), this)),
      m_boundary(std::move(boundaries.boundary)),
      m_bufferedBoundary(std::move(boundaries.bufferedBoundary)),
      m_convexHullBoundary(std::move(boundaries.convexHullBoundary)),
      m_presence(std::make_shared<Presence>(this))
{
    const auto emitLayerCount = [this] { emit numberOfLayersChanged(static_cast<int>(m_selectedItems.size())); };
    // Direct connections run in the order they are made, so a selection change asks for the
    // estimate first, then reports the count, then recomputes the bounds.
    connect(this, &PreviewModel::selectedDatesChanged, this, &PreviewModel::estimateSelectedItems);
    connect(this, &PreviewModel::selectedDatesChanged, this, emitLayerCount);
    connect(this, &PreviewModel::selectedDatesChanged, this, &PreviewModel::updateGsdBounds);
    connect(this, &PreviewModel::minGsdChanged, this, &PreviewModel::updateGsdRange);
    connect(this, &PreviewModel::maxGsdChanged, this, &PreviewModel::updateGsdRange);
    connect(this, &PreviewModel::minPreviewGsdChanged, this, &PreviewModel::updatePreviewGsdRange);
    connect(this, &PreviewModel::maxPreviewGsdChanged, this, &PreviewModel::updatePreviewGsdRange);
    connect(this, &PreviewModel::importModeChanged, this, emitLayerCount);
    setImportMode(importMode);
}

PreviewModel::~PreviewModel()
{
    {
        // Waits for a task that is just posting its call. Once the pointer is null, a task that
        // starts later returns without touching the model.
        std::lock_guard lock(m_presence->mutex);
        m_presence->model = nullptr;
    }
    // A running search task may wait for this thread (the data manager hands work to the model's
    // thread): the workflows go only after this object, whose pending calls are then dropped,
    // which releases the task.
    m_workflows.release()->deleteLater();
}

QHash<int, QByteArray> PreviewModel::roleNames() const
{
    return {{AcquisitionDateRole, "acquisitionDate"}, {LocalDateRole, "localDate"},
            {CloudCoverageRole, "cloudCoverage"},     {NdviRole, "ndvi"},
            {IsDataAvailableRole, "isDataAvailable"}, {IsSelectedRole, "isSelected"},
            {IsOverlayDateRole, "isOverlayDate"}};
}

QStringList PreviewModel::selectedDates() const
{
    // The texts follow the iteration order of m_selectedItems, which is also how removeSelected
    // counts, so a position in this list is a valid argument there.
    QStringList dates;
    for (const auto& item : m_selectedItems)
        dates << ::helpers::datetime::fullYearShortDateText(localDateOf(item->acquisitionDatetime));
    return dates;
}

void PreviewModel::setImportMode(ImportMode mode)
{
    // Like the other setters here, this one returns early on an unchanged value, so a signal
    // always means a real change.
    if (mode == m_importMode)
        return;
    m_importMode = mode;
    emit importModeChanged(mode);
}

bool PreviewModel::isMultipolygon() const
{
    // Only the plain boundary is examined, not the buffered or convex hull one. A missing boundary
    // or geometry gives false.
    return m_boundary && m_boundary->geometry() &&
           m_boundary->geometry()->type() == application::GeometryType::MULTIPOLYGON;
}

void PreviewModel::setBufferOn(bool on)
{
    if (on == m_bufferOn.load())
        return;
    m_bufferOn.store(on);
    emit bufferOnChanged(on);
}

void PreviewModel::setSearchInProgress(bool on)
{
    if (on == m_searchInProgress)
        return;
    m_searchInProgress = on;
    emit searchInProgressChanged();
}

void PreviewModel::setCanMoveRight(bool value)
{
    if (value == m_canMoveRight)
        return;
    m_canMoveRight = value;
    emit canMoveRightChanged();
}

void PreviewModel::setCanMoveLeft(bool value)
{
    if (value == m_canMoveLeft)
        return;
    m_canMoveLeft = value;
    emit canMoveLeftChanged();
}

void PreviewModel::searchData(const QDateTime& start, const QDateTime& end)
{
    WorkflowSettings settings;
    settings.progressMessage = QCoreApplication::translate("commonStrings::ProgressBarTexts", "Searching…");
    settings.cancelNotificationCode = static_cast<int>(notification::Code::CONFIRM_CANCEL_SATELLITE_DOWNLOAD_PREVIEW);
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The workflow's result is translated into a status here, which leaves onSearchFinished as the
    // one place that handles success, failure and cancelling.
    auto workflow = m_workflows->createWorkflow(settings, this, [this](const WorkflowReport& report) {
        onSearchFinished(statusFromWorkflowResult(report.result()));
    });
    // The task body hands `preview` to the model's thread instead of calling it on the pool
    // thread: the controller can drop the model while a search runs, and a call made there would
    // then run on a half-destroyed model (a crash); posted, a dropped model's search never starts.
    workflow->addTask(WorkflowTaskOptions{0.0f, true, true}, [presence = m_presence, start, end](WorkflowTask& task) {
        kwsatellite::helpers::finishWhenCanceled(task);
        // Time passes between posting and running the call, and the task may be finished or
        // destroyed by then. The guarded pointer turns null in the second case, and preview starts
        // only for a task that still exists and is open.
        QPointer<WorkflowTask> guard(&task);
        // Held until the call is posted, so the destructor cannot clear the pointer and carry on
        // between the null check and invokeMethod.
        std::lock_guard lock(presence->mutex);
        PreviewModel* model = presence->model;
        if (!model)
            return;
        QMetaObject::invokeMethod(
            model,
            [model, guard, start, end] {
                if (guard && !guard->isFinished())
                    model->preview(*guard, start, end);
            },
            Qt::QueuedConnection);
    });
    workflow->start();
}

void PreviewModel::onSearchFinished(SatelliteStatus status)
{
    if (status == SatelliteStatus::SUCCESS) {
        // A default is picked only while no overlay date is set, so a later search in another
        // window does not replace the current overlay.
        if (m_overlayDate.isNull())
            selectDefaultDate();
        m_searchSucceeded = true;
        beginResetModel();
        updateCanMoveLeft();
        updateCanMoveRight();
        endResetModel();
    } else if (status == SatelliteStatus::CANCELED && previousSearchStart.isValid()) {
        // Only a cancelled search goes back to the window shown before the move. After any other
        // failure the new window stays.
        restorePreviousWindow();
    }
    emit isEmptyChanged();
    emit searchFinished(status);
    // Comes last, so slots called directly by the two signals above still see the search as
    // running.
    setSearchInProgress(false);
}

void PreviewModel::mergeItems(const QList<SearchResultItemPtr>& found)
{
    for (const auto& item : found)
        if (item) {
            // Each local date holds one item, and the first one found stays. Results add up over
            // several searches, and keeping the old item on a repeat also keeps the very object
            // that m_selectedItems may share.
            const QDate date = localDateOf(item->acquisitionDatetime);
            if (!m_items.contains(date))
                m_items.insert(date, item);
        }
}

void PreviewModel::emitIsSelectedChanged()
{
    // With no rows the last index would be row -1, so nothing is emitted. Otherwise all rows are
    // reported, because the callers know a date or a selection position but not the row.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {IsSelectedRole});
}

void PreviewModel::dateSelected(const QDateTime& date, bool selected)
{
    const QDate day = localDateOf(date);
    const auto found = m_items.constFind(day);
    if (found == m_items.constEnd()) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid date selection " << date.toString(Qt::ISODate).toStdString();
        return;
    }
    if (selected) {
        const SearchResultItemPtr& item = found.value();
        // The value is read from the preview file at the moment of selection and written into the
        // item shared with m_items. It must be there before selectedDatesChanged is emitted,
        // because updateGsdBounds reads it in response.
        item->previewGsd = entities::SatellitePreviewImage::readGsd(item->previewFiles.value(DataType::RGBA));
        m_selectedItems.insert(day, item);
        // Selecting a date also makes it the overlay. Deselecting leaves the overlay alone, so it
        // can show a date that is not selected.
        updateOverlayDate(date.toLocalTime());
    } else {
        m_selectedItems.remove(day);
    }
    emit selectedDatesChanged();
    emitIsSelectedChanged();
}

void PreviewModel::removeSelected(int index)
{
    // A position outside the selection (a list reset while QML still holds an old row) would
    // erase past the end of the map: it is refused, and said so.
    if (index < 0 || index >= m_selectedItems.size()) {
        CORV_LOG(corv::log::Error) << kLog << "No selected date at position " << index;
        return;
    }
    // Positions count from zero in map order: with three dates selected, 1 removes the second and
    // 3 has already been refused.
    m_selectedItems.erase(std::next(m_selectedItems.begin(), index));
    emit selectedDatesChanged();
    emitIsSelectedChanged();
}

void PreviewModel::updateOverlayDate(const QDateTime& date)
{
    const auto found = m_items.constFind(localDateOf(date));
    if (found == m_items.constEnd()) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid overlay date " << date.toString(Qt::ISODate).toStdString();
        return;
    }
    // Copies the shared pointer, so the item stays alive even if a slot reacting to dataChanged
    // alters m_items and invalidates the iterator.
    const SearchResultItemPtr item = found.value();
    // The full time is kept, not just the day, and SDPreviewModel::data compares it with the
    // item's full acquisition time. A caller that passes another time on the same day finds the
    // item but gets no row marked as overlay.
    m_overlayDate = date.toLocalTime();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {IsOverlayDateRole});
    const QString rgba = item->previewFiles.value(DataType::RGBA);
    if (m_previewImage)
        m_previewImage->update(rgba, item->previewFiles.value(DataType::NDVI));
    // The preview image is updated on every call, while the label and the signal follow only when
    // the path changes. m_overlayDate has to be set by now, since the label text is built from it.
    if (rgba != m_overlayImagePath) {
        m_overlayImagePath = rgba;
        updateOverlayImageLabel(item->ndvi, item->cloudCoverage);
        emit overlayItemChanged();
    }
}

void PreviewModel::estimateSelectedItems()
{
    if (!m_dataManager)
        return;
    EstimateOrderRequest request;
    for (const auto& item : m_selectedItems)
        request.items.append(item);
    // An empty selection is sent too and takes a number of its own, which makes earlier replies
    // stale. If request 4 is pending when the selection changes, the new one is 5 and reply 4 is
    // dropped.
    const quint64 serial = ++m_estimateSerial;
    m_dataManager->estimate(request, this, [this, serial](EstimateOrderResult result) {
        // Only the reply to the newest estimate sets the cost: a slower reply for an earlier
        // selection otherwise showed (and charged against the balance) the cost of dates no
        // longer selected.
        if (serial != m_estimateSerial)
            return;
        if (result.status != SatelliteStatus::SUCCESS) {
            CORV_LOG(corv::log::Debug) << kLog << "Retrieving cost estimation failed";
            return;
        }
        emit costEstimationChanged(static_cast<int>(result.estimate));
    });
}

void PreviewModel::updateGsdBounds()
{
    // With nothing selected the last bounds stay; going on would store the extreme start values
    // below as if they were a range.
    if (m_selectedItems.isEmpty())
        return;
    // Each bound starts at the far end, so the first item replaces it: values 0.5 and 3.0 end as
    // minimum 0.5 and maximum 3.0. The maximum starts at the negated max() because min() of a
    // double is a tiny positive number.
    double minGsd = std::numeric_limits<double>::max();
    double maxGsd = -std::numeric_limits<double>::max();
    double minPreview = minGsd;
    double maxPreview = maxGsd;
    for (const auto& item : m_selectedItems) {
        minGsd = std::min(minGsd, item->gsd);
        maxGsd = std::max(maxGsd, item->gsd);
        minPreview = std::min(minPreview, item->previewGsd);
        maxPreview = std::max(maxPreview, item->previewGsd);
    }
    // Assigns before it signals, so a slot reading the member gets the new value.
    const auto store = [](double& member, double value, auto signal) {
        if (differs(member, value)) {
            member = value;
            signal();
        }
    };
    // The maximum is stored first. On the first selection its signal arrives while the minimum is
    // still NaN, updateGsdRange returns, and the text is built once the minimum follows. If both
    // change later, the text is built twice, the first time with the old minimum.
    store(m_maxGsd, maxGsd, [this] { emit maxGsdChanged(); });
    store(m_minGsd, minGsd, [this] { emit minGsdChanged(); });
    store(m_maxPreviewGsd, maxPreview, [this] { emit maxPreviewGsdChanged(); });
    store(m_minPreviewGsd, minPreview, [this] { emit minPreviewGsdChanged(); });
}

void PreviewModel::updateGsdRange()
{
    if (std::isnan(m_minGsd) || std::isnan(m_maxGsd))
        return; // the first selection sets the other bound next
    const QString text = MeasurementSystemHelper::instance()->lengthRangeWithOptimalUnit(m_minGsd, m_maxGsd);
    // The texts are compared, not the numbers, so bounds that format to the same string cause no
    // signal.
    if (text == m_gsdRange)
        return;
    m_gsdRange = text;
    emit gsdRangeChanged(text);
}

void PreviewModel::updatePreviewGsdRange()
{
    if (std::isnan(m_minPreviewGsd) || std::isnan(m_maxPreviewGsd))
        return;
    const QString text =
        MeasurementSystemHelper::instance()->lengthRangeWithOptimalUnit(m_minPreviewGsd, m_maxPreviewGsd);
    if (text == m_previewGsdRange)
        return;
    m_previewGsdRange = text;
    emit previewGsdRangeChanged();
}

// The buffered boundary wins whenever there is one, even if the convex hull is asked for; the
// plain boundary is the last choice. An empty object means there is no usable area, and
// beginSearch fails the task on it.
QJsonObject PreviewModel::searchArea(bool useConvexHull) const
{
    LayerItem* source = nullptr;
    if (m_bufferedBoundary)
        source = m_bufferedBoundary.get();
    else if (useConvexHull && m_convexHullBoundary)
        source = m_convexHullBoundary.get();
    else
        source = m_boundary.get();
    if (!source || !source->geometry())
        return {};
    const auto record = source->geometry()->toGeometry(false, false);
    if (record.parts.empty())
        return {};
    return ::helpers::geometry::toGeoJson({record}, QString());
}

// Makes the checks that come before a search. When it returns nullopt the task has already been
// finished as failed, so the caller just returns; when it returns a request the task is still open
// and the caller has to finish it.
std::optional<SearchRequest> PreviewModel::beginSearch(WorkflowTask& task, const QDateTime& start,
                                                      const QDateTime& end, bool useConvexHull,
                                                      const char* logPrefix) const
{
    if (task.isCanceled() || task.isFinished()) {
        task.finish(false);
        return std::nullopt;
    }
    if (!m_boundary) {
        CORV_LOG(corv::log::Error) << logPrefix << "Boundary is null when searching satellite data";
        task.finish(false);
        return std::nullopt;
    }
    SearchRequest request;
    request.aoi = searchArea(useConvexHull);
    if (request.aoi.isEmpty()) {
        CORV_LOG(corv::log::Error) << logPrefix << "Geometry is invalid when searching satellite data";
        task.finish(false);
        return std::nullopt;
    }
    // The same moments expressed in UTC: a window starting at local midnight on 4 May in a UTC+2
    // zone begins at 22:00 on 3 May.
    request.from = start.toUTC();
    request.to = end.toUTC();
    request.boundaryId = m_boundary->id();
    request.provider = m_provider;
    return request;
}

OrderRequest PreviewModel::baseOrderRequest() const
{
    // Fills what does not depend on the kind of order; the subclass adds layers, pipeline and
    // buffering. Without an open project the project id keeps its default, and without a boundary
    // the name is empty.
    OrderRequest request;
    for (const auto& item : m_selectedItems)
        request.items.append(item);
    if (const auto project = ProjectService::instance()->currentProject())
        request.projectId = QUuid(project->id());
    request.orderName = m_boundary ? m_boundary->displayName() : QString();
    request.organizationId = cloud::entities::Organization::fromSettings().uuid();
    return request;
}

} // namespace kwsatellite::models
