/*
 * Drives MyJohnDeereController and SidebarPageController without any QML, against the loopback
 * server in center, which the fixture inherits. SetUp routes canned JSON answers and sets the
 * redirect port. A test then attaches the page controller, installs the browser seam and calls
 * authorize(), after which sign-in, account, organisations and lower levels arrive by asynchronous
 * requests, so tests wait on conditions before they check. The stored token and the redirect ports
 * live outside the controllers and carry over from one controller to the next, which the resume
 * test uses. Answers that differ from the defaults are routed before the controller asks for them.
 */
#include "TOpsMapRendererTestAccess.h"
#include "MyJohnDeereTestSupport.h"

#include "MjdControllerTestSupport.h"
#include "MyJohnDeereController.h"
#include "OperationLayerFixture.h"
#include "SidebarPageController.h"

#include "cloud/services/O2AuthenticationProvider.h"
#include "core/NotificationService.h"
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"
#include "myjohndeere/services/SignIn.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>

using myjohndeere::entities::SidebarPageState;
using myjohndeere::entities::UploadDataType;
using tellan::controllers::MyJohnDeereController;
using tellan::controllers::SidebarPageController;
using Role = myjohndeere::models::MyJohnDeerOrganizationModel::ModelRole;

namespace {

// These ids go into both the listing JSON and the request paths, so the two agree. The
// organisations are also listed in the order A, B, partner, and tests address them as rows 0, 1
// and 2.
const char* kOrgA = "4711";      // member, not connected to the program
const char* kOrgB = "4712";      // member, connected
const char* kPartner = "9001";   // partner organisation, connected
const char* kPartnershipId = "3f1c5d2e-1111-4aaa-8bbb-000000000001";

using mjdcontrollertest::freePort;
using mjdcontrollertest::kField;
using mjdcontrollertest::values;

// Codes of the notifications published while it lives.
struct NotificationRecorder {
    // Recording starts at construction, so a test creates the recorder just before the step whose
    // notifications it wants to see. The connected lambda holds this, so the object has to stay
    // where it was built.
    NotificationRecorder()
    {
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](const NotificationDataPtr& n) {
                                          // The signal carries a pointer that may be null. The
                                          // value is copied into the list, so the recorder does
                                          // not depend on how long the sender keeps it.
                                          if (n)
                                              published.append(*n);
                                      });
    }
    // The connection has no context object that Qt could watch, and the notification service
    // outlives the recorder. Without this line a later notification would call into a destroyed
    // object.
    ~NotificationRecorder() { QObject::disconnect(connection); }
    bool has(notification::Code code) const
    {
        for (const auto& n : published)
            if (n.code == code)
                return true;
        return false;
    }
    // Kept in order of arrival with repeats, so first() is the earliest notification since
    // construction.
    QList<NotificationData> published;
    QMetaObject::Connection connection;
};

} // namespace

