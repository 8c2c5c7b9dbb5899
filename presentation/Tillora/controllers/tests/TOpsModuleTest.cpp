// The targeted-operation types of "com.kwarel.Tellan" as the workspace pages see them: the
// enumerations written with their enumeration name, the area calculator QML creates, the unit
// helper singleton, and the back ends QML may only hold.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a document around the body and returns its root object, or null when it does not compile
// or a required property is left unset. The caller owns the object and must release it before the
// engine goes; the tests declare the engine first, so it is destroyed last.
std::unique_ptr<QObject> make(QQmlEngine& engine, const QString& body, QString* errors = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQml\nimport com.kwarel.Tellan\n") + body.toUtf8(), QUrl("qrc:/tops.qml"));
    std::unique_ptr<QObject> object(component.create());
    // Read after create(), because an unset required property is reported only then, and while the
    // component holding the text still exists.
    if (errors)
        *errors = component.errorString();
    return object;
}

TEST(TOpsModule, EnumerationsAndTheUnitHelper)
{
    QQmlEngine engine;
    QString errors;
    const auto object = make(engine,
                             "QtObject {\n"
                             "  property int emptyScoped: TOpsEnums.ZoneAreas.INNER_BOUNDARY\n"
                             "  property int obstacle: TOpsEnums.ZoneAreas.OBSTACLE\n"
                             "  property int lastZone: TOpsEnums.ZoneAreas.LAST_DEFINED_RATE\n"
                             "  property int brush: TOpsEnums.ToolbarAction.BRUSH\n"
                             "  property int target: TOpsEnums.ExportTarget.JOHNDEERE\n"
                             "  property int precision: MeasurementTOpsHelper.displayPrecision()\n"
                             "  property int units: MeasurementTOpsHelper.supportedPrescriptionUnits().length\n"
                             "}",
                             &errors);
    ASSERT_NE(object, nullptr) << errors.toStdString();
    // The zone grid values are written with their enumeration's name.
    EXPECT_EQ(object->property("emptyScoped").toInt(), 251);
    // A binding that fails while it runs does not stop the creation, so the values are compared as
    // well as the object.
    EXPECT_EQ(object->property("obstacle").toInt(), 250);
    EXPECT_EQ(object->property("lastZone").toInt(), 7);
    EXPECT_EQ(object->property("brush").toInt(), 1);
    EXPECT_EQ(object->property("target").toInt(), 12);
    EXPECT_EQ(object->property("precision").toInt(), 2);
    EXPECT_EQ(object->property("units").toInt(), 3);
}

TEST(TOpsModule, AreaCalculatorIsCreatableWithItsRequiredProperties)
{
    QQmlEngine engine;
    QString errors;
    // With nothing set the creation fails; an explicit null, as below, counts as set, so no real
    // manager or model is needed.
    EXPECT_EQ(make(engine, "ZoneAreaCalculator {}"), nullptr);
    EXPECT_NE(make(engine, "ZoneAreaCalculator { zoneGridManager: null; zoneDataModel: null }", &errors), nullptr)
        << errors.toStdString();
}

TEST(TOpsModule, BackEndsAreRefusedWithTheirReason)
{
    QQmlEngine engine;
    // What only the program makes, and what only the program uses.
    const std::pair<const char*, const char*> cases[] = {
        {"TOperationBackend", "Only creatable in c++"},     {"TOperationService", "Only creatable in c++"},
        {"OperationLayer", "Only creatable in c++"},        {"BaseLayerHandler", "Only creatable in c++"},
        {"ZoneDataModel", "Only creatable in c++"},         {"TopsGridRenderBackend", "Only creatable in c++"},
        {"ZonesGridImageManager", "Only usable in c++"},    {"TOperationToolbarService", "Only usable in c++"}};
    for (const auto& [type, reason] : cases) {
        QString errors;
        // The type sits inside a plain object, as in "QtObject { property var x: OperationLayer {}
        // }", and its refusal fails the whole document.
        EXPECT_EQ(make(engine, QString("QtObject { property var x: %1 {} }").arg(type), &errors), nullptr) << type;
        // A misspelt type or a failed import would also give null, so the reason text is checked
        // too.
        EXPECT_TRUE(errors.contains(reason)) << type << ": " << errors.toStdString();
    }
}

} // namespace
