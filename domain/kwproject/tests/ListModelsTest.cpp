/*
 * Runs the project's list models, the filters stacked on them and several small helpers through
 * fixed inputs, with no window shown. Most model tests fill a source model, put a sorting or
 * filtering model over it and then write the selection or an item on one side and read the result
 * on the other. Rows therefore have two numberings, one in the source and one in the filter. Steps
 * within a test build on the state left by earlier ones, so their order matters. The helper tests
 * at the end call plain functions with values on both sides of a limit or rule.
 */
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"

#include "LayerTestSupport.h"

#include <QLocale>
#include <QSignalSpy>
#include <QStringListModel>

namespace {

// Builds a named item whose geometry is one small triangle. The shape is filled and typed before
// setGeometry attaches it, so the item receives it complete. The caller gets a raw pointer and
// passes it on to a model through addItems.
LayerItem* item(const QString& name, geometry::VisualGeometryType visual = geometry::VisualGeometryType::BOUNDARY)
{
    auto* made = new LayerItem;
    made->setDisplayName(name);
    // Boundaries and obstacles alike are polygons here and differ only in the visual type, which
    // is why a filter on the geometry type accepts both.
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.51, 9.5), QGeoCoordinate(55.51, 9.51),
                                                QGeoCoordinate(55.5, 9.51)})});
    shape->setVisualType(visual);
    made->setGeometry(shape);
    return made;
}

