/*
 * Presents search results as a window of consecutive days from m_searchStart, one row per day
 * whether or not data exists for it. Moving the window or choosing a month remembers the old
 * start, in case the search is cancelled, and calls fillModel, which searches the part of the
 * window between the earliest date and now. The base class runs that search and calls back into
 * preview here. An order that is already resolved goes straight to download, while the others end
 * in orderCreated or orderFailed.
 */
#include "kwsatellite/models/SDPreviewModel.h"

#include "kwsatellite/services/SatelliteDataManager.h"

#include "core/DateTimeHelpers.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <QLocale>

namespace kwsatellite::models {

using namespace kwsatellite::api;

namespace {

const char* const kLog = "SDPreviewModel: ";
// Shorter than the 30 days the calendar text spans, so the spans before and after a move overlap.
constexpr int kStepDays = 14;

} // namespace

SDPreviewModel::SDPreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager,
                               std::shared_ptr<ImageManager> imageManager, PreviewBoundaries boundaries,
                               ImportMode importMode, QObject* parent)
    : PreviewModel(std::move(dataManager), std::move(imageManager), std::move(boundaries), importMode, parent)
{
    const QDateTime current = now();
    m_searchStart = current.addDays(-30);
    // The month list is still empty here, so the lookup inside yields -1. The index is set to 0
    // further down, once the list is filled.
    updateCalendar();
    const QDate today = current.date();
    // Runs from the oldest month and prepends, which puts the newest first: from 1 January to 15
    // March the list becomes March, February, January.
    for (QDate month = earliestDate(); month <= today; month = month.addMonths(1))
        m_calendarList.prepend(::helpers::datetime::monthYearText(month));
    if (m_calendarIndex != 0) {
        m_calendarIndex = 0;
        emit calendarIndexChanged();
    }
    m_provider = Provider::SENTINEL;
}

int SDPreviewModel::rowCount(const QModelIndex& parent) const
{
    // There are no rows until some search has found an item. After that the count is fixed,
    // because days without data keep their row.
    return parent.isValid() || m_items.isEmpty() ? 0 : kDays;
}

QVariant SDPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= kDays)
        return {};
    // The row is an offset in days from the window's start: with a start on 1 May, row 4 is 5 May.
    const QDate day = m_searchStart.date().addDays(index.row());
    const auto found = m_items.constFind(day);
    // Answered before the check for a missing item, so a day without data says false here and
    // gives an empty value for the other roles.
    if (role == IsDataAvailableRole)
        return found != m_items.constEnd();
    if (found == m_items.constEnd())
        return {};
    const SearchResultItem& item = *found.value();
    switch (role) {
    case AcquisitionDateRole:
        return item.acquisitionDatetime;
    case LocalDateRole: {
        QString text = ::helpers::datetime::dayMonthText(localDateOf(item.acquisitionDatetime));
        ::helpers::datetime::replaceDateSeparator(text, ::helpers::datetime::DOT);
        return text;
    }
    case CloudCoverageRole:
        return item.cloudCoverage;
    case NdviRole:
        return item.ndvi;
    case IsSelectedRole:
        return m_selectedItems.contains(day);
    case IsOverlayDateRole:
        return item.acquisitionDatetime.toLocalTime() == m_overlayDate;
    default:
        return {};
    }
}

QHash<int, QByteArray> SDPreviewModel::roleNames() const
{
    return PreviewModel::roleNames();
}

void SDPreviewModel::updateCalendar()
{
    // The window's last day decides which month is marked: a start on 20 April gives 20 May, so
    // May is looked up. A month that is not in the list gives index -1.
    const QDate last = m_searchStart.date().addDays(30);
    const QString text = ::helpers::datetime::monthRangeText(m_searchStart.date(), last);
    if (text != m_calendarCurrentMonth) {
        m_calendarCurrentMonth = text;
        emit calendarCurrentMonthChanged();
    }
    const int position = static_cast<int>(m_calendarList.indexOf(::helpers::datetime::monthYearText(last)));
    if (position != m_calendarIndex) {
        m_calendarIndex = position;
        emit calendarIndexChanged();
    }
}

void SDPreviewModel::fillModel()
{
    if (!m_boundary) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot fill model, boundary is null";
        return;
    }
    QDateTime start = m_searchStart;
    QDateTime end = m_searchStart.addDays(kDays);
    // The range is cut to end now at the latest and, below, to begin at the earliest date at the
    // earliest. m_searchStart itself is not changed, so the rows still show the whole window.
    const QDateTime current = now();
    if (end > current)
        end = current;
    if (start.date() < earliestDate())
        start = QDateTime(earliestDate(), QTime(0, 0));
    // If the cuts leave nothing, no search starts and onSearchFinished will not run, so the move
    // flags are refreshed here instead.
    if (start < end) {
        setSearchInProgress(true);
        searchData(start, end);
        return;
    }
    beginResetModel();
    updateCanMoveLeft();
    updateCanMoveRight();
    endResetModel();
}

void SDPreviewModel::moveBy(int days)
{
    beginResetModel();
    previousSearchStart = m_searchStart;
    m_searchStart = m_searchStart.addDays(days);
    updateCalendar();
    // The reset is closed before fillModel, which may open one of its own. Until the search ends,
    // the rows already show the new window with whatever earlier searches found for those days.
    endResetModel();
    fillModel();
}

void SDPreviewModel::moveLeft()
{
    moveBy(-kStepDays);
}

void SDPreviewModel::moveRight()
{
    moveBy(kStepDays);
}

