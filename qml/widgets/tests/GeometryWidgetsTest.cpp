// The editing controller and the settings of its tool bar: implementation life cycle, the
// buttons, point edits on the selected part and the one-way switches.

#include "geometrywidgets/EditableGeometryItemController.h"
#include "ControllerAccess.h"

#include <QDebug>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Links in the static plugin of the module, which the QML snippets below import by its URI.
Q_IMPORT_QML_PLUGIN(com_kwarel_GeometryWidgetsPlugin)

using editingToolEnums::ButtonId;

namespace {

// A completed item with one ring of four corners, 0.01 degrees on a side. Vertex 0 is the
// north-west corner at latitude 50.01, and the tests count on that order for the anchor and for
// point edits.
std::unique_ptr<EditableGeometryItem> squareItem(application::GeometryType type)
{
    auto item = std::make_unique<EditableGeometryItem>(type);
    item->setGeoPolygons({QGeoPolygon({{50.01, 8.0}, {50.01, 8.01}, {50.0, 8.01}, {50.0, 8.0}})});
    item->setCompleted(true);
    return item;
}

} // namespace

TEST(EditingToolsSettings, DefaultsSwitchesAndSignals)
{
    EditableGeometryEditingToolsSettings settings;
    EXPECT_TRUE(settings.isVisible());
    EXPECT_TRUE(settings.dragableArrowCentered());
    EXPECT_FALSE(settings.acceptButtonEnabled());
    EXPECT_FALSE(settings.anchorCoordinate().isValid());

    // The spy is set up after the first reads, and the same coordinate is then written twice: the
    // first write replaces an invalid coordinate and counts, the second changes nothing.
    QSignalSpy anchor(&settings, &EditableGeometryEditingToolsSettings::anchorCoordinateChanged);
    settings.setAnchorCoordinate({50, 8});
    settings.setAnchorCoordinate({50, 8});
    EXPECT_EQ(anchor.count(), 1);

    QSignalSpy holes(&settings, &EditableGeometryEditingToolsSettings::addingHoleEnabledChanged);
    settings.disableAddingHole();
    EXPECT_EQ(holes.count(), 1); // also when the value read stays false
    // Disabling is final for this settings object: a later request to enable is accepted without
    // effect.
    settings.setAddingHoleEnabled(true);
    EXPECT_FALSE(settings.addingHoleEnabled());
    // The sub-polygon switch has not been disabled yet, so here enabling still works; this shows
    // that disabling holes does not lock the other flag.
    settings.setAddingSubPolygonEnabled(true);
    EXPECT_TRUE(settings.addingSubPolygonEnabled());
    settings.disableAddingSubPolygon();
    EXPECT_FALSE(settings.addingSubPolygonEnabled());
}

// A fresh object reads its defaults; writing the value it holds emits nothing, a new value emits
// once, for every property, through the property system as QML writes it.
TEST(EditingToolsSettings, EveryPropertyNotifiesOnlyOnAChange)
{
    EditableGeometryEditingToolsSettings settings;
    const QMetaObject* meta = settings.metaObject();
    // Subtracting the offset leaves out properties inherited from the base class. The fixed count
    // makes a newly added property fail here until its default and its writability are covered
    // below.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 15);
    // QML can read these two but not write them; their setters are plain C++ functions, so they
    // are exercised after the loop.
    const QStringList readOnly = {QStringLiteral("addingHoleEnabled"), QStringLiteral("addingSubPolygonEnabled")};
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(property.isWritable(), !readOnly.contains(name));
        const QVariant fresh = property.read(&settings);
        // The coordinate has no meaningful boolean value, so its default is checked as invalid,
        // while the other properties are compared as flags.
        if (property.metaType() == QMetaType::fromType<QGeoCoordinate>()) {
            EXPECT_FALSE(fresh.value<QGeoCoordinate>().isValid());
        } else {
            const bool trueAtStart = name == QLatin1String("isVisible") || name == QLatin1String("dragableArrowCentered");
            EXPECT_EQ(fresh.toBool(), trueAtStart);
        }
        if (!property.isWritable())
            continue;
        // The spy takes the signal from the property's own declaration, so a property wired to the
        // wrong notify signal would show up as a missing count.
        QSignalSpy changed(&settings, property.notifySignal());
        ASSERT_TRUE(property.write(&settings, fresh));
        EXPECT_EQ(changed.count(), 0);
        // A value sure to differ from the default: a valid coordinate in place of the invalid one,
        // or the flag inverted.
        const QVariant other = property.metaType() == QMetaType::fromType<QGeoCoordinate>()
                                   ? QVariant::fromValue(QGeoCoordinate(50.0, 8.0))
                                   : QVariant(!fresh.toBool());
        ASSERT_TRUE(property.write(&settings, other));
        // Repeats the write on purpose. With the earlier write of the default the sequence adds 0
        // + 1 + 0 signals, hence the single one expected.
        ASSERT_TRUE(property.write(&settings, other));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(property.read(&settings), other);
    }
    // The two read-only flags through their native setters; an equal coordinate emits nothing.
    QSignalSpy subPolygons(&settings, &EditableGeometryEditingToolsSettings::addingSubPolygonEnabledChanged);
    settings.setAddingSubPolygonEnabled(false);
    EXPECT_EQ(subPolygons.count(), 0);
    QSignalSpy anchor(&settings, &EditableGeometryEditingToolsSettings::anchorCoordinateChanged);
    // The loop has left the anchor at exactly this coordinate, so the write is a repeat; without
    // the loop it would be a change and emit.
    settings.setAnchorCoordinate(QGeoCoordinate(50.0, 8.0));
    EXPECT_EQ(anchor.count(), 0);
}

