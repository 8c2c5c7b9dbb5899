// The tool bar of a geometry edit over a real controller: which tools load for which settings,
// what the accept button shows and sends, cancel, and the measurement tool's active mark.

#include "geometrywidgets/EditableGeometryItemController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

struct ToolsWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    EditableGeometryItemController* controller = nullptr;
    QQuickItem* tools = nullptr;
    QString errors;

    ToolsWindow()
    {
        tillora::testing::guiApplication();
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import com.kwarel.GeometryWidgets 1.0
            Window {
                width: 400; height: 200
                property alias controller: controller
                property bool valid: true
                EditableGeometryItemController { id: controller; editableGeometryItem: null; mapItemPicker: null }
                EditableGeometryEditingTools { objectName: "tools"; x: 150; y: 80
                    controller: controller; isGeometryValid: parent.Window.window.valid }
            })", QUrl(QStringLiteral("qrc:/tools_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        controller = window->property("controller").value<EditableGeometryItemController*>();
        tools = findItem(window->contentItem(), "tools");
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), name); }
    void click(QQuickItem* target) const
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
};

} // namespace

TEST(EditingTools, AcceptShowsAndSendsDeleteWhenRemovingOnAccept)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    ASSERT_TRUE(w.controller && w.tools);
    auto* settings = w.controller->editingToolsSettings();
    settings->setAcceptButtonEnabled(true);
    QQuickItem* accept = w.item("acceptButton");
    ASSERT_TRUE(accept);
    EXPECT_TRUE(accept->isEnabled());
    EXPECT_TRUE(accept->property("imageSource").toString().endsWith("tick.svg"));
    EXPECT_EQ(w.tools->property("acceptButtonToolTip").toString(), "Accept");

    QSignalSpy finished(w.controller, &EditableGeometryItemController::editGeometryFinished);
    settings->setRemovingOnAcceptButton(true);
    EXPECT_TRUE(accept->property("imageSource").toString().endsWith("delete-16.svg"));
    EXPECT_EQ(w.tools->property("acceptButtonToolTip").toString(), "Delete");
    w.click(accept);
    EXPECT_EQ(finished.count(), 0); // DELETE, not ACCEPT
    settings->setRemovingOnAcceptButton(false);
    w.click(accept);
    EXPECT_EQ(finished.count(), 1);

    QSignalSpy canceled(w.controller, &EditableGeometryItemController::editGeometryCanceled);
    w.click(w.item("cancelButton"));
    EXPECT_EQ(canceled.count(), 1);
}

TEST(EditingTools, InvalidGeometryDisablesAcceptAndUnloadsLeftTools)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    settings->setAcceptButtonEnabled(true);
    settings->setAddingHoleVisible(true);
    settings->setAddingHoleEnabled(true);
    QQuickItem* left = w.item("leftTools");
    EXPECT_TRUE(left->property("active").toBool());
    EXPECT_TRUE(w.item("holeTool") && w.item("holeTool")->isVisible());
    EXPECT_FALSE(w.item("subPolygonTool")->isVisible());
    // The left tools sit left of the bar, the margin apart.
    EXPECT_DOUBLE_EQ(left->x() + left->width(), -5);
    w.window->setProperty("valid", false);
    EXPECT_FALSE(left->property("active").toBool());
    EXPECT_FALSE(w.item("acceptButton")->isEnabled());
}

TEST(EditingTools, RightToolsLoadOnlyWhenOneIsVisible)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    QQuickItem* right = w.item("rightTools");
    EXPECT_FALSE(right->property("active").toBool());
    settings->setMeasurementsVisible(true);
    ASSERT_TRUE(right->property("active").toBool());
    QQuickItem* measurement = w.item("measurementTool");
    ASSERT_TRUE(measurement);
    EXPECT_FALSE(measurement->property("bubbleEnabled").toBool());
    w.click(w.item("measurementTool")->findChild<QQuickItem*>("toolButton"));
    EXPECT_TRUE(settings->measurementsEnabled());
    EXPECT_TRUE(measurement->property("bubbleEnabled").toBool());
    EXPECT_FALSE(w.item("deleteTool")->isVisible());
    EXPECT_FALSE(w.item("colorTool")->isVisible());
    // Tool bubbles take half the bar bubble's width and its height.
    QObject* bubble = w.tools->property("bubble").value<QObject*>();
    EXPECT_EQ(measurement->width(), std::round(bubble->property("bubbleWidth").toInt() / 2.0));
    EXPECT_EQ(measurement->height(), bubble->property("bubbleHeight").toInt());
    settings->setMeasurementsVisible(false);
    EXPECT_FALSE(right->property("active").toBool());
}