void SDPreviewModel::setMonth(int index)
{
    // The index comes from QML: one outside the month list (a selector reset to -1, a script)
    // would read past the list and crash, so it is refused and said so.
    if (index < 0 || index >= m_calendarList.size()) {
        CORV_LOG(corv::log::Error) << kLog << "No month at position " << index;
        return;
    }
    // Text and index are set directly, because updateCalendar goes by the last day: a window
    // starting on 1 February ends in March and would mark March.
    if (m_calendarList[index] != m_calendarCurrentMonth) {
        m_calendarCurrentMonth = m_calendarList[index];
        emit calendarCurrentMonthChanged();
    }
    if (index != m_calendarIndex) {
        m_calendarIndex = index;
        emit calendarIndexChanged();
    }
    previousSearchStart = m_searchStart;
    m_searchStart = QDateTime(::helpers::datetime::monthYearFromText(m_calendarList[index]), QTime(0, 0));
    fillModel();
}

void SDPreviewModel::restorePreviousWindow()
{
    beginResetModel();
    // If the start has not changed there is nothing to put back, and the calendar and move flags
    // stay as they are.
    if (previousSearchStart.isValid() && previousSearchStart != m_searchStart) {
        m_searchStart = previousSearchStart;
        updateCalendar();
        updateCanMoveLeft();
        updateCanMoveRight();
    }
    endResetModel();
}

void SDPreviewModel::updateCanMoveRight()
{
    // True only while the window's last day lies before today. The initial start is 30 days back,
    // so that day is today and moving right is off.
    setCanMoveRight(m_searchStart.date().addDays(30) < now().date());
}

void SDPreviewModel::updateCanMoveLeft()
{
    setCanMoveLeft(earliestDate() < m_searchStart.date());
}

void SDPreviewModel::selectDefaultDate()
{
    // Together with <= this lets a fully clouded day qualify, and on a tie the later day wins:
    // coverages of 20, 5 and 5 pick the third day.
    int lowest = 100;
    const QDate today = now().date();
    for (QDate day = m_searchStart.date(); day <= today; day = day.addDays(1)) {
        const auto found = m_items.constFind(day);
        if (found != m_items.constEnd() && found.value()->cloudCoverage <= lowest) {
            lowest = found.value()->cloudCoverage;
            m_overlayDate = found.value()->acquisitionDatetime.toLocalTime();
        }
    }
    dateSelected(m_overlayDate, true);
}

void SDPreviewModel::preview(WorkflowTask& task, QDateTime start, QDateTime end)
{
    // On an empty result beginSearch has already finished the task, so it must not be finished
    // again here.
    std::optional<SearchRequest> request = beginSearch(task, start, end, false, kLog);
    if (!request)
        return;
    WorkflowTask* running = &task;
    m_dataManager->preview(
        *request, this, task,
        [this, running](SearchResult result) {
            if (result.status == SatelliteStatus::SUCCESS) {
                // Merged before the task is finished, because the end of the workflow leads to
                // onSearchFinished, which picks the default date from these items.
                mergeItems(result.items);
                running->finish(true);
                return;
            }
            // Set before finish, so the specific status is in place when the workflow ends and its
            // result is turned into a status.
            running->setResult(result.status);
            running->finish(false);
        },
        1.0f);
}

void SDPreviewModel::updateOverlayImageLabel(double ndvi, int cloudCoverage)
{
    m_overlayImageLabel = tr("%1 NDVI: %2 Cloud coverage: %3%")
                              .arg(::helpers::datetime::toLocalShortDateTime(m_overlayDate))
                              .arg(QLocale().toString(ndvi, 'f', 2))
                              .arg(cloudCoverage);
}

void SDPreviewModel::orderSelectedItems()
{
    if (!m_dataManager)
        return;
    OrderRequest request = baseOrderRequest();
    // The import mode decides which layers are requested; NONE adds none and leaves the list as
    // the base request made it.
    switch (m_importMode) {
    case ImportMode::BOTH:
        request.layers = {DataType::NDVI, DataType::ALLBANDS};
        break;
    case ImportMode::NDVI:
        request.layers = {DataType::NDVI};
        break;
    case ImportMode::ORTHO:
        request.layers = {DataType::ALLBANDS};
        break;
    case ImportMode::NONE:
        break;
    }
    request.pipeline = PipelineType::STANDARD;
    request.isBuffered = false;
    QPointer<SDPreviewModel> self(this);
    m_dataManager->order(request, [self](OrderResult result) {
        if (!self)
            return;
        // Success alone does not mean the data is ready. Only a resolved order can be downloaded
        // at once; any other successful one is just reported as created.
        if (result.status == SatelliteStatus::SUCCESS && result.order && result.order->state == OrderState::RESOLVED) {
            self->downloadOrder(result.order);
            return;
        }
        if (result.status == SatelliteStatus::SUCCESS) {
            emit self->orderCreated();
            return;
        }
        CORV_LOG(corv::log::Error) << kLog << "Unable to create order";
        emit self->orderFailed();
    });
}

void SDPreviewModel::downloadOrder(const OrderPtr& order)
{
    if (!m_dataManager || !order)
        return;
    QPointer<SDPreviewModel> self(this);
    m_dataManager->downloadItems(order->items, [self](SatelliteStatus status) {
        if (!self)
            return;
        if (status == SatelliteStatus::SUCCESS) {
            emit self->importFinished(SatelliteStatus::SUCCESS);
            return;
        }
        CORV_LOG(corv::log::Error) << kLog << "Importing finished with status " << static_cast<int>(status);
    });
}

} // namespace kwsatellite::models