// A loopback Operations Center with one account: organisations A (not connected), B and a
// partner, one partnership, and one client, farm and field under every organisation.
class MyJohnDeereControllerTest : public MyJohnDeereServerTest {
protected:
    void SetUp() override
    {
        MyJohnDeereServerTest::SetUp();
        port = freePort();
        // The redirect ports are set for the whole process, not for one controller. They have to
        // be in place before authorize() runs, and TearDown puts the usual ones back.
        myjohndeere::services::setRedirectPorts(port, {port});
        const std::string base = center.baseUrl() + "/platform";
        // Organisation A carries a "connections" link and B has none; this is the one difference
        // in the data that makes A count as not connected. The partner differs by "member":false.
        center.route("/platform/organizations?itemLimit=100",
                     values(std::string(R"({"@type":"Organization","name":"A org","id":")") + kOrgA +
                            R"(","member":true,"links":[{"rel":"connections","uri":"https://x/c"}]},)" +
                            R"({"@type":"Organization","name":"B org","id":")" + kOrgB + R"(","member":true},)" +
                            R"({"@type":"Organization","name":"Partner org","id":")" + kPartner + R"(","member":false})"));
        // The links are built from the loopback server's own base URL, so whatever the controller
        // requests from them comes back to this server. The partner is the "from" side and
        // organisation B the "to" side.
        center.route("/platform/partnerships?itemLimit=100",
                     values(std::string(R"({"@type":"Partnership","status":"ACCEPTED","links":[)") +
                            R"({"rel":"self","uri":")" + base + "/partnerships/" + kPartnershipId + R"("},)" +
                            R"({"rel":"fromPartnership","uri":")" + base + "/organizations/" + kPartner + R"("},)" +
                            R"({"rel":"toPartnership","uri":")" + base + "/organizations/" + kOrgB + R"("}]})"));
        // These two codes are not enough for an upload to the partner, as the permission test
        // shows. A test that needs other permissions calls grant() again before it builds its
        // controller.
        grant({"1001", "4003"});
        for (const char* org : {kOrgA, kOrgB, kPartner})
            mjdcontrollertest::routeTargets(center, org);
    }
    void TearDown() override { myjohndeere::services::setRedirectPorts(8000, {8000, 7997}); }

    // Routing the same path again replaces the earlier answer, so the last call before the request
    // counts.
    void grant(std::initializer_list<const char*> codes)
    {
        std::string items;
        // The comma goes in front of an entry once there is text before it. Two codes give two
        // objects with one comma between them, and an empty list gives "[]", which is still valid
        // JSON.
        for (const char* code : codes)
            items += std::string(items.empty() ? "" : ",") + R"({"@type":"Permission","permissionId":")" + code +
                     R"(","status":"approved"})";
        center.route(std::string("/platform/partnerships/") + kPartnershipId + "/permissions",
                     R"({"permissions":[)" + items + "]}");
    }

    void useBrowser(MyJohnDeereController& controller) { mjdcontrollertest::useBrowser(controller, browser); }
    // Both conditions are needed, because the online state comes from a request of its own:
    // targets can be selected while the platform counts as offline. Gives false when the time runs
    // out, so callers assert on it.
    bool targetsReady(MyJohnDeereController& controller)
    {
        return cloudtest::waitFor([&] { return controller.areTargetsSelected() && controller.isOnline(); }, 10000);
    }
    // Needs a signed-in controller, since organizations() is null after signing out. An id that is
    // not listed leaves the selection as it was.
    void selectOrganization(MyJohnDeereController& controller, const QString& id)
    {
        auto* organizations = controller.organizations();
        for (int row = 0; row < organizations->rowCount(); ++row)
            if (organizations->index(row).data(int(Role::Id)).toString() == id)
                organizations->setSelectedIndex(row);
    }

    quint16 port = 0;
    // The browser seam keeps a reference to this manager. As a fixture member it outlives the
    // controllers, which are local to the test bodies.
    QNetworkAccessManager browser;
};

