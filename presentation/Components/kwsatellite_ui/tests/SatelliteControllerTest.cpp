/*
 * Drives a SatelliteController directly, without its QML panel, and checks its state, its signals
 * and the notices it publishes. A purchase back end appears once the controller has a provider and
 * a monitor; choosing a boundary then prepares the geometry in the background and ends in a
 * preview model, so tests of that path wait with waitFor before they look at satelliteData().
 * Service outcomes are fed in by calling the handlers or emitting the signals, and a user's answer
 * by calling a notice's option callback. Back end and preview model are also published as custom
 * properties of the project, and several tests check that both views agree.
 */
#include "PreviewModelTestAccess.h"
#include "SatellitePanelFixture.h"

#include "TestProduct.h"
#include "common/Product.h"
#include "localization/Language.h"

namespace tellan::controllers {
// The controller's purchase back end and its search- and import-result handlers, which only the tests reach.
struct SatelliteControllerTestAccess {
    // Null while the controller has no monitor, even if a provider is set. The controller deletes
    // the back end when it gets another monitor, so fetch it again after setMonitor instead of
    // keeping the pointer.
    static kwsatellite::services::DataPurchaseBackend* purchaseBackend(const SatelliteController& controller)
    {
        return controller.purchaseBackend();
    }
    // Runs the import handler with a chosen status, so a test needs no real import to reach each
    // outcome.
    static void onImportFinished(SatelliteController& controller, kwsatellite::api::SatelliteStatus status)
    {
        controller.onImportFinished(status);
    }
    static void onSearchFinished(SatelliteController& controller, kwsatellite::api::SatelliteStatus status)
    {
        controller.onSearchFinished(status);
    }
};
} // namespace tellan::controllers

using namespace kwsatellite;
using namespace kwsatellite::services;
using satellite_testing::waitFor;
using tellan::controllers::SatelliteController;
using tellan::controllers::SatelliteControllerTestAccess;

TEST_F(SatelliteControllerTest, StartsWithBothLayerKindsAndNoModel)
{
    // Neither provider nor monitor is set, so no boundary list is built: the state is
    // MODEL_NOT_INITIALIZED, which is distinct from MODEL_EMPTY, where a list exists but has no
    // rows.
    SatelliteController controller;
    EXPECT_EQ(controller.importMode(), ImportMode::BOTH);
    EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::MODEL_NOT_INITIALIZED);
    EXPECT_EQ(controller.resolution(), Resolution::STANDARD);
    EXPECT_TRUE(controller.resolutionConfirmed());
    EXPECT_EQ(controller.satelliteData(), nullptr);
    EXPECT_EQ(controller.satelliteBoundaryModel(), nullptr);

    QSignalSpy resolution(&controller, &SatelliteController::resolutionChanged);
    // Setting the value already held must not signal; only the real change below brings the count
    // to 1.
    controller.changeResolution(Resolution::STANDARD);
    EXPECT_EQ(resolution.count(), 0);
    controller.changeResolution(Resolution::HIGH_RESOLUTION); // nothing selected: no question
    EXPECT_EQ(resolution.count(), 1);
    EXPECT_TRUE(controller.resolutionConfirmed());
    EXPECT_TRUE(shownWith(notification::Code::CONFIRM_DISCARD_SATELLITE_SELECTION).empty());
    // Nothing is expected afterwards: the call only has to return without touching the absent
    // data, provider or login.
    controller.purchaseSelectedItems(); // no data, provider or login: nothing
}

