#include "kwproject/helpers/AnnotationHelper.h"
#include "AsyncStatisticsTestAccess.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/LocalizationService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace helpers::layerItems;
using layer_testing::q;

namespace {

using AnnotationLayer = layer_testing::PlainLayer;

// Installs the annotation kinds for one test and takes them away again, so other tests keep
// plain items.
class AnnotationModelFilesTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
    }
    void TearDown() override
    {
        ProjectFolderTest::TearDown();
    }
};

AnnotationItem* pointAnnotation(const QString& name, QObject* layer = nullptr)
{
    auto* item = new AnnotationItem(layer);
    item->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POINT);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.5, 9.5)})});
    shape->setVisualType(geometry::VisualGeometryType::ANNOTATION);
    item->setGeometry(shape);
    return item;
}

const char* kTwoFeatures = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"Wet corner","description":"standing water after rain"},
 "geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.51,55.5],[9.51,55.51],[9.5,55.5]]]}},
{"type":"Feature","properties":{"name":"Stone"},"geometry":{"type":"Point","coordinates":[9.505,55.505]}}]})";

} // namespace

TEST_F(AnnotationModelFilesTest, AnnotationLayersHoldAnnotationsThroughImportSaveAndReload)
{
    const QString file = q(tempDir.writeFile("notes.geojson", kTwoFeatures));
    AnnotationLayer layer(application::LayerType::IMAGE, {});
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    auto* model = qobject_cast<AnnotationModel*>(controller.loadItemsModel());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(controller.importFromFile(QUrl::fromLocalFile(file), geometry::VisualGeometryType::ANNOTATION)
                    .testFlag(NONE));
    ASSERT_EQ(model->annotationItems().size(), 2);
    ASSERT_TRUE(controller.saveItems());

    AnnotationLayer reloaded(application::LayerType::IMAGE, controller.itemsFileName());
    LayerItemsController& reader = *reloaded.ownLayerItemsControllerPointer().get();
    EXPECT_TRUE(reader.loadItems().testFlag(NONE));
    auto* again = qobject_cast<AnnotationModel*>(reader.itemsModel());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->rowCount(), 2);
    QHash<QString, QString> descriptions;
    for (AnnotationItem* item : again->annotationItems())
        descriptions.insert(item->displayName(), item->description());
    EXPECT_EQ(descriptions.value("Wet corner"), "standing water after rain");
    EXPECT_EQ(descriptions.value("Stone"), "");
}

TEST_F(AnnotationModelFilesTest, BoundariesImportedIntoAnAnnotationLayerAreKept)
{
    const QString file = q(tempDir.writeFile("notes.geojson", kTwoFeatures));
    AnnotationLayer layer(application::LayerType::IMAGE, {});
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    auto* model = qobject_cast<AnnotationModel*>(controller.loadItemsModel());
    ASSERT_NE(model, nullptr);
    controller.importFromFile(QUrl::fromLocalFile(file), geometry::VisualGeometryType::BOUNDARY);
    EXPECT_EQ(model->rowCount(), 1); // the polygon; a point is no boundary
    EXPECT_TRUE(model->annotationItems().isEmpty());
}

TEST_F(AnnotationModelFilesTest, BoundaryLayersKeepThePlainModel)
{
    AnnotationLayer layer(application::LayerType::BOUNDARY, {});
    LayerItemsModel* model = layer.ownLayerItemsControllerPointer().get()->loadItemsModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(qobject_cast<AnnotationModel*>(model), nullptr);
}

TEST_F(AnnotationModelFilesTest, UnreadableGeometryMakesNoItem)
{
    corv::geometry::Geometry<> empty;
    EXPECT_EQ(VisualGeometryFactory::createLayerItem(empty, nullptr, geometry::VisualGeometryType::ANNOTATION), nullptr);
}

