// The module as the program's screens meet it: "import KwfWidgets 1.0" finds the map type and the
// Helpers script library from the compiled-in resources.

#include "kwfwidgets/KwfMap.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// Checks the KwfWidgets module from two sides: the text of its compiled-in definition file, and
// small QML snippets that import it. The snippets go through createQml(), which yields the created
// object or a null pointer with the error text, so each test checks the pointer before it reads
// properties. Inner items are reached by object name or through alias properties, which makes
// those names part of what the tests fix. Each test has its own engine; those that loop over
// snippets share it between rows. The plugins are static and must be imported here, or the imports
// in the snippets would not resolve.
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
// The KwfWidgets files import the native module themselves; the executable links its plugin.
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

using tillora::testing::createQml;

TEST(KwfWidgetsModule, QmldirNamesThePluginAndTheScriptLibrary)
{
    QFile qmldir(":/KwfWidgets/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    const QByteArray text = qmldir.readAll();
    // The newline is part of the check: a longer module name with the same beginning would fail.
    EXPECT_TRUE(text.startsWith("module KwfWidgets\n"));
    EXPECT_TRUE(text.contains("classname KwfWidgetsPlugin"));
    EXPECT_TRUE(text.contains("typeinfo KwfWidgets.qmltypes"));
    EXPECT_TRUE(text.contains("prefer :/KwfWidgets/"));
    EXPECT_TRUE(text.contains("Helpers 1.0 Helpers.js"));
    EXPECT_TRUE(QFile::exists(":/KwfWidgets/Helpers.js"));
}

// The definition file's head, line by line, then one "Name 1.0 Name.qml" line per type. It imports
// no other module: an importer of KwfWidgets gets neither Theme nor the native types through it.
TEST(KwfWidgetsModule, QmldirReadsHeadScriptLibraryAndOneLinePerType)
{
    QFile qmldir(":/KwfWidgets/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = qmldir.readAll().split('\n');
    // Splitting a text that ends in a newline leaves an empty last entry, which would upset the
    // line count below.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const std::vector<QByteArray> head = {
        "module KwfWidgets", "linktarget KwfWidgetsplugin", "optional plugin KwfWidgetsplugin",
        "classname KwfWidgetsPlugin", "typeinfo KwfWidgets.qmltypes", "prefer :/KwfWidgets/",
        "Helpers 1.0 Helpers.js"};
    // Seven head lines and 152 types make 159 lines. The number has to change with every type
    // added or removed. A wrong count stops the test here, before the loops index into the list.
    ASSERT_EQ(lines.size(), qsizetype(head.size() + 152));
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[qsizetype(i)].trimmed(), head[i]) << "line " << i + 1;
    for (qsizetype i = qsizetype(head.size()); i < lines.size(); ++i) {
        const QList<QByteArray> words = lines[i].trimmed().split(' ');
        // Stops at a malformed line, because the checks below read all three words.
        ASSERT_EQ(words.size(), 3) << lines[i].toStdString();
        EXPECT_TRUE(words[0].startsWith("Kwf")) << lines[i].toStdString();
        EXPECT_EQ(words[1], "1.0") << lines[i].toStdString();
        // The file must carry the type's name: a line for KwfArrow has to read "KwfArrow 1.0
        // KwfArrow.qml".
        EXPECT_EQ(words[2], words[0] + ".qml") << lines[i].toStdString();
        EXPECT_TRUE(QFile::exists(":/KwfWidgets/" + QString::fromUtf8(words[2]))) << lines[i].toStdString();
    }
}

TEST(KwfWidgetsModule, MapIsCreatableFromQml)
{
    QQmlEngine engine;
    QString errors;
    auto object = createQml(engine, R"(
        import QtQuick
        import KwfWidgets 1.0
        KwfMap {
            width: 320; height: 240
            hoverEnabled: false
            cursorShape: Qt.CrossCursor
        }
    )", &errors);
    ASSERT_NE(object, nullptr) << errors.toStdString();
    auto* map = qobject_cast<KwfMap*>(object.get());
    // The cast shows that the QML name KwfMap creates the C++ class and not some other item.
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->hoverEnabled());
    EXPECT_EQ(map->cursorShape(), Qt::CrossCursor);
    // No mouse event has reached the map, so the position is still zero.
    EXPECT_EQ(map->property("mouseX").toDouble(), 0.0);
    // The map's own properties and calls stay available.
    EXPECT_TRUE(map->property("zoomLevel").isValid());
    // indexOfMethod() wants the normalized signature, without spaces or parameter names, and gives
    // -1 if there is no such method.
    EXPECT_TRUE(map->metaObject()->indexOfMethod("fromCoordinate(QGeoCoordinate,bool)") >= 0);
}

