/*
 * Checks how LayersListModel orders, nests, selects and exposes image layers, with no raster
 * behind them. The fixture builds layers from storage records and owns them, while each test adds
 * raw pointers to its own local model and reads back names, child flags, roots and roles. Rows
 * follow the creation dates, so the day given to each layer decides the expected order.
 */
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/LayerItemsController.h"

#include "LayerTestSupport.h"

#include <QSignalSpy>

namespace {

class LayersListModelTest : public layer_testing::ProjectFolderTest {
protected:
    // An available image layer created at the given day of 2024, derived from the given source.
    ImageLayer* layer(const QString& name, int day, const QUuid& source = {}, int imageType = 0)
    {
        // Without an image manager or a file name the layer has no raster, so the processing flag
        // set below is what makes it available. Dates one day apart give every sort a definite
        // answer.
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(0);
        record.setImageType(imageType);
        record.setDisplayName(name);
        record.setSourceLayerUuid(source);
        record.setCreationDate(QDateTime(QDate(2024, 1, day), QTime(12, 0), Qt::UTC));
        auto* made = new ImageLayer(record, nullptr);
        made->setProcessing(true); // counts as available
        owned.emplace_back(made);
        return made;
    }
    static QStringList names(const AbstractLayerModel& model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.itemAt(row)->displayName();
        return result;
    }
    // Owns the layers for the whole test. The model is a local of the test body and goes first, so
    // its pointers stay valid and it must not delete them.
    std::vector<std::unique_ptr<ImageLayer>> owned;
};

} // namespace

TEST_F(LayersListModelTest, SortsByCreationDateAndNestsDerivedLayers)
{
    LayersListModel model;
    // Attached while the model is still empty, so every insertion is checked. Being declared after
    // the model, it is destroyed first and reports its count then.
    layer_testing::ModelCheck check(&model);
    ImageLayer* l1 = layer("L1", 1);
    ImageLayer* l2 = layer("L2", 2);
    ImageLayer* l3 = layer("L3", 3);
    for (ImageLayer* each : {l1, l2, l3})
        model.addLayer(each);
    EXPECT_EQ(names(model), QStringList({"L3", "L2", "L1"}));

    ImageLayer* index = layer("NDVI of L1", 4, l1->id(), 1);
    ImageLayer* derived = layer("Zones of NDVI", 5, index->id(), 1);
    model.addLayer(index);
    model.addLayer(derived);
    // Both derived layers sit under L1, the root of their chain, at one level: day 5 comes before
    // day 4, newest first. Row 3 is therefore a child and row 2 the root.
    EXPECT_EQ(names(model), QStringList({"L3", "L2", "L1", "Zones of NDVI", "NDVI of L1"}));
    EXPECT_TRUE(model.isChild(3));
    EXPECT_FALSE(model.isChild(2));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setSortType(AbstractLayerModel::CREATION_DATE_ASC);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(names(model), QStringList({"L1", "NDVI of L1", "Zones of NDVI", "L2", "L3"}));

    // Removing a root: its children become roots.
    model.removeLayer(l1->id());
    // NDVI has lost its source and becomes a root, while Zones still finds NDVI in the model.
    EXPECT_FALSE(model.isChild(model.indexOf(index->id())));
    EXPECT_TRUE(model.isChild(model.indexOf(derived->id())));
}

TEST_F(LayersListModelTest, OrphansAreAdoptedWhenTheirSourceArrives)
{
    LayersListModel model;
    ImageLayer* source = layer("source", 1);
    ImageLayer* child = layer("child", 2, source->id(), 1);
    model.addLayer(child);
    EXPECT_FALSE(model.isChild(0));
    model.addLayer(source);
    // As two roots, newest first, the child of day 2 would lead. The source coming first proves
    // the nesting.
    EXPECT_EQ(names(model), QStringList({"source", "child"}));
    EXPECT_TRUE(model.isChild(1));
}