TEST_F(MyJohnDeereControllerTest, BrowserSignInWalksToTheFieldAndASecondRunResumesSilently)
{
    {
        MyJohnDeereController controller;
        SidebarPageController pages;
        // The spy is made before the controller is attached, so that it also counts a change
        // signalled by setMjdController().
        QSignalSpy pageChanges(&pages, &SidebarPageController::pageStateChanged);
        pages.setMjdController(&controller);
        EXPECT_EQ(pages.pageState(), SidebarPageState::LOGIN);
        EXPECT_TRUE(pages.canGoToNextPage());
        pages.setPageState(SidebarPageState::LOGIN);
        // The count covers attaching the controller and the repeated LOGIN. One signal in total
        // means that setting the state a page already has stays silent.
        EXPECT_EQ(pageChanges.count(), 1);
        EXPECT_TRUE(center.requestsWith("GET", "/platform").empty());  // nothing before the sign-in

        useBrowser(controller);
        controller.authorize();
        ASSERT_TRUE(cloudtest::waitFor([&] { return pages.pageState() == SidebarPageState::TARGET_SELECTION; }));
        ASSERT_TRUE(targetsReady(controller));
        EXPECT_EQ(tellan::controllers::MyJohnDeereControllerTestAccess::accountName(controller), "Farmer Jo");
        // The first connected organisation in name order, then its client, farm and field.
        EXPECT_EQ(controller.organizations()->selectedOrganizationName(), "B org");
        EXPECT_EQ(controller.uploadTargetAsString(), "B org/Acme/North/F1");
        EXPECT_TRUE(pages.canGoToNextPage());
        // The testers check the model when they are built and again on its later changes. In
        // Warning mode a broken model rule is logged and does not abort the run.
        QAbstractItemModelTester organizations(controller.organizations(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QAbstractItemModelTester fields(controller.fields(), QAbstractItemModelTester::FailureReportingMode::Warning);
        // The partner organisation is marked from the accepted partnership.
        auto* list = controller.organizations();
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_TRUE(list->index(2).data(int(Role::IsPartnerOrg)).toBool());
        EXPECT_FALSE(list->index(1).data(int(Role::IsPartnerOrg)).toBool());
        // Tokens are stored enciphered.
        auto* settings = myjohndeere::common::MyJohnDeereSettings::instance();
        EXPECT_FALSE(settings->accessToken().isEmpty());
        EXPECT_FALSE(settings->accessToken().contains("at-1"));
    }
    // Read after the first controller is gone, as the base count for the second run. The resumed
    // session may add exactly one account request to it.
    const std::size_t accountRequests = center.requestsWith("GET", "/@currentUser").size();
    {
        MyJohnDeereController controller;
        SidebarPageController pages;
        pages.setMjdController(&controller);
        // Checked without waiting: the page state follows from the stored token as soon as the
        // controller is attached, before any answer from the server.
        EXPECT_EQ(pages.pageState(), SidebarPageState::TARGET_SELECTION);
        ASSERT_TRUE(targetsReady(controller));
        EXPECT_EQ(center.requestsWith("GET", "/@currentUser").size(), accountRequests + 1);
        EXPECT_EQ(center.issued, 1);  // no new sign-in

        QSignalSpy accountChanged(&controller, &MyJohnDeereController::accountNameChanged);
        // The checks below follow at once, so signing out has to reset the page, announce the
        // change, drop the organisation model and clear the stored token before it returns.
        controller.logoutJohnDeere();
        EXPECT_EQ(pages.pageState(), SidebarPageState::LOGIN);
        ASSERT_EQ(accountChanged.count(), 1);
        EXPECT_TRUE(accountChanged.at(0).at(0).toBool());
        EXPECT_EQ(controller.organizations(), nullptr);
        EXPECT_TRUE(myjohndeere::common::MyJohnDeereSettings::instance()->accessToken().isEmpty());
    }
    // Built after the sign-out, so there is no token left for it to resume from.
    MyJohnDeereController third;
    EXPECT_FALSE(third.isAuthenticated());
}

TEST_F(MyJohnDeereControllerTest, DisconnectedOrganizationEmptiesTheLowerLevelsAndWarns)
{
    MyJohnDeereController controller;
    SidebarPageController pages;
    pages.setMjdController(&controller);
    useBrowser(controller);
    controller.authorize();
    ASSERT_TRUE(targetsReady(controller));
    // Created once the targets are ready, so notifications from the sign-in stay out of the list
    // and first() below belongs to the organisation change.
    NotificationRecorder notifications;
    selectOrganization(controller, kOrgA);
    EXPECT_FALSE(controller.organizations()->isSelectedOrgEnabled());
    // The lower models still exist and are merely empty, so views bound to them keep a valid
    // model.
    EXPECT_EQ(controller.clients()->rowCount(), 0);
    EXPECT_EQ(controller.fields()->rowCount(), 0);
    EXPECT_FALSE(controller.areTargetsSelected());
    EXPECT_FALSE(pages.canGoToNextPage());
    ASSERT_TRUE(notifications.has(notification::Code::WARN_MJD_DISCONNECTED_ORGANIZATION));
    // "Connect" opens the connection page and asks to retry.
    const NotificationData& warning = notifications.published.first();
    // The assertion on has() above guarantees a non-empty list, which first() requires.
    ASSERT_TRUE(warning.optionCallbacks.contains(notification::OK));
    // With the client id "client-id" the expected path is
    // "/connections/client-id/select-organizations".
    EXPECT_EQ(controller.connectionUrl().path(), QString("/connections/%1/select-organizations").arg("client-id"));
    EXPECT_EQ(controller.uploadTargetAsString(), "");

    // A refresh keeps the organisation chosen before.
    controller.refreshTargets();
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller.organizations()->rowCount() == 3; }));
    EXPECT_EQ(controller.organizations()->selectedOrganizationName(), "A org");
}

