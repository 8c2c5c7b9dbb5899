/*
 * Checks the annotation models through their Qt model interface: the plain list, the filter placed
 * over it, the list that joins several sources, and the index that groups annotations by colour.
 * Tests build items with one shared helper, hand them to a model's addItem, then compare rows,
 * roles and signals. Signal spies count from where they are created or cleared, so their place
 * among the calls decides the expected numbers. Several cases change a source model and then look
 * only at the model that follows it.
 */
#include "kwproject/models/GlobalAnnotationModel.h"
#include "kwproject/models/GlobalAnnotationFilterModel.h"

#include "kwproject/models/GeometryItem.h"
#include "style/Annotation.h"

#include "LayerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns a new item without a parent, which the tests then pass to a model's addItem. With
// withShape false the geometry is never set, which gives the row used to check what the geometry
// roles return for an item without a shape.
AnnotationItem* annotation(const QString& name, bool withShape = true)
{
    auto* item = new AnnotationItem;
    item->setDisplayName(name);
    if (withShape) {
        auto* shape = new GeometryItem(application::GeometryType::POINT);
        shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.5, 9.5)})});
        shape->setVisualType(geometry::VisualGeometryType::ANNOTATION);
        item->setGeometry(shape);
    }
    return item;
}

// Reads the rows in order through data() with the DisplayName role, so one comparison covers the
// row count, the row order and the role.
QStringList names(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row, 0), LayerItemsModel::DisplayName).toString();
    return result;
}

} // namespace

TEST(GlobalAnnotationModelTest, OffersOnlyItsFourRoles)
{
    GlobalAnnotationModel model;
    // Attached while the model is still empty, so it is present for both insertions below.
    layer_testing::ModelCheck tester(&model);
    AnnotationItem* stone = annotation("Stone");
    model.addItem(stone);
    model.addItem(annotation("Bare", false));

    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, GlobalAnnotationModel::Id).toUuid(), stone->id());
    EXPECT_EQ(model.data(first, GlobalAnnotationModel::DisplayName).toString(), "Stone");
    EXPECT_EQ(model.data(first, GlobalAnnotationModel::Geometry).value<GeometryItem*>(), stone->geometry());
    EXPECT_EQ(model.data(first, GlobalAnnotationModel::Type).value<application::GeometryType>(),
              application::GeometryType::POINT);
    EXPECT_FALSE(model.data(first, 267).isValid()); // an annotation-model role
    EXPECT_FALSE(model.data(first, LayerItemsModel::Polygons).isValid());

    // The second row has no shape: its geometry reads as a null pointer and its type as INVALID,
    // and neither lookup may fail on the missing object.
    const QModelIndex bare = model.index(1);
    EXPECT_EQ(model.data(bare, GlobalAnnotationModel::Geometry).value<GeometryItem*>(), nullptr);
    EXPECT_EQ(model.data(bare, GlobalAnnotationModel::Type).value<application::GeometryType>(),
              application::GeometryType::INVALID);
    // Pins the role numbers as well as the names. The first, 257, is Qt::UserRole + 1, and the
    // others follow without a gap.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "id"}, {258, "displayName"}, {259, "geometry"},
                                                         {260, "type"}}));
}

// The type has to be found by its name at run time and be default-constructible, because create()
// builds it without arguments.
TEST(GlobalAnnotationModelTest, IsCreatedByTheMetaTypeSystem)
{
    const QMetaType type = QMetaType::fromName("GlobalAnnotationModel");
    ASSERT_TRUE(type.isValid());
    // create() hands back an untyped pointer that the caller owns. The unique_ptr deletes it
    // through QObject's virtual destructor. The qobject_cast below must succeed before the
    // static_cast to the model type is valid.
    std::unique_ptr<QObject> created(static_cast<QObject*>(type.create()));
    ASSERT_NE(qobject_cast<GlobalAnnotationModel*>(created.get()), nullptr);
    EXPECT_EQ(created->parent(), nullptr);
    EXPECT_EQ(static_cast<GlobalAnnotationModel*>(created.get())->rowCount(), 0);
}