TEST(AnnotationModelTest, RolesTypedAccessAndRefusedItems)
{
    AnnotationModel model;
    layer_testing::ModelCheck tester(&model);
    AnnotationItem* stone = pointAnnotation("Stone");
    stone->setDescription("big one");
    model.addItem(stone);
    auto* plain = new LayerItem; // a boundary of an operation layer: kept, not typed
    model.addItem(plain);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.itemAt(1), nullptr);
    EXPECT_EQ(model.itemById(plain->id()), nullptr);
    EXPECT_EQ(model.annotationItems(), QList<AnnotationItem*>{stone});
    EXPECT_FALSE(model.data(model.index(1), AnnotationModel::LabelText).isValid());
    model.setSelectedIndex(0);
    EXPECT_EQ(model.selectedItem(), stone);
    EXPECT_EQ(model.itemById(stone->id()), stone);
    EXPECT_EQ(model.itemAt(2), nullptr);

    const QModelIndex at = model.index(0);
    EXPECT_EQ(model.data(at, AnnotationModel::LabelText).toString(), "Stone");
    EXPECT_EQ(model.data(at, AnnotationModel::Description).toString(), "big one");
    EXPECT_EQ(model.data(at, AnnotationModel::NumberOfAttachments).toInt(), 0);
    EXPECT_EQ(model.data(at, AnnotationModel::Location).value<QGeoCoordinate>(), QGeoCoordinate(55.5, 9.5));
    EXPECT_EQ(model.data(at, AnnotationModel::AnnotationItemRole).value<AnnotationItem*>(), stone);
    EXPECT_EQ(model.data(at, AnnotationModel::DisplayName).toString(), "Stone"); // the base roles stay

    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names.value(AnnotationModel::LabelText), "labelText");
    EXPECT_EQ(names.value(AnnotationModel::AnnotationItemRole), "AnnotationItem");
    EXPECT_FALSE(names.contains(AnnotationModel::Description)); // only the program's own code reads it
    EXPECT_EQ(int(AnnotationModel::LabelText), 267);
    EXPECT_EQ(int(AnnotationModel::AnnotationItemRole), 275);
}

TEST(AnnotationModelTest, EditingStateAnnouncesTheCurrentRowOfTheItem)
{
    AnnotationModel model;
    AnnotationItem* first = pointAnnotation("a");
    AnnotationItem* second = pointAnnotation("b");
    model.addItem(first);
    model.addItem(second);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.removeItem(first->id());
    second->setGeometryIsBeingEdited(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0); // moved up when the first went

    // A replaced item no longer speaks for the row; its successor does.
    AnnotationItem* successor = pointAnnotation("b2");
    const QUuid secondId = second->id();
    EXPECT_TRUE(model.replaceItem(secondId, successor));
    changed.clear();
    successor->setGeometryIsBeingEdited(true);
    EXPECT_EQ(changed.count(), 1);
    second->setGeometryIsBeingEdited(false); // the replaced one is silent
    EXPECT_EQ(changed.count(), 1);

    std::unique_ptr<AnnotationItem> stray(pointAnnotation("stray"));
    EXPECT_FALSE(model.replaceItem(QUuid::createUuid(), stray.get())); // unknown id: the caller keeps it
}