// Each row: a Helpers expression and the number it must give (NaN: must be NaN).
TEST(KwfWidgetsModule, HelpersFunctions)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* expression;
        double expected;
    };
    // The rows fix the edges. normalizeAngle keeps -360 as 360 but turns 720 into 0. The index
    // functions wrap, so before 0 of 4 comes 3. The text offset is 1 for 32, true and 14 together,
    // and 0 once one of them differs as shown. almostEquals still accepts a difference of exactly
    // Number.EPSILON. getMouseAngle(15, 5, 5, 15) is 10 right of and 10 above the centre, hence
    // 45.
    const Row rows[] = {
        {"Helpers.normalizeAngle(-90)", 270},
        {"Helpers.normalizeAngle(370)", 10},
        {"Helpers.normalizeAngle(-360)", 360},
        {"Helpers.normalizeAngle(0)", 0},
        {"Helpers.normalizeAngle(720)", 0},
        {"Helpers.indexBefore(4, 0)", 3},
        {"Helpers.indexBefore(4, 2)", 1},
        {"Helpers.indexAfter(4, 3)", 0},
        {"Helpers.indexAfter(4, 1)", 2},
        {"Helpers.getTextVerticalCenterOffset(32, true, 14)", 1},
        {"Helpers.getTextVerticalCenterOffset(33, true, 14)", 0},
        {"Helpers.getTextVerticalCenterOffset(32, false, 14)", 0},
        {"Helpers.getTextVerticalCenterOffset(32, true, 13)", 0},
        {"Helpers.almostEquals(0, Number.EPSILON) ? 1 : 0", 1},
        {"Helpers.almostEquals(0, 2 * Number.EPSILON) ? 1 : 0", 0},
        {"Helpers.almostEquals(NaN, NaN) ? 1 : 0", 0},
        {"Helpers.almostEquals(1, NaN) ? 1 : 0", 0},
        // Clockwise from screen up: right of the centre is 90, below is 180, left is -90.
        {"Helpers.getMouseAngle(10, 0, 0, 0)", 90},
        {"Helpers.getMouseAngle(0, -10, 0, 0)", 0},
        {"Helpers.getMouseAngle(0, 10, 0, 0)", 180},
        {"Helpers.getMouseAngle(-10, 0, 0, 0)", -90},
        {"Helpers.getMouseAngle(15, 5, 5, 15)", 45},
        {"Helpers.getMouseAngle(NaN, 0, 0, 0)", nan},
        {"Helpers.setAlpha(Qt.rgba(0.2, 0.4, 0.6, 1), 0.25).a", 0.25},
        {"Helpers.setAlpha(Qt.rgba(0.2, 0.4, 0.6, 1), 0.25).g", 0.4},
    };
    QQmlEngine engine;
    for (const Row& row : rows) {
        QString errors;
        // The expression becomes the binding of a real property, which is why the yes-or-no
        // functions in the table are turned into 1 or 0.
        const QByteArray qml = QByteArray(R"(
            import QtQuick
            import KwfWidgets 1.0
            QtObject { property real value: )") + row.expression + "\n}\n";
        auto object = createQml(engine, qml, &errors);
        ASSERT_NE(object, nullptr) << row.expression << ": " << errors.toStdString();
        const double value = object->property("value").toDouble();
        // NaN compares unequal to everything, itself included, so EXPECT_NEAR could not confirm
        // it.
        if (std::isnan(row.expected))
            EXPECT_TRUE(std::isnan(value)) << row.expression;
        else
            EXPECT_NEAR(value, row.expected, 1e-3) << row.expression;
    }
}

TEST(KwfWidgetsModule, SmallShapesAndIndicatorsAreCreatable)
{
    const char* types[] = {"KwfCircle { width: 10 }", "KwfShape {}", "KwfTriangle {}", "KwfArrow {}", "KwfDragIcon {}",
                           "KwfHorizontalLine {}", "KwfVerticalLine {}", "KwfLogoWithTextHorizontal {}",
                           "KwfLogoWithTextVertical {}", "KwfRipple {}", "KwfProgressBar {}",
                           "KwfProgressCircle { width: 10 }", "KwfBusyIndicator {}", "KwfTickIcon { width: 16 }",
                           "KwfDashedRectangle { width: 40; height: 20; radius: 4 }", "KwfColorizedAlphaImage {}"};
    QQmlEngine engine;
    for (const char* type : types) {
        QString errors;
        // The snippet sits inside an Item, so the returned object is that Item. A type that fails
        // to load still fails the whole component and gives null.
        auto object = createQml(engine, QByteArray("import QtQuick\nimport KwfWidgets 1.0\nItem { ") + type + " }",
                                &errors);
        // EXPECT rather than ASSERT, so one broken type does not hide the results of those after
        // it.
        EXPECT_NE(object, nullptr) << type << ": " << errors.toStdString();
    }
}