TEST_F(SatelliteControllerTest, PurchaseSetUpPublishesTheBackEndAndListsUsableBoundaries)
{
    LayerItemsModel* items = boundaries();
    ASSERT_TRUE(items);
    // About 1 km² against about 3600 km²: the list keeps only the first, hence one row and one
    // too-large notice below.
    items->addItem(squareBoundary(1000.0, "Small"));
    items->addItem(squareBoundary(60000.0, "Huge")); // beyond what either resolution accepts
    // Declared outside the inner block so that it outlives the controller using it; the block's
    // end destroys the controller and lets the last check look at the project alone.
    OrdersMonitor monitor(manager);
    {
        SatelliteController controller;
        controller.setAuthProvider(&provider);
        EXPECT_EQ(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller), nullptr); // still no monitor
        controller.setMonitor(&monitor);
        ASSERT_NE(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller), nullptr);
        // The back end is published on the project as a plain QObject pointer, so code that holds
        // only the project finds the same object.
        EXPECT_EQ(project()->customProperties()->value("dataPurchaseBackend").value<QObject*>(),
                  tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller));
        ASSERT_NE(controller.satelliteBoundaryModel(), nullptr);
        EXPECT_EQ(controller.satelliteBoundaryModel()->rowCount(), 1);
        EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::BOUNDARY_NOT_SELECTED);
        EXPECT_EQ(shownWith(notification::Code::SATELLITE_INVALID_BOUNDARY_TOO_LARGE).size(), 1u);

        // The controller's choices reach the back end.
        controller.setImportMode(ImportMode::NDVI);
        EXPECT_EQ(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller)->importMode(), ImportMode::NDVI);
        controller.setAddBuffer(true);
        EXPECT_TRUE(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller)->bufferOn());

        controller.setSelectedBoundary(0);
        EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::BOUNDARY_SELECTED);

        // Another monitor: a new back end replaces the old one, which stops with it.
        QPointer<DataPurchaseBackend> old = tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller);
        OrdersMonitor other(manager);
        controller.setMonitor(&other);
        // A QPointer clears only when its object is destroyed. No events are processed in between,
        // so the old back end must be deleted within setMonitor itself, not later.
        EXPECT_TRUE(old.isNull());
        ASSERT_NE(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller), nullptr);
        EXPECT_EQ(project()->customProperties()->value("dataPurchaseBackend").value<QObject*>(),
                  tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller));
    }
    // Gone with the controller.
    EXPECT_FALSE(project()->customProperties()->value("dataPurchaseBackend").isValid() &&
                 project()->customProperties()->value("dataPurchaseBackend").value<QObject*>());
}

TEST_F(SatelliteControllerTest, WithoutBoundariesThePanelIsEmpty)
{
    // Called for its side effect: it creates the boundary back end, so the controller finds a
    // layer with no items and reports MODEL_EMPTY.
    boundaries();
    OrdersMonitor monitor(manager);
    SatelliteController controller;
    controller.setAuthProvider(&provider);
    controller.setMonitor(&monitor);
    EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::MODEL_EMPTY);
    // Index 0 is already out of range in an empty list; the call must be ignored and not move the
    // state to BOUNDARY_SELECTED.
    controller.setSelectedBoundary(0);
    EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::MODEL_EMPTY);
}

// A new boundary list replaces the old one with one change signal, by which the list is already
// the new one (a view never sees the list go null), and the old list outlives that signal.
TEST_F(SatelliteControllerTest, TheBoundaryListIsReplacedWithOneSignal)
{
    LayerItemsModel* items = boundaries();
    ASSERT_TRUE(items);
    items->addItem(squareBoundary(1000.0, "Small"));
    OrdersMonitor monitor(manager);
    SatelliteController controller;
    controller.setAuthProvider(&provider);
    controller.setMonitor(&monitor);
    ASSERT_NE(controller.satelliteBoundaryModel(), nullptr);
    // Tracks the old list without keeping it alive, so the test can tell when it is deleted.
    QPointer<SortedDisplayNamesModel> first = controller.satelliteBoundaryModel();
    std::vector<SortedDisplayNamesModel*> seen;
    bool oldAliveAtSignal = false;
    // Sender and context share a thread, so the lambda runs inside the emit and records what a
    // view would read at that very moment.
    QObject::connect(&controller, &SatelliteController::satelliteBoundaryModelChanged, &controller, [&] {
        seen.push_back(controller.satelliteBoundaryModel());
        oldAliveAtSignal = !first.isNull();
    });
    controller.changeResolution(Resolution::HIGH_RESOLUTION); // nothing selected: the list is made again
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_NE(seen.front(), nullptr);
    // Comparing addresses is meaningful because the old list is still alive here, so the new one
    // cannot have reused its memory.
    EXPECT_NE(seen.front(), first.data());
    EXPECT_TRUE(oldAliveAtSignal);
    // Delivers the pending deleteLater() by hand, since no event loop has run in this test to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // deleted once the views have the new list
}

