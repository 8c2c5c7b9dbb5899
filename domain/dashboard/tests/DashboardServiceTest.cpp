/*
 * Tests the Dashboard service against a real JSON storage in a temporary folder. A test usually
 * stores projects first and then creates a Dashboard, whose backend is filled from that storage,
 * so an operation can be checked in both places. The fixture installs the storage for the whole
 * process and collects every notification in a list, which tests clear to look at one step alone.
 * Other tests cover the sidebar, the licence list, the settings visit event, the camera file and
 * capture dates. Settings and the product are shared state too, so tests that change them put them
 * back.
 */
#include "dashboard/Dashboard.h"
#include "dashboard/GroupEntities.h"

#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwmap/MapSettings.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "mixpanel/MixpanelService.h"

#include "common/storage/Project.h"

#include "testing/TempDir.h"
#include "TestProduct.h"

#include "common/storage/Layer.h"
#include "coordinates/Coordinates.h"
#include "core/ApplicationPaths.h"
#include "dashboard/DashboardBackend.h"
#include "dashboard/ProjectItem.h"
#include "image/Image.h"
#include "imageio/TiffWriter.h"

#include <QDateTime>

#include <gdal.h>
#include <QUuid>

#include <QAbstractItemModel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ProjectGroupType;

namespace {

class DashboardServiceTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        DashboardSettings::instance()->removeGroup("ProjectInfo");
        // The StorageProvider is given this storage below, and the raw pointer stays here so tests
        // can compare the stored state with what the dashboard shows.
        storage = new json_storage::JsonStorage(0);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on a
        // storage that did not open.
        ASSERT_TRUE(storage->open(QString::fromStdString(tempDir.path().string()) + "/db/"));
        StorageProvider::setStorage(storage);
        // The receiver is the connection's context object: when it goes with the fixture the
        // connection ends, and the lambda cannot run on a fixture that is gone.
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                         [this](const NotificationDataPtr& n) {
                             if (n)
                                 shown << n;
                         });
    }
    void TearDown() override
    {
        // The storage and the notifications belong to the process, so both are cleared before
        // another test starts.
        StorageProvider::setStorage(nullptr);
        DashboardSettings::instance()->removeGroup("ProjectInfo");
        NotificationService::clear();
    }

    // Stores a project and returns its id. A farm name is first turned into a stored entity, since
    // a project refers to its farm by id, not by name.
    QUuid storeProject(const QString& name, const QString& farm = {})
    {
        data::storage::Project project;
        project.setUuid(QUuid::createUuid());
        project.setName(name);
        if (!farm.isEmpty())
            project.setFarmId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::FARM, farm));
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions work only in functions
        // returning void.
        EXPECT_TRUE(storage->saveProject(project));
        return project.uuid();
    }

    // Entries carry their ids without braces, so a lookup with the default braced form would find
    // nothing.
    static QString id(const QUuid& uuid) { return uuid.toString(QUuid::WithoutBraces); }

    json_storage::JsonStorage* storage = nullptr;
    QObject receiver;
    QList<NotificationDataPtr> shown;
};

} // namespace

TEST_F(DashboardServiceTest, FillsTheListOnceWhileThePageIsCurrent)
{
    storeProject("Alpha", "North");
    storeProject("beta");
    Dashboard dashboard;
    QSignalSpy filled(&dashboard, &Dashboard::projectModelFilled);
    QSignalSpy backendChanged(&dashboard, &Dashboard::dashboardBackendChanged);
    dashboard.initializeFromApplicationPage(application::ApplicationPage::DASHBOARD);
    // The second call for the same page must not fill the list again, hence the single signal
    // below.
    dashboard.initializeFromApplicationPage(application::ApplicationPage::DASHBOARD);
    ASSERT_EQ(filled.count(), 1);
    // The signal's first argument is the list of project names, in lower case. It is sorted
    // because the test does not depend on the storage's order.
    QStringList names = filled[0][0].toStringList();
    names.sort();
    EXPECT_EQ(names, (QStringList{"alpha", "beta"}));
    DashboardBackend* backend = dashboard.dashboardBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->projectItems().size(), 2);
    EXPECT_EQ(backend->projectsFarmModel()->values(), QStringList{"North"});
    // Finds the entry by id: whichever of the two stored projects is named "Alpha" supplies the
    // id, so their order does not matter.
    const ProjectItem* alpha = backend->projectItems()[backend->projectsModel()->indexOf(
        id(storage->projects()[0]->name() == "Alpha" ? storage->projects()[0]->uuid() : storage->projects()[1]->uuid()))];
    EXPECT_EQ(alpha->farm(), "North");

    dashboard.initializeFromApplicationPage(application::ApplicationPage::PROJECT);
    EXPECT_EQ(dashboard.dashboardBackend(), nullptr);
    // One change when the backend is made and one when leaving the page drops it; the repeated
    // call in between adds none.
    EXPECT_EQ(backendChanged.count(), 2);
}