TEST(KwfWidgetsModule, ArrowDefaultsGiveBodyAndHeadSizes)
{
    QQmlEngine engine;
    QString errors;
    auto arrow = createQml(engine, "import QtQuick\nimport KwfWidgets 1.0\nKwfArrow {}", &errors);
    ASSERT_NE(arrow, nullptr) << errors.toStdString();
    auto* body = arrow->findChild<QQuickItem*>("body");
    auto* head = arrow->findChild<QQuickItem*>("head");
    // Both parts are looked up by object name and are null if a name changes, so this comes before
    // any use of them.
    ASSERT_TRUE(body && head);
    EXPECT_EQ(body->size(), QSizeF(2, 14));
    EXPECT_EQ(head->size(), QSizeF(8, 6));
    EXPECT_EQ(head->y(), 0);
    // The body starts where the 6-pixel head ends, which makes the arrow 6 + 14 = 20 high. It is
    // centred under the head: (8 - 2) / 2 = 3.
    EXPECT_EQ(body->y(), 6);
    EXPECT_EQ(body->x(), 3);
}

TEST(KwfWidgetsModule, ProgressBarLeavesItsSweepAtZero)
{
    QQmlEngine engine;
    QString errors;
    auto bar = createQml(engine, "import QtQuick\nimport KwfWidgets 1.0\nKwfProgressBar { width: 300; height: 12; indeterminate: true }",
                         &errors);
    ASSERT_NE(bar, nullptr) << errors.toStdString();
    auto* inner = bar->findChild<QQuickItem*>("bar");
    ASSERT_NE(inner, nullptr);
    // While indeterminate, the moving part is a fifth of the bar: 300 / 5 = 60.
    EXPECT_DOUBLE_EQ(inner->width(), 60);
    // Gives the sweep animation time to move the part away from 0; without that, the check for x =
    // 0 below would prove nothing.
    QTest::qWait(200);
    EXPECT_NE(inner->x(), 0);
    bar->setProperty("value", 0.5);
    bar->setProperty("indeterminate", false);
    // The sweep was stopped midway. If x kept its last value, the filled part would start away
    // from the bar's left edge.
    EXPECT_EQ(inner->x(), 0);
    // Compared with availableWidth, not width, so that any padding of the control is allowed for.
    EXPECT_NEAR(inner->width(), 0.5 * bar->property("availableWidth").toDouble(), 1e-9);
}

TEST(KwfWidgetsModule, GradientStopsAreEvenlySpacedAndRebuilt)
{
    QQmlEngine engine;
    QString errors;
    auto item = createQml(engine, "import QtQuick\nimport KwfWidgets 1.0\n"
                                  "KwfGradientInstantiator { gradientColors: [\"red\", \"green\", \"blue\"] }", &errors);
    ASSERT_NE(item, nullptr) << errors.toStdString();
    // Walks from the item to the gradient afresh on each call, since a change of colours replaces
    // the objects. A missing link at any step gives an empty list, the same result as a gradient
    // without stops.
    auto stops = [&] {
        std::vector<double> positions;
        // The loader's current item: a rebuilt gradient's predecessor may not be deleted yet.
        auto* loader = item->findChild<QObject*>("gradientLoader");
        auto* loaded = loader ? loader->property("item").value<QObject*>() : nullptr;
        auto* linear = loaded ? loaded->findChild<QObject*>("linearGradient") : nullptr;
        auto* gradient = linear ? linear->property("gradient").value<QObject*>() : nullptr;
        if (!gradient)
            return positions;
        QQmlListReference list(gradient, "stops");
        for (qsizetype i = 0; i < list.count(); ++i)
            positions.push_back(list.at(i)->property("position").toDouble());
        return positions;
    };
    // Stop i of n lies at i / (n - 1). These values and the quarters below are exact in binary, so
    // plain equality is enough.
    EXPECT_EQ(stops(), (std::vector<double>{0, 0.5, 1}));
    struct Case {
        QVariantList colors;
        std::vector<double> positions;
    };
    // One colour must give position 0, where the formula would divide by zero. No colours give no
    // stops. Five colours are 0.25 apart.
    const Case cases[] = {
        {{QColor("red"), QColor("blue")}, {0, 1}},
        {{QColor("red")}, {0}},
        {{}, {}},
        {{QColor("red"), QColor("green"), QColor("blue"), QColor("white"), QColor("black")}, {0, 0.25, 0.5, 0.75, 1}},
    };
    for (const Case& c : cases) {
        // The same item is reused, so each row also tests the change from the previous number of
        // colours.
        item->setProperty("gradientColors", c.colors);
        EXPECT_EQ(stops(), c.positions) << c.colors.size() << " colours";
    }
}