class ListModelsTest : public ::testing::Test {
protected:
    // The default locale is process-wide and is not put back afterwards. Fixing it keeps the
    // expected name orders from depending on the language settings of the machine.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

TEST_F(ListModelsTest, SortedNamesKeepTheSourceSelection)
{
    LayerItemsModel source;
    source.addItems({item("field 10"), item("Field 2"), item("field 1"), item("Field 2")});
    SortedDisplayNamesModel sorted(&source);
    layer_testing::ModelCheck check(&sorted);
    QStringList order;
    for (int row = 0; row < sorted.rowCount(); ++row)
        order << sorted.index(row, 0).data(LayerItemsModel::DisplayName).toString();
    // Digits count as numbers and case is ignored. A plain character comparison would give "Field
    // 2", "Field 2", "field 1", "field 10", because capitals come first.
    EXPECT_EQ(order, QStringList({"field 1", "Field 2", "Field 2", "field 10"}));
    // The two equal names keep their source order.
    EXPECT_EQ(sorted.mapToSourceIndex(1), 1);
    EXPECT_EQ(sorted.mapToSourceIndex(2), 3);

    source.setSelectedIndex(0); // "field 10"
    EXPECT_EQ(sorted.selectedProxyIndex(), 3);
    QSignalSpy moved(&sorted, &AbstractListFilterModel::selectedProxyIndexChanged);
    // The selected item stays in source row 0, but "a field" sorts before "field 1", so its sorted
    // row goes from 3 to 0. The name is set first and announced by the next call, which makes the
    // sorted model look at it again.
    source.itemAt(0)->setDisplayName("a field");
    source.notifyItemChanged(source.itemAt(0)->id());
    // At least one signal is required, not exactly one: how many the re-sorting sends is left
    // open.
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(sorted.selectedProxyIndex(), 0);

    // The order is now "a field", "field 1", "Field 2", "Field 2", so sorted row 1 is source row
    // 2.
    sorted.setSelectedProxyIndex(1);
    EXPECT_EQ(source.selectedIndex(), 2);

    QStringListModel plain;
    // A model of another kind is not accepted as a source. The filter ends up with no source and
    // no rows instead of keeping the previous one.
    sorted.setSourceModel(&plain);
    EXPECT_EQ(sorted.sourceModel(), nullptr);
    EXPECT_EQ(sorted.rowCount(), 0);
}

TEST_F(ListModelsTest, BoundaryFilterChainsSelection)
{
    LayerItemsModel source;
    source.addItems({item("b1"), item("o1", geometry::VisualGeometryType::OBSTACLE), item("b2"),
                     item("o2", geometry::VisualGeometryType::OBSTACLE)});
    BoundaryFilterModel boundaries(&source);
    boundaries.addVisualGeometryType(geometry::VisualGeometryType::BOUNDARY);
    layer_testing::ModelCheck check(&boundaries);
    EXPECT_EQ(boundaries.rowCount(), 2);
    EXPECT_EQ(boundaries.selectedProxyIndex(), -1); // row 3 (an obstacle) is selected underneath
    // With the selected row filtered out, this picks the first accepted row and writes it through
    // to the source: b1, source row 0.
    boundaries.ensureSelection();
    EXPECT_EQ(source.selectedIndex(), 0);

    // A filter over the filter: writing row 0 selects what both map it to.
    SortedDisplayNamesModel sorted(&boundaries);
    QSignalSpy outer(&sorted, &AbstractListFilterModel::selectedProxyIndexChanged);
    QSignalSpy inner(&boundaries, &AbstractListFilterModel::selectedProxyIndexChanged);
    // Sorted row 1 is "b2", which is row 1 of the boundary filter and row 2 of the source. The
    // write passes through both mappings, and each filter has to announce the change.
    sorted.setSelectedProxyIndex(1);
    EXPECT_EQ(source.selectedIndex(), 2);
    EXPECT_GE(outer.count(), 1);
    EXPECT_GE(inner.count(), 1);
    EXPECT_EQ(boundaries.displayNameRole(), LayerItemsModel::DisplayName);

    // A rename alone announces nothing; the boundary editor renames and then gives the item its
    // new shape, whose change notification moves the item to its place by name.
    const auto names = [&sorted] {
        // The names are read anew on each call, so the same lambda serves before and after the
        // rename.
        QStringList texts;
        for (int row = 0; row < sorted.rowCount(); ++row)
            texts << sorted.index(row, 0).data(LayerItemsModel::DisplayName).toString();
        return texts;
    };
    EXPECT_EQ(names(), QStringList({"b1", "b2"}));
    QSignalSpy changed(&source, &QAbstractItemModel::dataChanged);
    LayerItem* renamed = source.itemAt(0);
    renamed->setDisplayName(QStringLiteral("b3"));
    EXPECT_EQ(changed.count(), 0);
    // The new shape copies its points while the old one is still attached. It becomes a BOUNDARY
    // before setGeometry, since the filter accepts no other visual type and both rows are expected
    // to remain.
    auto* reshaped = new GeometryItem(application::GeometryType::POLYGON);
    reshaped->setGeoPolygonsSilently(renamed->geometry()->geoPolygons());
    reshaped->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    renamed->setGeometry(reshaped);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(names(), QStringList({"b2", "b3"}));

    // Predicates narrow the accepted types: an item has to pass both. Rejecting everything empties
    // the list although BOUNDARY is still accepted.
    boundaries.addFilter([](LayerItem*) { return false; });
    EXPECT_EQ(boundaries.rowCount(), 0);
    EXPECT_TRUE(boundaries.items().isEmpty());

    // This filter sits directly on the source, so the predicate that emptied the boundary filter
    // has no effect on it.
    GeometryTypeFilterModel<LayerItemsModel> polygons(&source);
    EXPECT_EQ(polygons.rowCount(), 0); // nothing accepted yet
    polygons.addGeometryType(application::GeometryType::POLYGON);
    EXPECT_EQ(polygons.items().size(), 4);
    // Predicates see the items as layer items and re-filter at once.
    polygons.addFilter([](LayerItem* item) { return item->displayName() != QStringLiteral("b3"); });
    EXPECT_EQ(polygons.items().size(), 3);
    for (LayerItem* item : polygons.items())
        EXPECT_NE(item->displayName(), QStringLiteral("b3"));
}

class LayerFilterTest : public layer_testing::ProjectFolderTest {};

TEST_F(LayerFilterTest, LayerKindsAndOwnSelection)
{
    // Makes a layer from a stored record with the given type numbers. The caller owns it through
    // the unique_ptr. Processing is switched on for all of them; a layer with it switched off
    // again, such as "hidden", is missing from the index filter's rows although its type numbers
    // equal those of index.
    const auto make = [](int layerType, int imageType, const QString& name, int day) {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(layerType);
        record.setImageType(imageType);
        record.setDisplayName(name);
        record.setCreationDate(QDateTime(QDate(2024, 1, day), QTime(0, 0), Qt::UTC));
        auto layer = std::make_unique<ImageLayer>(record, nullptr);
        layer->setProcessing(true);
        return layer;
    };
    auto ortho = make(0, 0, "O", 3);
    auto index = make(0, 1, "I", 2);
    auto dsm = make(0, 2, "D", 1);
    auto opsDsm = make(12, 2, "T", 4);
    auto hidden = make(0, 1, "hidden", 5);
    hidden->setProcessing(false);
    LayersListModel layers;
    // The model gets raw pointers while the unique_ptrs stay the owners. The layers are taken out
    // again by id at the end of the test, while they still exist.
    for (auto* layer : {ortho.get(), index.get(), dsm.get(), opsDsm.get(), hidden.get()})
        layers.addLayer(layer);
    layers.setSelectedLayer(dsm.get());

    LayersListFilterModel indices(&layers, nullptr, LayersListFilterModel::INDEX_LAYERS);
    layer_testing::ModelCheck check(&indices);
    EXPECT_EQ(indices.rowCount(), 1);
    // The filter knows two selections. selectedProxyIndex follows the source, where dsm is
    // selected and not listed here, hence -1. selectedIndex is the filter's own and stands on its
    // first row.
    EXPECT_EQ(indices.selectedProxyIndex(), -1);
    EXPECT_EQ(indices.selectedIndex(), 0);
    EXPECT_EQ(indices.selectedLayer(), index.get());
    QSignalSpy changed(&indices, &AbstractListFilterModel::selectedProxyIndexChanged);
    layers.setSelectedLayer(index.get());
    EXPECT_EQ(indices.selectedProxyIndex(), 0);
    EXPECT_GE(changed.count(), 1);

    struct Case {
        int type;
        int rows;
    };
    // A fresh filter is built for each type number, with ortho as its second argument. Of the five
    // layers, type 0 lists four and types 2 and 7 none. The type is printed on failure because the
    // cases share one line.
    for (const Case& c : {Case{0, 4}, Case{1, 3}, Case{2, 0}, Case{4, 2}, Case{5, 2}, Case{6, 1}, Case{7, 0}}) {
        LayersListFilterModel filter(&layers, ortho.get(), c.type);
        EXPECT_EQ(filter.rowCount(), c.rows) << c.type;
    }
    // The new filter's own selection stands on row 0 without having been set.
    LayersListFilterModel rejected(&layers, ortho.get(), LayersListFilterModel::DSM_LAYERS);
    EXPECT_EQ(rejected.selectedIndex(), 0);
    EXPECT_NE(rejected.imageLayerAt(0), nullptr);
    for (auto* layer : {ortho.get(), index.get(), dsm.get(), opsDsm.get(), hidden.get()})
        layers.removeLayer(layer->id());
}

TEST(CheckableItemModelTest, CountsAndSignals)
{
    CheckableItemModel model;
    layer_testing::ModelCheck check(&model);
    QList<CheckableItem> entries;
    // Rows 0 and 2 start checked, and each entry's reference equals its row number, so references
    // and rows can be compared directly below.
    for (int i = 0; i < 5; ++i)
        entries.append(CheckableItem(QString::number(i), i == 0 || i == 2, i, true));
    model.setItems(entries);
    EXPECT_EQ(model.numberOfCheckedItems(), 2);

    QSignalSpy checked(&model, &CheckableItemModel::itemCheckedChanged);
    QSignalSpy count(&model, &CheckableItemModel::numberOfCheckedItemsChanged);
    QSignalSpy all(&model, &CheckableItemModel::allItemsChanged);
    model.checkAll();
    // Only rows 1, 3 and 4 change, so there are three item signals and three count signals; rows
    // already checked stay silent. allItemsChanged comes once for the whole call.
    EXPECT_EQ(checked.count(), 3);
    EXPECT_EQ(count.count(), 3);
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(model.numberOfCheckedItems(), 5);

    model.setItemExclusivelyChecked(2);
    EXPECT_EQ(model.numberOfCheckedItems(), 1);
    EXPECT_EQ(model.indexOfFirstCheckedItem(), 2);
    EXPECT_EQ(model.checkedItemReferences(), QVariantList({2}));

    // The spy still holds the signals of the calls above and has to be emptied before the next
    // count. Row 7 does not exist among five rows: the call is ignored and sends nothing.
    checked.clear();
    model.setItemChecked(7, true);
    EXPECT_EQ(checked.count(), 0);
    EXPECT_TRUE(model.setData(model.index(0), false, CheckableItemModel::Enabled));
    EXPECT_TRUE(model.data(model.index(0), CheckableItemModel::Enabled).toBool());

    // With no entries the queries answer with 0, -1 and an invalid QVariant, so callers have to
    // test for these before using a row or reference.
    model.setItems({});
    EXPECT_EQ(model.numberOfCheckedItems(), 0);
    EXPECT_EQ(model.indexOfFirstCheckedItem(), -1);
    EXPECT_FALSE(model.firstCheckedItemReference().isValid());
}

#include "kwproject/helpers/FalseColorCompositeNames.h"

TEST(FalseColorCompositeNamesTest, NamesOfTheTables)
{
    using application::FalseColorCompositeType;
    EXPECT_EQ(helpers::falseColorComposite::displayName(FalseColorCompositeType::DEFAULT), "Default");
    EXPECT_EQ(helpers::falseColorComposite::displayName(FalseColorCompositeType::RGB_8_6_4), "[B08, B06, B04]");
    // TRUE_COLOR yields an empty text, not the "Default" one.
    EXPECT_TRUE(helpers::falseColorComposite::displayName(FalseColorCompositeType::TRUE_COLOR).isEmpty());
}

#include "kwproject/helpers/ProjectHelpers.h"

TEST(ProjectHelpersTest, FileKindsNamesAndSorting)
{
    using helpers::project::fileKindSelected;
    // Read together, the cases give the rule for the first number: with 2 the other two must be
    // equal, with 4 they must differ, and 6, which holds both bits, also accepts a differing pair.
    // With 0, the pair 0 and 16 is accepted.
    EXPECT_TRUE(fileKindSelected(0, 0, 16));
    EXPECT_TRUE(fileKindSelected(2, 8, 8));
    EXPECT_FALSE(fileKindSelected(2, 8, 16));
    EXPECT_FALSE(fileKindSelected(4, 8, 8));
    EXPECT_TRUE(fileKindSelected(4, 8, 16));
    EXPECT_TRUE(fileKindSelected(6, 8, 16));

    // This test does not use the ListModelsTest fixture, so it sets the locale itself for the
    // sorting below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LayerItemsModel model;
    model.addItems({item("Boundary"), item("Obstacle", geometry::VisualGeometryType::OBSTACLE)});
    const int boundary = static_cast<int>(geometry::VisualGeometryType::BOUNDARY);
    const int obstacle = static_cast<int>(geometry::VisualGeometryType::OBSTACLE);
    // A name is taken only when an item of the same visual type has it: "Boundary" is changed
    // among boundaries but stays as it is among obstacles. Without a model there is nothing to
    // clash with and the name comes back unchanged.
    EXPECT_EQ(helpers::project::uniqueLayerItemName(nullptr, "Boundary", boundary), "Boundary");
    EXPECT_NE(helpers::project::uniqueLayerItemName(&model, "Boundary", boundary), "Boundary");
    EXPECT_EQ(helpers::project::uniqueLayerItemName(&model, "Boundary", obstacle), "Boundary");
    EXPECT_EQ(helpers::project::uniqueLayerItemNameInLayer(nullptr, "x", boundary), "x");

    LayerItemsModel names;
    names.addItems({item("item 2"), item("Item 10"), item("item 1")});
    QList<QObject*> list;
    // A QList<LayerItem*> does not convert to a QList<QObject*>, so the pointers are copied one at
    // a time.
    for (LayerItem* each : names.layerItems())
        list.append(each);
    QStringList sorted;
    for (QObject* each : helpers::project::sortedByDisplayName(list))
        sorted << qobject_cast<NamedItemBase*>(each)->displayName();
    EXPECT_EQ(sorted, QStringList({"item 1", "item 2", "Item 10"}));
    EXPECT_EQ(helpers::project::itemGeometries(names.layerItems()).size(), 3);

    // Both conditions have to hold: the kind MULTILINE and more than one part. One line fails on
    // the count, and two parts marked as polygons fail on the kind.
    corv::geometry::Geometry<> lines;
    lines.kind = corv::geometry::MULTILINE;
    lines.parts.resize(1);
    EXPECT_FALSE(helpers::project::isMultiLineWithSeveralLines(lines));
    lines.parts.resize(2);
    EXPECT_TRUE(helpers::project::isMultiLineWithSeveralLines(lines));
    lines.kind = corv::geometry::MULTIPOLYGON;
    EXPECT_FALSE(helpers::project::isMultiLineWithSeveralLines(lines));
}

#include "kwproject/helpers/VisualGeometryTypeHelper.h"

TEST(VisualGeometryTypeHelperTest, DrawingRulesAndConversions)
{
    using geometry::VisualGeometryFillType;
    using geometry::VisualGeometryType;
    VisualGeometryTypeHelper helper;
    EXPECT_EQ(helper.visualAttributeHoleType(VisualGeometryType::BOUNDARY_TOPS), VisualGeometryFillType::INVISIBLE);
    EXPECT_EQ(helper.visualAttributeHoleType(VisualGeometryType::BOUNDARY), VisualGeometryFillType::COLORED);
    EXPECT_EQ(helper.visualAttributeFillTexture(VisualGeometryType::OBSTACLE_SAM),
              ":/images/targeted_operation/cross_texture.svg");
    EXPECT_EQ(helper.visualAttributeHoleTexture(VisualGeometryType::UNSET), ":/images/hole_texture.png");
    // For the value 9, fill and hole get different answers: the fill is COLORED and the hole
    // INVISIBLE.
    const auto outside = static_cast<VisualGeometryType>(9);
    EXPECT_EQ(helper.visualAttributeFillType(outside), VisualGeometryFillType::COLORED);
    EXPECT_EQ(helper.visualAttributeHoleType(outside), VisualGeometryFillType::INVISIBLE);
    EXPECT_TRUE(helper.isSamType(VisualGeometryType::BOUNDARY_SAM));
    // OBSTACLE has its own tops type, while ANNOTATION, neither boundary nor obstacle, becomes
    // BOUNDARY_TOPS.
    EXPECT_EQ(geometry::toTopsVisualGeometryType(VisualGeometryType::ANNOTATION), VisualGeometryType::BOUNDARY_TOPS);
    EXPECT_EQ(geometry::toTopsVisualGeometryType(VisualGeometryType::OBSTACLE), VisualGeometryType::OBSTACLE_TOPS);
    // Only the SAM variants are mapped back to their base type; a tops type passes through
    // unchanged. isBoundaryOrObstacle does no such mapping itself, so BOUNDARY_SAM does not count
    // as a boundary.
    EXPECT_EQ(geometry::withoutSam(VisualGeometryType::BOUNDARY_TOPS), VisualGeometryType::BOUNDARY_TOPS);
    EXPECT_EQ(geometry::withoutSam(VisualGeometryType::OBSTACLE_SAM), VisualGeometryType::OBSTACLE);
    EXPECT_TRUE(geometry::isBoundaryOrObstacle(VisualGeometryType::OBSTACLE));
    EXPECT_FALSE(geometry::isBoundaryOrObstacle(VisualGeometryType::BOUNDARY_SAM));
}

TEST(AnnotationHelpersTest, TooBigCountsOneListAtATime)
{
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    polygon.parts.resize(1);
    // The limit is reached at 1000 points in one outer ring: 999 is accepted, 1000 is too big.
    polygon.parts[0].outer.resize(999);
    EXPECT_FALSE(helpers::annotation::isTooBig(polygon));
    polygon.parts[0].outer.resize(1000);
    EXPECT_TRUE(helpers::annotation::isTooBig(polygon));
    // The outer ring is made small again so that only the hole could exceed the limit. Its 5000
    // points do not count.
    polygon.parts[0].outer.resize(10);
    polygon.parts[0].holes.resize(1);
    polygon.parts[0].holes[0].resize(5000);
    EXPECT_FALSE(helpers::annotation::isTooBig(polygon));
    corv::geometry::Geometry<> two;
    two.kind = corv::geometry::MULTIPOLYGON;
    two.parts.resize(2);
    // The parts hold 1200 points together, but each is compared on its own, and 600 stays below
    // the limit.
    two.parts[0].outer.resize(600);
    two.parts[1].outer.resize(600);
    EXPECT_FALSE(helpers::annotation::isTooBig(two));
}