TEST_F(SatelliteControllerTest, ThePermissionNoticeShowsTheEscapedOrganisationOnce)
{
    OrdersMonitor monitor(manager);
    SatelliteController controller;
    controller.setAuthProvider(&provider);
    controller.setMonitor(&monitor);
    ASSERT_TRUE(tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller));
    // Emitting the back end's own signal stands for a refusal by the service. The second emit must
    // add no second notice.
    emit tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller)->userNotAuthorized();
    emit tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller)->userNotAuthorized();
    const auto notices = shownWith(notification::Code::SATELLITE_INSUFFICIENT_PERMISSIONS);
    ASSERT_EQ(notices.size(), 1u);
    const QString message = notices.front()->message;
    EXPECT_FALSE(message.contains("<b>")) << message.toStdString();
    // The organisation's name, set in SetUp, holds a tag, an ampersand and quotes. Each special
    // character must arrive as an entity, for example & as &amp;, so that a rich-text view shows
    // the name literally and does not format it.
    EXPECT_TRUE(message.contains("&lt;b&gt;Acres&lt;/b&gt; &amp; &quot;Sons&quot;")) << message.toStdString();
}

TEST_F(SatelliteControllerTest, TheRateLimitAnswerGoesBackToImport)
{
    // No provider or monitor is needed: the two handlers work from the status and the current
    // project alone.
    SatelliteController controller;
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    SatelliteControllerTestAccess::onSearchFinished(controller, api::SatelliteStatus::TOO_MANY_REQUESTS);
    tellan::controllers::SatelliteControllerTestAccess::onImportFinished(controller, api::SatelliteStatus::TOO_MANY_REQUESTS);
    const auto notices = shownWith(notification::Code::SATELLITE_RATE_LIMIT_EXCEEDED);
    // One notice comes from the search and one from the import; unlike the permission notice, this
    // one is not limited to a single showing.
    ASSERT_EQ(notices.size(), 2u);
    // Publishing the notice leaves the project state alone; only the OK callback moves it to
    // IMPORT.
    EXPECT_EQ(project()->projectState(), application::ProjectState::SATELLITE_IMPORT);
    // Must come before the call below: value() for a missing key returns a default-constructed
    // callback, which cannot be called.
    ASSERT_TRUE(notices.front()->optionCallbacks.contains(notification::OK));
    notices.front()->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(project()->projectState(), application::ProjectState::IMPORT);

    // Other statuses of a search: FAILED asks to retry, the rest pass silently.
    SatelliteControllerTestAccess::onSearchFinished(controller, api::SatelliteStatus::FAILED);
    EXPECT_EQ(shownWith(notification::Code::FAILED_TO_RETRIEVE_SATELLITE_DATA).size(), 1u);
    // Taken after shownWith has processed pending events, so the FAILED notice is already counted.
    const size_t before = shown.size();
    SatelliteControllerTestAccess::onSearchFinished(controller, api::SatelliteStatus::SUCCESS);
    tellan::controllers::SatelliteControllerTestAccess::onImportFinished(controller, api::SatelliteStatus::CANCELED);
    // Lets any queued notice arrive; without it the comparison could pass before a wrongly
    // published one was recorded.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), before);

    // A successful import returns to the default workspace.
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    tellan::controllers::SatelliteControllerTestAccess::onImportFinished(controller, api::SatelliteStatus::SUCCESS);
    EXPECT_EQ(project()->projectState(), application::ProjectState::DEFAULT);
}

