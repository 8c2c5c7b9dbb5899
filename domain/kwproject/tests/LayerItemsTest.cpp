/*
 * Checks a layer's items from the list model that holds them to the files that store them. Items
 * built in code go through the model, through feature conversion and back, or into a controller
 * that saves and reloads them, while imports read GeoJSON written by the test or a shared
 * shapefile. A controller needs a model before items can be added; each save then writes a new
 * file, and the replaced one stays until it is released. Items returned by a direct import belong
 * to the test, whereas those added to a model are left to it.
 */
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"

#include "LayerTestSupport.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include "geometryio/ShapeFileWrapper.h"
#include "utils/Log.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <thread>

using namespace helpers::layerItems;
using layer_testing::q;

// Lets a test give an item a fixed past date. Every new item is dated at its construction, so only
// a clearly different date shows whether a conversion or copy carried it over.
struct LayerItemTestAccess {
    static void setCreationTime(LayerItem& item, const QDateTime& value) { item.setCreationTime(value); }
};

namespace {

// Makes a square of 0.01 degrees whose south-west corner is the given point; by default it spans
// 55.50 to 55.51 north and 9.50 to 9.51 east. The corners run north-west, north-east, south-east,
// south-west, that is clockwise, which the test of written ring directions counts on. The caller
// owns the item until it gives it to a model or a smart pointer.
LayerItem* polygonItem(const QString& name, double lat = 55.5, double lon = 9.5)
{
    auto* item = new LayerItem;
    item->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(lat + 0.01, lon), QGeoCoordinate(lat + 0.01, lon + 0.01),
                                                QGeoCoordinate(lat, lon + 0.01), QGeoCoordinate(lat, lon)})});
    shape->setVisualType(geometry::VisualGeometryType::ANNOTATION);
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    return item;
}

// Turns rows into ids before anything is removed, because row numbers shift during a removal and
// ids do not. Each row must exist, since the item found is dereferenced unchecked.
QList<QUuid> idsOf(const LayerItemsModel& model, std::initializer_list<int> rows)
{
    QList<QUuid> ids;
    for (int row : rows)
        ids.append(model.itemAt(row)->id());
    return ids;
}

} // namespace

TEST(LayerItemsModelTest, SelectionFollowsAddingAndRemoving)
{
    LayerItemsModel model;
    layer_testing::ModelCheck tester(&model);
    // Adding nothing must not select anything: -1 stands for no selection.
    model.addItems({});
    EXPECT_EQ(model.selectedIndex(), -1);
    model.addItems({polygonItem("a"), polygonItem("b"), polygonItem("c")});
    // After a batch the last added row is selected, here "c" in row 2.
    EXPECT_EQ(model.selectedIndex(), 2);
    model.removeItemAt(0);
    // A row above the selection went away, so the index drops from 2 to 1 and still means "c".
    EXPECT_EQ(model.selectedIndex(), 1);

    // Row 0 selected and removed with rows left: the index stays 0 and is announced again.
    model.setSelectedIndex(0);
    QSignalSpy selected(&model, &LayerItemsModel::selectedIndexChanged);
    model.removeItemAt(0);
    EXPECT_EQ(model.selectedIndex(), 0);
    // The number is the same but the item behind it changed from "b" to "c". Without the signal a
    // listener would go on showing the removed item.
    EXPECT_EQ(selected.count(), 1);

    model.removeItemAt(0);
    // With the last row gone there is nothing left to select, so the index returns to -1.
    EXPECT_EQ(model.selectedIndex(), -1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(LayerItemsModelTest, RemovingSeveralRowsRemovesRangesFromTheLast)
{
    LayerItemsModel model;
    layer_testing::ModelCheck tester(&model);
    for (int i = 0; i < 6; ++i)
        model.addItem(polygonItem(QString::number(i)));
    QList<std::pair<int, int>> ranges;
    // This signal comes before the rows go, so each range is recorded in the numbering valid at
    // that moment.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex&, int first, int last) { ranges.append({first, last}); });
    // Rows 1, 2 and 4 form the runs 1-2 and 4. Taking 4 first leaves 1 and 2 where they are; the
    // other way round, row 4 would have moved to row 2 before its turn.
    model.removeItems(idsOf(model, {1, 2, 4}));
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0], std::make_pair(4, 4));
    EXPECT_EQ(ranges[1], std::make_pair(1, 2));
    QStringList names;
    for (LayerItem* item : model.layerItems())
        names << item->displayName();
    EXPECT_EQ(names, QStringList({"0", "3", "5"}));
}

TEST(LayerItemsModelTest, RolesAndAbsentIds)
{
    LayerItemsModel model;
    // This item has no geometry, so the model has to answer the geometry roles with stand-alone
    // defaults: INVALID for the type and ANNOTATION for the visual type.
    auto* bare = new LayerItem;
    model.addItem(bare);
    const QModelIndex row = model.index(0);
    EXPECT_EQ(model.data(row, LayerItemsModel::Type).value<application::GeometryType>(),
              application::GeometryType::INVALID);
    EXPECT_EQ(model.data(row, LayerItemsModel::VisualType).value<geometry::VisualGeometryType>(),
              geometry::VisualGeometryType::ANNOTATION);
    // Row 5 lies outside a model of one row, and such an index must give an invalid variant.
    EXPECT_FALSE(model.data(model.index(0).sibling(5, 0), LayerItemsModel::Id).isValid());
    EXPECT_EQ(model.roleNames().value(LayerItemsModel::Filled), "isFilled");
    // An id the model does not hold is no error: taking it gives null and removing it changes
    // nothing.
    EXPECT_EQ(model.takeItem(QUuid::createUuid()), nullptr);
    model.removeItem(QUuid::createUuid());
    EXPECT_EQ(model.rowCount(), 1);
    // Taking an item, unlike removing it, passes ownership to the caller. The parent is cleared,
    // so the test has to delete the item itself.
    LayerItem* taken = model.takeItem(bare->id());
    ASSERT_EQ(taken, bare);
    EXPECT_EQ(taken->parent(), nullptr);
    delete taken;
}

