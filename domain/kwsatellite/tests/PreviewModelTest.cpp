/*
 * Drives the standard and the high-resolution preview model against a loopback HTTP service, with
 * the clock fixed to 31 March 2025, 10:00. Some tests put hand-made acquisitions straight into a
 * model through add(); others start a search with fillModel() or a window move and let the reply
 * come back through the data manager. Results are read from roles, signal spies and a struct that
 * opens the model's private members. Searches and cost estimates are asynchronous, so the
 * service's reply must be set before the model is triggered, and whatever depends on it is checked
 * after a wait.
 */
#include "PreviewModelTestAccess.h"
#include "KwSatelliteAPITestAccess.h"
#include "PreviewFixtures.h"
#include "SatelliteProjectFixture.h"
#include "StubProvider.h"

#include "SatelliteDataManagerTestAccess.h"
#include "kwsatellite/services/SatelliteDataManager.h"

#include "kwsatellite/models/HDPreviewModel.h"
#include "kwsatellite/models/SDPreviewModel.h"

#include "core/DateTimeHelpers.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "testing/LogCapture.h"
#include "testing/TempDir.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <algorithm>

using namespace kwsatellite::api;
using kwsatellite::ImportMode;
using kwsatellite::models::HDPreviewModel;
using kwsatellite::models::PreviewBoundaries;
using kwsatellite::models::PreviewModel;
using kwsatellite::models::PreviewModelTestAccess;
using kwsatellite::models::SDPreviewModel;

namespace {

// The standard model with its window and items reachable from the tests.
class TestedSDModel : public SDPreviewModel {
public:
    using SDPreviewModel::SDPreviewModel;
    using SDPreviewModel::mergeItems;
    using SDPreviewModel::restorePreviousWindow;
    using SDPreviewModel::selectDefaultDate;

    // Puts items into the model without a search. The merge can change the number of rows, in this
    // model from 0 to a whole window of 31, so it is bracketed by a model reset; without it the
    // item model tester would see rows appear unannounced.
    void add(const QList<SearchResultItemPtr>& found)
    {
        beginResetModel();
        mergeItems(found);
        endResetModel();
    }
};

// The high-resolution counterpart. It has no using declaration for mergeItems(), which the tests
// here reach through add().
class TestedHDModel : public HDPreviewModel {
public:
    using HDPreviewModel::HDPreviewModel;
    using HDPreviewModel::restorePreviousWindow;
    using HDPreviewModel::selectDefaultDate;

    void add(const QList<SearchResultItemPtr>& found)
    {
        beginResetModel();
        mergeItems(found);
        endResetModel();
    }
};

// Local time, as no time spec is given, so comparisons with request bodies convert it to UTC
// first. As 31 March is the last day of its month, the window starting on 1 March ends exactly
// today.
const QDateTime kNow(QDate(2025, 3, 31), QTime(10, 0));

// Builds one search result with a random id and a fixed NDVI of 0.42. Date and cloud coverage
// decide which row it fills and whether it becomes the default date; GSD and preview path matter
// to the selection test.
SearchResultItemPtr acquisition(const QDateTime& when, int cloud, double gsd = 10.0, const QString& rgba = {})
{
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid::createUuid();
    item->acquisitionDatetime = when;
    item->cloudCoverage = cloud;
    item->ndvi = 0.42;
    item->gsd = gsd;
    // Without a path the map gets no RGBA entry at all, so the item stands for an acquisition that
    // has no preview, not for one with an empty file name.
    if (!rgba.isEmpty())
        item->previewFiles.insert(DataType::RGBA, rgba);
    return item;
}

// A field of 0.01 by 0.01 degrees, at this latitude about 1.1 km north to south and 0.6 km east to
// west. Just the plain boundary is filled in and no buffered one, which a later test relies on.
// Each call builds a new layer, since the result owns it through a unique_ptr and can be moved but
// not copied.
PreviewBoundaries squareBoundary()
{
    PreviewBoundaries boundaries;
    boundaries.boundary = std::make_unique<LayerItem>();
    boundaries.boundary->setDisplayName(QStringLiteral("North field"));
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.51, 9.5), QGeoCoordinate(55.51, 9.51),
                                                QGeoCoordinate(55.5, 9.51), QGeoCoordinate(55.5, 9.5)})});
    shape->updateSizeInMetric();
    boundaries.boundary->setGeometry(shape);
    return boundaries;
}