TEST(AnnotationModelTest, SortsByNameWithTheLayerName)
{
    data::storage::Layer recordA;
    recordA.setUuid(QUuid::createUuid());
    ImageLayer layerA(recordA, nullptr);
    layerA.setDisplayName("A");
    data::storage::Layer recordB;
    recordB.setUuid(QUuid::createUuid());
    ImageLayer layerB(recordB, nullptr);
    layerB.setDisplayName("B");

    std::unique_ptr<AnnotationItem> tenB(pointAnnotation("Field 10", &layerB));
    std::unique_ptr<AnnotationItem> twoB(pointAnnotation("field 2", &layerB));
    std::unique_ptr<AnnotationItem> twoA(pointAnnotation("Field 2", &layerA));
    std::unique_ptr<AnnotationItem> alone(pointAnnotation("Field 3"));
    EXPECT_EQ(displayNameWithParent(twoA.get()), "Field 2 (A)");
    EXPECT_EQ(displayNameWithParent(alone.get()), "Field 3");
    {
        // Languages written without spaces join name and layer without one.
        LocalizationService service(QCoreApplication::instance());
        for (const auto& [language, text] : {std::pair{localization::Language::JA_JP, "Field 2(A)"},
                                             std::pair{localization::Language::ZH_CN, "Field 2(A)"},
                                             std::pair{localization::Language::DE_DE, "Field 2 (A)"}}) {
            service.setLanguage(language, LocalizationService::NO_SAVE);
            EXPECT_EQ(displayNameWithParent(twoA.get()), text);
        }
        service.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    }

    const QList<AnnotationItem*> sorted =
        sortByDisplayNameWithParent({tenB.get(), alone.get(), twoB.get(), twoA.get()});
    EXPECT_EQ(sorted, (QList<AnnotationItem*>{twoA.get(), twoB.get(), alone.get(), tenB.get()}));
    // The pairwise ordering agrees with the sort: numbers by value, then the layer name decides.
    EXPECT_TRUE(lessByDisplayNameWithParent(twoA.get(), twoB.get()));
    EXPECT_TRUE(lessByDisplayNameWithParent(alone.get(), tenB.get()));
    EXPECT_FALSE(lessByDisplayNameWithParent(tenB.get(), twoB.get()));

    // The item's current name decides: "Field 3" renamed "Point 12" sorts last; items named alike
    // keep the order they came in.
    alone->setDisplayName(QStringLiteral("Point 12"));
    EXPECT_EQ(sortByDisplayNameWithParent({alone.get(), tenB.get(), twoA.get()}),
              (QList<AnnotationItem*>{twoA.get(), tenB.get(), alone.get()}));
    std::unique_ptr<AnnotationItem> twinFirst(pointAnnotation("Twin"));
    std::unique_ptr<AnnotationItem> twinSecond(pointAnnotation("twin"));
    EXPECT_EQ(sortByDisplayNameWithParent({twinFirst.get(), twinSecond.get()}),
              (QList<AnnotationItem*>{twinFirst.get(), twinSecond.get()}));
    EXPECT_EQ(sortByDisplayNameWithParent({twinSecond.get(), twinFirst.get()}),
              (QList<AnnotationItem*>{twinSecond.get(), twinFirst.get()}));

    // Lists of any named item sort alike, the same name twice keeping its order.
    const QList<LayerItem*> layerItems =
        sortByDisplayName(QList<LayerItem*>{tenB.get(), twinSecond.get(), twoB.get(), twinFirst.get()});
    EXPECT_EQ(layerItems, (QList<LayerItem*>{twoB.get(), tenB.get(), twinSecond.get(), twinFirst.get()}));
    const QList<AbstractLayer*> layers = sortByDisplayName(QList<AbstractLayer*>{&layerB, &layerA});
    EXPECT_EQ(layers, (QList<AbstractLayer*>{&layerA, &layerB}));
}