TEST_F(DashboardServiceTest, GroupOperationsChangeTheStorageAndTheList)
{
    const QUuid a = storeProject("A");
    const QUuid b = storeProject("B");
    Dashboard dashboard;
    // Fills the backend directly, without passing through a page change.
    dashboard.initializeBackend();
    DashboardBackend* backend = dashboard.dashboardBackend();

    // A group can exist before any project uses it, so the storage and the list of values must
    // both know it now.
    dashboard.appendProjectGroup(ProjectGroupType::CLIENT, "Acme");
    EXPECT_EQ(groupEntities::groupEntityNames(*storage, ProjectGroupType::CLIENT), QStringList{"Acme"});
    EXPECT_EQ(backend->projectsClientModel()->values(), QStringList{"Acme"});

    dashboard.setProjectGroup(id(a), ProjectGroupType::CLIENT, "Acme");
    dashboard.setProjectGroup(id(b), ProjectGroupType::CLIENT, "Acme");
    // The stored project holds the client's id while the entry below shows its name, so both sides
    // of the assignment are checked.
    EXPECT_FALSE(storage->project(a)->clientId().isNull());
    EXPECT_EQ(backend->projectItems()[backend->projectsModel()->indexOf(id(a))]->client(), "Acme");

    // Renaming to the same name is refused rather than reported as a change.
    EXPECT_FALSE(dashboard.renameProjectGroup(ProjectGroupType::CLIENT, "Acme", "Acme"));
    EXPECT_TRUE(dashboard.renameProjectGroup(ProjectGroupType::CLIENT, "Acme", "Acme Ltd"));
    EXPECT_EQ(groupEntities::groupEntityNames(*storage, ProjectGroupType::CLIENT), QStringList{"Acme Ltd"});
    // Project b was never touched by itself: the single rename has to reach every entry that uses
    // the group.
    EXPECT_EQ(backend->projectItems()[backend->projectsModel()->indexOf(id(b))]->client(), "Acme Ltd");
    EXPECT_EQ(backend->projectsClientModel()->values(), QStringList{"Acme Ltd"});
    // Drops the earlier notifications, so the ones checked below come from the failing rename.
    shown.clear();
    EXPECT_FALSE(dashboard.renameProjectGroup(ProjectGroupType::CLIENT, "Nobody", "X"));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last()->code, notification::Code::PROJECT_SET_CLIENT_FAILED);
    // The message quotes the new name that was asked for, not the missing old one.
    EXPECT_TRUE(shown.last()->message.contains("'X'")) << shown.last()->message.toStdString();

    // Unassigning one project.
    dashboard.setProjectGroup(id(a), ProjectGroupType::CLIENT, "");
    // An empty name unassigns this project alone, and "Acme Ltd" stays with project b.
    EXPECT_TRUE(storage->project(a)->clientId().isNull());
    EXPECT_EQ(backend->projectItems()[backend->projectsModel()->indexOf(id(a))]->client(), "");

    // Deleting asks first; the answer ungroups and removes the value.
    shown.clear();
    dashboard.deleteProjectGroup(ProjectGroupType::CLIENT, "Acme Ltd");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->code, notification::Code::CONFIRM_DELETE_PROJECT_CLIENT);
    EXPECT_TRUE(shown[0]->message.contains("'Acme Ltd'"));
    // Asking changes nothing yet: the project keeps its client until the question is answered.
    EXPECT_FALSE(storage->project(b)->clientId().isNull());
    // Calls the answer's callback directly, as choosing Yes would.
    shown[0]->optionCallbacks.value(notification::YES)();
    // The project is ungrouped as well as the group deleted, so it does not keep the id of a
    // client that no longer exists.
    EXPECT_TRUE(storage->project(b)->clientId().isNull());
    EXPECT_TRUE(groupEntities::groupEntityNames(*storage, ProjectGroupType::CLIENT).isEmpty());
    EXPECT_TRUE(backend->projectsClientModel()->values().isEmpty());
}