// The provider is declared before the manager that keeps its address, so it also outlives it.
// Models copy the two shared pointers, but they are locals of the test bodies and are gone when
// TearDown() runs.
class PreviewModelTest : public SatelliteProjectTest {
protected:
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        manager = std::make_shared<kwsatellite::services::SatelliteDataManager>(&provider);
        // Redirects the API's temporary files into a directory that is deleted together with the
        // fixture.
        kwsatellite::api::KwSatelliteAPITestAccess::setTemporaryFolder(*kwsatellite::services::SatelliteDataManagerTestAccess::api(*manager), folder.path());
        // Must be set before a model is made: the constructor already derives the search window
        // and the month list from the clock.
        PreviewModelTestAccess::setClock([] { return kNow; });
        images = std::make_shared<ImageManager>();
    }
    void TearDown() override
    {
        // The clock is static and shared by the preview models of the whole process, so an empty
        // function takes the fixed one out again for later tests.
        PreviewModelTestAccess::setClock({});
        // The default locale is process-wide too, and some tests switch it to German. It goes back
        // to US English whatever a test left behind.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Released while everything the base class set up still exists.
        manager.reset();
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
    }
    // Each model gets its own boundary but shares the manager and the image manager with other
    // models of the same test.
    std::unique_ptr<TestedSDModel> makeModel(ImportMode mode = ImportMode::BOTH)
    {
        return std::make_unique<TestedSDModel>(manager, images, squareBoundary(), mode);
    }
    std::unique_ptr<TestedHDModel> makeHdModel(ImportMode mode = ImportMode::BOTH)
    {
        return std::make_unique<TestedHDModel>(manager, images, squareBoundary(), mode);
    }
    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    QTemporaryDir folder;
    std::shared_ptr<kwsatellite::services::SatelliteDataManager> manager;
    std::shared_ptr<ImageManager> images;
    tillora::testing::TempDir temp;
};

} // namespace

// Runs the same checks under two locales, because month names are localized text that the model
// both writes and has to read back.
TEST_F(PreviewModelTest, CalendarCoversJanuary2017ToTheCurrentMonthInBothLocales)
{
    for (const auto& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        // Set before the model is made, so that the month texts it builds and the expected ones
        // below come from the same locale.
        QLocale::setDefault(locale);
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QStringList months = model->calendarList();
        // Eight full years, 2017 to 2024, give 96 months, and January to March 2025 add 3, so 99.
        ASSERT_EQ(months.size(), 8 * 12 + 3) << locale.name().toStdString();
        EXPECT_EQ(months.first(), ::helpers::datetime::monthYearText(QDate(2025, 3, 1)));
        EXPECT_EQ(months.last(), ::helpers::datetime::monthYearText(QDate(2017, 1, 1)));
        // The list runs from newest to oldest: 0 is March 2025, 2 is January 2025, 3 is December
        // 2024, and 14 is therefore January 2024. Parsing the text back proves that it can be
        // turned into a date in this locale.
        EXPECT_EQ(::helpers::datetime::monthYearFromText(months[14]), QDate(2024, 1, 1));
        EXPECT_EQ(model->calendarIndex(), 0);
        EXPECT_EQ(model->calendarCurrentMonth(),
                  ::helpers::datetime::monthRangeText(QDate(2025, 3, 1), QDate(2025, 3, 31)));
        // The window starts on the first of the month but keeps the clock's time of day.
        EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
        // The window spans 31 days already, yet a model without items shows no rows.
        EXPECT_EQ(model->rowCount(), 0);
        EXPECT_TRUE(model->isEmpty());
    }
}

