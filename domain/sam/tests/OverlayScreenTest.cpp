// The segmentation overlay and key hints in a window (X display): status label, shape-detail
// slider from the service, hint highlights from the handler's signals; saved as a screenshot.
#include "SamProjectFixture.h"

#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwsam/SAMPipeline.h"
#include "kwsam/SAMService.h"
#include "SubsetStack.h"
#include "kwsam/UserInputHandler.h"

#include <QDir>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_KwSamPlugin)

using namespace kwsam;
using layer_testing::waitUntil;

namespace {

const QByteArray kScene = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.KwSam 1.0
import Workspace.MapOverlays.SAM 1.0
Window {
    width: 1400; height: 700; visible: true; color: "#3a4a3a"
    property var project: null
    SAMOverlay { objectName: "overlay"; currentProject: project }
    SAMHintsOverview { objectName: "hints"; currentProject: project }
    AnnotationEditSAMMarkers { objectName: "markers"; currentProject: project }
}
)";

QObject* findNamed(QObject* root, const char* name) { return root->findChild<QObject*>(QString::fromLatin1(name)); }

class OverlayScreenTest : public samtest::SamProjectTest {};

}  // namespace

TEST_F(OverlayScreenTest, StatusSliderAndHintsFollowTheServiceAndHandler) {
  if (qgetenv("DISPLAY").isEmpty()) GTEST_SKIP() << "needs an X display";
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  installModels();
  addOrthophoto(ortho);

  // The application's module gives the segmentation markers the textures of each visual type.
  qmlRegisterSingletonType<VisualGeometryTypeHelper>("com.kwarel.CommonUI", 1, 0, "VisualGeometryTypeHelper",
                                                     [](QQmlEngine*, QJSEngine*) -> QObject* { return new VisualGeometryTypeHelper; });
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(":/"));
  QQmlComponent component(&engine);
  component.setData(kScene, QUrl(QStringLiteral("qrc:/sam_screen.qml")));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);

  // Without a service the slider runs from 0 to 10.
  root->setProperty("project", QVariant::fromValue(static_cast<QObject*>(project.get())));
  QObject* slider = findNamed(root.get(), "samShapeDetailSlider");
  ASSERT_TRUE(slider);
  EXPECT_DOUBLE_EQ(slider->property("from").toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(slider->property("to").toDouble(), 10.0);

  auto* service = new SAMService(nullptr, nullptr);
  project->setCustomProperty("samService", QVariant::fromValue(static_cast<QObject*>(service)));
  auto pipeline = SAMService::pipeline();
  QSignalSpy initFinished(pipeline.get(), &SAMPipeline::initFinished);
  project->annotationBackend()->addPolygonStart(geometry::VisualGeometryType::ANNOTATION_SAM);
  ASSERT_TRUE(waitUntil([&] { return initFinished.count() > 0; }, 90000));

  // A stand-in for the drawing controller's properties the overlay reads.
  auto subsets = std::make_shared<SubsetStack>(pipeline);
  auto handler = std::make_shared<UserInputHandler>(project->mapItemPicker(), subsets);
  auto* controller = new QQmlPropertyMap;
  controller->insert("userInputHandler", QVariant::fromValue(static_cast<QObject*>(handler.get())));
  controller->insert("isPositivePromptsNull", true);
  controller->insert("isNegativePromptsNull", true);
  controller->insert("processingPolygons", QVariantList());
  controller->insert("completedPolygons", QVariantList());
  controller->insert("customBoundingBox", QVariant::fromValue(QGeoRectangle()));
  project->setCustomProperty("editableSAMController", QVariant::fromValue(static_cast<QObject*>(controller)));

  QTest::qWait(300);
  QObject* label = findNamed(root.get(), "samStatusLabel");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->property("visible").toBool());
  EXPECT_EQ(label->property("text").toString(), "Ready");
  EXPECT_DOUBLE_EQ(slider->property("from").toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(slider->property("to").toDouble(), 20.0);
  EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 1.0);

  // Positive prompts: their points carry the cluster radius 2 x 5 + 2, the points' own colours for
  // the clusters and no bounding box.
  controller->insert("isPositivePromptsNull", false);
  ASSERT_TRUE(waitUntil([&] { return findNamed(root.get(), "samPositivePoints") != nullptr; }, 5000));
  QObject* points = findNamed(root.get(), "samPositivePoints");
  auto* cluster = points->property("cluster").value<QObject*>();
  ASSERT_TRUE(cluster);
  EXPECT_DOUBLE_EQ(cluster->property("radius").toDouble(), 12.0);
  EXPECT_EQ(cluster->property("color").value<QColor>(), points->property("color").value<QColor>());
  auto* box = points->property("boundingBox").value<QObject*>();
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->property("visible").toBool());
  controller->insert("isPositivePromptsNull", true);

  // The tab key's signal lights its hint for half a second.
  emit handler->tabClicked();
  emit handler->mouseLeftButtonClicked();
  QTest::qWait(150);
  const QString folder = QDir::currentPath() + "/screenshots";
  QDir().mkpath(folder);
  const QImage shot = window->grabWindow();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(folder + "/sam_overlay.png"));
  // Something was drawn besides the background: the hint panel's own colour appears.
  int differing = 0;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4)
      if (shot.pixel(x, y) != shot.pixel(0, 0)) ++differing;
  EXPECT_GT(differing, 200);
  QObject* tabHint = findNamed(root.get(), "tabHint");
  ASSERT_TRUE(tabHint);
  EXPECT_TRUE(tabHint->property("isHighlighted").toBool());
  EXPECT_TRUE(tabHint->property("showDescription").toBool());
  // The Tab and Shrink images are 28 x 28, the other buttons' 24 x 24.
  const std::vector<std::pair<const char*, QSize>> imageSizes = {
      {"tabHint", QSize(28, 28)}, {"twoHint", QSize(28, 28)}, {"oneHint", QSize(24, 24)}, {"undoHint", QSize(24, 24)}};
  for (const auto& [name, size] : imageSizes) {
    QObject* hint = findNamed(root.get(), name);
    ASSERT_TRUE(hint) << name;
    EXPECT_EQ(hint->property("hintButtonImageSize").toSizeF().toSize(), size) << name;
  }
  QTest::qWait(600);
  EXPECT_FALSE(tabHint->property("isHighlighted").toBool()) << "the highlight lasts half a second";
  // The on-screen button acts through the handler without the key's highlight.
  QMetaObject::invokeMethod(tabHint, "buttonClicked");
  EXPECT_EQ(subsets->subsetCount(), 1);
  EXPECT_FALSE(tabHint->property("isHighlighted").toBool());
  // A window too narrow for the panel between two sidebars (1024 and 1366 wide among them) moves
  // the descriptions into tooltips.
  for (int width : {700, 1024, 1366}) {
    window->setWidth(width);
    QTest::qWait(100);
    EXPECT_FALSE(tabHint->property("showDescription").toBool()) << width;
  }
  window->setWidth(1400);
  QTest::qWait(100);
  EXPECT_TRUE(tabHint->property("showDescription").toBool());

  // Holding Space hides the segment markers.
  QObject* markers = findNamed(root.get(), "markers");
  EXPECT_TRUE(markers->property("visible").toBool());
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &space);
  EXPECT_FALSE(markers->property("visible").toBool());
  QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &spaceUp);
  EXPECT_TRUE(markers->property("visible").toBool());

  // The first click makes the annotation (a polygon): the editable marker draws the current object
  // highlighted, the second marker the finished ones, with the bounding box while no object is
  // being segmented.
  EXPECT_EQ(findNamed(root.get(), "processingSegmentsMarker"), nullptr);
  project->annotationBackend()->addAnnotation(QGeoCoordinate(46.0, 7.0));
  ASSERT_TRUE(waitUntil([&] { return findNamed(root.get(), "processingSegmentsMarker") && findNamed(root.get(), "completedSegmentsMarker"); }, 5000));
  QObject* processing = findNamed(root.get(), "processingSegmentsMarker");
  QObject* completed = findNamed(root.get(), "completedSegmentsMarker");
  EXPECT_TRUE(processing->property("highlighted").toBool());
  EXPECT_TRUE(processing->property("boundingBoxVisible").toBool());
  EXPECT_FALSE(completed->property("highlighted").toBool());
  EXPECT_TRUE(completed->property("boundingBoxVisible").toBool());
  EXPECT_FALSE(processing->property("showLabel").toBool());
  EXPECT_FALSE(completed->property("showThumbnail").toBool());
  EXPECT_TRUE(markers->property("renderedGeometryIsValid").isValid());

  root.reset();
  handler.reset();
  subsets.reset();
  pipeline.reset();
}

TEST(KwSamModule, ServiceAndHandlerAreKnownButNotCreatable) {
  QQmlEngine engine;
  for (const char* type : {"SAMService", "UserInputHandler"}) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQml\nimport com.kwarel.KwSam 1.0\n") + type + " {}", QUrl("qrc:/create.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_FALSE(object) << type;
    EXPECT_TRUE(component.errorString().contains("Only creatable in c++")) << component.errorString().toStdString();
  }
}