TEST_F(DashboardServiceTest, SidebarToggleAndSubPages)
{
    Dashboard dashboard;
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    sidebar->toggle(DashboardSidebarController::HELP);
    EXPECT_TRUE(sidebar->shown());
    sidebar->toggle(DashboardSidebarController::SETTINGS); // switches, stays shown
    EXPECT_TRUE(sidebar->shown());
    EXPECT_EQ(sidebar->page(), DashboardSidebarController::SETTINGS);
    sidebar->openSubPage(QUrl("qrc:/x.qml"));
    EXPECT_EQ(sidebar->level(), DashboardSidebarController::SUB);
    // The first call leaves the sub-page and reports true. The second finds the main page and
    // reports false, which tells the caller that nothing was left.
    EXPECT_TRUE(dashboard.leaveSidebarSubPage());
    EXPECT_FALSE(dashboard.leaveSidebarSubPage());
    sidebar->toggle(DashboardSidebarController::SETTINGS); // the showing page's button closes
    EXPECT_FALSE(sidebar->shown());

    // Leaving a sub-page goes back to the main page and leaves the sidebar shown; on a main page
    // there is nothing to leave.
    sidebar->toggle(DashboardSidebarController::HELP);
    sidebar->openSubPage(QUrl("qrc:/x.qml"));
    // Created after the sub-page was opened, so only the way back is counted.
    QSignalSpy levels(sidebar, &DashboardSidebarController::levelChanged);
    EXPECT_TRUE(dashboard.leaveSidebarSubPage());
    EXPECT_EQ(levels.count(), 1);
    EXPECT_EQ(sidebar->level(), DashboardSidebarController::MAIN);
    EXPECT_TRUE(sidebar->shown());
    EXPECT_FALSE(dashboard.leaveSidebarSubPage());
    // Still 1: the refused call sends no signal and leaves the sidebar open on the same page.
    EXPECT_EQ(levels.count(), 1);
    EXPECT_TRUE(sidebar->shown());
    EXPECT_EQ(sidebar->page(), DashboardSidebarController::HELP);
}

// The settings page's Acknowledgements list: made and filled while the page shows, gone after.
TEST_F(DashboardServiceTest, LicenceListLivesWhileTheSettingsPageShows)
{
    Dashboard dashboard;
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    QSignalSpy changed(&dashboard, &Dashboard::thirdPartyLicenseModelChanged);
    EXPECT_EQ(dashboard.thirdPartyLicenseModel(), nullptr);
    // Showing the sidebar is not enough; the list is made for the settings page only.
    sidebar->toggle(DashboardSidebarController::HELP);
    EXPECT_EQ(dashboard.thirdPartyLicenseModel(), nullptr);
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    auto* model = qobject_cast<QAbstractItemModel*>(dashboard.thirdPartyLicenseModel());
    ASSERT_NE(model, nullptr);
    // With the dashboard as its parent, the list also goes when the dashboard does while the page
    // is still open.
    EXPECT_EQ(model->parent(), &dashboard);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_GT(model->rowCount(), 20);
    QStringList names;
    // roleNames() maps numbers to names, so key() searches it backwards for the role called
    // "name".
    const int nameRole = model->roleNames().key("name");
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row, 0), nameRole).toString();
    EXPECT_TRUE(names.contains("Qt"));
    EXPECT_TRUE(names.contains("Roboto font"));
    // Watches the object itself, since the dashboard's own pointer is cleared before the deletion
    // happens.
    QPointer<QObject> kept(model);
    sidebar->close();
    EXPECT_EQ(dashboard.thirdPartyLicenseModel(), nullptr);
    EXPECT_EQ(changed.count(), 2);
    // Runs the pending deleteLater() calls at once; no event loop is running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept.isNull());
}