TEST(LayerItemTest, FeatureRoundTripKeepsNameDateColourAndFill)
{
    std::unique_ptr<LayerItem> item(polygonItem("North field"));
    item->setColor(QColor("#12ab34"));
    item->setFilled(false);
    // The time has whole seconds only, so the comparison after the round trip does not depend on
    // fractions of a second being stored.
    LayerItemTestAccess::setCreationTime(*item, QDateTime(QDate(2024, 5, 17), QTime(9, 41, 3), Qt::UTC));
    const auto feature = item->toFeature(true);

    LayerItem copy;
    copy.setFromFeature({}, feature, VisualGeometryTypeSettings(geometry::VisualGeometryType::ANNOTATION));
    EXPECT_EQ(copy.displayName(), "North field");
    EXPECT_EQ(copy.creationDate(), item->creationDate());
    EXPECT_EQ(copy.color(), QColor("#12ab34"));
    EXPECT_FALSE(copy.filled());

    // The copy still carries the date of 2024 from the first conversion. A text that cannot be
    // read as a date must replace it with the current time and not leave the old one standing.
    auto unparsable = feature;
    unparsable.attributes["creationDate"] = corv::geometry::AttributeValue(std::string("not a date"));
    // One second of slack lets a date cut to whole seconds pass.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    copy.setFromFeature({}, unparsable, VisualGeometryTypeSettings(geometry::VisualGeometryType::ANNOTATION));
    EXPECT_GE(copy.creationDate(), before);
}

// Adds nothing of its own to the folder fixture; the class gives the file tests a suite name apart
// from the model and item tests.
class LayerItemsFilesTest : public layer_testing::ProjectFolderTest {};

TEST_F(LayerItemsFilesTest, DanishFieldsKeepHolesAsBoundariesAndLoseThemAsObstacles)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    const auto boundaries = LayerItemsImportManager::importFile(q(fields), nullptr, geometry::VisualGeometryType::BOUNDARY);
    EXPECT_EQ(boundaries.second, IOErrorCodes(NONE));
    ASSERT_EQ(boundaries.first.size(), 100);
    int holes = 0;
    double hectares = 0.0;
    for (LayerItem* item : boundaries.first) {
        // Each item's hole paths are counted, and its size in square metres is divided by 1e4 to
        // give hectares.
        holes += item->geometry()->holePaths().size();
        hectares += item->sizeInMetric() / 1e4;
    }
    EXPECT_EQ(holes, 8);
    // The tolerance of 0.3 hectares is about 0.1 percent of the total.
    EXPECT_NEAR(hectares, 264.0097, 0.3); // geodesic sizes against the UTM planar sum
    qDeleteAll(boundaries.first);

    const auto obstacles = LayerItemsImportManager::importFile(q(fields), nullptr, geometry::VisualGeometryType::OBSTACLE);
    // The same 100 fields are read again as another kind. The flag tells that holes were dropped,
    // and the count below proves that none of the eight is left.
    EXPECT_TRUE(obstacles.second.testFlag(HOLES_REMOVED));
    int left = 0;
    for (LayerItem* item : obstacles.first)
        left += item->geometry()->holePaths().size();
    EXPECT_EQ(left, 0);
    qDeleteAll(obstacles.first);
}

// An imported field is named from its file's name column, whatever its spelling; a file
// without one (the Danish register names fields by number only) leaves the name to the layer.
TEST_F(LayerItemsFilesTest, ImportedFieldsTakeTheirNamesFromANameColumn)
{
    const char* square = R"("geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.5,55.51],[9.51,55.51],[9.51,55.5],[9.5,55.5]]]})";
    // The rows vary the spelling of the column name. In the fourth row an empty "Title" comes
    // before a filled "name", so an empty value must not end the search. The last row has neither
    // column and must give an empty name.
    const struct {
        const char* properties;
        const char* name;
    } cases[] = {
        {R"({"name":"North field"})", "North field"},
        {R"({"NAME":"Far meadow","area":4.2})", "Far meadow"},
        {R"({"Name":"Rye"})", "Rye"},
        {R"({"Title":"","name":"By the road"})", "By the road"},
        {R"({"title":"Hill"})", "Hill"},
        {R"({"Marknr":"1-0","IMK_areal":4.03})", ""},
    };
    for (const auto& c : cases) {
        // All cases share one file name, and the last one still expects an empty name: importFile
        // does not fall back on the name of the file. Doing so is left to the controller's import,
        // tested further down.
        const QString file = q(tempDir.writeFile(
            "named.geojson", std::string(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)") +
                                 c.properties + "," + square + "}]}"));
        const auto imported = LayerItemsImportManager::importFile(file, nullptr, geometry::VisualGeometryType::BOUNDARY);
        ASSERT_EQ(imported.first.size(), 1) << c.properties;
        EXPECT_EQ(imported.first.front()->displayName(), QString::fromUtf8(c.name)) << c.properties;
        qDeleteAll(imported.first);
    }
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    const auto danish = LayerItemsImportManager::importFile(q(fields), nullptr, geometry::VisualGeometryType::BOUNDARY);
    ASSERT_EQ(danish.first.size(), 100);
    // Every name is checked and not just the first, as a single named field would mean that some
    // column was mistaken for a name.
    EXPECT_TRUE(std::all_of(danish.first.begin(), danish.first.end(),
                            [](const LayerItem* item) { return item->displayName().isEmpty(); }));
    qDeleteAll(danish.first);
}

TEST_F(LayerItemsFilesTest, AFileWithoutFeaturesIsNoFaultWhenNothingIsFiltered)
{
    // Without a predicate nothing is judged unsupported: an empty file answers NONE, no features.
    const QString empty = q(tempDir.writeFile("empty.geojson", R"({"type":"FeatureCollection","features":[]})"));
    Features features;
    EXPECT_EQ(readLayerItemsFile(empty, features, true, {}, {}), IOErrorCodes(NONE));
    EXPECT_TRUE(features.empty());
    // The import with a visual type filters by it, so the same file is unsupported there.
    const auto asBoundary = LayerItemsImportManager::importFile(empty, nullptr, geometry::VisualGeometryType::BOUNDARY);
    EXPECT_EQ(asBoundary.second, IOErrorCodes(UNSUPPORTED_GEOMETRY));

    // The flags stay scoped for QML.
    const QMetaObject& meta = helpers::layerItems::staticMetaObject;
    // Qt reads this class info when the enums are registered for QML. With "false" the values of a
    // scoped enum can be reached only through the name of the enum, so they cannot clash with
    // other names.
    const int info = meta.indexOfClassInfo("RegisterEnumClassesUnscoped");
    ASSERT_GE(info, 0);
    EXPECT_STREQ(meta.classInfo(info).value(), "false");
}

