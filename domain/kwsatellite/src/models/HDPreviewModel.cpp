/*
 * Lists HD search results page by page, with page 1 holding the last entries of m_items and higher
 * pages going further back. fillModel works out a date window and starts a search; the result
 * handler in preview merges the items and, while the page is not full, moves the window back and
 * searches again under the same task. Moving left or right changes the page, and moving left may
 * shift the window too, before fillModel runs again.
 */
#include "kwsatellite/models/HDPreviewModel.h"

#include "kwsatellite/services/SatelliteDataManager.h"

#include "core/DateTimeHelpers.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kwsatellite::models {

using namespace kwsatellite::api;

namespace {
const char* const kLog = "HDPreviewModel: ";
} // namespace

HDPreviewModel::HDPreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager,
                               std::shared_ptr<ImageManager> imageManager, PreviewBoundaries boundaries,
                               ImportMode importMode, QObject* parent)
    : PreviewModel(std::move(dataManager), std::move(imageManager), std::move(boundaries), importMode, parent)
{
    // Places the window so that it ends tomorrow, which searchInterval cuts to the present. With
    // 30 days the start lies 29 days back.
    m_searchStart = now().addDays(1 - windowDays);
    m_provider = Provider::MAXAR;
}

// Counts pages from the end of m_items. With 25 items and pages of 10, page 1 starts at 15 and
// page 2 at 5; page 3 would need 30 items, so it starts at 0.
int HDPreviewModel::offset() const
{
    const int n = static_cast<int>(m_items.size());
    return n < kPageSize * page ? 0 : n - kPageSize * page;
}

int HDPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::min(static_cast<int>(m_items.size()), kPageSize);
}

QVariant HDPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= kPageSize)
        return {};
    const int position = index.row() + offset();
    // The list may hold fewer items than a full page, so the row check alone does not keep the
    // iterator in range.
    if (position >= m_items.size())
        return {};
    const auto entry = std::next(m_items.constBegin(), position);
    const SearchResultItem& item = *entry.value();
    switch (role) {
    case AcquisitionDateRole:
        return item.acquisitionDatetime;
    case LocalDateRole:
        return ::helpers::datetime::fullYearShortDateText(localDateOf(item.acquisitionDatetime));
    case CloudCoverageRole:
        return item.cloudCoverage;
    case NdviRole:
        return -1.0f;
    case IsDataAvailableRole:
        return true;
    case IsSelectedRole:
        return m_selectedItems.contains(entry.key());
    case IsOverlayDateRole:
        return item.acquisitionDatetime.toLocalTime() == m_overlayDate;
    default:
        return {};
    }
}

QHash<int, QByteArray> HDPreviewModel::roleNames() const
{
    return PreviewModel::roleNames();
}

std::pair<QDateTime, QDateTime> HDPreviewModel::searchInterval() const
{
    const QDateTime current = now();
    QDateTime start = m_searchStart;
    QDateTime end = start.addDays(windowDays);
    if (end > current)
        end = current;
    // Cutting the start can push it past the end, which means the whole window is older than the
    // limit. With a limit of 365 days, a window from 400 to 370 days back starts at 365, after its
    // own end, and a pair of invalid dates is returned to say there is nothing to search.
    if (start.daysTo(current) > kMaxDaysBack)
        start = current.addDays(-kMaxDaysBack);
    if (start < end)
        return {start, end};
    return {};
}

void HDPreviewModel::fillModel()
{
    if (!m_boundary) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot fill model, boundary is null";
        return;
    }
    const auto [start, end] = searchInterval();
    if (start.isValid() && end.isValid()) {
        setSearchInProgress(true);
        searchData(start, end);
        return;
    }
    // Nothing is left to search, but the page may have changed, so the reset makes views read the
    // rows again from the items already held.
    beginResetModel();
    updateCanMoveLeft();
    updateCanMoveRight();
    endResetModel();
}

void HDPreviewModel::moveLeft()
{
    beginResetModel();
    previousSearchStart = m_searchStart;
    previousPage = page;
    // The window moves only if the items held do not fill the pages up to the current one.
    // Shifting by one day less than its length makes neighbouring windows overlap by a day.
    if (m_items.size() < kPageSize * page)
        m_searchStart = m_searchStart.addDays(1 - windowDays);
    endResetModel();
    ++page;
    fillModel();
}

void HDPreviewModel::moveRight()
{
    beginResetModel();
    previousSearchStart = m_searchStart;
    previousPage = page;
    // Needs a page above 1, the condition updateCanMoveRight publishes. The window start stays
    // where it is.
    page = page - 1;
    endResetModel();
    fillModel();
}

void HDPreviewModel::restorePreviousWindow()
{
    beginResetModel();
    if (previousSearchStart.isValid() && previousSearchStart != m_searchStart) {
        m_searchStart = previousSearchStart;
        page = previousPage;
        updateCanMoveLeft();
        updateCanMoveRight();
    }
    endResetModel();
}

void HDPreviewModel::updateCanMoveRight()
{
    setCanMoveRight(page > 1);
}