TEST_F(DashboardServiceTest, SettingsVisitIsOneAnalyticsEventSentWhenThePageLeavesView)
{
    using application::mixpanel::keyText;
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const auto type = MixpanelEventType::APP_SETTINGS_CLOSED;
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    // The spy records events of every kind, so visits are counted by the event name in the first
    // argument. The properties are in the second.
    auto visits = [&] {
        int count = 0;
        for (const auto& call : sent)
            count += call.at(0).toString() == keyText(type) ? 1 : 0;
        return count;
    };
    Dashboard dashboard;
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();

    sidebar->toggle(DashboardSidebarController::SETTINGS);
    // Opening the page only starts the event. It stays pending, so changes made during the visit
    // can still be added to it.
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(type));
    EXPECT_EQ(visits(), 0);
    // Changed while the page is open; only the host is reported.
    MapSettings::instance()->setCustomBasemapUrl("https://tiles.example.org/wmts?key=secret");
    // Raises a flag on the pending event, as a change made on the page does; it must come out true
    // in the event sent on closing.
    MixpanelEventsHelper::setEventFlag(type, MixpanelProperty::PROJECT_LOCATION_CHANGED);
    sidebar->toggle(DashboardSidebarController::SETTINGS); // closes
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(type));
    ASSERT_EQ(visits(), 1);
    const auto properties = sent.last().at(1).value<QMultiMap<QString, QVariant>>();
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::CUSTOM_BASEMAP_URL)).toString(), "tiles.example.org");
    // Compared with the current setting rather than a fixed number, so the test holds whichever
    // system is active.
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::MEASUREMENT_SYSTEM)).toInt(),
              static_cast<int>(LocalizationService::measurementSystem()));
    EXPECT_TRUE(properties.value(keyText(MixpanelProperty::PROJECT_LOCATION_CHANGED)).toBool());
    // Not raised during this visit, so it reads false, in contrast to the flag above.
    EXPECT_FALSE(properties.value(keyText(MixpanelProperty::LOGOUT)).toBool());
    EXPECT_FALSE(properties.value(keyText(MixpanelProperty::CUSTOM_PDF)).toBool());
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::CUSTOM_PDF_LOGO_SIZE)).toInt(), 0);
    // Tests for the key, because value() gives an empty result both for a missing property and for
    // an empty one.
    EXPECT_TRUE(properties.contains(keyText(MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT)));
    // Restores the shared setting; the second visit below relies on it when it expects an empty
    // basemap address.
    MapSettings::instance()->setCustomBasemapUrl(QString());

    // Only the settings page counts: the sidebar shown and hidden on another page sends nothing,
    // and a visit is sent when the sidebar is hidden from the settings page.
    sidebar->toggle(DashboardSidebarController::HELP);
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(type));
    sidebar->close();
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(type));
    EXPECT_EQ(visits(), 1);
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(type));
    sidebar->close();
    // The second visit ends through close() instead of the toggle, and both ways send exactly one
    // event.
    EXPECT_EQ(visits(), 2);
    using Properties = QMultiMap<QString, QVariant>;
    EXPECT_EQ(sent.last().at(1).value<Properties>().value(keyText(MixpanelProperty::CUSTOM_BASEMAP_URL)).toString(), "");
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(type));
}

// The settings page's file choice goes through the processing's own camera database loader: a
// file that does not load is reported and not kept, one that loads is stored.
TEST_F(DashboardServiceTest, CameraParametersFileIsKeptOnlyWhenItLoads)
{
    // The setting outlives a single test, so it starts empty here and is emptied again at the end.
    ApplicationSettings::instance()->setCameraParametersFile(QString());
    Dashboard dashboard;
    QSignalSpy changed(&dashboard, &Dashboard::cameraParametersFileChanged);
    const QString folder = QString::fromStdString(tempDir.path().string());
    QFile broken(folder + "/cameras.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{ \"cameras\": [ broken");
    // Closing flushes the text to disk, so the loader reads the whole broken content.
    broken.close();

    dashboard.validAndSetCameraParametersFile(QUrl::fromLocalFile(broken.fileName()));
    EXPECT_TRUE(ApplicationSettings::instance()->cameraParametersFile().isEmpty());
    // A rejected file leaves the stored path alone, so no change is announced.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->code, notification::Code::SELECT_CAMERA_PARAMETERS_FILE_FAILED);

    dashboard.validAndSetCameraParametersFile(QUrl::fromLocalFile(folder + "/missing.json"));
    EXPECT_TRUE(ApplicationSettings::instance()->cameraParametersFile().isEmpty());
    // The count stays at 1: a path that does not exist is ignored without a notification, unlike a
    // file that exists but does not load.
    EXPECT_EQ(shown.size(), 1);

    // A JSON camera database is no camera parameters file: processing reads that file as XML.
    const QString shipped = QStringLiteral(TILLORA_SOURCE_SHARE_DIR "/kwarelLegacyInternalsDB.json");
    // Checks that the file exists first, since a missing one would be ignored quietly and would
    // not test the rejection.
    ASSERT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
    dashboard.validAndSetCameraParametersFile(QUrl::fromLocalFile(shipped));
    EXPECT_TRUE(ApplicationSettings::instance()->cameraParametersFile().isEmpty());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.back()->code, notification::Code::SELECT_CAMERA_PARAMETERS_FILE_FAILED);

    const QString user = QStringLiteral(USER_CAMERAS_XML);
    ASSERT_TRUE(QFileInfo::exists(user)) << user.toStdString();
    dashboard.validAndSetCameraParametersFile(QUrl::fromLocalFile(user));
    EXPECT_EQ(ApplicationSettings::instance()->cameraParametersFile(), QFileInfo(user).filePath());
    EXPECT_EQ(changed.count(), 1);
    // Still the two earlier rejections: accepting a file shows no notification.
    EXPECT_EQ(shown.size(), 2);
    ApplicationSettings::instance()->setCameraParametersFile(QString());
}