// Checks the mapping from days to rows. Every day of the window has a row, with or without an
// acquisition, and the row number is the distance in days from the window's start.
TEST_F(PreviewModelTest, RowsAreTheWindowsDaysWithTheirAcquisitions)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QDateTime fifth(QDate(2025, 3, 5), QTime(11, 30));
    // Two of the three fall on 5 March. Items are keyed by date, so the later one is dropped
    // although its 3 % cloud is far clearer than the 20 % of the first.
    model->add({acquisition(fifth, 20), acquisition(QDateTime(QDate(2025, 3, 5), QTime(15, 0)), 3),
                acquisition(QDateTime(QDate(2025, 3, 20), QTime(11, 0)), 50)});
    ASSERT_EQ(model->rowCount(), 31);
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::items(*model).size(), 2); // the first item of a date stays
    const QModelIndex row4 = model->index(4); // 1 March + 4 days
    EXPECT_TRUE(model->data(row4, PreviewModel::IsDataAvailableRole).toBool());
    EXPECT_EQ(model->data(row4, PreviewModel::AcquisitionDateRole).toDateTime(), fifth);
    EXPECT_EQ(model->data(row4, PreviewModel::CloudCoverageRole).toInt(), 20);
    EXPECT_DOUBLE_EQ(model->data(row4, PreviewModel::NdviRole).toDouble(), 0.42);
    // Day and month in the German order; this is why the test sets the locale.
    EXPECT_EQ(model->data(row4, PreviewModel::LocalDateRole).toString(), QStringLiteral("05.03"));
    EXPECT_FALSE(model->data(row4, PreviewModel::IsSelectedRole).toBool());
    const QModelIndex empty = model->index(0);
    // A day without acquisition still answers the availability role, with false, while its other
    // data is an invalid QVariant.
    EXPECT_FALSE(model->data(empty, PreviewModel::IsDataAvailableRole).toBool());
    EXPECT_FALSE(model->data(empty, PreviewModel::CloudCoverageRole).isValid());
    // Row 31 is one past the end, so index() returns an invalid index, and here even availability
    // has no value.
    EXPECT_FALSE(model->data(model->index(31), PreviewModel::IsDataAvailableRole).isValid());
    EXPECT_EQ(model->roleNames().value(PreviewModel::IsOverlayDateRole), QByteArray("isOverlayDate"));
    // Pins the number of the first role as well as its name, because views bind to the name and
    // C++ callers use the number.
    EXPECT_EQ(model->roleNames().value(Qt::UserRole + 1), QByteArray("acquisitionDate"));
}

// 3 and 9 March tie at 5 %, so the later one wins; the newest, 12 March, loses with 30 %. Row 8 is
// 1 March plus 8 days, and row 2 is the losing 3 March.
TEST_F(PreviewModelTest, DefaultDateIsTheLatestOfTheLowestCloudCoverage)
{
    auto model = makeModel();
    model->add({acquisition(QDateTime(QDate(2025, 3, 3), QTime(11, 0)), 5),
                acquisition(QDateTime(QDate(2025, 3, 9), QTime(11, 0)), 5),
                acquisition(QDateTime(QDate(2025, 3, 12), QTime(11, 0)), 30)});
    model->selectDefaultDate();
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::overlayDate(*model), QDateTime(QDate(2025, 3, 9), QTime(11, 0)));
    // Choosing the default also selects it, so the overlay date and the selection start out in
    // agreement.
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::selectedItems(*model).size(), 1);
    EXPECT_TRUE(model->data(model->index(8), PreviewModel::IsOverlayDateRole).toBool());
    EXPECT_TRUE(model->data(model->index(8), PreviewModel::IsSelectedRole).toBool());
    EXPECT_FALSE(model->data(model->index(2), PreviewModel::IsOverlayDateRole).toBool());
}