void HDPreviewModel::updateCanMoveLeft()
{
    // Rounds up, so 25 items with pages of 10 make 3 pages. Moving left stays possible while such
    // a page remains or the window start has not reached the history limit.
    const int pages = static_cast<int>((m_items.size() + kPageSize - 1) / kPageSize);
    setCanMoveLeft(pages > page || m_searchStart.daysTo(now()) < kMaxDaysBack);
}

void HDPreviewModel::selectDefaultDate()
{
    if (m_items.isEmpty())
        return;
    m_overlayDate = m_items.last()->acquisitionDatetime.toLocalTime();
    int lowest = 100;
    // Looks only at the last page of items, the one shown as page 1.
    const int first = std::max(0, static_cast<int>(m_items.size()) - kPageSize);
    for (auto it = std::next(m_items.constBegin(), first); it != m_items.constEnd(); ++it)
        if (it.value()->cloudCoverage <= lowest) {
            lowest = it.value()->cloudCoverage;
            m_overlayDate = it.value()->acquisitionDatetime.toLocalTime();
        }
    dateSelected(m_overlayDate, true);
}

void HDPreviewModel::preview(WorkflowTask& task, QDateTime start, QDateTime end)
{
    preview(task, start, end, 1.0f);
}

void HDPreviewModel::preview(WorkflowTask& task, QDateTime start, QDateTime end, float weight)
{
    std::optional<SearchRequest> found = beginSearch(task, start, end, true, kLog);
    if (!found)
        return;
    SearchRequest& request = *found;
    // With a buffered boundary present but buffering switched off, the request also carries the
    // outline from before buffering, taken from the convex hull if there is one.
    if (m_bufferedBoundary && !m_bufferOn.load()) {
        LayerItem* original = m_convexHullBoundary ? m_convexHullBoundary.get() : m_boundary.get();
        if (original->geometry()) {
            const auto record = original->geometry()->toGeometry(false, false);
            if (!record.parts.empty())
                request.originalAoi = ::helpers::geometry::toGeoJson({record}, QString());
        }
    }
    // Splits the weight between this search and possible follow-ups so that the parts never exceed
    // the whole. A weight of 1 gives 0.8 here and leaves 0.2; the next search takes 0.16 and
    // leaves 0.04.
    const float share = std::clamp(0.8f * weight, 0.0f, 1.0f);
    const float rest = std::max(0.0f, weight - share);
    // The handler uses the task through this pointer, so the task must live until the search has
    // answered.
    WorkflowTask* running = &task;
    m_dataManager->preview(
        request, this, task,
        [this, running, rest](SearchResult result) {
            if (result.status != SatelliteStatus::SUCCESS) {
                // The status is stored before the task finishes, so it is already set for whoever
                // reacts to the end of the task.
                running->setResult(result.status);
                running->finish(false);
                return;
            }
            mergeItems(result.items);
            if (m_items.size() < kPageSize * page) {
                m_searchStart = m_searchStart.addDays(1 - windowDays);
                const auto [s, e] = searchInterval();
                // Doubled only after the interval was computed, so the current search still joins
                // the previous one. From 30 days, the first follow-up moves back 29 days and
                // covers 30, the second moves back 59 and covers 60.
                windowDays *= 2;
                if (s.isValid() && e.isValid()) {
                    preview(*running, s, e, rest);
                    return;
                }
            }
            // Reached with a full page or when the history limit leaves no interval. Both count as
            // success, so a short or empty list is not an error.
            running->finish(true);
        },
        share);
}

void HDPreviewModel::updateOverlayImageLabel(double, int cloudCoverage)
{
    m_overlayImageLabel = QStringLiteral("%1 %2: %3%")
                              .arg(::helpers::datetime::toLocalShortDateTime(m_overlayDate),
                                   QCoreApplication::translate("commonStrings::SatelliteLabels", "Cloud coverage"))
                              .arg(cloudCoverage);
}

void HDPreviewModel::orderSelectedItems()
{
    if (!m_dataManager)
        return;
    OrderRequest request = baseOrderRequest();
    // NDVI is computed from red and near infrared, so both modes that include it order the RGBN
    // layer. NONE leaves the layers of the base request unchanged.
    switch (m_importMode) {
    case ImportMode::BOTH:
    case ImportMode::NDVI:
        request.layers = {DataType::RGBN};
        break;
    case ImportMode::ORTHO:
        request.layers = {DataType::ALLBANDS};
        break;
    case ImportMode::NONE:
        break;
    }
    request.pipeline = PipelineType::REFLECTANCE;
    request.isBuffered = m_bufferOn.load();
    // The answer may arrive after the model has been destroyed; the guarded pointer is then null
    // and the answer is dropped.
    QPointer<HDPreviewModel> self(this);
    m_dataManager->order(request, [self](OrderResult result) {
        if (!self)
            return;
        if (result.status == SatelliteStatus::SUCCESS) {
            emit self->orderCreated();
            return;
        }
        CORV_LOG(corv::log::Error) << kLog << "Unable to create order";
        emit self->orderFailed();
    });
}

} // namespace kwsatellite::models