TEST_F(SatelliteControllerTest, PreparationAddsHullAndBufferOnlyWhereNeeded)
{
    auto hd = std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator>(
        kwsatellite::helpers::createGeometryValidator(Resolution::HIGH_RESOLUTION));
    // About 90 000 m², well below the 1 000 000 m² that high resolution requires. No layer takes
    // this item, so the test owns it.
    std::unique_ptr<LayerItem> small(squareBoundary(300.0, "Small"));
    const auto geometry = small->toFeature(false);

    // The last argument asks for a convex hull. With false, only the buffer is added, and it must
    // grow the field to at least the validator's minimum.
    const auto buffered = tellan::controllers::processGeometry(geometry, hd, false);
    ASSERT_TRUE(buffered.bufferedGeometry.has_value());
    EXPECT_FALSE(buffered.convexHull.has_value());
    EXPECT_GE(buffered.bufferedArea, hd->minimumArea());
    // area keeps the size of the field as drawn, while bufferedArea holds the grown size; the two
    // must not be mixed up.
    EXPECT_NEAR(buffered.area, ::helpers::geometry::geometryArea(geometry), 1.0);

    const auto hulled = tellan::controllers::processGeometry(geometry, hd, true);
    // A square is already convex, yet it gets a hull: the flag decides, not the shape. The buffer
    // is still added as well.
    EXPECT_TRUE(hulled.convexHull.has_value());
    EXPECT_TRUE(hulled.bufferedGeometry.has_value());

    auto sd = std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator>(
        kwsatellite::helpers::createGeometryValidator(Resolution::STANDARD));
    const auto plain = tellan::controllers::processGeometry(geometry, sd, false);
    EXPECT_FALSE(plain.bufferedGeometry.has_value());
    EXPECT_FALSE(plain.convexHull.has_value());
    // With no buffer the two figures must be the same value, not merely close, hence the exact
    // comparison.
    EXPECT_DOUBLE_EQ(plain.area, plain.bufferedArea);
}

TEST_F(SatelliteModelTest, SelectingABoundaryMakesAndPublishesThePreviewModel)
{
    // A 500 m square, so about 250 000 m²: accepted as it is at standard resolution, but four
    // times too small for high resolution.
    auto panel = panelOver(500.0);
    SatelliteController& controller = *panel;
    QSignalSpy buffer(&controller, &SatelliteController::addBufferChanged);

    controller.setSelectedBoundary(0);
    // The geometry is prepared in the background, so the model is not there when
    // setSelectedBoundary returns.
    ASSERT_TRUE(waitFor([&] { return controller.satelliteData() != nullptr; }));
    EXPECT_TRUE(qobject_cast<models::SDPreviewModel*>(controller.satelliteData()));
    EXPECT_EQ(project()->customProperties()->value("satelliteModel").value<QObject*>(), controller.satelliteData());
    EXPECT_FALSE(controller.bufferOptionEnabled()); // standard resolution: no buffer
    EXPECT_EQ(controller.minimumArea(), 0.0);
    DataPurchaseBackend* backend = tellan::controllers::SatelliteControllerTestAccess::purchaseBackend(controller);
    ASSERT_TRUE(backend);
    // The fixture converts metres to degrees with rounded factors, so the area is only expected to
    // be within 2 %.
    EXPECT_NEAR(backend->area(), 250000.0, 5000.0);
    EXPECT_DOUBLE_EQ(backend->area(), backend->bufferedArea());
    ASSERT_GE(buffer.count(), 1);
    // Only the last signal counts: however many were sent, the views must end up with the buffer
    // off.
    EXPECT_FALSE(buffer.last()[0].toBool());

    // High resolution: the small field gets the minimum-area buffer in the background.
    QPointer<models::PreviewModel> standard = controller.satelliteData();
    controller.changeResolution(Resolution::HIGH_RESOLUTION);
    // Waiting for a non-null model would not do, since the standard one may still be in place; the
    // cast waits for the high-resolution type.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<models::HDPreviewModel*>(controller.satelliteData()) != nullptr; }));
    EXPECT_TRUE(standard.isNull()); // the earlier model is gone
    EXPECT_TRUE(controller.bufferOptionEnabled());
    EXPECT_EQ(controller.minimumArea(), 1000000.0);
    // The same back end pointer is used as before the change: a new resolution updates the back
    // end and does not replace it.
    EXPECT_GE(backend->bufferedArea(), 1000000.0);
    // The buffer may overshoot the minimum by at most 1 %, so the user is not charged for much
    // more than is required.
    EXPECT_LE(backend->bufferedArea(), 1000000.0 * 1.01);
    EXPECT_EQ(backend->resolution(), Resolution::HIGH_RESOLUTION);
}