TEST(KwfWidgetsModule, ColorizedImagesShowEitherTheTintOrTheImage)
{
    QQmlEngine engine;
    QString errors;
    auto item = createQml(engine, R"(
        import QtQuick
        import KwfWidgets 1.0
        Item {
            property alias plain: plain
            property alias alpha: alpha
            KwfColorizedImage { id: plain; source: "qrc:/images/tick.svg"; color: "#ff0000" }
            KwfColorizedAlphaImage { id: alpha; source: "qrc:/images/tick.svg"; color: Qt.rgba(0, 1, 0, 0.5) }
        }
    )", &errors);
    ASSERT_NE(item, nullptr) << errors.toStdString();
    auto* plain = item->property("plain").value<QQuickItem*>();
    auto* overlay = plain->property("overlay").value<QQuickItem*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->property("color").value<QColor>(), QColor("#ff0000"));
    // The image's own size still counts while the overlay covers it.
    EXPECT_EQ(plain->implicitWidth(), 10);
    // With colouring off the overlay must be hidden, or it would go on covering the image.
    plain->setProperty("enableColorization", false);
    EXPECT_FALSE(overlay->isVisible());

    auto* alpha = item->property("alpha").value<QQuickItem*>();
    auto* alphaOverlay = alpha->property("overlay").value<QQuickItem*>();
    // The tint's alpha of 0.5 moves to the overlay's opacity and the overlay's colour becomes
    // opaque. If both kept it, the tint would show at 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(alphaOverlay->opacity(), 0.5, 1e-3);
    EXPECT_EQ(alphaOverlay->property("color").value<QColor>().alphaF(), 1.0);
    EXPECT_EQ(alphaOverlay->property("color").value<QColor>().green(), 255);
}

TEST(KwfWidgetsModule, SpeechBubbleHoldsItsContentBesideThePointer)
{
    struct Case {
        const char* position;
        QRectF content;
        int triangleOffset;
    };
    // bubble 120 x 60, pointer 6 high
    const Case cases[] = {
        {"BOTTOM", QRectF(0, 0, 120, 60), 60},
        {"LEFT", QRectF(6, 0, 120, 60), 30},
        {"NONE", QRectF(0, 0, 120, 60), 30},
    };
    QQmlEngine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        QString errors;
        // Both modules have a type called KwfSpeechBubble. The NativeWidgets alias keeps them
        // apart: the bubble comes from KwfWidgets and the enum value from the native type.
        auto object = createQml(engine, QByteArray(R"(
            import QtQuick
            import KwfWidgets 1.0
            import com.kwarel.Widgets 1.0 as NativeWidgets
            KwfSpeechBubble {
                trianglePosition: NativeWidgets.KwfSpeechBubble.)") + c.position + R"(
                Rectangle { objectName: "inside"; anchors.fill: parent }
            })", &errors);
        ASSERT_NE(object, nullptr) << errors.toStdString();
        auto* bubble = qobject_cast<QQuickItem*>(object.get());
        auto* inside = object->findChild<QQuickItem*>("inside");
        ASSERT_TRUE(bubble && inside);
        // Mapping to the bubble's coordinates adds up the offsets of the items in between, so the
        // check does not depend on how the bubble nests its content.
        const QRectF rect = inside->mapRectToItem(bubble, QRectF(0, 0, inside->width(), inside->height()));
        EXPECT_EQ(rect, c.content);
        EXPECT_EQ(bubble->property("triangleOffset").toInt(), c.triangleOffset);
        EXPECT_EQ(bubble->width(), bubble->property("contentWidth").toInt());
    }
}

TEST(KwfWidgetsModule, MapShapesAreCreatableWithoutAMap)
{
    // None of the snippets sets a map, so the bindings have to cope with its absence while the
    // object is created. The entries with line.width and cluster.radius also show that these
    // grouped properties can be set from QML.
    const char* types[] = {"KwfMapPolyline {}", "KwfDashedMapPolyline {}", "KwfDashedMapPolygon { path: [] }",
                           "KwfHighlightedMapPolyline { line.width: 3 }", "KwfComplexMapPolygon {}",
                           "KwfMultiPoint { radius: 4; cluster.radius: 5 }"};
    QQmlEngine engine;
    for (const char* type : types) {
        QString errors;
        auto object = createQml(engine, QByteArray("import QtQuick\nimport KwfWidgets 1.0\nItem { ") + type + " }",
                                &errors);
        EXPECT_NE(object, nullptr) << type << ": " << errors.toStdString();
    }
}