TEST(AnnotationModelTest, StatisticsFollowTheShapeAndTheLayer)
{
    std::unique_ptr<AnnotationItem> alone(pointAnnotation("no layer"));
    EXPECT_EQ(alone->annotationAsyncStatistics(), nullptr);
    EXPECT_EQ(alone->annotationAsyncStatisticsVisible(), nullptr);

    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    ImageLayer layer(record, nullptr);
    AnnotationModel model;
    AnnotationItem* item = pointAnnotation("on layer", &layer);
    model.addItem(item);
    QPointer<AbstractAsyncStatistics> all = item->annotationAsyncStatistics();
    QPointer<AbstractAsyncStatistics> visible = item->annotationAsyncStatisticsVisible();
    ASSERT_TRUE(all && visible);
    EXPECT_EQ(AsyncStatisticsTestAccess::kind(all), 0);
    EXPECT_EQ(AsyncStatisticsTestAccess::kind(visible), 1);
    EXPECT_EQ(model.data(model.index(0), AnnotationModel::AnnotationAsyncStatistics).value<AbstractAsyncStatistics*>(),
              all.data());
    // The legend type chooses the statistics: NONE the general ones, LENGTH the area ones.
    const AnnotationAsyncStatistics general(item, &layer, nullptr, application::LegendType::NONE);
    const AnnotationAsyncStatistics area(item, &layer, nullptr, application::LegendType::LENGTH);
    EXPECT_EQ(AsyncStatisticsTestAccess::kind(&general), 0);
    EXPECT_EQ(AsyncStatisticsTestAccess::kind(&area), 1);

    // A new shape makes new statistics (the old values described the old shape) and the row says so.
    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy allChanged(item, &AnnotationItem::annotationAsyncStatisticsChanged);
    auto* shape = new GeometryItem(application::GeometryType::POINT);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.6, 9.6)})});
    item->setGeometry(shape);
    EXPECT_TRUE(all.isNull());
    EXPECT_TRUE(visible.isNull());
    EXPECT_NE(item->annotationAsyncStatistics(), nullptr);
    EXPECT_EQ(allChanged.count(), 1);
    EXPECT_GE(rowChanged.count(), 1);

    // Moving the colour map's user range renews only the in-range statistics.
    QPointer<AbstractAsyncStatistics> kept = item->annotationAsyncStatistics();
    QPointer<AbstractAsyncStatistics> ranged = item->annotationAsyncStatisticsVisible();
    ASSERT_NE(layer.colorMapData(), nullptr);
    emit layer.colorMapData()->userSetMinValueChanged();
    EXPECT_FALSE(kept.isNull());
    EXPECT_TRUE(ranged.isNull());
    EXPECT_NE(item->annotationAsyncStatisticsVisible(), nullptr);
}

TEST(AnnotationModelTest, StatisticsGoFirstWhenTheAnnotationIsDeleted)
{
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    ImageLayer layer(record, nullptr);
    AnnotationItem* item = pointAnnotation("goes", &layer);
    QObject* statistics = item->annotationAsyncStatistics();
    QObject* visible = item->annotationAsyncStatisticsVisible();
    ASSERT_TRUE(statistics && visible);
    // Each statistics object still sees a whole annotation (with its shape) when it goes.
    int sawWholeItem = 0;
    const auto check = [&] {
        if (qobject_cast<AnnotationItem*>(static_cast<QObject*>(item)) && item->geometry())
            ++sawWholeItem;
    };
    QObject::connect(statistics, &QObject::destroyed, check);
    QObject::connect(visible, &QObject::destroyed, check);
    delete item;
    EXPECT_EQ(sawWholeItem, 2);
}

TEST(AnnotationModelTest, AttachmentFilesOfItemsAndModels)
{
    EXPECT_TRUE(helpers::annotation::attachmentFiles(nullptr).isEmpty());
    EXPECT_TRUE(helpers::annotation::allAttachmentFiles(nullptr).isEmpty());

    AnnotationModel model;
    AnnotationItem* first = pointAnnotation("first");
    first->attachmentModel()->addAttachment("ann_att_a.jpg", "a");
    first->attachmentModel()->addAttachment("ann_att_b.pdf", "b");
    AnnotationItem* second = pointAnnotation("second");
    second->attachmentModel()->addAttachment("ann_att_b.pdf", "b again"); // shared file named once
    model.addItem(first);
    model.addItem(second);
    model.addItem(new LayerItem); // a plain item adds nothing
    EXPECT_EQ(helpers::annotation::attachmentFiles(second), QSet<QString>{"ann_att_b.pdf"});
    EXPECT_EQ(helpers::annotation::allAttachmentFiles(&model), (QSet<QString>{"ann_att_a.jpg", "ann_att_b.pdf"}));
}