// Follows one selection through its whole life: an unknown date, a first and a second date,
// refused and valid removals, and the last deselection. The steps build on each other, so their
// order matters.
TEST_F(PreviewModelTest, SelectingADateEstimatesCountsAndMeasuresInThatOrder)
{
    auto previews = satellite_testing::makeLandsatPreviews(temp.path().string());
    // The preview files may not be available. The path is then empty, the first item has no
    // preview either, and the check of the preview GSD further down is skipped.
    const QString rgba = previews ? QString::fromStdString(previews->rgba) : QString();
    auto model = makeModel();
    const QDateTime first(QDate(2025, 3, 4), QTime(11, 0));
    const QDateTime second(QDate(2025, 3, 14), QTime(11, 0));
    model->add({acquisition(first, 10, 10.0, rgba), acquisition(second, 20, 10.0)});
    service.reply("POST", "/api/v1/orders/estimate/", 200, R"({"estimate": 12.9})");

    // These connections are direct, as sender and receiver live in one thread. The list is
    // therefore complete as soon as dateSelected() returns, and no wait is needed before comparing
    // it.
    QStringList order;
    QObject::connect(model.get(), &PreviewModel::numberOfLayersChanged, model.get(),
                     [&](int count) { order << QStringLiteral("layers %1").arg(count); });
    QObject::connect(model.get(), &PreviewModel::maxGsdChanged, model.get(), [&] { order << "gsd"; });
    QObject::connect(model.get(), &PreviewModel::overlayItemChanged, model.get(), [&] { order << "overlay"; });
    QSignalSpy costs(model.get(), &PreviewModel::costEstimationChanged);
    QSignalSpy ranges(model.get(), &PreviewModel::gsdRangeChanged);

    // An unknown date changes nothing.
    model->dateSelected(QDateTime(QDate(2025, 3, 5), QTime(11, 0)), true);
    EXPECT_TRUE(order.isEmpty());

    model->dateSelected(first, true);
    // The overlay comes first, then the layer count, then the GSD; the cost follows later, once
    // the service has answered.
    EXPECT_EQ(order, (QStringList{"overlay", "layers 1", "gsd"}));
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::overlayDate(*model), first);
    EXPECT_EQ(model->overlayImagePath(), rgba);
    EXPECT_TRUE(model->overlayImageLabel().contains(QStringLiteral("Cloud coverage: 10%")));
    EXPECT_EQ(model->selectedDates().size(), 1);
    if (previews) {
        EXPECT_NEAR(kwsatellite::models::PreviewModelTestAccess::minPreviewGsd(*model), 28.5, 1e-9);
    }
    // The estimate is a network request, so unlike the signals above its result has to be waited
    // for.
    ASSERT_TRUE(satellite_testing::waitFor([&] { return costs.count() == 1; }));
    // 12.9 becomes 12, not 13.
    EXPECT_EQ(costs[0][0].toInt(), 12); // truncated
    ASSERT_EQ(ranges.count(), 1);
    // Kept as the reference text: a second date with the same GSD of 10 must leave it as it is.
    const QString oneValue = ranges[0][0].toString();

    // The same GSD on a second date keeps the range; the second date has no preview, so the
    // preview range now starts at 0.
    model->dateSelected(second, true);
    EXPECT_EQ(model->gsdRange(), oneValue);
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::minPreviewGsd(*model), 0.0);
    EXPECT_EQ(model->selectedDates().size(), 2);

    // Positions outside the selection are refused with a line each; a valid one removes that date only.
    {
        tillora::testing::LogCapture log;
        // Two dates are selected, so positions 0 and 1 are valid and 2 is the first one beyond the
        // end.
        model->removeSelected(2);
        model->removeSelected(-1);
        EXPECT_TRUE(log.contains("No selected date at position 2")) << log.text();
        EXPECT_TRUE(log.contains("No selected date at position -1")) << log.text();
    }
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::selectedItems(*model).size(), 2);
    // Positions follow the selection map, which is sorted by date: 0 is 4 March, and 14 March
    // stays. The overlay was already on 14 March, so removing the other date does not move it.
    model->removeSelected(0);
    ASSERT_EQ(kwsatellite::models::PreviewModelTestAccess::selectedItems(*model).size(), 1);
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::selectedItems(*model).firstKey(), second.date());
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::overlayDate(*model), second);

    // Deselecting the last one: no layers, the range texts stay.
    const QString lastRange = model->gsdRange();
    // The layer count drops to 0 and is signalled last, while the GSD range keeps the text of the
    // last selection instead of becoming empty.
    model->dateSelected(second, false);
    EXPECT_EQ(order.last(), QStringLiteral("layers 0"));
    EXPECT_EQ(model->gsdRange(), lastRange);
}

