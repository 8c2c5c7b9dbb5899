// The registration functions that the QML type compiler writes for the three widget modules: each
// registers its module's types under its URI (the engine calls it on the first import).
#include <QFile>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

void qml_register_types_KwfWidgets();
void qml_register_types_com_kwarel_Widgets();
void qml_register_types_com_kwarel_GeometryWidgets();

TEST(WidgetModulesRegistration, EachFunctionRegistersItsTypesUnderItsUri)
{
    const struct {
        void (*registerTypes)();
        const char* uri;
        const char* type;
    } modules[] = {
        {&qml_register_types_KwfWidgets, "KwfWidgets", "KwfMap"},
        {&qml_register_types_com_kwarel_Widgets, "com.kwarel.Widgets", "KwfMapLine"},
        {&qml_register_types_com_kwarel_GeometryWidgets, "com.kwarel.GeometryWidgets", "EditingToolsSettings"},
    };
    for (const auto& module : modules) {
        module.registerTypes();
        EXPECT_GE(qmlTypeId(module.uri, 1, 0, module.type), 0) << module.uri;
    }
    // A type stays under its own module.
    EXPECT_LT(qmlTypeId("com.kwarel.Widgets", 1, 0, "EditingToolsSettings"), 0);
}

// An import of version 1.0 of the native widgets resolves seven names: the five controls and the
// two map items. The property groups, the map items' base and the fill kinds have no name there
// (the fill kinds are the common UI module's).
TEST(WidgetModulesRegistration, NativeWidgetsNameTheirSevenTypesOnly)
{
    qml_register_types_com_kwarel_Widgets();
    for (const char* named : {"KwfDoubleValidator", "KwfMapLine", "KwfNumberField", "KwfSpeechBubble",
                              "KwfTextStateEditor", "KwfMultiPoint", "KwfMultiPolygon"})
        EXPECT_GE(qmlTypeId("com.kwarel.Widgets", 1, 0, named), 0) << named;
    for (const char* unnamed : {"GeometryEnum", "AbstractMapGeometryItem", "DashedBoundingBoxProperties",
                                "MapBorderProperties", "MapPointProperties"})
        EXPECT_LT(qmlTypeId("com.kwarel.Widgets", 1, 0, unnamed), 0) << unnamed;
    EXPECT_LT(qmlTypeId("com.kwarel.Widgets", 2, 0, "KwfMapLine"), 0);
    // The map items' base is known to the meta-type system as a pointer type only.
    EXPECT_TRUE(QMetaType::fromName("mapwidgets::AbstractMapGeometryItem*").isValid());
}

// The named types are registered in the module's order: the five controls, then the two map items
// (the property groups, registered between them, have no name). The engine numbers types as they come.
TEST(WidgetModulesRegistration, NativeWidgetsRegisterInTheirOrder)
{
    qml_register_types_com_kwarel_Widgets();
    const char* order[] = {"KwfDoubleValidator", "KwfMapLine", "KwfNumberField", "KwfSpeechBubble",
                           "KwfTextStateEditor", "KwfMultiPoint", "KwfMultiPolygon"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(qmlTypeId("com.kwarel.Widgets", 1, 0, order[i - 1]), qmlTypeId("com.kwarel.Widgets", 1, 0, order[i]))
            << order[i - 1] << " before " << order[i];
    EXPECT_TRUE(QMetaType::fromName("KwfSpeechBubble::TrianglePosition").isValid());
}

// The native module's definition file: six lines, in this order, and no import of another module
// (the files that use positioning types import QtPositioning themselves).
TEST(WidgetModulesRegistration, NativeWidgetsQmldirHasItsSixLines)
{
    QFile qmldir(":/com/kwarel/Widgets/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = qmldir.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QList<QByteArray> expected = {"module com.kwarel.Widgets", "linktarget widgetsplugin",
                                        "optional plugin widgetsplugin", "classname com_kwarel_WidgetsPlugin",
                                        "typeinfo widgets.qmltypes", "prefer :/com/kwarel/Widgets/"};
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].trimmed(), expected[i]) << "line " << i + 1;
}

// The geometry widgets' definition file: its six head lines, then one line per component naming a
// file of the module's "qml" folder; that folder's own qmldir points back at the module's folder.
TEST(WidgetModulesRegistration, GeometryWidgetsComponentsLieInTheQmlFolder)
{
    QFile qmldir(":/com/kwarel/GeometryWidgets/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = qmldir.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const QList<QByteArray> head = {"module com.kwarel.GeometryWidgets", "linktarget geometry_widgetsplugin",
                                    "optional plugin geometry_widgetsplugin",
                                    "classname com_kwarel_GeometryWidgetsPlugin", "typeinfo geometry_widgets.qmltypes",
                                    "prefer :/com/kwarel/GeometryWidgets/"};
    ASSERT_GE(lines.size(), head.size());
    for (qsizetype i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i].trimmed(), head[i]) << "line " << i + 1;
    // Exactly the six components of the tool bar, in this order; the overlay that uses them is
    // the program's own.
    const QList<QByteArray> expected = {"EditableGeometryButtons", "EditableGeometryDragableArrow",
                                        "EditableGeometryEditingTools", "EditableGeometryEditingToolBubble",
                                        "GeometryEditDropdown", "GeometryEditTools"};
    ASSERT_EQ(lines.size(), head.size() + expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QByteArray line = lines[head.size() + i].trimmed();
        EXPECT_EQ(line, expected[i] + " 1.0 qml/" + expected[i] + ".qml") << "line " << head.size() + i + 1;
        EXPECT_TRUE(QFile::exists(":/com/kwarel/GeometryWidgets/qml/" + QString::fromUtf8(expected[i]) + ".qml"))
            << expected[i].toStdString();
        EXPECT_FALSE(QFile::exists(":/com/kwarel/GeometryWidgets/" + QString::fromUtf8(expected[i]) + ".qml"))
            << expected[i].toStdString();
    }
    EXPECT_FALSE(QFile::exists(":/com/kwarel/GeometryWidgets/qml/EditableGeometryMapOverlay.qml"));

    QFile folderQmldir(":/com/kwarel/GeometryWidgets/qml/qmldir");
    ASSERT_TRUE(folderQmldir.open(QIODevice::ReadOnly));
    EXPECT_EQ(folderQmldir.readAll().trimmed(), "prefer :/com/kwarel/GeometryWidgets/");
}