TEST_F(MyJohnDeereControllerTest, PartnerOrganizationNeedsTheThreePermissionGroups)
{
    struct Case {
        std::initializer_list<const char*> codes;
        bool invalid;
    };
    for (const Case& c : {Case{{"1001", "4003"}, true}, Case{{"1002", "4003", "5001"}, false}}) {
        // Granted before the controller exists, so the answer is in place whenever the permissions
        // are asked for.
        grant(c.codes);
        MyJohnDeereController controller;
        SidebarPageController pages;
        pages.setMjdController(&controller);
        QSignalSpy permissions(&pages, &SidebarPageController::hasInvalidPermissionsChanged);
        useBrowser(controller);
        controller.authorize();
        ASSERT_TRUE(targetsReady(controller));
        // Organisation B is selected here, so the partner's missing permissions must not count
        // yet, even in the first case.
        EXPECT_FALSE(controller.hasInvalidPermissions());  // a member organisation
        selectOrganization(controller, kPartner);
        ASSERT_TRUE(cloudtest::waitFor([&] { return controller.areTargetsSelected(); }));
        // The request reaching the server does not mean that its answer has been handled, so the
        // wait also asks for the change signals. The pause after it leaves time for a late change
        // before the final value is read.
        ASSERT_TRUE(cloudtest::waitFor([&] {
            return !center.requestsWith("GET", std::string("/partnerships/") + kPartnershipId).empty() &&
                   permissions.count() >= 2;
        }));
        cloudtest::waitFor([] { return false; }, 200);
        EXPECT_EQ(controller.hasInvalidPermissions(), c.invalid);
        EXPECT_EQ(pages.canGoToNextPage(), !c.invalid);
        // Clears the stored token. Otherwise the next pass would resume this session and skip the
        // sign-in.
        controller.logoutJohnDeere();
    }
}

TEST_F(MyJohnDeereControllerTest, FailedAccountNameSignsOut)
{
    // The request itself succeeds and just the name is empty. That is why the log line expected
    // below ends in "SUCCESS" although the sign-in is given up.
    center.route("/platform/users/@currentUser?itemLimit=100", R"({"@type":"User","accountName":""})");
    MyJohnDeereController controller;
    SidebarPageController pages;
    pages.setMjdController(&controller);
    useBrowser(controller);
    QSignalSpy loggedOut(&controller, &MyJohnDeereController::loggedOutJohnDeere);
    cloudtest::LogCapture log;
    NotificationRecorder notifications;
    controller.authorize();
    ASSERT_TRUE(cloudtest::waitFor([&] { return loggedOut.count() == 1; }));
    EXPECT_EQ(pages.pageState(), SidebarPageState::LOGIN);
    EXPECT_TRUE(log.contains("MyJohnDeere: Could not get account name: SUCCESS")) << log.text();
    EXPECT_TRUE(notifications.has(notification::Code::FAILED_MJD_LOGIN));
    EXPECT_FALSE(controller.isAuthenticated());
}