// Only the reply to the newest estimate sets the cost, an older one arriving later does not; a
// failed one leaves the last cost.
TEST_F(PreviewModelTest, OnlyTheNewestEstimateSetsTheCost)
{
    auto model = makeModel();
    const QDateTime first(QDate(2025, 3, 4), QTime(11, 0));
    const QDateTime second(QDate(2025, 3, 14), QTime(11, 0));
    model->add({acquisition(first, 10), acquisition(second, 20)});
    QSignalSpy costs(model.get(), &PreviewModel::costEstimationChanged);

    // The first estimate is answered with 100 after 700 ms, the second at once, so the replies
    // arrive in reverse order.
    service.reply("POST", "/api/v1/orders/estimate/", 200, R"({"estimate": 100})");
    service.delay("/api/v1/orders/estimate/", 700);
    model->dateSelected(first, true);
    // The first request must have reached the service before reply and delay are replaced;
    // otherwise it could be answered with the values meant for the second.
    ASSERT_TRUE(satellite_testing::waitFor(
        [&] { return service.requestsTo("POST", "/api/v1/orders/estimate/").size() == 1; }));
    service.reply("POST", "/api/v1/orders/estimate/", 200, R"({"estimate": 200.9})");
    service.delay("/api/v1/orders/estimate/", 0);
    model->dateSelected(second, true);
    ASSERT_TRUE(satellite_testing::waitFor([&] { return costs.count() >= 1; }));
    // The condition is never true, so this waits the full 1200 ms, well beyond the delay of 700
    // ms.
    satellite_testing::waitFor([] { return false; }, 1200); // the first, delayed reply arrives meanwhile
    ASSERT_EQ(costs.count(), 1);
    EXPECT_EQ(costs[0][0].toInt(), 200); // 200.9 truncated toward zero

    service.reply("POST", "/api/v1/orders/estimate/", 500, "{}");
    // A deselection asks for a new estimate too. It fails with status 500, and the count of cost
    // signals must stay at 1.
    model->dateSelected(second, false);
    satellite_testing::waitFor([] { return false; }, 500);
    EXPECT_EQ(costs.count(), 1);
}

// One move shifts the 31-day window by 14 days: two moves lead from 1 March to 1 February, a third
// to 18 January. The calendar index follows the last day of the window, not the first.
TEST_F(PreviewModelTest, WindowMovesAndMonthsFollowTheCalendar)
{
    auto model = makeModel();
    QSignalSpy index(model.get(), &SDPreviewModel::calendarIndexChanged);
    model->moveLeft();
    model->moveLeft();
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), QDateTime(QDate(2025, 2, 1), QTime(10, 0)));
    EXPECT_EQ(model->calendarIndex(), 0); // the window's last day, 3 March, is in March
    model->moveLeft();
    EXPECT_EQ(model->calendarIndex(), 1); // 17 February
    // Window of 18 January plus 30 days, which ends on 17 February.
    EXPECT_EQ(model->calendarCurrentMonth(),
              ::helpers::datetime::monthRangeText(QDate(2025, 1, 18), QDate(2025, 2, 17)));
    // A cancelled search returns to the start before the last move only.
    model->restorePreviousWindow();
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), QDateTime(QDate(2025, 2, 1), QTime(10, 0)));

    // Positions outside the month list are refused, and said so.
    const QDateTime before = kwsatellite::models::PreviewModelTestAccess::searchStart(*model);
    {
        tillora::testing::LogCapture log;
        model->setMonth(-1);
        // The size, 99, is one past the last valid position 98.
        model->setMonth(static_cast<int>(model->calendarList().size()));
        EXPECT_TRUE(log.contains("SDPreviewModel: No month at position -1")) << log.text();
    }
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), before);

    model->setMonth(static_cast<int>(model->calendarList().size()) - 1);
    // Choosing a month starts the window at midnight, whereas moving it by steps kept the 10:00 of
    // the clock.
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), QDateTime(QDate(2017, 1, 1), QTime(0, 0)));
    // A window that covers exactly one month is written like the month's entry in the list.
    EXPECT_EQ(model->calendarCurrentMonth(), model->calendarList().last());
    EXPECT_TRUE(model->searchInProgress());
    // The service knows nothing of this search: it fails, and the window stays.
    QSignalSpy finished(model.get(), &PreviewModel::searchFinished);
    // Both conditions are needed: the spy counts the end of any search, and the flag tells that
    // none is still running.
    ASSERT_TRUE(satellite_testing::waitFor([&] { return finished.count() >= 1 && !model->searchInProgress(); }));
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::searchStart(*model), QDateTime(QDate(2017, 1, 1), QTime(0, 0)));
}

