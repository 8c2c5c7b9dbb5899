// The share page's controller on a real open project: the three layer lists, the refusal of a
// second coordinate system (the size and annotation list follow the fallback), the annotation
// list and notices, the proposed name, and a whole share through the controller against the
// loopback share cloud and s3rver that hands back the link.
#include "ShareCloudTestSupport.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "cloud/api/OrganizationsAPI.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "login/LoginManager.h"
#include "tellan/controllers/ShareToCloudController.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "zovuvov/ShareToCloudBackend.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ImageLayerType;
using tellan::controllers::ShareToCloudController;

namespace tellan::controllers {
// The controller's back end and choices, which only the share reads.
struct ShareToCloudControllerProbe {
    static ShareToCloudBackend* backend(const ShareToCloudController& c) { return c.m_backend; }
    static QList<QObject*> selectedLayers(const ShareToCloudController& c) { return c.selectedLayers(); }
    static QObject* selectedAnnotationLayer(const ShareToCloudController& c) { return c.selectedAnnotationLayer(); }
};
} // namespace tellan::controllers
using tellan::controllers::ShareToCloudControllerProbe;

namespace {


// Flattens a list model to its row names in order, so one comparison covers the entries, their
// order and the "None" row, and a failed test prints the whole list.
QStringList names(const CheckableItemModel* model)
{
    QStringList out;
    for (const CheckableItem& item : model->items())
        out << item.name;
    return out;
}

// Holds an open project with four layers: the orthophoto "Field 1", a surface model, a second
// orthomosaic in another coordinate system, and an index made from the orthophoto. Declaration
// order matters: apiProvider takes the address of provider and login that of apiProvider, so each
// is built after what it points to and destroyed before it.
class ShareControllerTest : public ::testing::Test {
protected:
    // Prepares the project and the notice list but no controller. Each test calls makeController
    // itself, because the controller's starting choices depend on the state it finds.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        landsat = tillora::testing::sharedData("satellite/L7_ETMs.tif");
        // A skip here leaves open and controller null and connection empty, and TearDown still
        // runs. Its disconnect and resets do nothing in that case.
        if (!ortho || !dsm || !landsat)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1, L7_ETMs) is not present";
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        surface = open->addImageLayer(*dsm, "Surface", ImageLayerType::DSM);
        other = open->addImageLayer(*landsat, "Landsat", ImageLayerType::ORTHOMOSAIC);
        // The orthophoto file is loaded a second time as an index, which guarantees a layer in the
        // same coordinate system as "Field 1".
        sameCrsIndex = open->addImageLayer(*ortho, "Index", ImageLayerType::INDEX);
        ASSERT_TRUE(surface && other && sameCrsIndex);
        // Must come before makeController: the controller takes its first orthomosaic from the
        // project's selection.
        open->project->setSelectedLayer(open->layer->id());
        cloud.configure();
        // The lambda captures this and has no context object, so Qt will not drop the connection
        // when the fixture dies. The handle is kept for TearDown to disconnect.
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) { notifications << n; });
    }
    void TearDown() override
    {
        // Disconnecting first keeps notices raised during the teardown out of the list. The
        // controller then goes before the project, because its choices point at the project's
        // layers.
        QObject::disconnect(connection);
        controller.reset();
        open.reset();
    }
    // Call this after the test has set up annotations or endpoints. The three objects passed in
    // belong to the fixture and outlive the controller, which TearDown resets.
    void makeController()
    {
        controller = std::make_unique<ShareToCloudController>();
        controller->setLoginController(&login);
        controller->setApiProvider(&apiProvider);
        controller->setAuthProvider(&provider);
    }

    std::optional<std::filesystem::path> ortho, dsm, landsat;
    std::unique_ptr<rendertest::OpenProject> open;
    ImageLayer* surface = nullptr;
    ImageLayer* other = nullptr;
    ImageLayer* sameCrsIndex = nullptr;
    sharetest::LoopbackShareCloud cloud;
    sharetest::TokenProvider provider;
    sharetest::ApiProvider apiProvider{&provider};
    login::LoginManager login{nullptr, nullptr, nullptr, &apiProvider, nullptr};
    std::unique_ptr<ShareToCloudController> controller;
    QList<NotificationDataPtr> notifications;
    QMetaObject::Connection connection;
};

} // namespace