TEST_F(LayerItemsFilesTest, ImportResultCodes)
{
    const QString points = q(tempDir.writeFile(
        "points.geojson", R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},
        "geometry":{"type":"Point","coordinates":[9.5,55.5]}}]})"));
    const auto asBoundary = LayerItemsImportManager::importFile(points, nullptr, geometry::VisualGeometryType::BOUNDARY);
    // The file is readable, but its only feature is a point and is filtered out. That is told
    // apart from a failure to read, which gives FAILED as in the next case.
    EXPECT_EQ(asBoundary.second, IOErrorCodes(UNSUPPORTED_GEOMETRY));
    EXPECT_TRUE(asBoundary.first.isEmpty());

    const auto missing = LayerItemsImportManager::importFile(root + "/nothing.geojson", nullptr,
                                                             geometry::VisualGeometryType::ANNOTATION);
    EXPECT_EQ(missing.second, IOErrorCodes(FAILED));

    // An OGR VRT under a GeoJSON name must not be opened (it could name other files or URLs).
    const QString vrt = q(tempDir.writeFile(
        "trap.geojson", "<OGRVRTDataSource><OGRVRTLayer name=\"x\"><SrcDataSource>" + std::string(points.toStdString()) +
                            "</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>"));
    // The VRT names points.geojson, which exists and was read above. An empty result therefore
    // means that the wrapper itself was refused, not that its source could not be found.
    const auto trap = LayerItemsImportManager::importFile(vrt, nullptr, geometry::VisualGeometryType::ANNOTATION);
    EXPECT_TRUE(trap.first.isEmpty());
    EXPECT_TRUE(trap.second.testFlag(FAILED));

    // More than 1000 polygons: nothing is made.
    std::string many = R"({"type":"FeatureCollection","features":[)";
    // 1001 is the first count above the limit.
    for (int i = 0; i < 1001; ++i) {
        // Each triangle is 0.0005 degrees wide and starts 0.001 after the one before, so they run
        // from 9.0 to 10.0 east without touching. The six decimals of std::to_string are enough to
        // keep these steps apart.
        const double x = 9.0 + i * 0.001;
        many += (i ? "," : "") + std::string(R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[)") +
                "[" + std::to_string(x) + ",55],[" + std::to_string(x + 0.0005) + ",55],[" + std::to_string(x + 0.0005) +
                ",55.0005],[" + std::to_string(x) + ",55]]]}}";
    }
    many += "]}";
    const auto tooMany = LayerItemsImportManager::importFile(q(tempDir.writeFile("many.geojson", many)), nullptr,
                                                             geometry::VisualGeometryType::ANNOTATION);
    // The import is all or nothing: it does not keep the first 1000 polygons, and no other flag is
    // set beside this one.
    EXPECT_EQ(tooMany.second, IOErrorCodes(TOO_MANY_POLYGONS));
    EXPECT_TRUE(tooMany.first.isEmpty());
}

namespace {
// A boundary-type layer without a raster, for the controller's file naming.
using layer_testing::PlainLayer;
} // namespace

TEST_F(LayerItemsFilesTest, SavingKeepsThePreviousFileUntilTheRecordIsStored)
{
    // The layer names a file that was never written, which is what makes the first load fail.
    PlainLayer layer(application::LayerType::BOUNDARY, "bdr_old.zip");
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    EXPECT_EQ(controller.loadItems(), IOErrorCodes(FAILED)); // the boundary file is missing
    EXPECT_EQ(controller.itemsModel(), nullptr);

    // A fresh model, saved twice: the first file survives the second save until it is released.
    controller.createEmptyModel();
    // The failed load left the controller without a model, so the empty one had to be created
    // before this line could add anything.
    controller.itemsModel()->addItem(polygonItem("Field 2"));
    controller.itemsModel()->addItem(polygonItem("field 10", 55.6));
    ASSERT_TRUE(controller.saveItems());
    const QString first = controller.itemsFileName();
    EXPECT_TRUE(first.startsWith("bdr_") && first.endsWith(".zip")) << first.toStdString();
    // Right after the first save the current file must survive this call: only files that a later
    // save has replaced may go.
    controller.removePreviousItemsFiles();
    ASSERT_TRUE(exists(first));
    // A second save writes under a new name and does not overwrite. Until the layer's record names
    // the new file, the stored record still points at the old one, so both have to exist.
    ASSERT_TRUE(controller.saveItems());
    const QString second = controller.itemsFileName();
    EXPECT_NE(first, second);
    EXPECT_TRUE(exists(first));
    EXPECT_TRUE(exists(second));
    // This is the step that gives up the replaced file. Calling it before the new record is stored
    // would leave the stored record naming a file that is gone.
    controller.removePreviousItemsFiles();
    EXPECT_FALSE(exists(first));

    // The shapefile carries the cut attribute name.
    QProcess ogrinfo;
    // The archive is read in place through GDAL's /vsizip/ path.
    ogrinfo.start("ogrinfo", {"-so", "-al", "/vsizip/" + data + second});
    // The tool is optional: if it cannot be started, takes over 30 seconds or ends with an error,
    // the attribute name is simply not checked. Shapefile field names hold ten characters, so
    // "creationDate" is stored as "creationDa".
    if (ogrinfo.waitForFinished(30000) && ogrinfo.exitCode() == 0) {
        EXPECT_TRUE(ogrinfo.readAllStandardOutput().contains("creationDa"));
    }

    // Reading back selects the first item in natural order and keeps both items.
    PlainLayer reloaded(application::LayerType::BOUNDARY, second);
    LayerItemsController& again = *reloaded.ownLayerItemsControllerPointer().get();
    EXPECT_TRUE(again.loadItems().testFlag(NONE));
    ASSERT_NE(again.itemsModel(), nullptr);
    ASSERT_EQ(again.itemsModel()->rowCount(), 2);
    // Natural order compares the numbers 2 and 10 and puts "Field 2" first. Plain text order
    // without regard to case would put "field 10" first, because the character 1 sorts before 2.
    EXPECT_EQ(again.itemsModel()->selectedItem()->displayName(), "Field 2");
}