TEST_F(AnnotationModelFilesTest, LayerDrivesTheStatisticsOfItsEligibleAnnotations)
{
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(0);
    record.setImageType(static_cast<int>(application::ImageLayerType::DSM)); // raster missing: no values
    ImageLayer layer(record, nullptr);
    auto* model = qobject_cast<AnnotationModel*>(layer.ownLayerItemsControllerPointer().get()->loadItemsModel());
    ASSERT_NE(model, nullptr);
    AnnotationItem* point = pointAnnotation("point", &layer);
    AnnotationItem* line = pointAnnotation("line", &layer);
    auto* path = new GeometryItem(application::GeometryType::LINE);
    path->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.5, 9.5), QGeoCoordinate(55.6, 9.6)})});
    line->setGeometry(path);
    model->addItem(point);
    model->addItem(line);
    ASSERT_TRUE(point->isEligibleForStatistics());
    ASSERT_FALSE(line->isEligibleForStatistics());

    layer.requestAnnotationStatistics();
    layer.waitForAnnotationStatistics();
    // The raster cannot be read: the point's value fails and its statistics end ready with
    // nothing known, as the visible-range statistics, which read no raster for a point, do.
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(point->annotationAsyncStatistics()));
    EXPECT_TRUE(point->annotationAsyncStatistics()->ready());
    EXPECT_TRUE(point->annotationAsyncStatisticsVisible()->ready());
    EXPECT_FALSE(point->annotationAsyncStatisticsVisible()->meanValid());
    EXPECT_FALSE(point->annotationAsyncStatistics()->meanValid());
    EXPECT_FALSE(line->annotationAsyncStatistics()->ready()); // never asked
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(line->annotationAsyncStatistics()));
    // Cancelling after the end changes nothing: ready stays.
    layer.cancelStatistics();
    EXPECT_FALSE(AsyncStatisticsTestAccess::pending(point->annotationAsyncStatistics()));
    EXPECT_TRUE(point->annotationAsyncStatistics()->ready());
    EXPECT_TRUE(point->annotationAsyncStatisticsVisible()->ready());
}

TEST_F(AnnotationModelFilesTest, GeotaggedPhotosBecomePointAnnotations)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    AnnotationLayer layer(application::LayerType::IMAGE, {});
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    auto* model = qobject_cast<AnnotationModel*>(controller.loadItemsModel());
    ASSERT_NE(model, nullptr);

    // No photo at all: failed, the model is left as it was.
    EXPECT_EQ(controller.importPointAnnotations({}, Qt::red), IOErrorCodes(FAILED));
    EXPECT_EQ(model->rowCount(), 0);

    const QList<QUrl> urls{QUrl::fromLocalFile(q(photos / "DJI_0019.JPG")),
                           QUrl::fromLocalFile(q(tempDir.path() / "missing.jpg")),
                           QUrl::fromLocalFile(q(photos / "DJI_0020.JPG"))};
    const IOErrorCodes flags = controller.importPointAnnotations(urls, Qt::red);
    EXPECT_TRUE(flags.testFlag(DATA_INCOMPLETE));
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->selectedIndex(), 1);
    const AnnotationItem* first = model->itemAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), application::GeometryType::POINT);
    EXPECT_NEAR(first->location().latitude(), 46.8426906666667, 1e-9);
    EXPECT_NEAR(first->location().longitude(), -91.9944272777778, 1e-9);
    EXPECT_EQ(first->numberOfAttachments(), 1);
}