// The filter shows the plain list's rows and carries its selection both ways.
TEST(GlobalAnnotationModelTest, FilterShowsTheListAndItsSelection)
{
    GlobalAnnotationModel model;
    model.addItem(annotation("Stone"));
    model.addItem(annotation("Well"));
    GlobalAnnotationFilterModel filter;
    filter.setSourceModel(&model);
    EXPECT_EQ(filter.rowCount(), 2);
    EXPECT_EQ(filter.data(filter.index(1, 0), GlobalAnnotationModel::DisplayName).toString(), "Well");

    QSignalSpy announced(&filter, &AbstractListFilterModel::selectedProxyIndexChanged);
    // Adding rows may already have moved the selection, so it is set to none and the spy emptied.
    // The counts below then start from a known state.
    model.setSelectedIndex(-1);
    announced.clear();
    filter.setSelectedProxyIndex(1);
    EXPECT_EQ(model.selectedIndex(), 1);
    EXPECT_EQ(announced.count(), 1);
    // Now the change comes from the source side. The spy is not cleared in between, so the
    // expected 2 is one announcement for each direction.
    model.setSelectedIndex(0);
    EXPECT_EQ(filter.property("selectedProxyIndex").toInt(), 0);
    EXPECT_EQ(announced.count(), 2);
}

TEST(AnnotationCombinedModelTest, RowsFollowTheSourcesInOrder)
{
    AnnotationModel north;
    AnnotationModel south;
    north.addItem(annotation("N1"));
    north.addItem(annotation("N2"));
    AnnotationCombinedModel combined;
    layer_testing::ModelCheck tester(&combined);
    combined.addModel(nullptr); // logged and ignored
    combined.addModel(&north);
    combined.addModel(&south);
    // Rows that were in a source before addModel appear at once, and the empty second source adds
    // nothing.
    EXPECT_EQ(names(combined), (QStringList{"N1", "N2"}));

    QSignalSpy changed(&combined, &QAbstractItemModel::dataChanged);
    south.addItem(annotation("S1"));
    // S1 first lands at row 2, behind N1 and N2. Inserting N3 at the end of the first source
    // pushes it to row 3, so row offsets must follow the current size of the sources before it.
    north.addItem(annotation("N3"));
    EXPECT_EQ(names(combined), (QStringList{"N1", "N2", "N3", "S1"}));
    EXPECT_EQ(combined.itemAt(3)->displayName(), "S1");
    EXPECT_EQ(combined.itemAt(4), nullptr);
    EXPECT_FALSE(combined.data(combined.index(7), LayerItemsModel::DisplayName).isValid());

    // A change in the second source is announced at its row in the combined list.
    south.itemAt(0)->setGeometryIsBeingEdited(true);
    ASSERT_FALSE(changed.isEmpty());
    // The item is row 0 in its own model; with three rows of the first source ahead of it, the
    // combined row is 3 + 0 = 3. Argument 0 of dataChanged is the top left index.
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 3);

    const QUuid s1 = south.itemAt(0)->id();
    combined.selectItemById(s1);
    EXPECT_EQ(combined.selectedIndex(), 3);
    EXPECT_EQ(combined.selectedItem()->id(), s1);
    combined.selectItemById(QUuid::createUuid()); // unknown: the selection stays
    combined.selectItemById(QUuid());
    EXPECT_EQ(combined.selectedIndex(), 3);

    north.removeItem(north.itemAt(0)->id());
    EXPECT_EQ(names(combined), (QStringList{"N2", "N3", "S1"}));
    north.clear(); // announced as the removal of its rows
    EXPECT_EQ(names(combined), (QStringList{"S1"}));
}

