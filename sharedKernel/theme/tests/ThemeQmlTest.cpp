#include "style/Palette.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

TEST(ThemeQml, ModuleDefinitions)
{
    tillora::testing::guiApplication();
    QFile style(":/com/kwarel/Style/qmldir");
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    const QByteArray styleText = style.readAll();
    for (const char* line : {"module com.kwarel.Style\n", "optional plugin styleplugin\n",
                             "classname com_kwarel_StylePlugin\n", "typeinfo style.qmltypes\n",
                             "prefer :/com/kwarel/Style/\n"})
        EXPECT_TRUE(styleText.contains(line)) << line;
    QFile theme(":/qt-project.org/imports/Theme/qmldir");
    ASSERT_TRUE(theme.open(QIODevice::ReadOnly));
    const QByteArray themeText = theme.readAll();
    EXPECT_TRUE(themeText.contains("singleton Theme 1.0 Theme.qml"));
    EXPECT_TRUE(themeText.contains("singleton ColorPickerColorsList 1.0 ColorPickerColorsList.qml"));
}

TEST(ThemeQml, SingletonValuesFromTheStyleModule)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    auto object = tillora::testing::createQml(engine, R"(
        import QtQuick
        import Theme 1.0
        QtObject {
            property color boundary: Theme.boundaryColor
            property color tops: Theme.boundaryTopsColor
            property color negative: Theme.didarAdarNegLabelColor
            property color primary: Theme.primaryColor
            property color selectionHighlight: Theme.selectionHighlightColor
            property font light10: Theme.light10
            property int dialogButtonWidth: Theme.dialogButtonWidth
            property int mapUI: Theme.mapUIZIndex
            property int annotations: Theme.annotationsColorList.length
            property var picker: ColorPickerColorsList.brighterValues
            property int cursor: Theme.holdingMapItemCursorShape
            property int sidebarWidth: Theme.sidebarWidth
            property int dashboardSidebarWidth: Theme.dashboardSidebarWidth
        })", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_EQ(object->property("boundary").value<QColor>(), QColor("#FB40F4"));
    EXPECT_NE(object->property("tops").value<QColor>(), style::TargetedOperation::boundaryColor());
    const QColor negative = object->property("negative").value<QColor>();
    EXPECT_EQ(negative.rgb() & 0xFFFFFF, QColor("#FFCE36").rgb() & 0xFFFFFF);
    EXPECT_EQ(negative.alpha(), 240);
    EXPECT_EQ(object->property("primary").value<QColor>(), DarkPalette::primaryBlue());
    EXPECT_EQ(object->property("selectionHighlight").value<QColor>(), DarkPalette::selectionDark().lighter(115));
    EXPECT_EQ(object->property("light10").value<QFont>().families().first(), "Roboto-Light");
    EXPECT_EQ(object->property("dialogButtonWidth").toInt(), 100);
    EXPECT_EQ(object->property("mapUI").toInt(), 200);
    EXPECT_EQ(object->property("annotations").toInt(), 10);
    EXPECT_EQ(object->property("picker").toList().at(3).value<QColor>(), QColor("#D999EF"));
    EXPECT_EQ(object->property("cursor").toInt(), int(Qt::ClosedHandCursor));
    EXPECT_EQ(object->property("sidebarWidth").toInt(), 280);
    EXPECT_EQ(object->property("dashboardSidebarWidth").toInt(), 324);
}