TEST_F(ShareControllerTest, ListsRefuseASecondCoordinateSystem)
{
    makeController();
    ASSERT_NE(ShareToCloudControllerProbe::backend(*controller), nullptr);
    // In the order of the project's layer list (newest first).
    EXPECT_EQ(names(controller->orthoLayers()), (QStringList{"None", "Landsat", "Field 1"}));
    // Each list holds only layers of its own type below "None" in row 0. "Landsat" was added after
    // "Field 1" and so stands above it, which puts "Field 1" in row 2.
    EXPECT_EQ(names(controller->dsmLayers()), (QStringList{"None", "Surface"}));
    EXPECT_EQ(names(controller->indexLayers()), (QStringList{"None", "Index"}));
    EXPECT_EQ(controller->orthoLayersIndex(), 2);  // the project's selected layer
    // Only the orthomosaic is chosen in advance; the other two lists start on "None" although each
    // has a layer to offer.
    EXPECT_EQ(controller->dsmLayersIndex(), 0);
    EXPECT_EQ(controller->indexLayersIndex(), 0);
    // The orthomosaic carries annotations: offered above "None", which is chosen.
    EXPECT_EQ(names(controller->selectedLayersForAnnotation()), (QStringList{"Field 1", "None"}));
    // "None" is the last row here, not the first as in the layer lists, so row 0 means "Field 1"
    // in later calls.
    EXPECT_EQ(controller->annotationLayerIndex(), 1);
    // The time is matched by its shape alone, since it differs on every run.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d Farm$")
                    .match(controller->projectName())
                    .hasMatch())
        << controller->projectName().toStdString();

    // The chosen orthomosaic (212 x 212 pixels) is shown as the smallest size, 1 MiB.
    // The estimator says it is ready from its measuring thread: the size follows in this one.
    ASSERT_TRUE(sharetest::waitUntil(
        [&] { return ShareToCloudControllerProbe::backend(*controller)->sizeEstimator()->isReady() && controller->estimatedFileSize() > 0; }));
    // 212 x 212 is 44,944 pixels, about 176 KiB even at four bytes each, so the expected 1024 x
    // 1024 bytes is the floor and not a measured size.
    EXPECT_EQ(controller->estimatedFileSize(), 1048576);

    // A surface model in another coordinate system is refused; the lists follow "None".
    QSignalSpy selected(controller.get(), &ShareToCloudController::selectedLayersChanged);
    controller->setSelectedLayer(controller->dsmLayers(), 1, ImageLayerType::DSM);
    EXPECT_EQ(controller->dsmLayersIndex(), 0);
    // The spy was created after the controller's own setup, so the count covers this one refused
    // choice.
    EXPECT_EQ(selected.count(), 1);
    EXPECT_TRUE(std::any_of(notifications.begin(), notifications.end(), [](const auto& n) {
        return n->code == notification::Code::WARNING_LAYERS_WITH_DIFFERENT_CRS;
    }));
    EXPECT_EQ(ShareToCloudControllerProbe::selectedLayers(*controller), (QList<QObject*>{open->layer}));

    // An index in the same system is taken; the annotation choice returns to "None".
    controller->setSelectedLayerForAnnotation(0);
    // Choosing the annotations first makes the later return to null a real change, as null was
    // also the starting state.
    EXPECT_EQ(ShareToCloudControllerProbe::selectedAnnotationLayer(*controller), open->layer);
    controller->setSelectedLayer(controller->indexLayers(), 1, ImageLayerType::INDEX);
    EXPECT_EQ(controller->indexLayersIndex(), 1);
    EXPECT_EQ(ShareToCloudControllerProbe::selectedAnnotationLayer(*controller), nullptr);
    EXPECT_EQ(ShareToCloudControllerProbe::selectedLayers(*controller), (QList<QObject*>{open->layer, sameCrsIndex}));

    // Another orthomosaic replaces the first even in another system while it is the only choice.
    controller->setSelectedLayer(controller->indexLayers(), 0, ImageLayerType::INDEX);
    // The index went back to "None" just before, so "Field 1" stands alone and no other choice can
    // conflict with "Landsat".
    controller->setSelectedLayer(controller->orthoLayers(), 1, ImageLayerType::ORTHOMOSAIC);
    EXPECT_EQ(controller->orthoLayersIndex(), 1);
    EXPECT_EQ(ShareToCloudControllerProbe::selectedLayers(*controller), (QList<QObject*>{other}));
    // The map's selection follows the new orthomosaic.
    EXPECT_EQ(open->project->selectedLayer(), other);

    // A name of 150 characters is cut to the first 100, not rejected.
    controller->setProjectName(QString(150, QLatin1Char('x')));
    EXPECT_EQ(controller->projectName().size(), 100);
}