// Setters called with the current value must stay silent. The single layer signal after the change
// to ORTHO also shows that the repeated NDVI emitted none.
TEST_F(PreviewModelTest, ImportModeAndBufferChangesAreSignalledOnlyWhenTheyChange)
{
    auto model = makeModel(ImportMode::NDVI);
    QSignalSpy modes(model.get(), &PreviewModel::importModeChanged);
    QSignalSpy layers(model.get(), &PreviewModel::numberOfLayersChanged);
    QSignalSpy buffer(model.get(), &PreviewModel::bufferOnChanged);
    model->setImportMode(ImportMode::NDVI);
    EXPECT_EQ(modes.count(), 0);
    model->setImportMode(ImportMode::ORTHO);
    EXPECT_EQ(modes.count(), 1);
    ASSERT_EQ(layers.count(), 1);
    // A new import mode changes the number of layers per date, so the count is announced again;
    // with nothing selected it is 0.
    EXPECT_EQ(layers[0][0].toInt(), 0);
    // The buffer starts switched off, so this is no change.
    model->setBufferOn(false);
    EXPECT_EQ(buffer.count(), 0);
    model->setBufferOn(true);
    EXPECT_EQ(buffer.count(), 1);
    EXPECT_EQ(model->bufferedBoundary(), nullptr); // none was made for this boundary
    EXPECT_FALSE(model->isMultipolygon());
    EXPECT_NE(model->previewImage(), nullptr);
}

// The complete path: request, reply, merged items, default date. The first result has 9 % cloud
// and the second 4 %, so 12 March becomes overlay and selection without any call from the test.
TEST_F(PreviewModelTest, SearchOfTheWindowFillsTheCalendarFromTheService)
{
    service.reply("POST", "/api/v1/previews/", 200, R"([{"id":"5e000000-0000-4000-8000-000000000005",
        "acquisitionDatetime":"2025-03-10T10:00:00.000Z","metadata":{"cloudCoverage":9, "ndvi": 0.5}},
        {"id":"5e000000-0000-4000-8000-000000000006","acquisitionDatetime":"2025-03-12T10:00:00.000Z",
         "metadata":{"cloudCoverage":4}}])");
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy finished(model.get(), &PreviewModel::searchFinished);
    EXPECT_TRUE(model->searchNeverSucceeded());
    model->fillModel();
    EXPECT_TRUE(model->searchInProgress());
    ASSERT_TRUE(satellite_testing::waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished[0][0].value<SatelliteStatus>(), SatelliteStatus::SUCCESS);
    EXPECT_FALSE(model->searchInProgress());
    // Turns false with the first successful search; before fillModel() it was true.
    EXPECT_FALSE(model->searchNeverSucceeded());
    EXPECT_EQ(model->rowCount(), 31);
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::items(*model).size(), 2);
    // The window already ends today, so there is nothing newer to move to.
    EXPECT_FALSE(model->canMoveRight());
    EXPECT_TRUE(model->canMoveLeft());
    // The clearest date became the overlay date and the first selection.
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::overlayDate(*model).toUTC(), QDateTime(QDate(2025, 3, 12), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::selectedItems(*model).size(), 1);

    const auto sent = service.requestsTo("POST", "/api/v1/previews/");
    ASSERT_EQ(sent.size(), 1u);
    // The window start is local time and is sent in UTC, so the expected text is converted the
    // same way and the test passes in any time zone.
    EXPECT_NE(sent[0].body.find("\"fromDatetime\":\"" +
                                QDateTime(QDate(2025, 3, 1), QTime(10, 0)).toUTC().toString(Qt::ISODate).toStdString()),
              std::string::npos);
    EXPECT_NE(sent[0].body.find("Polygon"), std::string::npos);
}

// An empty answer makes the model search again further back. All seven requests belong to one
// search, which ends with a single finished signal and with success, although nothing was found.
TEST_F(PreviewModelTest, HighResolutionSearchWidensBackwardsUpToTenYears)
{
    service.reply("POST", "/api/v1/previews/", 200, "[]");
    auto model = makeHdModel();
    QSignalSpy finished(model.get(), &PreviewModel::searchFinished);
    model->fillModel();
    ASSERT_TRUE(satellite_testing::waitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(finished[0][0].value<SatelliteStatus>(), SatelliteStatus::SUCCESS);
    EXPECT_TRUE(model->isEmpty());
    EXPECT_EQ(model->rowCount(), 0);
    // The search has reached its limit of 3650 days, so there is no older page, and an empty model
    // has no newer one.
    EXPECT_FALSE(model->canMoveLeft());
    EXPECT_FALSE(model->canMoveRight());

    const auto sent = service.requestsTo("POST", "/api/v1/previews/");
    ASSERT_EQ(sent.size(), 7u);
    // Days before now at which each request starts. From 118 on the steps are 119, 239, 479 and
    // 959 days, each twice the previous plus one. The next, 1919, would lead to 3833 days and is
    // cut off at 3650, which is the seventh request.
    const int fromDays[] = {59, 118, 237, 476, 955, 1914};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string from = kNow.addDays(-fromDays[i]).toUTC().toString(Qt::ISODate).toStdString();
        EXPECT_NE(sent[i].body.find("\"fromDatetime\":\"" + from), std::string::npos) << i << " " << sent[i].body;
    }
    const std::string last = kNow.addDays(-3650).toUTC().toString(Qt::ISODate).toStdString();
    EXPECT_NE(sent[6].body.find("\"fromDatetime\":\"" + last), std::string::npos) << sent[6].body;
    // The high-resolution model asks for this provider by name.
    EXPECT_NE(sent[0].body.find("maxar"), std::string::npos);
}