TEST(AnnotationCombinedModelTest, ADestroyedSourceLeavesTheList)
{
    // Held by pointer so that the test can destroy this source while the combined list is still
    // alive.
    auto first = std::make_unique<AnnotationModel>();
    AnnotationModel second;
    first->addItem(annotation("A"));
    second.addItem(annotation("B"));
    AnnotationCombinedModel combined;
    layer_testing::ModelCheck tester(&combined);
    combined.addModel(first.get());
    combined.addModel(&second);
    // Both spies have to exist before the source goes, as the destruction itself triggers the
    // signals.
    QSignalSpy reset(&combined, &QAbstractItemModel::modelReset);
    QSignalSpy count(&combined, &LayerItemsModel::rowCountChanged);
    first.reset();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_GE(count.size(), 1);
    EXPECT_EQ(combined.rowCount(), 1);
    EXPECT_EQ(names(combined), QStringList{"B"});
    // The remaining source is the only one: its rows start the combined list.
    QSignalSpy inserted(&combined, &QAbstractItemModel::rowsInserted);
    second.addItem(annotation("C"));
    ASSERT_EQ(inserted.size(), 1);
    // B holds row 0, so C must be inserted at row 1. If the destroyed source's single row still
    // counted, the announced row would be 2.
    EXPECT_EQ(inserted.first().at(1).toInt(), 1);
}

TEST(AnnotationColorIndexTest, GroupsAnnotationsByPaletteColourUntilTheNextUpdate)
{
    const QList<QColor> palette = style::annotation::Annotation::colorList();
    ASSERT_GE(palette.size(), 2);
    AnnotationModel model;
    // There is no index until the first update, so callers have to expect null.
    EXPECT_EQ(model.annotationsByColor(), nullptr);
    AnnotationItem* first = annotation("first");
    AnnotationItem* other = annotation("other");
    AnnotationItem* second = annotation("second");
    AnnotationItem* outside = annotation("outside");
    first->setColor(palette.at(0));
    other->setColor(palette.at(1));
    // The same colour written in upper case still belongs to it.
    second->setColor(QColor(palette.at(0).name().toUpper()));
    outside->setColor(QColor(1, 2, 3));
    for (AnnotationItem* item : {first, other, second, outside})
        model.addItem(item);

    model.updateAnnotationsByColor();
    // This copy of the shared pointer keeps the first index alive after the model has built a
    // newer one, which the last check relies on.
    const std::shared_ptr<AnnotationColorFilter> index = model.annotationsByColor();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->itemsWithColors({palette.at(0)}), (QList<AnnotationItem*>{first, second}));
    EXPECT_EQ(index->itemsWithColors({palette.at(1)}), QList<AnnotationItem*>{other});
    EXPECT_TRUE(index->itemsWithColors({QColor(1, 2, 3)}).isEmpty());
    // Only the first two palette colours are used; every palette colour answers.
    for (int i = 0; i < palette.size(); ++i)
        EXPECT_EQ(index->countWithColor(palette.at(i)), i == 0 ? 2 : i == 1 ? 1 : 0) << i;
    // Two items of the first colour and one of the second make 3; the fourth item's colour is not
    // in the palette, so no query returns it.
    EXPECT_EQ(index->itemsWithColors(palette).size(), 3);

    // A later change is seen only after the next update; the old index stays as it was.
    other->setColor(palette.at(0));
    EXPECT_EQ(index->itemsWithColors({palette.at(1)}), QList<AnnotationItem*>{other});
    model.updateAnnotationsByColor();
    // Within a colour the items keep their row order: the recoloured item stands between the other
    // two, not at the end.
    EXPECT_EQ(model.annotationsByColor()->itemsWithColors({palette.at(0)}),
              (QList<AnnotationItem*>{first, other, second}));
    EXPECT_EQ(index->itemsWithColors({palette.at(1)}), QList<AnnotationItem*>{other});
}