TEST(AnnotationModelTest, FiltersByGeometryTypeAndVisualRole)
{
    AnnotationModel model;
    model.addItem(pointAnnotation("point"));
    AnnotationItem* area = pointAnnotation("area");
    auto* square = new GeometryItem(application::GeometryType::POLYGON);
    square->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.51, 9.5), QGeoCoordinate(55.51, 9.51),
                                                 QGeoCoordinate(55.5, 9.51), QGeoCoordinate(55.5, 9.5)})});
    square->setVisualType(geometry::VisualGeometryType::OBSTACLE);
    area->setGeometry(square);
    model.addItem(area);
    model.addItem(new LayerItem); // no shape, no annotation

    using application::GeometryType;
    const struct {
        QList<GeometryType> types;
        int rows;
    } cases[] = {{{}, 0}, {{GeometryType::POINT}, 1}, {{GeometryType::MULTIPOINT}, 0},
                 {{GeometryType::POINT, GeometryType::POLYGON}, 2}};
    for (const auto& each : cases) {
        std::unique_ptr<QAbstractItemModel> filtered(model.filteredAnnotationModel(each.types));
        EXPECT_EQ(filtered->parent(), nullptr);
        EXPECT_EQ(filtered->rowCount(), each.rows) << each.types.size();
    }

    VisualTypeFilterModel<AnnotationModel> obstacles(&model);
    EXPECT_EQ(obstacles.rowCount(), 0); // nothing accepted yet
    obstacles.addAcceptedType(geometry::VisualGeometryType::OBSTACLE);
    ASSERT_EQ(obstacles.rowCount(), 1);
    EXPECT_EQ(obstacles.data(obstacles.index(0, 0), AnnotationModel::DisplayName).toString(), "area");
}

TEST_F(AnnotationModelFilesTest, RemovingALayerDeletesItsAttachmentsInsideTheDataFolderOnly)
{
    for (const QString& name : {QStringLiteral("ann_att_kept_a.png"), QStringLiteral("../outside.png")}) {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    AnnotationLayer layer(application::LayerType::IMAGE, {});
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    auto* model = qobject_cast<AnnotationModel*>(controller.loadItemsModel());
    ASSERT_NE(model, nullptr);
    AnnotationItem* item = pointAnnotation("Gate", &layer);
    item->attachmentModel()->addAttachment("ann_att_kept_a.png", "Photo");
    item->attachmentModel()->addAttachment("../outside.png", "Climb");
    model->addItem(item);
    ASSERT_TRUE(controller.saveItems());
    ASSERT_TRUE(exists(controller.itemsFileName()));

    LayerService::instance().removeLayer(&layer);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(exists("ann_att_kept_a.png"));
    EXPECT_TRUE(exists("../outside.png"));
}

// An annotation file holding the role in each form the program has written, and one record
// without a role: the readable records load, the refused one is reported, and the file that held
// it outlives the next save.
TEST_F(AnnotationModelFilesTest, StoredRolesLoadInEveryFormAndAPartlyReadFileIsKept)
{
    const QByteArray original = R"({"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"name":"By name","visualType":"ANNOTATION"},"geometry":{"type":"Point","coordinates":[9.5,55.5]}},
{"type":"Feature","properties":{"name":"By number","visualType":1},"geometry":{"type":"Point","coordinates":[9.501,55.5]}},
{"type":"Feature","properties":{"name":"Role lost"},"geometry":{"type":"Point","coordinates":[9.502,55.5]}}]})";
    {
        QFile file(data + "ann_forms.geojson");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    AnnotationLayer layer(application::LayerType::IMAGE, QStringLiteral("ann_forms.geojson"));
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    const IOErrorCodes flags = controller.loadItems();
    EXPECT_TRUE(flags.testFlag(DATA_INCOMPLETE)) << flags.toInt();
    auto* model = qobject_cast<AnnotationModel*>(controller.itemsModel());
    ASSERT_NE(model, nullptr);
    QStringList names;
    for (AnnotationItem* item : model->annotationItems())
        names << item->displayName();
    names.sort();
    EXPECT_EQ(names, QStringList({"By name", "By number"}));

    ASSERT_TRUE(controller.saveItems());
    EXPECT_NE(controller.itemsFileName(), QStringLiteral("ann_forms.geojson"));
    controller.removePreviousItemsFiles();
    QFile kept(data + "ann_forms.geojson");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), original);
    controller.clearItems();
    EXPECT_TRUE(exists("ann_forms.geojson"));
}