TEST_F(SatelliteModelTest, ASearchCancelledBeforeAnySuccessClearsTheSelection)
{
    auto panel = panelOver(800.0);
    SatelliteController& controller = *panel;
    controller.setSelectedBoundary(0);
    ASSERT_TRUE(waitFor([&] { return controller.satelliteData() != nullptr; }));
    // The precondition of this case: the selection is dropped on CANCELED because no search of
    // this model has succeeded yet.
    ASSERT_TRUE(controller.satelliteData()->searchNeverSucceeded());
    EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::BOUNDARY_SELECTED);
    SatelliteControllerTestAccess::onSearchFinished(controller, api::SatelliteStatus::CANCELED);
    EXPECT_EQ(controller.boundaryState(), SatelliteController::BoundaryState::BOUNDARY_NOT_SELECTED);
    // The project's layer must be cleared too, or the map would still show a selected boundary
    // that the panel no longer has.
    EXPECT_EQ(project()->boundaryLayer()->selectedItem(), nullptr);

    // A successful order goes back to the default workspace.
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    // The preview model outlives the cleared selection, so its order signals can still be emitted.
    // No order is sent; only the controller's reaction is tested.
    emit controller.satelliteData()->orderCreated();
    EXPECT_EQ(project()->projectState(), application::ProjectState::DEFAULT);
    // A failed one offers to retry or to go back to the purchase dialog.
    emit controller.satelliteData()->orderFailed();
    const auto failed = shownWith(notification::Code::SATELLITE_ORDER_FAILED);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed.front()->optionCallbacks.contains(notification::OK));
    EXPECT_TRUE(failed.front()->optionCallbacks.contains(notification::CANCEL));
}

TEST_F(SatelliteModelTest, ChangingTheResolutionWithSelectedDaysAsksFirst)
{
    // Fixed eight days after the only acquisition, so the result does not depend on the day the
    // test runs. The clock is set before the panel makes any model.
    models::PreviewModelTestAccess::setClock([] { return QDateTime(QDate(2025, 3, 20), QTime(12, 0), Qt::UTC); });
    service.reply("POST", "/api/v1/previews/", 200, R"([{"id":"5e000000-0000-4000-8000-000000000006",
        "acquisitionDatetime":"2025-03-12T10:00:00.000Z","metadata":{"cloudCoverage":4}}])");
    auto panel = panelOver(700.0);
    SatelliteController& controller = *panel;
    controller.setSelectedBoundary(0);
    // The test selects no day itself: the acquisition found by the search comes selected, and that
    // is what makes the next change ask.
    ASSERT_TRUE(waitFor([&] { return controller.satelliteData() && !controller.satelliteData()->selectedDates().isEmpty(); }));
    QPointer<models::PreviewModel> first = controller.satelliteData();
    QSignalSpy confirmed(&controller, &SatelliteController::resolutionConfirmedChanged);

    controller.changeResolution(Resolution::HIGH_RESOLUTION);
    // The new resolution shows at once but stays unconfirmed until the question is answered;
    // CANCEL puts the old one back and keeps the same model object.
    EXPECT_EQ(controller.resolution(), Resolution::HIGH_RESOLUTION);
    EXPECT_FALSE(controller.resolutionConfirmed());
    auto questions = shownWith(notification::Code::CONFIRM_DISCARD_SATELLITE_SELECTION);
    ASSERT_EQ(questions.size(), 1u);
    questions.back()->optionCallbacks.value(notification::CANCEL)();
    EXPECT_EQ(controller.resolution(), Resolution::STANDARD);
    EXPECT_TRUE(controller.resolutionConfirmed());
    EXPECT_EQ(controller.satelliteData(), first.data()); // the selection stays

    controller.changeResolution(Resolution::HIGH_RESOLUTION);
    questions = shownWith(notification::Code::CONFIRM_DISCARD_SATELLITE_SELECTION);
    // shownWith returns every matching notice since SetUp, so the second question makes two and
    // back() is the new one.
    ASSERT_EQ(questions.size(), 2u);
    questions.back()->optionCallbacks.value(notification::OK)();
    // OK discards the model at once, before the high-resolution one exists, so satelliteData()
    // must not be relied on until the wait below ends.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(controller.resolutionConfirmed());
    // Unconfirmed, confirmed by CANCEL, unconfirmed again, confirmed by OK: four changes.
    EXPECT_EQ(confirmed.count(), 4);
    // The list is rebuilt for the new resolution and the boundary prepared again for it.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<models::HDPreviewModel*>(controller.satelliteData()) != nullptr; }));
    // The replaced clock is not tied to this fixture object, so it is put back for the tests that
    // follow.
    models::PreviewModelTestAccess::setClock({});
}