// In the Dornal edition a project of two layers shows the capture dates of its orthomosaic; the
// other editions and other projects show none.
TEST_F(DashboardServiceTest, DornalProjectsOfTwoLayersShowTheirOrthomosaicsCaptureDates)
{
    // The projects location is an application setting, so the old value is kept here and put back
    // once the dates have been read.
    const QString savedLocation = ApplicationSettings::instance()->projectsLocation();
    ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(tempDir.path().string()));
    ASSERT_TRUE(QDir().mkpath(ApplicationPaths::projectsDataPath()));
    const qint64 captured = 1715938262; // 2024-05-17 09:31:02 UTC
    const QString file = "img_capture.tif";
    {
        // The inner block ends the writer's life before anything reads the image.
        GDALAllRegister();
        const std::string crs = corv::coordinates::Coordinates().toWkt(); // UTM zone 32N
        corv::image::Image<std::uint8_t> image;
        image.resize(3, 4, 4, true);
        image.band(0).type = corv::image::BandType::Red;
        image.band(1).type = corv::image::BandType::Green;
        image.band(2).type = corv::image::BandType::Blue;
        Eigen::Matrix3d matrix;
        // Places the 4 by 4 pixels on the map: half a metre each, with the top left corner at
        // 500000, 5000000. The vertical step is negative because rows run southwards, so the image
        // covers 2 by 2 metres.
        matrix << 0.5, 0, 500000, 0, -0.5, 5000000, 0, 0, 1;
        corv::imageio::TiffWriterOptions options;
        options.acquisitionTimeUtc = captured;
        options.acquisitionDuration = 600;
        corv::imageio::GeoTiffWriter writer((ApplicationPaths::projectsDataPath() + file).toStdString(), crs,
                                            matrix, 4, 4, image.bandInfos(), corv::image::PixelType::UInt8, options);
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    // Both layers use the same image file, so apart from their ids they differ only in image type.
    const auto storeLayer = [&](int imageType) {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(0);
        layer.setImageType(imageType);
        layer.setFileName(file);
        // The layer is stored before its project, which refers to it by the id returned here.
        EXPECT_TRUE(storage->saveLayer(layer));
        return layer.uuid();
    };
    data::storage::Project two;
    two.setUuid(QUuid::createUuid());
    two.setName("Two layers");
    two.addLayer(storeLayer(0));
    two.addLayer(storeLayer(2));
    ASSERT_TRUE(storage->saveProject(two));
    data::storage::Project one;
    one.setUuid(QUuid::createUuid());
    one.setName("One layer");
    one.addLayer(storeLayer(0));
    ASSERT_TRUE(storage->saveProject(one));

    // Builds a new Dashboard on each call, so the entries are filled under the product set at that
    // moment. The dates are returned by value, because the entries do not outlive the Dashboard.
    const auto datesOf = [&](const QUuid& project) {
        Dashboard dashboard;
        dashboard.initializeBackend();
        for (const ProjectItem* item : dashboard.dashboardBackend()->projectItems())
            if (item->id() == id(project))
                return item->captureDates();
        // Reached only when no entry has the id. The failure is recorded, and the empty result
        // lets the lambda return.
        ADD_FAILURE() << "no entry";
        return ProjectItem::CaptureDates();
    };
    EXPECT_TRUE(datesOf(two.uuid()).isEmpty()); // not the Dornal edition

    Product::setInstance(std::make_unique<TestProduct>(application::ProductId::DORNAL));
    const auto dates = datesOf(two.uuid());
    const auto single = datesOf(one.uuid());
    // The product and the location are restored before the assertions, because a failing ASSERT
    // leaves the test at once and would pass the changed state on to later tests.
    Product::setInstance(std::make_unique<TestProduct>());
    ApplicationSettings::instance()->setProjectsLocation(savedLocation);
    ASSERT_EQ(dates.keys(), QList<helpers::datetime::Range>({helpers::datetime::START, helpers::datetime::END}));
    // The acquisition time is the middle of the flight: half of the 600 seconds lies on each side,
    // which gives 1715937962 for the start and 1715938562 for the end.
    EXPECT_EQ(dates.value(helpers::datetime::START).toSecsSinceEpoch(), captured - 300);
    EXPECT_EQ(dates.value(helpers::datetime::END).toSecsSinceEpoch(), captured + 300);
    // The same image and edition give no dates here, as this project has a single layer.
    EXPECT_TRUE(single.isEmpty());
}