// A writer that cannot create the file names the format it was writing.
TEST_F(LayerItemsFilesTest, AFailedWriteNamesItsFormat)
{
    std::unique_ptr<LayerItem> item(polygonItem("North field"));
    const auto feature = item->toFeature(true);
    // The extension of the path selects the writer, and each writer has its own message. The
    // shapefile one has no helper prefix, so the expected texts are given in full.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"fields.geojson", "ERROR: LayerItemsFileHelpers: Failed to write geojson file to "},
                 {"fields.kml", "ERROR: LayerItemsFileHelpers: Failed to write kml file to "},
                 {"fields.shp", "ERROR: Failed to write shape file to "}};
    for (const auto& c : cases) {
        // The folder does not exist, so none of the writers can create its file there.
        const QString path = data + "no such folder/" + c.name;
        std::ostringstream log;
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&log);
        const bool written = writeLayerItemsFile({feature}, path);
        // The logger was given the address of a local stream. It has to be taken back before the
        // stream goes out of scope, or the next log line would be written to a destroyed object.
        corv::utils::setLogConsoleStream(nullptr);
        EXPECT_FALSE(written) << c.name;
        EXPECT_NE(log.str().find(c.expected + path.toStdString()), std::string::npos) << log.str();
        // Counts how many of the three messages appear in the log. The answer must be 1, so a
        // failed GeoJSON write may not be reported as a KML one as well. The 3 is the number of
        // rows and has to follow the table if it grows.
        const int failures = int(std::count_if(cases, cases + 3, [&](const auto& other) {
            return log.str().find(other.expected) != std::string::npos;
        }));
        EXPECT_EQ(failures, 1) << log.str();
    }
}

// Extreme points and attachments are lists of texts, which a shapefile cannot hold: a saved
// shapefile leaves them out without a warning per layer, and keeps every other attribute.
TEST_F(LayerItemsFilesTest, ShapefilesLeaveTheTextListsOutQuietly)
{
    std::unique_ptr<LayerItem> item(polygonItem("North field"));
    auto feature = item->toFeature(true);
    // The plain polygon is given the two list attributes by hand, so the test does not depend on
    // when an item writes them itself.
    feature.attributes["highestPoint"] = corv::geometry::AttributeValue(std::vector<std::string>{"55.51", "9.5"});
    feature.attributes["attachmentPath"] = corv::geometry::AttributeValue(std::vector<std::string>{"photo.jpg"});
    const QString path = data + "fields.shp";

    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    const bool written = writeLayerItemsFile({feature, feature}, path);
    corv::utils::setLogConsoleStream(nullptr);
    ASSERT_TRUE(written);
    // The log was captured only around the write, so the text searched for cannot come from
    // elsewhere.
    EXPECT_EQ(log.str().find("StringList not valid on shapefile"), std::string::npos) << log.str();

    const auto read = corv::geometryio::readShapeFileAttributes(path.toStdString());
    ASSERT_EQ(read.size(), 2u);
    // Both spellings are looked for because a field name is cut to ten characters in a shapefile:
    // "highestPoint" would appear as "highestPoi", and "attachmentPath" in the next check as
    // "attachment".
    EXPECT_EQ(read[0].attributes.count("highestPoint") + read[0].attributes.count("highestPoi"), 0u);
    EXPECT_EQ(read[0].attributes.count("attachment"), 0u);
    ASSERT_EQ(read[0].attributes.count("name"), 1u);
    EXPECT_EQ(read[0].attributes.at("name").text, "North field");

    // GeoJSON holds lists: there they stay.
    ASSERT_TRUE(writeLayerItemsFile({feature}, data + "fields.geojson"));
    // The same reader opens the GeoJSON file too, so the two formats are compared through one
    // path. The type must still be a list and not a text joined from its parts.
    const auto json = corv::geometryio::readShapeFileAttributes((data + "fields.geojson").toStdString());
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].attributes.at("highestPoint").type, corv::geometry::TEXT_LIST);
}