// The five acquisitions are dated 1, 6, 11, 16 and 21 January with 30, 29, 28, 27 and 26 % cloud.
// A page holds three of them; pages go from new to old, but the rows within a page go from old to
// new.
TEST_F(PreviewModelTest, HighResolutionPagesShowThreeAcquisitionsNewestFirst)
{
    auto model = makeHdModel(ImportMode::NDVI);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<SearchResultItemPtr> found;
    for (int i = 0; i < 5; ++i)
        found << acquisition(QDateTime(QDate(2025, 1, 1 + i * 5), QTime(11, 0)), 30 - i);
    model->add(found);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[2]->acquisitionDatetime); // 3rd, 4th and 5th oldest
    EXPECT_EQ(model->data(model->index(2), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[4]->acquisitionDatetime);
    // This model reports -1 as NDVI although the item carries 0.42.
    EXPECT_EQ(model->data(model->index(1), PreviewModel::NdviRole).toFloat(), -1.0f);
    EXPECT_TRUE(model->data(model->index(1), PreviewModel::IsDataAvailableRole).toBool());
    EXPECT_FALSE(model->data(model->index(3), PreviewModel::IsDataAvailableRole).isValid());

    // Page 2: the three oldest (the search for it fails here: no reply is set).
    QSignalSpy finished(model.get(), &PreviewModel::searchFinished);
    // Two older items remain, too few for a page, so the page is filled up with found[2], which
    // was on page 1 as well. The rows change at once, before the search that the move starts has
    // ended.
    model->moveLeft();
    EXPECT_EQ(model->data(model->index(0), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[0]->acquisitionDatetime);
    EXPECT_EQ(model->data(model->index(2), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[2]->acquisitionDatetime);
    ASSERT_TRUE(satellite_testing::waitFor([&] { return finished.count() == 1; }, 30000));
    EXPECT_TRUE(model->canMoveRight());

    // Back to page 1: the newest three again.
    model->moveRight();
    EXPECT_EQ(model->data(model->index(0), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[2]->acquisitionDatetime);
    EXPECT_EQ(model->data(model->index(2), PreviewModel::AcquisitionDateRole).toDateTime(),
              found[4]->acquisitionDatetime);
    // Moving back ends with a finished signal of its own, hence the count of 2.
    ASSERT_TRUE(satellite_testing::waitFor([&] { return finished.count() == 2; }, 30000));

    // The default date: the clearest of the newest three, the newer one on a tie.
    model->selectDefaultDate();
    EXPECT_EQ(kwsatellite::models::PreviewModelTestAccess::overlayDate(*model), found[4]->acquisitionDatetime.toLocalTime());
}

// Destroys the model at two different moments of a running search. Even rounds do it right after
// the start, odd rounds 20 ms later, during which this thread handles no events.
TEST_F(PreviewModelTest, AModelDestroyedDuringItsSearchLeavesNothingRunning)
{
    service.reply("POST", "/api/v1/previews/", 200, "[]");
    for (int round = 0; round < 5; ++round) {
        auto model = makeModel();
        model->fillModel();
        if (round % 2 == 1)
            QThread::msleep(20); // the task now waits for this thread
        model.reset();
        // Gives late results 200 ms to arrive while the manager still lives and the model does
        // not.
        satellite_testing::waitFor([] { return false; }, 200);
    }
    // There is no value to compare: the test passes by getting here without a crash or a hang.
    SUCCEED();
}