TEST_F(SatelliteModelTest, AnImportRebuildsTheListOnTheFirstNewBoundaryOnly)
{
    auto panel = panelOver(700.0);
    SatelliteController& controller = *panel;
    controller.setSelectedBoundary(0);
    ASSERT_TRUE(waitFor([&] { return controller.satelliteData() != nullptr; }));
    QSignalSpy reset(&controller, &SatelliteController::dataAboutToBeReset);
    QSignalSpy rebuilt(&controller, &SatelliteController::boundaryModelChanged);
    // The test never writes this file. The call matters because it makes the controller await a
    // new boundary; the signals emitted below then play the import's results.
    controller.importBoundary(QUrl::fromLocalFile(QDir(projects.path()).filePath("missing.geojson")));
    BoundaryBackend* backend = project()->boundaryBackend();
    ASSERT_TRUE(backend);
    QPointer<models::PreviewModel> first = controller.satelliteData();
    emit backend->boundaryCreated(1);
    EXPECT_TRUE(first.isNull()); // dropped; the rebuilt list selects the boundary again
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(rebuilt.count(), 1);
    emit backend->boundaryCreated(1);
    // The first boundary used up the pending import, so a later one causes no further rebuild.
    EXPECT_EQ(rebuilt.count(), 1);

    // Destroys the controller, so the `controller` reference must not be used from here on. The
    // project lives on, and its property must read as null, not as a stale pointer.
    panel.reset(); // the panel closes: what it published goes with it
    EXPECT_EQ(project()->customProperties()->value("dataPurchaseBackend").value<QObject*>(), nullptr);
}

TEST_F(SatelliteControllerTest, HighResolutionShowsTheTermsBeforeThePurchaseDialog)
{
    OverlayController overlay;
    // Replaces the fixture's project with one that has an overlay controller, because the dialogs
    // are opened through it.
    ProjectService::instance()->setCurrentProject(
        Project::createEmptyProject(QUuid::createUuid(), "Farm", ProjectDependencies{&overlay}));
    ASSERT_TRUE(project());
    SatelliteController controller;
    controller.showTermsAndPurchase(); // standard: the dialog at once
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_DATA_PURCHASE);
    // Closes the dialog so that the checks below cannot pass on what the standard case left open.
    overlay.showDialog(application::OverlayControllerDialog::NONE);

    controller.changeResolution(Resolution::HIGH_RESOLUTION);
    controller.showTermsAndPurchase();
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_TERMS);
    // Accepting the terms is what leads on to the purchase dialog; until this signal only the
    // terms are open.
    emit overlay.termsAccepted();
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_DATA_PURCHASE);
}