// An items file is written by the file service's writers: a GeoJSON file is standard GeoJSON, its
// outer rings counter-clockwise (RFC 7946), and it reads back in the program's own orientation.
TEST_F(LayerItemsFilesTest, ItemsFilesAreWrittenByTheFileServiceWriters)
{
    std::unique_ptr<LayerItem> item(polygonItem("North field"));
    const auto feature = item->toFeature(true);
    ASSERT_EQ(feature.parts.size(), 1u);
    // Twice the signed area of a ring in longitude/latitude: positive when counter-clockwise.
    auto signedArea = [](const auto& ring) {
        double area = 0.0;
        // Each point is paired with the next and the loop stops at the last, so the ring must
        // repeat its first point at the end. For the square of polygonItem the sum is about
        // -0.0002: twice 0.01 by 0.01, negative because the corners run clockwise.
        for (std::size_t i = 0; i + 1 < ring.size(); ++i)
            area += ring[i].first * ring[i + 1].second - ring[i + 1].first * ring[i].second;
        return area;
    };
    std::vector<std::pair<double, double>> inProgram;
    for (const auto& point : feature.parts[0].outer)
        inProgram.emplace_back(point.longitude, point.latitude);
    // Closes the ring for the sum. Had it been closed already, the extra edge would have no length
    // and add nothing.
    inProgram.push_back(inProgram.front());
    ASSERT_LT(signedArea(inProgram), 0.0); // the program's outer rings are clockwise

    const QString path = data + "ann_fields.geojson";
    ASSERT_TRUE(writeLayerItemsFile({feature}, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is parsed as plain JSON and not with the program's own reader, which answers in the
    // program's orientation and would hide the direction actually written.
    const QJsonObject collection = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray features = collection.value("features").toArray();
    ASSERT_EQ(features.size(), 1);
    const QJsonObject geometry = features.at(0).toObject().value("geometry").toObject();
    ASSERT_EQ(geometry.value("type").toString(), "Polygon");
    std::vector<std::pair<double, double>> written;
    // A GeoJSON position gives longitude first and latitude second, the same order as the pairs
    // collected above.
    for (const QJsonValue& position : geometry.value("coordinates").toArray().at(0).toArray())
        written.emplace_back(position.toArray().at(0).toDouble(), position.toArray().at(1).toDouble());
    EXPECT_GT(signedArea(written), 0.0);
    EXPECT_EQ(features.at(0).toObject().value("properties").toObject().value("name").toString(), "North field");

    Features read;
    // This form of the import stops at the features and makes no items, so the ring can be looked
    // at as it was read.
    ASSERT_TRUE(LayerItemsImportManager::importFromFile(path, read).testFlag(NONE));
    ASSERT_EQ(read.size(), 1u);
    std::vector<std::pair<double, double>> back;
    for (const auto& point : read[0].parts[0].outer)
        back.emplace_back(point.longitude, point.latitude);
    // Here the ring is closed only if the reader has not done so.
    if (back.front() != back.back())
        back.push_back(back.front());
    EXPECT_LT(signedArea(back), 0.0);
}

// Items are made by the visual geometry factory whatever was installed before: an annotation
// becomes an annotation item, a boundary a plain item. The per-item callback sees each kept item
// on the reading thread, before the item is moved to the application's thread.
TEST_F(LayerItemsFilesTest, ImportMakesItemsWithTheFactoryAndShowsEachToTheCallbackOnTheReadingThread)
{
    // The text ends with the braces that close both the geometry and the feature, so the two
    // strings below only have to open the feature and add its properties.
    const std::string ring = R"("geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.51,55.5],[9.51,55.51],[9.5,55.5]]]}})";
    const std::string annotation = R"({"type":"Feature","properties":{"name":"stone","visualType":"ANNOTATION"},)" + ring;
    const std::string boundary = R"({"type":"Feature","properties":{"name":"field","visualType":"BOUNDARY"},)" + ring;
    const QString file = q(tempDir.writeFile("kinds.geojson", R"({"type":"FeatureCollection","features":[)" + annotation +
                                                                  "," + boundary + "]}"));
    // The reader thread writes these and the test looks at them only after join, so no lock is
    // needed.
    QStringList seen;
    int offThread = 0;
    LayerItemsImportManager::ImportResult result;
    // A plain std::thread is used; QThread::currentThread gives such a thread a QThread object of
    // its own, which the callback can compare with.
    std::thread reader([&] {
        QThread* const reading = QThread::currentThread();
        // With UNSET nothing is filtered by kind, so both features are kept and each one's
        // visualType attribute decides what is made of it.
        result = LayerItemsImportManager::importFile(file, nullptr, geometry::VisualGeometryType::UNSET,
                                                     [&](const LayerItem* item) {
                                                         // Two things are checked for each item: that the
                                                         // callback runs on the reading thread, and that the
                                                         // item still belongs to that thread at this moment.
                                                         if (QThread::currentThread() != reading ||
                                                             item->thread() != reading)
                                                             ++offThread;
                                                         seen.append(item->displayName());
                                                     });
    });
    reader.join();
    auto& [items, flags] = result;
    EXPECT_EQ(flags, IOErrorCodes(NONE));
    EXPECT_EQ(seen, (QStringList{"stone", "field"}));
    EXPECT_EQ(offThread, 0);
    ASSERT_EQ(items.size(), 2);
    // Only the feature marked ANNOTATION becomes an AnnotationItem; the cast of the boundary gives
    // null.
    EXPECT_NE(qobject_cast<AnnotationItem*>(items[0]), nullptr);
    EXPECT_EQ(qobject_cast<AnnotationItem*>(items[1]), nullptr);
    for (LayerItem* made : items) {
        // A QObject can be moved only from the thread it lives in. The import must therefore hand
        // the items over itself, before the reader thread ends; the test could not do it
        // afterwards.
        EXPECT_EQ(made->thread(), QCoreApplication::instance()->thread());
        // An object with a parent cannot be moved to another thread, so the items arrive without
        // one and the caller has to delete them.
        EXPECT_EQ(made->parent(), nullptr);
    }
    qDeleteAll(items);

    // Without a callback the same items come back.
    auto [again, againFlags] = LayerItemsImportManager::importFile(file, nullptr, geometry::VisualGeometryType::UNSET);
    EXPECT_EQ(again.size(), 2);
    qDeleteAll(again);
}

TEST_F(LayerItemsFilesTest, RefusedRecordKeepsTheItemsOfTheStoredOne)
{
    // An image layer whose raster is missing: the layer service skips its record (UNCHANGED).
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(0);
    ImageLayer layer(record, nullptr);
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    controller.loadItemsModel()->addItem(polygonItem("a"));
    ASSERT_TRUE(controller.saveItems());
    const QString stored = controller.itemsFileName();
    ASSERT_TRUE(exists(stored));
    EXPECT_TRUE(stored.startsWith("ann_") && stored.endsWith(".geojson"));
    // The second save writes another file, but no record naming it is stored: saveLayer answers
    // UNCHANGED below. On disk the layer still refers to the first file, so deleting that one
    // would lose the stored items.
    controller.itemsModel()->addItem(polygonItem("b"));
    ASSERT_TRUE(controller.saveItems());
    EXPECT_EQ(LayerService::instance().saveLayer(&layer), application::SaveResult::UNCHANGED);
    EXPECT_TRUE(exists(stored)); // the file the stored record names is still there
}