// The meta-type system knows the two object pointers and the button enumeration under their own
// names; a button written to a debug stream is its key.
TEST(EditingToolsSettings, MetaTypesAndTheButtonsKeyInTheDebugStream)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    // The lookup by name below finds just those types that are already registered, so a minimal
    // object importing the module is created first.
    auto object = tillora::testing::createQml(engine, "import QtQml\nimport com.kwarel.GeometryWidgets 1.0\nQtObject {}",
                                              &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    for (const char* name : {"EditableGeometryEditingToolsSettings*", "EditableGeometryItemController*",
                             "editingToolEnums::ButtonId"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    QString written;
    QDebug(&written) << ButtonId::MEASUREMENT;
    // Looks for the key within the text, since a debug stream may put the enumeration's name
    // around it and adds spacing.
    EXPECT_TRUE(written.contains(QStringLiteral("MEASUREMENT"))) << written.toStdString();
}

TEST(EditingToolsSettings, QmlNamesAndUncreatableSettings)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    auto object = tillora::testing::createQml(engine, R"(
        import QtQuick
        import com.kwarel.GeometryWidgets 1.0
        QtObject {
            property int accept: EditingToolEnums.ButtonId.ACCEPT
            property var unscoped: EditingToolEnums.ACCEPT
            property var controller: EditableGeometryItemController { editableGeometryItem: null; mapItemPicker: null }
        }
    )", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    // Pins the number QML code sees for the key, so reordering the enumeration's values would fail
    // here.
    EXPECT_EQ(object->property("accept").toInt(), 4);
    // The keys need the enumeration's name.
    EXPECT_FALSE(object->property("unscoped").isValid());
    // The type is known to QML by name but cannot be instantiated there; the attempt gives no
    // object and reports the registered reason.
    auto bad = tillora::testing::createQml(engine, "import com.kwarel.GeometryWidgets 1.0\nEditingToolsSettings {}", &errors);
    EXPECT_FALSE(bad);
    EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
}

// Setting an item replaces the implementation and its settings even when the item is the one
// already held. Setting null replaces them too, but without the item signal.
TEST(EditableGeometryItemController, EveryWriteStartsAFreshImplementation)
{
    EditableGeometryItemController controller;
    auto item = squareItem(application::GeometryType::POLYGON);
    QSignalSpy impl(&controller, &EditableGeometryItemController::implChanged);
    QSignalSpy itemChanged(&controller, &EditableGeometryItemController::editableGeometryItemChanged);
    controller.setEditableGeometryItem(item.get());
    // Leaves a visible mark in the current settings, so that the second write can be seen to
    // discard it.
    controller.buttonClicked(ButtonId::MEASUREMENT);
    EXPECT_TRUE(controller.editingToolsSettings()->measurementsEnabled());
    controller.setEditableGeometryItem(item.get());
    EXPECT_EQ(impl.count(), 2);
    EXPECT_EQ(itemChanged.count(), 2);
    EXPECT_FALSE(controller.editingToolsSettings()->measurementsEnabled()); // fresh settings
    // Setting an item that has a polygon selects its first one without any call from outside.
    EXPECT_EQ(controller.polygonIndex(), 0);
    EXPECT_TRUE(controller.subGeometrySelected());
    EXPECT_EQ(controller.selectedGeometry(), item->geoPolygons().first());
    // The anchor is the vertex drawn highest on the map.
    EXPECT_DOUBLE_EQ(controller.editingToolsSettings()->anchorCoordinate().latitude(), 50.01);

    controller.setEditableGeometryItem(nullptr);
    EXPECT_EQ(impl.count(), 3);
    EXPECT_EQ(itemChanged.count(), 2); // null is not announced
    EXPECT_EQ(controller.editableGeometryItem(), nullptr);
    // The settings object exists without an item as well and is back at its defaults, so callers
    // can read it after a null write.
    EXPECT_TRUE(controller.editingToolsSettings()->isVisible());
    EXPECT_FALSE(controller.editingToolsSettings()->acceptButtonEnabled());
    EXPECT_FALSE(controller.subGeometrySelected());
}

TEST(EditableGeometryItemController, ButtonsAndMeasurements)
{
    EditableGeometryItemController controller;
    auto line = std::make_unique<EditableGeometryItem>(application::GeometryType::LINE);
    // A line travels in the same polygon list as an area, here as a path of two vertices.
    line->setGeoPolygons({QGeoPolygon({{50, 8}, {50.01, 8.01}})});
    controller.setEditableGeometryItem(line.get());
    EXPECT_TRUE(controller.editingToolsSettings()->measurementsVisible());
    // The button toggles: the first click turns measurements on, the second turns them off again.
    controller.buttonClicked(ButtonId::MEASUREMENT);
    controller.buttonClicked(ButtonId::MEASUREMENT);
    EXPECT_FALSE(controller.editingToolsSettings()->measurementsEnabled());
    const auto before = line->geoPolygons();
    // A line cannot take a hole, so the click must leave its geometry as it was.
    controller.buttonClicked(ButtonId::ADD_HOLE);
    EXPECT_EQ(line->geoPolygons(), before);

    QSignalSpy finished(&controller, &EditableGeometryItemController::editGeometryFinished);
    QSignalSpy canceled(&controller, &EditableGeometryItemController::editGeometryCanceled);
    controller.buttonClicked(ButtonId::ACCEPT);
    controller.buttonClicked(ButtonId::CANCEL);
    // This click raises neither signal, so both counts stay at the one from their own button.
    controller.buttonClicked(static_cast<ButtonId>(17));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(canceled.count(), 1);

    auto point = std::make_unique<EditableGeometryItem>(application::GeometryType::POINT);
    controller.setEditableGeometryItem(point.get());
    // A point has no length or area, so the measurements offered for the line above are hidden
    // once the item is exchanged.
    EXPECT_FALSE(controller.editingToolsSettings()->measurementsVisible());

    QSignalSpy color(&controller, &EditableGeometryItemController::colorChanged);
    controller.setColor(Qt::red);
    controller.setColor(Qt::red);
    EXPECT_EQ(color.count(), 1);
}

TEST(EditableGeometryItemController, PointEditsActOnTheSelectedPart)
{
    EditableGeometryItemController controller;
    // Without an item the edits do nothing (and do not crash).
    controller.addPointToSelected(0, {50, 8});
    controller.moveSelected(0.1, 0.1);
    controller.removePointOfSelected(0);

    auto item = squareItem(application::GeometryType::POLYGON);
    controller.setEditableGeometryItem(item.get());
    // Edits go straight into the item's own list, so the results are read from the item and not
    // from the controller.
    controller.movePointOfSelected(0, {50.02, 8.0});
    EXPECT_DOUBLE_EQ(item->geoPolygons()[0].coordinateAt(0).latitude(), 50.02);
    const int before = int(item->geoPolygons()[0].perimeter().size());
    // Inserts before the present vertex 1: the ring grows from four vertices to five, and removing
    // index 1 takes out the same vertex again. Vertex 0 is untouched throughout, which the last
    // check relies on.
    controller.addPointToSelected(1, {50.015, 8.005});
    EXPECT_EQ(item->geoPolygons()[0].perimeter().size(), before + 1);
    controller.removePointOfSelected(1);
    EXPECT_EQ(item->geoPolygons()[0].perimeter().size(), before);
    // The arguments are offsets in degrees, latitude first. Vertex 0 stands at 50.02 from the move
    // above, so it ends at 50.02 + 0.001 = 50.021; the tolerance allows for rounding in the sum.
    controller.moveSelected(0.001, 0.0);
    EXPECT_NEAR(item->geoPolygons()[0].coordinateAt(0).latitude(), 50.021, 1e-9);
}

TEST(EditableGeometryItemController, PickerIsGuardedAndAcceptFollowsValidity)
{
    EditableGeometryItemController controller;
    auto picker = std::make_unique<MapItemPicker>(nullptr);
    controller.setMapItemPicker(picker.get());
    // Reads the implementation directly to show that the picker was passed on to it, even with no
    // item set.
    EXPECT_EQ(EditableGeometryItemControllerTestAccess::implementation(controller)->mapItemPicker(), picker.get());
    // Destroys the picker while the controller still refers to it; the getter must then return
    // null instead of a dangling pointer.
    picker.reset();
    EXPECT_EQ(controller.mapItemPicker(), nullptr);

    auto item = squareItem(application::GeometryType::POLYGON);
    controller.setEditableGeometryItem(item.get());
    // Compared with the item's own verdict, not with a fixed value, so the test holds whatever the
    // validity rules say about the square.
    EXPECT_EQ(controller.editingToolsSettings()->acceptButtonEnabled(), item->valid());
}

// The validator judges the list as it is now, with the indexes it was built with.
TEST(PolygonsIndexValidator, JudgesTheLiveListWithItsOwnIndexes)
{
    QGeoPolygon withHole(QList<QGeoCoordinate>{{0, 0}, {0, 1}, {1, 1}});
    withHole.addHole(QList<QGeoCoordinate>{{0.1, 0.5}, {0.2, 0.6}, {0.3, 0.5}});
    // Index 0 is an empty polygon without holes, index 1 has exactly one hole, so valid polygon
    // indexes are 0 and 1 and the sole valid hole is 0 of polygon 1.
    QList<QGeoPolygon> polygons{QGeoPolygon(), withHole};
    struct Case {
        int polygon, hole;
        bool polygonValid, holeValid, nonNegative;
    };
    // The three answers are independent. Polygon 0 counts as valid although it is empty, since the
    // index just has to lie in the list. For 1/1 the hole is past the end, yet both indexes are
    // non-negative; for 2/-1 the polygon index equals the list size and is already out of range.
    for (const Case& c : {Case{0, -1, true, false, false}, Case{1, 0, true, true, true}, Case{1, 1, true, false, true},
                          Case{0, 0, true, false, true}, Case{2, -1, false, false, false},
                          Case{-1, 0, false, false, false}}) {
        const core::helpers::PolygonsIndexValidator validator(&polygons, c.polygon, c.hole);
        EXPECT_EQ(validator.isPolygonIndexValid(), c.polygonValid) << c.polygon << "/" << c.hole;
        EXPECT_EQ(validator.isHoleIndexValid(), c.holeValid) << c.polygon << "/" << c.hole;
        EXPECT_EQ(validator.indexesNonNegative(), c.nonNegative) << c.polygon << "/" << c.hole;
        EXPECT_EQ(validator.pointIndex(), -1);
    }
    core::helpers::PolygonsIndexValidator validator(&polygons, 1, -1);
    validator.setHoleIndex(0);
    EXPECT_TRUE(validator.isHoleIndexValid());
    // One polygon remains, so the validator's index 1 now points past the end. It was not told of
    // the removal: it holds a pointer to the list and checks the size anew on each question.
    polygons.removeLast();
    EXPECT_FALSE(validator.isPolygonIndexValid()) << "the list as it is now";

    // The controller's selection goes with the item's list: emptied, nothing is selected.
    auto item = squareItem(application::GeometryType::POLYGON);
    EditableGeometryItemController controller;
    controller.setEditableGeometryItem(item.get());
    EXPECT_TRUE(controller.subGeometrySelected());
    // Changes the item behind the controller's back, with no new write to the controller; the
    // selection must still be reported as gone.
    item->setGeoPolygons({});
    EXPECT_FALSE(controller.subGeometrySelected());
    controller.setEditableGeometryItem(nullptr);
    EXPECT_FALSE(controller.subGeometrySelected());
}