TEST_F(MyJohnDeereControllerTest, BoundaryNameIsCheckedAgainstTheFieldsBoundaries)
{
    MyJohnDeereController controller;
    useBrowser(controller);
    controller.authorize();
    ASSERT_TRUE(targetsReady(controller));

    // Without a client, farm or field a prescription entry is not made.
    controller.setUploadItemByDataType(UploadDataType::BOUNDARY);
    auto* entry = controller.uploadBoundaryItem();
    ASSERT_NE(entry, nullptr);
    // The names come from a request that starts after the entry is made. The check below means
    // something only once "Home" is known.
    ASSERT_TRUE(cloudtest::waitFor([&] { return tellan::controllers::MyJohnDeereControllerTestAccess::mjdBoundaryNames(controller) == QStringList{"Home"}; }));
    entry->setBoundaryName("Home");
    EXPECT_FALSE(entry->isValidBoundaryName());
    // The comparison is case-sensitive: "Home" is taken, while "home" counts as a new name.
    entry->setBoundaryName("home");
    EXPECT_TRUE(entry->isValidBoundaryName());

    controller.setUploadItemByDataType(UploadDataType::LAYER);
    // The controller holds one kind of upload entry at a time, so choosing a layer drops the
    // boundary entry, and INVALID drops the layer entry. The entry pointer from above is not used
    // past this point.
    EXPECT_EQ(controller.uploadBoundaryItem(), nullptr);
    ASSERT_NE(controller.layerToUpload(), nullptr);
    controller.setUploadItemByDataType(UploadDataType::INVALID);
    EXPECT_EQ(controller.layerToUpload(), nullptr);
}

TEST_F(MyJohnDeereControllerTest, WithoutDeploymentNothingIsSent)
{
    // Emptied before the controller is built, so that it finds neither a host nor a client id.
    myjohndeere::common::MyJohnDeereDeploymentSettings::instance()->setSignInHost({});
    myjohndeere::common::MyJohnDeereDeploymentSettings::instance()->setClientId({});
    MyJohnDeereController controller;
    bool opened = false;
    cloud::services::O2AuthenticationProviderTestAccess::setBrowserOpener(*tellan::controllers::MyJohnDeereControllerTestAccess::authProvider(controller), [&](const QUrl&) { opened = true; });
    controller.authorize();
    EXPECT_FALSE(opened);
}

// Operation layers whose cells are all empty are left out of the prescription list; the file
// name is made of the target and the chosen layer's name without underscores.
TEST_F(MyJohnDeereControllerTest, PrescriptionListLeavesOutEmptyOperationLayers)
{
    tops_test::ProjectsLocation location;
    tops_test::OpenProject open{location};
    configure();
    auto addOperation = [&](const QString& name, bool withZones) {
        auto record = tops_test::operationRecord(40);
        record->setDisplayName(name);
        auto* layer = new OperationLayer(*record, open.project->imageManager());
        open.project->addLayer(layer);
        const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(layer);
        QImage zones(grid->numberOfCells(), grid->numberOfCells(), QImage::Format_Grayscale8);
        // A cell value of 251 means no zone, so a grid filled with it counts as empty. The value 1
        // puts every cell into a zone.
        zones.fill(withZones ? 1 : 251);
        EXPECT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(layer)));
        return layer;
    };
    // The empty layer is added first, so an entry that simply took the project's first operation
    // layer would fail the check on sprayed.
    addOperation("Empty_ops", false);
    OperationLayer* sprayed = addOperation("my_ops_layer", true);

    {
        // Without a chosen client, farm and field nothing is made, and all three entries stay cleared.
        MyJohnDeereController signedOut;
        signedOut.setUploadItemByDataType(UploadDataType::PRESCRIPTION);
        EXPECT_EQ(signedOut.uploadPrescriptionItem(), nullptr);
        EXPECT_EQ(signedOut.layerToUpload(), nullptr);
        EXPECT_EQ(signedOut.uploadBoundaryItem(), nullptr);
    }
    MyJohnDeereController controller;
    SidebarPageController pages;
    pages.setMjdController(&controller);
    useBrowser(controller);
    controller.authorize();
    ASSERT_TRUE(targetsReady(controller));
    QSignalSpy excluded(&controller, &MyJohnDeereController::somelayersWereExcludedChanged);
    controller.setUploadItemByDataType(UploadDataType::PRESCRIPTION);
    auto* entry = controller.uploadPrescriptionItem();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(controller.somelayersWereExcluded());
    EXPECT_EQ(excluded.count(), 1);
    ASSERT_EQ(controller.layers()->rowCount(), 1);
    EXPECT_EQ(entry->operationLayer(), sprayed);
    // Client, farm, field and layer name are joined by underscores. "my_ops_layer" loses its own
    // and becomes "myopslayer", so the underscores left are the separators.
    EXPECT_EQ(entry->shapefileName(), "Acme_North_F1_myopslayer");
    ASSERT_NE(entry->zoneDataModel(), nullptr);
    QAbstractItemModelTester zonesTester(entry->zoneDataModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    pages.setPageState(SidebarPageState::OPERATION_SELECTION);
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages.canGoToNextPage(); }));
}