TEST_F(LayersListModelTest, SourceCyclesEndTheWalk)
{
    LayersListModel model;
    // A layer naming itself, and two layers naming each other.
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(0);
    record.setImageType(0);
    record.setSourceLayerUuid(record.uuid());
    record.setDisplayName("self");
    ImageLayer self(record, nullptr);
    model.addLayer(&self);
    EXPECT_EQ(model.rootLayer(&self), &self);

    ImageLayer* a = layer("a", 1);
    ImageLayer* b = layer("b", 2, a->id());
    a->setSourceLayerUuid(b->id());
    model.addLayer(a);
    model.addLayer(b);
    EXPECT_EQ(model.rowCount(), 3);
    // Layers of a cycle are their own roots: each appears once.
    EXPECT_EQ(model.rootLayer(a), a);
    EXPECT_EQ(model.rootLayer(b), b);
    // A full rebuild has to reach the same rows as the single additions did.
    model.rebuild();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_FALSE(model.isChild(model.indexOf(a->id())));
    EXPECT_FALSE(model.isChild(model.indexOf(b->id())));
    // The layer is declared after the model and dies before it, so it must leave the model here.
    model.removeLayer(self.id());
}

TEST_F(LayersListModelTest, NavigationSelectionAndRoles)
{
    LayersListModel model;
    ImageLayer* l1 = layer("L1", 1);
    ImageLayer* l2 = layer("L2", 2, {}, 2);
    ImageLayer* l3 = layer("L3", 3);
    for (ImageLayer* each : {l1, l2, l3})
        model.addLayer(each);
    EXPECT_EQ(model.nextLayerWithAvailableDataItem(2), l3->id()); // wraps to row 0
    EXPECT_TRUE(model.nextLayerWithAvailableDataItem(-1).isNull());
    l3->setProcessing(false);
    l2->setProcessing(false);
    // From row 2 no other row is available, and the starting row itself is not offered.
    EXPECT_TRUE(model.nextLayerWithAvailableDataItem(2).isNull());
    l3->setProcessing(true);
    l2->setProcessing(true);

    QSignalSpy about(&model, &LayersListModel::selectedLayerAboutToBeChanged);
    QSignalSpy changed(&model, &LayersListModel::selectedLayerChanged);
    model.setSelectedLayer(l2);
    model.setSelectedLayer(l2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.selectedIndex(), 1);
    model.removeLayer(l2->id());
    // One signal for the selection and one for the removal; the repeated selection sent none.
    EXPECT_EQ(about.count(), 2);
    EXPECT_EQ(model.selectedLayer(), nullptr);

    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, LayersListModel::Bounds).toList().size(), 4);
    EXPECT_EQ(model.data(first, LayersListModel::HasShaderEffect).toBool(), false);
    EXPECT_EQ(model.roleNames().value(LayersListModel::AnnotationsVisible), "annotationsVisible");
    EXPECT_FALSE(model.roleNames().contains(Qt::DisplayRole));
    // The role numbers: 258-261 for every layer model, 263-273 for the layer list.
    const QHash<int, QByteArray> roles = model.roleNames();
    EXPECT_EQ(roles.size(), 15);
    for (const auto& [number, name] : std::initializer_list<std::pair<int, const char*>>{
             {258, "id"}, {259, "displayName"}, {260, "layerType"}, {261, "dataItemAvailable"}, {263, "isProcessing"},
             {264, "mapImageData"}, {265, "imageLayerType"}, {266, "layerType"}, {267, "colorMapData"},
             {268, "bounds"}, {269, "sourceLayerMapImageData"}, {270, "annotationModel"},
             {271, "annotationsVisible"}, {272, "hasShaderEffect"}, {273, "hasVadudOravurov"}})
        EXPECT_EQ(roles.value(number), QByteArray(name)) << number;

    // The role is a plain boolean over several display states: true turns visible without text
    // into fully visible, and a second true changes nothing and returns false.
    l3->ownLayerItemsControllerPointer().get()->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
    EXPECT_TRUE(model.setData(first, true, LayersListModel::AnnotationsVisible));
    EXPECT_EQ(l3->ownLayerItemsControllerPointer().get()->annotationDisplayState(), application::AnnotationDisplayState::VISIBLE);
    EXPECT_FALSE(model.setData(first, true, LayersListModel::AnnotationsVisible));
}