// "None" in every list leaves no layer to show: the map's selection is cleared rather than left
// on the layer chosen before.
TEST_F(ShareControllerTest, NoneInEveryListClearsTheMapsSelection)
{
    makeController();
    // Without a selection to begin with, the null at the end would prove nothing.
    ASSERT_EQ(controller->orthoLayersIndex(), 2);
    ASSERT_NE(open->project->selectedLayer(), nullptr);
    // The surface and index lists already stand on "None", so this single change empties all
    // three.
    controller->setSelectedLayer(controller->orthoLayers(), 0, ImageLayerType::ORTHOMOSAIC);
    EXPECT_EQ(controller->orthoLayersIndex(), 0);
    EXPECT_TRUE(ShareToCloudControllerProbe::selectedLayers(*controller).isEmpty());
    EXPECT_EQ(open->project->selectedLayer(), nullptr);
}

// Builds one annotation that sets off four notices together: it has a hole, two polygons, and two
// attachments.
TEST_F(ShareControllerTest, AnnotationNotices)
{
    auto* model = qobject_cast<AnnotationModel*>(open->layer->annotationModel());
    ASSERT_NE(model, nullptr);
    const QGeoCoordinate c = open->region.center();
    auto* multi = new AnnotationItem(open->layer);
    auto* shape = new GeometryItem(application::GeometryType::MULTIPOLYGON);
    // Distances are in metres and azimuths in degrees. The outer triangle's corners lie 20 m from
    // the centre and its sides come no nearer than 10 m, so the 2 m hole lies wholly inside.
    QGeoPolygon holed({c.atDistanceAndAzimuth(20, 0), c.atDistanceAndAzimuth(20, 120), c.atDistanceAndAzimuth(20, 240)});
    holed.addHole(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(2, 0), c.atDistanceAndAzimuth(2, 120),
                                         c.atDistanceAndAzimuth(2, 240)});
    // The second polygon's nearest side runs from 40 m north to 40 m east and passes about 28 m
    // from the centre, beyond the first polygon's 20 m corners, so the two do not overlap.
    shape->setGeoPolygonsSilently({holed, QGeoPolygon({c.atDistanceAndAzimuth(40, 0), c.atDistanceAndAzimuth(40, 90),
                                                       c.atDistanceAndAzimuth(45, 45)})});
    multi->setGeometry(shape);
    multi->attachmentModel()->addAttachment("a.jpg", "a");
    multi->attachmentModel()->addAttachment("b.jpg", "b");
    model->addItem(multi);

    makeController();
    // The annotation is already in the model, but notices follow the chosen annotation layer,
    // which is still "None".
    EXPECT_TRUE(controller->containsAnnotationHoles().isEmpty());
    controller->setSelectedLayerForAnnotation(0);
    EXPECT_TRUE(controller->containsAnnotationHoles().contains("hole"));
    EXPECT_TRUE(controller->splitMultiShsapes().contains("MultiShape"));
    EXPECT_TRUE(controller->multiShapeAttachments().contains("Attachments will only be applied"));
    EXPECT_TRUE(controller->multipleAttachments().contains("multiple image attachments"));
    EXPECT_TRUE(controller->containsTooBigAnnotation().isEmpty());
}

// Runs the share from the page's choices to the returned link, then checks what reached the
// storage and the cloud.
TEST_F(ShareControllerTest, SharesThroughTheControllerAndReceivesTheLink)
{
    sharetest::S3rver s3(QString::fromStdString((open->root.path() / "s3rver").string()));
    ASSERT_TRUE(s3.isRunning()) << "s3rver could not start (./test.sh installs it): " << s3.log().toStdString();
    // The address comes from the running server, so it is set after the start and before the
    // controller is made.
    sharetest::setDeployment("S3Endpoint", s3.url());
    makeController();
    controller->setScale(application::exports::ImageScale::SCALE_50);
    controller->setProjectName("Shared from the page");
    controller->setSelectedLayerForAnnotation(0);
    // The spy is in place before the upload starts, so the finishing signal cannot be missed.
    QSignalSpy finished(controller.get(), &ShareToCloudController::uploadFinished);
    controller->showTermsAndUpload();
    // Allows two minutes for the whole share, and stops the test on a timeout because the next
    // line reads the first signal.
    ASSERT_TRUE(sharetest::waitUntil([&] { return !finished.isEmpty(); }, 120000));
    EXPECT_EQ(finished.first().first().toUrl().toString().toStdString(), cloud.baseUrl() + "/dataset/4711/map/");
    EXPECT_FALSE(s3.object("uploads/p4711/Orthomosaic.tif").isEmpty());
    const auto created = cloud.requestsExact("POST", "/project/api/v3/projects/");
    // Exactly one project may be created; the assertion also guards the access to created[0]
    // below.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(created[0].body)).object().value("name"),
              "Shared from the page");
    // The annotations chosen above go out in a single request.
    EXPECT_EQ(cloud.requestsTo("POST", "/v1/annotations/").size(), 1u);
}