// While the platform does not answer the online check, no page but the sign-in may go on.
TEST_F(MyJohnDeereControllerTest, OfflinePlatformBlocksEveryPageButTheSignIn)
{
    // Replaces the "{}" answer from SetUp. The other routes still work, so sign-in and target
    // selection succeed while the online check fails.
    center.route("/platform", R"({"message":"down"})", 503);
    MyJohnDeereController controller;
    SidebarPageController pages;
    pages.setMjdController(&controller);
    QSignalSpy online(&controller, &MyJohnDeereController::isOnlineChanged);
    useBrowser(controller);
    controller.authorize();
    // targetsReady() cannot be used here, because it also waits for the controller to be online.
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller.areTargetsSelected(); }));
    // The online check (a GET of the bare API base) was answered.
    ASSERT_TRUE(cloudtest::waitFor([&] {
        // The target is compared as a whole. requestsWith() matches part of a path, and
        // "/platform" is part of the listing requests too.
        for (const auto& request : center.requests())
            if (request.target == "/platform")
                return true;
        return false;
    }));
    cloudtest::waitFor([] { return false; }, 300);
    EXPECT_FALSE(controller.isOnline());
    // The controller starts offline and stays so, which is no change and therefore no signal.
    EXPECT_EQ(online.count(), 0);
    struct Case {
        SidebarPageState state;
        bool canGo;
    };
    for (const Case& c : {Case{SidebarPageState::LOGIN, true}, Case{SidebarPageState::TARGET_SELECTION, false},
                          Case{SidebarPageState::LAYER_SELECTION, false}, Case{SidebarPageState::OPERATION_SELECTION, false},
                          Case{SidebarPageState::BOUNDARY_SELECTION, false}}) {
        pages.setPageState(c.state);
        EXPECT_EQ(pages.canGoToNextPage(), c.canGo) << int(c.state);
    }
    // Once the platform answers, the next check brings the pages back. A check the page changes
    // above left in flight may still answer "down" (a new one starts only when none runs), so the
    // pages change until one asks the platform anew, as the user moving on would.
    center.route("/platform", "{}");
    bool layerPage = false;
    ASSERT_TRUE(cloudtest::waitFor([&] {
        // Switching between two pages makes each turn a real change of state, since setting the
        // same state again does nothing.
        layerPage = !layerPage;
        pages.setPageState(layerPage ? SidebarPageState::LAYER_SELECTION : SidebarPageState::TARGET_SELECTION);
        return controller.isOnline();
    }));
    EXPECT_EQ(online.count(), 1);
    // The loop may have stopped on either page, so the state is set explicitly before the check.
    pages.setPageState(SidebarPageState::TARGET_SELECTION);
    EXPECT_TRUE(pages.canGoToNextPage());
}