TEST_F(LayerItemsFilesTest, ImportNamesUnnamedFeaturesFromTheFile)
{
    // The feature has no properties at all, so the only source for a name is the file it came
    // from.
    const std::string polygon = R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.51,55.5],[9.51,55.51],[9.5,55.5]]]}})";
    const QString two = q(tempDir.writeFile("north.geojson", R"({"type":"FeatureCollection","features":[)" + polygon +
                                                                 "," + polygon + "]}"));
    PlainLayer layer(application::LayerType::IMAGE, {});
    LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
    // This item already bears the base name of the file, north. The two imported features must be
    // given names that differ from it and from each other.
    controller.loadItemsModel()->addItem(polygonItem("north"));
    const auto flags = controller.importFromFile(QUrl::fromLocalFile(two), geometry::VisualGeometryType::ANNOTATION);
    EXPECT_TRUE(flags.testFlag(NONE));
    QSet<QString> names;
    for (LayerItem* item : controller.itemsModel()->layerItems())
        names.insert(item->displayName());
    // The set drops equal names, so a size of 3 proves that all three items are named differently.
    EXPECT_EQ(names.size(), 3);
    // The imported items follow the existing one, and the last of them is selected.
    EXPECT_EQ(controller.itemsModel()->selectedIndex(), 2);

    // The asynchronous form answers at once and reports through the callback.
    std::optional<IOErrorCodes> done;
    // The empty flags returned here only say that the work has begun; the outcome comes through
    // the last argument. The empty braces before it mean that no callback per item is wanted.
    EXPECT_EQ(controller.importFromFile(QUrl::fromLocalFile(two), geometry::VisualGeometryType::ANNOTATION, {},
                                        [&](IOErrorCodes result) { done = result; }),
              IOErrorCodes());
    // The callback refers to a local variable, so the test must not go on before it has run.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return done.has_value(); }));
    // Three items from before and two more from the same file: importing it again adds to the
    // model and replaces nothing.
    EXPECT_EQ(controller.itemsModel()->rowCount(), 5);
}

TEST_F(LayerItemsFilesTest, ImportShowsEachItemOnTheReadingThreadBeforeItIsInTheModel)
{
    const std::string point = R"({"type":"Feature","properties":{"name":"p"},"geometry":{"type":"Point","coordinates":[9.5,55.5]}})";
    const std::string polygon = R"({"type":"Feature","properties":{"name":"q"},"geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.51,55.5],[9.51,55.51],[9.5,55.5]]]}})";
    const QString file = q(tempDir.writeFile("mixed.geojson", R"({"type":"FeatureCollection","features":[)" + point +
                                                                  "," + polygon + "," + point + "]}"));
    const QString missing = q(tempDir.path() / "absent.geojson");

    struct Case {
        const char* name;
        QString path;
        bool background;
        int expectedItems;
    };
    // Each of the two forms, on this thread and on a worker, is tried with a file of three items
    // and with a path that does not exist, so both forms are held to the same results.
    const Case cases[] = {
        {"at once", file, false, 3},
        {"on a worker", file, true, 3},
        {"missing file at once", missing, false, 0},
        {"missing file on a worker", missing, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainLayer layer(application::LayerType::IMAGE, {});
        LayerItemsController& controller = *layer.ownLayerItemsControllerPointer().get();
        LayerItemsModel* model = controller.loadItemsModel();
        ASSERT_NE(model, nullptr);
        QThread* const controllerThread = controller.thread();

        // Written by the reading thread, read here only after the import has finished.
        QStringList announced;
        int wrongThread = 0;
        int inModel = 0;
        std::optional<IOErrorCodes> done;
        int announcedBeforeDone = -1;
        // The lambda refers to locals of this loop pass. The pass may not end while a worker could
        // still call it, which is why the background branch waits for the result.
        auto onItem = [&](const LayerItem* item) {
            // The reading thread: a worker for the asynchronous form, this thread otherwise.
            if ((QThread::currentThread() == controllerThread) == c.background)
                ++wrongThread;
            // The item is looked up by id while it is being announced. It must not be found yet:
            // the callback comes before the items enter the model.
            if (model->itemById(item->id()))
                ++inModel;
            announced.append(item->displayName());
        };
        if (c.background) {
            controller.importFromFile(QUrl::fromLocalFile(c.path), geometry::VisualGeometryType::ANNOTATION, onItem,
                                      [&](IOErrorCodes result) {
                                          // The count is taken inside the final callback, not
                                          // after the wait, to show that every item had been
                                          // announced by the time the import reported its end.
                                          announcedBeforeDone = int(announced.size());
                                          done = result;
                                      });
            ASSERT_TRUE(layer_testing::waitUntil([&] { return done.has_value(); }));
            EXPECT_EQ(announcedBeforeDone, c.expectedItems);
        } else {
            done = controller.importFromFile(QUrl::fromLocalFile(c.path), geometry::VisualGeometryType::ANNOTATION,
                                             onItem);
        }
        EXPECT_EQ(announced.size(), c.expectedItems);
        EXPECT_EQ(model->rowCount(), c.expectedItems);
        EXPECT_EQ(wrongThread, 0);
        EXPECT_EQ(inModel, 0);
        // A path that cannot be read must set FAILED in both forms and announce no item; a file
        // that was read must not set it.
        EXPECT_EQ(done->testFlag(FAILED), c.expectedItems == 0);
        if (c.expectedItems == 3) {
            EXPECT_EQ(announced, (QStringList{"p", "q", "p"})); // file order
        }
    }
}

TEST(LayerItemsControllerTest, ThumbnailFollowsVisibility)
{
    LayerItemsController controller({}, 2, nullptr);
    EXPECT_FALSE(controller.showThumbnail());
    controller.setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
    EXPECT_FALSE(controller.showThumbnail()); // from VISIBLE_WITHOUT_TEXT: unchanged
    controller.setAnnotationDisplayState(application::AnnotationDisplayState::INVISIBLE);
    EXPECT_FALSE(controller.showThumbnail());
    // The states are set one after another on a single controller that starts without a thumbnail.
    // Of the three, this is the one that turns it on.
    controller.setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
    EXPECT_TRUE(controller.showThumbnail());
}

TEST(LayerItemTest, ANewItemIsFilledWithAnInvalidColourUnderItsGivenOrANewId)
{
    const QUuid stored = QUuid::createUuid();
    // The parent owns the item made below and deletes it when the test ends.
    QObject owner;
    // Taken before the item is made, so its creation date cannot lie earlier. Both are in UTC,
    // which the time specification check below confirms for the item.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    auto* named = new LayerItem("North field", stored, &owner);
    EXPECT_EQ(named->parent(), &owner);
    EXPECT_EQ(named->displayName(), "North field");
    EXPECT_EQ(named->id(), stored);
    EXPECT_TRUE(named->filled());
    EXPECT_FALSE(named->color().isValid());
    EXPECT_GE(named->creationDate(), before);
    EXPECT_EQ(named->creationDate().timeSpec(), Qt::UTC);

    LayerItem fresh;
    EXPECT_TRUE(fresh.displayName().isEmpty());
    // Without a given id the item makes one itself, so even a default item can be found by its id
    // in a model.
    EXPECT_FALSE(fresh.id().isNull());
    EXPECT_NE(fresh.id(), stored);
    EXPECT_TRUE(fresh.filled());
    EXPECT_FALSE(fresh.color().isValid());
}

