#include "style/Palette.h"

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
}