TEST_F(SatelliteModelTest, ABoundaryWithAHoleIsWarnedAboutAndStillPrepared)
{
    LayerItem* field = squareBoundary(900.0, "Ring");
    QGeoPolygon ring = field->geometry()->geoPolygons().value(0);
    // A hole of roughly 44 m by 31 m around the field's centre, so it lies well inside the 900 m
    // square.
    ring.addHole(QList<QGeoCoordinate>{QGeoCoordinate(46.5232, -0.0602), QGeoCoordinate(46.5232, -0.0598),
                                       QGeoCoordinate(46.5236, -0.0598), QGeoCoordinate(46.5236, -0.0602)});
    // value(0) gave a copy, so the changed ring has to be set back. This happens before the item
    // joins the layer and before the controller exists, which is why panelOver is not used.
    field->geometry()->setGeoPolygonsSilently({ring});
    boundaries()->addItem(field);
    SatelliteController controller;
    controller.setAuthProvider(&provider);
    controller.setLoginController(&login);
    controller.setMonitor(monitor.get());
    controller.setSelectedBoundary(0);
    ASSERT_TRUE(waitFor([&] { return controller.satelliteData() != nullptr; }));
    // The hole leads to one warning only and does not stop the preparation, since the model has
    // already arrived.
    EXPECT_EQ(shownWith(notification::Code::SATELLITE_BOUNDARY_WITH_HOLES).size(), 1u);
}

namespace {

// A product whose satellite pages are what the test sets; "%1" in the order page becomes the
// language's code, as the program's product does.
class PagesProduct : public TestProduct {
public:
    QUrl satelliteHDLearnMoreUrl() const override { return QUrl(page); }
    QUrl satelliteOrderNewImageUrl(localization::Language language) const override
    {
        // The placeholder is filled only where there is one: QString::arg() warns when the text
        // has none.
        return QUrl(page.contains("%1") ? page.arg(localization::languageCode(language)) : page);
    }
    using Product::satelliteOrderNewImageUrl;
    // Read at every call, so the test can change the page between cases without installing a new
    // product.
    QString page;
};

} // namespace

TEST_F(SatelliteControllerTest, LearnMoreAndOrderPagesOpenOnlyAsHttpsAddresses)
{
    auto owned = std::make_unique<PagesProduct>();
    // Ownership moves to Product on the next line; this pointer stays valid until another instance
    // is set at the end of the test.
    PagesProduct* product = owned.get();
    Product::setInstance(std::move(owned));
    struct Case {
        const char* page;
        // The address the controller should return; empty means that it must return an empty URL.
        const char* opened;
    };
    // Only https addresses with a host pass. Another scheme, an https address without a host and
    // an empty page all give an empty URL.
    const Case cases[] = {{"https://help.example.org/satellite", "https://help.example.org/satellite"},
                          {"https://shop.example.org/order?lang=%1", "https://shop.example.org/order?lang=de_DE"},
                          {"http://help.example.org/satellite", ""},
                          {"javascript:alert(1)//", ""},
                          {"file:///etc/passwd", ""},
                          {"https:///no-host", ""},
                          {"", ""}};
    SatelliteController controller;
    for (const Case& c : cases) {
        product->page = QString::fromLatin1(c.page);
        const QString opened = QString::fromLatin1(c.opened);
        // The learn-more page has no language to fill in, so the case with the placeholder applies
        // to the order page only, where %1 becomes de_DE.
        if (!opened.contains("lang=")) {
            EXPECT_EQ(controller.hdLearnMoreUrl().toString(), opened) << c.page;
        }
        EXPECT_EQ(controller.orderNewImageUrl(static_cast<int>(localization::Language::DE_DE)).toString(), opened) << c.page;
    }
    // Puts the plain product back for later tests and ends the life of PagesProduct, so `product`
    // must not be used after this.
    Product::setInstance(std::make_unique<TestProduct>());
}