// A replaced geometry may still be in use by whoever handled its last signal: it is cut off from
// its listeners at once and deleted only when control returns to the event loop.
TEST(LayerItemTest, AReplacedGeometryIsCutOffAndDeletedLater)
{
    std::unique_ptr<LayerItem> item(polygonItem("Field"));
    // A QPointer turns null when its object is deleted, so the test can watch for the deletion
    // without touching freed memory.
    QPointer<GeometryItem> old = item->geometry();
    int heard = 0;
    QObject::connect(old, &GeometryItem::visualTypeChanged, [&heard] { ++heard; });
    QSignalSpy replaced(item.get(), &LayerItem::geometryChanged);

    auto* next = new GeometryItem(application::GeometryType::POINT);
    item->setGeometry(next);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(item->geometry(), next);
    EXPECT_EQ(next->parent(), item.get());
    // The old geometry is no longer the item's, yet it has to be alive here: code further up the
    // call stack may still be using it.
    ASSERT_FALSE(old.isNull());
    old->setVisualType(geometry::VisualGeometryType::OBSTACLE);
    // The old object could still be changed, but its listener was disconnected and hears nothing.
    EXPECT_EQ(heard, 0);

    // No event loop runs in this test, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

// An editable item holds an editable copy of whatever geometry it is given and consumes the
// given one.
TEST(EditableLayerItemTest, AGivenGeometryIsCopiedAsAnEditableOneAndConsumed)
{
    std::unique_ptr<LayerItem> stored(polygonItem("Field"));
    EditableLayerItem edit(*stored);
    QPointer<EditableGeometryItem> first = edit.geometry();
    ASSERT_FALSE(first.isNull());
    QSignalSpy replaced(&edit, &LayerItem::geometryChanged);

    // Converting the stored geometry and back gives a separate object with the same outline, which
    // the test can give away without touching the stored item.
    QPointer<GeometryItem> given = GeometryItem::fromGeometry(stored->geometry()->toGeometry(true, true));
    ASSERT_FALSE(given.isNull());
    edit.setGeometry(given);
    EXPECT_EQ(replaced.count(), 1);
    EditableGeometryItem* held = edit.geometry();
    ASSERT_NE(held, nullptr);
    // The item holds a new object and not the one it was given. The cast brings both pointers to
    // the same type for the comparison.
    EXPECT_NE(static_cast<GeometryItem*>(held), given.data());
    EXPECT_EQ(held->parent(), &edit);
    EXPECT_EQ(held->geoPolygons(), stored->geometry()->geoPolygons());
    // The editable class returns its geometry under its own type. Code that knows the item only as
    // a LayerItem must get the very same object.
    EXPECT_EQ(static_cast<LayerItem&>(edit).geometry(), held);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two objects are due for deletion: the given geometry, which was only copied from, and the
    // editable one it replaced.
    EXPECT_TRUE(given.isNull());
    EXPECT_TRUE(first.isNull());
}

// A working copy takes name, id, geometry, colour and fill of its source; its creation date is
// the time it was made, as for every new item.
TEST(EditableLayerItemTest, ACopyTakesNameIdGeometryColourAndFillButNotTheDate)
{
    std::unique_ptr<LayerItem> stored(polygonItem("Field"));
    stored->setColor(QColor("#12ab34"));
    stored->setFilled(false);
    // The source is dated back to 2024. A copy that took over this date would fall before the
    // moment noted in the next line and fail the check.
    LayerItemTestAccess::setCreationTime(*stored, QDateTime(QDate(2024, 5, 17), QTime(9, 41, 3), Qt::UTC));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    EditableLayerItem edit(*stored);
    std::unique_ptr<EditableLayerItem> duplicate(EditableLayerItem::copyWithNewId(*stored));
    for (const EditableLayerItem* copy : {static_cast<const EditableLayerItem*>(&edit),
                                          static_cast<const EditableLayerItem*>(duplicate.get())}) {
        EXPECT_EQ(copy->displayName(), "Field");
        EXPECT_EQ(copy->color(), QColor("#12ab34"));
        EXPECT_FALSE(copy->filled());
        ASSERT_NE(copy->geometry(), nullptr);
        EXPECT_EQ(copy->geometry()->geoPolygons(), stored->geometry()->geoPolygons());
        EXPECT_GE(copy->creationDate(), before);
    }
    // A working copy keeps the id, so an edit can be matched with the item it came from. A
    // duplicate needs an id of its own to stand beside the source in the same layer.
    EXPECT_EQ(edit.id(), stored->id());
    EXPECT_NE(duplicate->id(), stored->id());
}

// QML sees a layer item's geometry only; colour and fill reach QML through the model's roles.
TEST(LayerItemTest, QmlSeesTheGeometryAsTheOnlyPropertyOfItsOwn)
{
    const QMetaObject& meta = LayerItem::staticMetaObject;
    QStringList own;
    // Starting at propertyOffset leaves out the inherited properties, such as displayName, and
    // lists just those declared by LayerItem.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        own << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(own, QStringList({"geometry"}));
    EXPECT_FALSE(meta.property(meta.indexOfProperty("geometry")).isWritable());
}

TEST(EditableLayerItemTest, ANewOutlineIsAnAreaStartedAtItsFirstPoint)
{
    // One point is enough to start: the geometry exists and is already a polygon before a second
    // corner is drawn.
    EditableLayerItem drawn("Boundary 1", QGeoCoordinate(55.5, 9.5));
    EXPECT_EQ(drawn.displayName(), "Boundary 1");
    ASSERT_NE(drawn.geometry(), nullptr);
    EXPECT_EQ(drawn.geometry()->type(), application::GeometryType::POLYGON);
    // With no stored item to compare with, a fresh outline does not count as changed.
    EXPECT_FALSE(drawn.differsFrom(nullptr));
}

TEST(EditableLayerItemTest, AnEditDiffersByItsGeometryMarkOrItsName)
{
    std::unique_ptr<LayerItem> stored(polygonItem("Soil sample"));
    EditableLayerItem edit(*stored);
    ASSERT_NE(edit.geometry(), nullptr);
    EXPECT_FALSE(edit.isGeometryModified());
    EXPECT_FALSE(edit.differsFrom(stored.get()));

    // A new name is a difference by itself and must not mark the geometry as modified.
    edit.setDisplayName("Soil sample 2");
    EXPECT_FALSE(edit.isGeometryModified());
    EXPECT_TRUE(edit.differsFrom(stored.get()));

    edit.setDisplayName("Soil sample");
    // The name is set back first, so the mark is the only difference left. No coordinate has
    // moved: differsFrom goes by the mark and does not compare outlines.
    edit.geometry()->setModified(true);
    EXPECT_TRUE(edit.isGeometryModified());
    EXPECT_TRUE(edit.differsFrom(stored.get()));
}

TEST(EditableLayerItemTest, QmlSeesItsEditableGeometryAndWhetherItsOutlineCanBeEdited)
{
    // Spreads the corners evenly around 55.5 north, 9.5 east at 0.01 degrees. Four corners give
    // the points east, north, west and south of the centre; the first one is not repeated at the
    // end.
    const auto ring = [](int corners) {
        QList<QGeoCoordinate> path;
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * 3.141592653589793 * i / corners;
            path.append(QGeoCoordinate(55.5 + 0.01 * std::sin(angle), 9.5 + 0.01 * std::cos(angle)));
        }
        return QGeoPolygon(path);
    };
    struct Case {
        const char* name;
        int corners; // 0: no geometry
        bool editable;
    };
    // The two outlines around the limit pin it down: 1000 corners can still be edited, 1001
    // cannot. An item without geometry has nothing to edit and answers false.
    const Case cases[] = {
        {"a field of four corners", 4, true},
        {"an outline of exactly 1000 corners", 1000, true},
        {"an outline of 1001 corners", 1001, false},
        {"an item without geometry", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerItem stored;
        if (c.corners > 0) {
            auto* shape = new GeometryItem(application::GeometryType::POLYGON);
            shape->setGeoPolygonsSilently({ring(c.corners)});
            shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
            stored.setGeometry(shape);
        }
        EditableLayerItem edit(stored);
        // The values are read by property name, the way QML reads them, and not through the C++
        // methods.
        EXPECT_EQ(edit.property("isEditGeometrySupported").toBool(), c.editable);
        auto* seen = edit.property("geometry").value<EditableGeometryItem*>();
        // The property must carry the editable type. Were it declared with the base type, the
        // conversion here would not give the object that the C++ method returns.
        EXPECT_EQ(seen, edit.geometry());
        EXPECT_EQ(seen != nullptr, c.corners > 0);
    }
}

// The name is fixed by the constructor without a signal; setting it again emits once per change.
// QML may rename only the editable items: for every other layer item and layer the name is read-only.
TEST(NamedItemTest, NamesIdsAndWhoMayRenameFromQml)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{6f1c2a9e-0d4b-4c7e-9a51-3b2f8e7d6c10}"));
    LayerItem item(QStringLiteral("Field"), id);
    EXPECT_EQ(item.displayName(), "Field");
    // The text form of the id leaves out the braces of Qt's usual notation.
    EXPECT_EQ(item.idString(), "6f1c2a9e-0d4b-4c7e-9a51-3b2f8e7d6c10");
    // A null id passed in explicitly is kept, unlike in the default constructor, which makes a new
    // one. Its text is empty and not a row of zeros.
    EXPECT_EQ(LayerItem(QString(), QUuid()).idString(), QString());
    QSignalSpy renamed(&item, &NamedItemBase::displayNameChanged);
    // The name is the one the item already has, so nothing may be emitted.
    item.setDisplayName(QStringLiteral("Field"));
    EXPECT_EQ(renamed.count(), 0);
    item.setDisplayName(QStringLiteral("North"));
    item.setDisplayName(QStringLiteral("North"));
    EXPECT_EQ(renamed.count(), 1);

    // Asks the meta-object, which is also what QML goes by. The C++ setter is not affected:
    // setDisplayName works on the plain item above although its property is read-only.
    const auto writable = [](const QMetaObject& meta) {
        return meta.property(meta.indexOfProperty("displayName")).isWritable();
    };
    EXPECT_FALSE(writable(NamedItemBase::staticMetaObject));
    EXPECT_FALSE(writable(LayerItem::staticMetaObject));
    EXPECT_FALSE(writable(ImageLayer::staticMetaObject));
    EXPECT_TRUE(writable(EditableLayerItem::staticMetaObject));
    EditableLayerItem edit(item);
    EXPECT_TRUE(edit.setProperty("displayName", QStringLiteral("South")));
    EXPECT_EQ(edit.displayName(), "South");
    // For a read-only property setProperty returns false and leaves the value alone, so the name
    // stays "North".
    EXPECT_FALSE(item.setProperty("displayName", QStringLiteral("South")));
    EXPECT_EQ(item.displayName(), "North");
}

TEST(AnnotationItemFeatureTest, AttachmentListsOfDifferentLengthAreAnErrorAndPairUpToTheShorter)
{
    std::unique_ptr<LayerItem> source(polygonItem("Plot 4"));
    auto feature = source->toFeature(true);
    // Two paths stand against one name, so the second path has no partner.
    feature.attributes["attachmentPath"] = corv::geometry::AttributeValue(std::vector<std::string>{"a.png", "b.png"});
    feature.attributes["attachmentName"] = corv::geometry::AttributeValue(std::vector<std::string>{"A"});
    // The capture has to exist before the conversion, since the message is written while the
    // feature is being read.
    tillora::testing::LogCapture log(corv::log::Notice);
    AnnotationItem item;
    // The message names the annotation, so the item is given the name that the log check expects.
    item.setDisplayName("Plot 4");
    item.setFromFeature(feature);
    EXPECT_TRUE(log.contains("ERROR: Attachments integrity for annotation Plot 4 is broken.\n")) << log.text();
    // "a.png" is paired with "A" and kept; "b.png" is left out because no name belongs to it.
    EXPECT_EQ(item.attachmentModel()->rowCount(), 1);
}
