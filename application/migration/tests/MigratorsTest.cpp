/*
 * Runs the migrators against real geometry files and a JsonStorage in a temporary folder. A test
 * writes files into the projects data folder, stores the layer, boundary and project records that
 * name them, calls a migrator through run(), and then reads back the files, the backup folders,
 * the records or the log. Files and records must be in place before the run, because the migrators
 * find their files through the records. Tests built on the shared field data skip when it is
 * absent, while others draw their own small squares. Where ogrinfo or unzip is installed, some
 * results are checked with those tools too.
 */
#include "migration/Migrators.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/helpers/LayerItemsFiles.h"

#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VisualTypeForms.h"

#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>

using corv::geometry::AttributeValue;
using Geometry = corv::geometry::Geometry<>;
using GeometryGroup = corv::geometry::GeometryGroup<>;
using corv::geometry::GeometryKind;
using namespace migration::services;

namespace {

// Reads the type whether it is held as an integer, a real number or digits in a text, so "4" gives
// 4. A missing attribute gives 0, and so does a text that is a name, such as "BOUNDARY"; compare
// names by their text instead.
int visualType(const Geometry& g)
{
    const auto it = g.attributes.find("visualType");
    if (it == g.attributes.end())
        return 0;
    return it->second.type == corv::geometry::INTEGER ? it->second.integer
                                                      : it->second.type == corv::geometry::NUMBER
                                                            ? int(it->second.number)
                                                            : QString::fromStdString(it->second.text).toInt();
}

// Tells a file that was replaced by a new one from a file left in place, even when the bytes are
// equal. A path that cannot be examined gives 0, so two missing files would compare as the same.
ino_t inode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MigratorsTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        root = QString::fromStdString(tempDir.path().string());
        // The projects location and the storage provider are process-wide, so they are set before
        // a test asks for paths or records, and TearDown resets both for the next test.
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(root + "/db/"));
        StorageProvider::setStorage(storage);
    }
    void TearDown() override
    {
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
    }

    // The fields of the shared data set, or nothing (the test then skips).
    GeometryGroup danishFields()
    {
        const auto shp = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
        GeometryGroup group;
        // Without the data set the group stays empty, so callers must compare its size with the
        // number of fields they index before using it.
        if (shp) {
            EXPECT_NE(fileService::readShapefile(QString::fromStdString(shp->string()), group, true).result,
                      application::Result::FAILED);
        }
        return group;
    }

    QString writeFile(const QString& name, const GeometryGroup& group)
    {
        // The name is appended as it is. A failed write is reported by EXPECT but does not stop
        // the test, and the path is returned all the same.
        const QString path = ApplicationPaths::projectsDataPath() + name;
        EXPECT_EQ(fileService::writeGeoJson(path, group).result, application::Result::SUCCESS);
        return path;
    }

    QUuid storeLayer(const QString& file, application::LayerType type)
    {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(static_cast<int>(type));
        layer.setAnnotationFileName(file);
        // Records start at version 20, and the migrations tested here raise it to 30 or 31. A
        // record still at 20 after a run was therefore not marked as migrated.
        layer.setVersion(20);
        EXPECT_TRUE(storage->saveLayer(layer));
        return layer.uuid();
    }

    // The borders hold the ids of legacy boundary records, and boundary the id of the current one.
    // Left at its default, boundary is null and the project has no current boundary file yet.
    QUuid storeProject(const QList<QUuid>& layers, const QList<QUuid>& borders = {}, const QUuid& boundary = {})
    {
        data::storage::Project project;
        project.setUuid(QUuid::createUuid());
        project.setName("P");
        project.setVersion(20);
        for (const QUuid& id : layers)
            project.addLayer(id);
        for (const QUuid& id : borders)
            project.addBorder(id);
        project.setBoundary(boundary);
        EXPECT_TRUE(storage->saveProject(project));
        return project.uuid();
    }

    bool run(common::interfaces::migration::MigratorImplInterface& migrator, const QUuid& project = {})
    {
        // The parent has to live until the migrator has answered, so it stays in scope through
        // both waits below.
        QObject parent;
        int calls = 0;
        bool result = false;
        migrator.migrateIfNeeded(&parent, [&](bool ok) { ++calls; result = ok; }, project);
        // The answer comes through the event loop, which this wait keeps running. On a timeout
        // result is still false and calls is 0, so the check below fails as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 20000));
        // The loop runs on for a moment after the first answer, so that a second one would be
        // counted and break the rule of one answer for each call.
        QTest::qWait(20);
        EXPECT_EQ(calls, 1);
        return result;
    }

    // The migrator's run with everything it logs, from DEBUG up, collected in `log`.
    bool runLogged(common::interfaces::migration::MigratorImplInterface& migrator, std::string& log,
                   const QUuid& project = {})
    {
        std::ostringstream stream;
        // The level is shared by the whole process, so the old value is kept and put back after
        // the run.
        const int level = corv::utils::logLevel();
        corv::utils::setLogLevel(corv::log::Debug);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&stream);
        const bool ok = run(migrator, project);
        // The stream is a local of this function and must be detached before it goes out of scope,
        // or later log lines would be written to a destroyed object.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(level);
        log = stream.str();
        return ok;
    }

    // A legacy boundary record named `name` whose file holds `group`.
    QUuid storeLegacyBoundary(const QString& name, const QString& file, const GeometryGroup& group)
    {
        data::storage::Boundary record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(name);
        record.setFileName(file);
        writeFile(file, group);
        EXPECT_TRUE(storage->saveBoundary(record));
        return record.uuid();
    }

    GeometryGroup read(const QString& path)
    {
        GeometryGroup group;
        // Only a complete failure is rejected here. The group is returned in any case, so a test
        // that indexes it should check its size first.
        EXPECT_NE(fileService::readShapefile(path, group, true).result, application::Result::FAILED) << path.toStdString();
        return group;
    }

    QString root;
    // Kept beside the StorageProvider so the tests can save and look up records directly. The
    // fixture does not delete it.
    json_storage::JsonStorage* storage = nullptr;
};

// One square field of about a kilometre.
Geometry smallField()
{
    using corv::coordinates::LatLng;
    Geometry field;
    field.kind = GeometryKind::POLYGON;
    // The ring is closed by repeating its first corner. A step of 0.01 degrees is about 1.1 km in
    // latitude and, at 55 degrees north, about 0.64 km in longitude.
    const std::vector<LatLng> outline{LatLng{55.0, 9.0}, LatLng{55.01, 9.0}, LatLng{55.01, 9.01}, LatLng{55.0, 9.01},
                                      LatLng{55.0, 9.0}};
    field.parts.push_back({outline, {}});
    return field;
}

// The first two fields as one multipolygon, followed by the fields from the third up to `end` as
// polygons.
GeometryGroup firstTwoAsOneMultiPolygon(const GeometryGroup& fields, size_t end)
{
    // Needs at least two fields and an end between 2 and their number. The multipolygon keeps the
    // attributes of the first field and drops those of the second. The result has end - 1 records:
    // an end of 5 gives the multipolygon and the fields 2, 3 and 4.
    Geometry multi = fields[0];
    multi.kind = GeometryKind::MULTIPOLYGON;
    multi.parts.insert(multi.parts.end(), fields[1].parts.begin(), fields[1].parts.end());
    GeometryGroup group{multi};
    group.insert(group.end(), fields.begin() + 2, fields.begin() + std::ptrdiff_t(end));
    return group;
}

} // namespace

TEST_F(MigratorsTest, MultiPolygonFilesGetExtremePointsAndKeepTheirFeatures)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 10)
        GTEST_SKIP() << "shared field boundaries not present";
    // One multipolygon of two real fields, the other fields as polygons, one point.
    GeometryGroup group = firstTwoAsOneMultiPolygon(fields, fields.size());
    Geometry point;
    point.kind = GeometryKind::POINT;
    // The point lies on the first corner of a real field, so it falls within the same area as the
    // other records.
    point.point = fields[0].parts[0].outer[0];
    group.push_back(point);
    const QString path = writeFile("ann_multi.geojson", group);
    // Taken before the run, because the migrator rewrites this file and the backup copy must equal
    // the earlier bytes.
    const QByteArray before = readAll(path);
    // This file holds no record turned into a multipolygon here, so the migrator must leave it
    // alone: no backup copy and no new attributes are expected for it.
    const QString polygonsOnly = writeFile("ann_plain.geojson", GeometryGroup(fields.begin() + 2, fields.begin() + 5));
    const QUuid project = storeProject({storeLayer("ann_multi.geojson", application::LayerType::IMAGE),
                                        storeLayer("ann_plain.geojson", application::LayerType::IMAGE)});

    MultiPolygonGeometryMigrator migrator;
    EXPECT_TRUE(run(migrator, project));
    const GeometryGroup after = read(path);
    ASSERT_EQ(after.size(), group.size());
    size_t rings = 0, ringsBefore = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        // The new attributes are expected on plain polygons as well, once their file holds a
        // multipolygon.
        const bool areal = after[i].kind == GeometryKind::POLYGON || after[i].kind == GeometryKind::MULTIPOLYGON;
        // GeoJSON readers give every feature the same fields: a point's are empty.
        for (const char* key : {"highestPoint", "lowestPoint"}) {
            const auto it = after[i].attributes.find(key);
            // The presence of the key is not enough, since a point may carry it with an empty
            // value. The attribute counts as set when its list or its text holds something.
            const bool set = it != after[i].attributes.end() && (!it->second.list.empty() || !it->second.text.empty());
            EXPECT_EQ(set, areal) << i << " " << key;
        }
        // Each part counts as one outer ring plus its holes. Comparing the sums for the whole file
        // shows a ring lost or added even where the number of records is right.
        for (const auto& part : after[i].parts)
            rings += 1 + part.holes.size();
        for (const auto& part : group[i].parts)
            ringsBefore += 1 + part.holes.size();
    }
    EXPECT_EQ(rings, ringsBefore);
    const QString backup = root + "/projects/backup_migrated_multipolygon/ann_multi.geojson";
    EXPECT_EQ(readAll(backup), before);
    EXPECT_FALSE(QFileInfo::exists(root + "/projects/backup_migrated_multipolygon/ann_plain.geojson"));
    EXPECT_EQ(read(polygonsOnly).front().attributes.count("highestPoint"), 0u);
    // Checked by GDAL: the same number of features, the new fields present.
    if (tillora::testing::hasCommand("ogrinfo")) {
        const std::string info = tillora::testing::runCommand("ogrinfo -ro -al -so '" + path.toStdString() + "'");
        EXPECT_NE(info.find("Feature Count: " + std::to_string(group.size())), std::string::npos) << info;
        EXPECT_NE(info.find("highestPoint"), std::string::npos) << info;
        EXPECT_NE(info.find("lowestPoint"), std::string::npos) << info;
    }
    // A project id the storage does not know fails the run.
    EXPECT_FALSE(run(migrator, QUuid::createUuid()));
}

TEST_F(MigratorsTest, FailedMultiPolygonRewriteKeepsTheFileAndSaysItRestores)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 10)
        GTEST_SKIP() << "shared field boundaries not present";
    // An end of 5 gives one multipolygon and three polygons, enough to make the migrator attempt
    // the rewrite.
    const QString path = writeFile("ann_locked.geojson", firstTwoAsOneMultiPolygon(fields, 5));
    const QByteArray before = readAll(path);
    // A second name for the original: the file is left in place, never deleted and copied back.
    const QString second = root + "/ann_locked.link";
    // A hard link shares the inode of the original. If the file were deleted and copied back, its
    // path would get another inode while the link kept the old one, which the inode comparison
    // below would show.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    // A file where the rewrite makes its staging folder makes the rewrite fail.
    const QString staging = ApplicationPaths::projectsDataPath() + ".migrating-ann_locked.geojson";
    {
        // The inner scope closes the file, so its text is on disk before the run. A plain file
        // under this name keeps a folder of the same name from being made.
        QFile blocker(staging);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("in the way");
    }
    const QUuid project = storeProject({storeLayer("ann_locked.geojson", application::LayerType::IMAGE)});

    MultiPolygonGeometryMigrator migrator;
    // Has to be in place before the run starts, since only lines logged while it exists can be
    // found in it.
    tillora::testing::LogCapture log(corv::log::Debug);
    EXPECT_TRUE(run(migrator, project)); // a file neither rewritten nor restored does not fail the run
    EXPECT_TRUE(log.contains("MultiPolygonGeometryMigrator: Failed to save the highest point and the lowest point "
                             "attributes in ann_locked.geojson for MultiPolygon geometries."))
        << log.text();
    EXPECT_TRUE(log.contains("MultiPolygonGeometryMigrator: Restore backup file...")) << log.text();
    EXPECT_FALSE(log.contains("Could not restore MultiPolygon geometry file")) << log.text();
    // Nothing lost: the file is as it was, and so is its backup copy.
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(inode(path), inode(second));
    // The backup copy is made before the rewrite is tried, so it is there even though the rewrite
    // fails.
    EXPECT_EQ(readAll(root + "/projects/backup_migrated_multipolygon/ann_locked.geojson"), before);
    // The obstacle is not the migrator's own folder, so it must neither be removed nor
    // overwritten.
    EXPECT_EQ(readAll(staging), QByteArray("in the way"));
    QFile::remove(staging);
    QFile::remove(second);
}

// A migrated file is written as the program writes its own items files: the same bytes as the
// layer-items file writer gives for the same records, and a zipped shapefile without the list
// fields a shapefile cannot hold.
TEST_F(MigratorsTest, MigratedFilesAreWrittenByTheLayerItemsFileWriter)
{
    Geometry second = smallField();
    for (auto& point : second.parts[0].outer)
        point.longitude += 0.02;
    Geometry multi = smallField();
    multi.kind = GeometryKind::MULTIPOLYGON;
    multi.parts.push_back(second.parts[0]);
    multi.attributes["name"] = AttributeValue("two fields");
    Geometry single = smallField();
    // The single field is moved north, to latitudes 55.02 to 55.03, so it stays clear of both
    // parts of the multipolygon.
    for (auto& point : single.parts[0].outer)
        point.latitude += 0.02;
    const GeometryGroup group{multi, single};
    const QString data = ApplicationPaths::projectsDataPath();
    const QString annotations = writeFile("ann_own.geojson", group);
    // The same records in a second format, reached by another way: the GeoJSON file belongs to a
    // layer, this archive to a legacy boundary in the project's borders.
    ASSERT_EQ(fileService::writeShapefile(data + "bdr_own.zip", group, 3).result, application::Result::SUCCESS);
    data::storage::Boundary legacy;
    legacy.setUuid(QUuid::createUuid());
    legacy.setFileName("bdr_own.zip");
    ASSERT_TRUE(storage->saveBoundary(legacy));
    const QUuid project = storeProject({storeLayer("ann_own.geojson", application::LayerType::IMAGE)}, {legacy.uuid()});

    // The records as the migrator reads them.
    GeometryGroup expected = read(annotations);

    MultiPolygonGeometryMigrator migrator;
    std::string log;
    EXPECT_TRUE(runLogged(migrator, log, project));
    const GeometryGroup after = read(annotations);
    ASSERT_EQ(after.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (size_t i = 0; i < after.size(); ++i)
        for (const char* key : {"highestPoint", "lowestPoint"}) {
            ASSERT_EQ(after[i].attributes.at(key).type, corv::geometry::TEXT_LIST) << i << key;
            // The points are copied from the migrated file, so the byte comparison below tests
            // only how the records are written, not how the points are found.
            expected[i].attributes[key] = after[i].attributes.at(key);
        }
    ASSERT_TRUE(
        helpers::layerItems::writeLayerItemsFile(expected, data + "ann_same.geojson"));
    EXPECT_EQ(readAll(annotations), readAll(data + "ann_same.geojson"));

    // The archive holds a multipolygon too, so it was rewritten and its earlier state backed up,
    // even though the rewritten file gains no new fields.
    EXPECT_TRUE(QFileInfo::exists(root + "/projects/backup_migrated_multipolygon/bdr_own.zip"));
    const GeometryGroup boundaries = read(data + "bdr_own.zip");
    ASSERT_EQ(boundaries.size(), 2u);
    // Field names in a shapefile's table hold at most ten characters, so "highestPoint" would
    // appear as "highestPoi". Both forms are looked for, or a shortened field would go unnoticed.
    for (const auto& boundary : boundaries)
        for (const char* key : {"highestPoint", "highestPoi", "lowestPoint", "lowestPoin"})
            EXPECT_EQ(boundary.attributes.count(key), 0u) << key;
    EXPECT_EQ(log.find("StringList not valid on shapefile"), std::string::npos) << log;
    if (tillora::testing::hasCommand("ogrinfo")) {
        // The /vsizip/ prefix lets GDAL open the set inside the archive without unpacking it.
        const std::string info = tillora::testing::runCommand("ogrinfo -ro -al -so '/vsizip/" + data.toStdString() +
                                                              "bdr_own.zip'");
        // Here the layer inside the archive is named after the file, bdr_own, so the rewrite must
        // keep that name.
        EXPECT_NE(info.find("Layer name: bdr_own"), std::string::npos) << info;
        EXPECT_NE(info.find("Feature Count: 2"), std::string::npos) << info;
    }
}

TEST_F(MigratorsTest, PlainShapefileSetIsRewrittenWholeWithItsBackupBeside)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 10)
        GTEST_SKIP() << "shared field boundaries not present";
    // An end of 8 gives seven records: the multipolygon and the fields 2 to 7.
    GeometryGroup group = firstTwoAsOneMultiPolygon(fields, 8);
    const QString data = ApplicationPaths::projectsDataPath();
    const QString path = data + "ann_set.shp";
    ASSERT_EQ(fileService::writeShapefile(path, group, 3).result, application::Result::SUCCESS);
    // A side file the writer does not make: it stays, and its copy goes with the backup.
    {
        QFile extra(data + "ann_set.shp.xml");
        ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
        extra.write("<metadata/>");
    }
    // The records are read back from the shapefile instead of being taken from group, because the
    // format may change names and types. Both sides of the later comparison have then gone through
    // the same writer and reader.
    const GeometryGroup before = read(path);
    ASSERT_EQ(before.size(), group.size());
    // The set is listed from the folder instead of being assumed, so other side files the writer
    // makes are also checked against the backup. Only the four named below are required.
    const QStringList setFiles = QDir(data).entryList({"ann_set.*"}, QDir::Files);
    for (const char* side : {"ann_set.shp", "ann_set.shx", "ann_set.dbf", "ann_set.shp.xml"})
        ASSERT_TRUE(setFiles.contains(side)) << side << " " << setFiles.join(' ').toStdString();
    QMap<QString, QByteArray> original;
    for (const QString& name : setFiles)
        original[name] = readAll(data + name);
    // Noted before the run; a different number afterwards shows that the main file was replaced
    // and not written in place.
    const ino_t mainFile = inode(path);
    const QUuid project = storeProject({storeLayer("ann_set.shp", application::LayerType::IMAGE)});

    MultiPolygonGeometryMigrator migrator;
    EXPECT_TRUE(run(migrator, project));

    // Every file of the set as it was lies in the backup folder.
    const QString backup = root + "/projects/backup_migrated_multipolygon/";
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        EXPECT_EQ(readAll(backup + it.key()), it.value()) << it.key().toStdString();
    // The set was written anew (a new main file renamed over the old), with no staging left.
    EXPECT_NE(inode(path), mainFile);
    EXPECT_EQ(readAll(data + "ann_set.shp.xml"), QByteArray("<metadata/>"));
    // The staging folder of a set is named after the base name without an extension, unlike that
    // of the single GeoJSON file in the failing rewrite.
    EXPECT_FALSE(QFileInfo::exists(data + ".migrating-ann_set"));
    // Both listings come in name order, so equality means that no file of the set was lost and
    // none was added.
    EXPECT_EQ(QDir(data).entryList({"ann_set.*"}, QDir::Files), setFiles);
    // Nothing the set held is lost: the same records, rings and attribute values.
    const GeometryGroup after = read(path);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        ASSERT_EQ(after[i].parts.size(), before[i].parts.size()) << i;
        for (size_t p = 0; p < after[i].parts.size(); ++p) {
            EXPECT_EQ(after[i].parts[p].outer.size(), before[i].parts[p].outer.size()) << i;
            EXPECT_EQ(after[i].parts[p].holes.size(), before[i].parts[p].holes.size()) << i;
        }
        // Only the attributes present before the run are looked up, so a field added by the
        // migration would not fail this loop.
        for (const auto& [name, value] : before[i].attributes) {
            const auto found = after[i].attributes.find(name);
            ASSERT_NE(found, after[i].attributes.end()) << i << " " << name;
            // The value members are compared along with the type, so a number that came back as
            // text would be noticed even if it read the same.
            EXPECT_EQ(found->second.type, value.type) << i << " " << name;
            EXPECT_EQ(found->second.text, value.text) << i << " " << name;
            EXPECT_EQ(found->second.integer, value.integer) << i << " " << name;
            EXPECT_DOUBLE_EQ(found->second.number, value.number) << i << " " << name;
        }
    }
}

TEST_F(MigratorsTest, VisualTypesOfImageAndTargetedOperationLayers)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 4)
        GTEST_SKIP() << "shared field boundaries not present";
    // No visual type is set on these three, and the image layer they belong to is expected to give
    // them ANNOTATION.
    GeometryGroup untyped(fields.begin(), fields.begin() + 3);
    GeometryGroup tops(fields.begin(), fields.begin() + 2);
    // In a targeted operation layer the stored 4 is expected back as OBSTACLE_TOPS, while the 2
    // keeps its meaning and is written as BOUNDARY.
    tops[0].attributes["visualType"] = AttributeValue::fromInteger(4);
    tops[1].attributes["visualType"] = AttributeValue::fromInteger(2);
    // Typed in either form the program has written: the name, or the number of earlier versions
    // (a file holds one form: its readers give a column one type).
    GeometryGroup typed(fields.begin(), fields.begin() + 2);
    GeometryGroup numbered = typed;
    for (Geometry& g : typed)
        g.attributes["visualType"] = AttributeValue("ANNOTATION");
    for (Geometry& g : numbered)
        g.attributes["visualType"] = AttributeValue::fromInteger(1);
    writeFile("ann_image.geojson", untyped);
    writeFile("ann_tops.geojson", tops);
    // The bytes are kept, not just the records, so that even a rewrite with equal content but
    // another layout would be noticed.
    const QByteArray typedBefore = readAll(writeFile("ann_typed.geojson", typed));
    const QByteArray numberedBefore = readAll(writeFile("ann_numbered.geojson", numbered));
    const QUuid image = storeLayer("ann_image.geojson", application::LayerType::IMAGE);
    const QUuid topsLayer = storeLayer("ann_tops.geojson", application::LayerType::TARGETED_OPERATION);
    const QUuid typedLayer = storeLayer("ann_typed.geojson", application::LayerType::IMAGE);
    const QUuid numberedLayer = storeLayer("ann_numbered.geojson", application::LayerType::IMAGE);
    // Three kinds of project: one whose layers both need a change, one whose layers are already
    // typed, and one without layers.
    const QUuid both = storeProject({image, topsLayer});
    const QUuid partly = storeProject({typedLayer, numberedLayer});
    const QUuid empty = storeProject({});

    VisualGeometryTypeMigrator migrator;
    EXPECT_TRUE(run(migrator));
    // Rewritten roles are written as the names the layer readers take.
    const auto storedText = [](const Geometry& g) {
        // The text itself is wanted here. The visualType() helper would turn a name into 0 and
        // hide whether a name or a number was stored.
        const auto it = g.attributes.find("visualType");
        return it == g.attributes.end() || it->second.type != corv::geometry::TEXT ? std::string("(not a text)")
                                                                                   : it->second.text;
    };
    for (const Geometry& g : read(ApplicationPaths::projectsDataPath() + "ann_image.geojson"))
        EXPECT_EQ(storedText(g), "ANNOTATION");
    const GeometryGroup topsAfter = read(ApplicationPaths::projectsDataPath() + "ann_tops.geojson");
    // The record left as it was is written by name too: one file, one form.
    EXPECT_EQ(storedText(topsAfter[0]), "OBSTACLE_TOPS");
    EXPECT_EQ(storedText(topsAfter[1]), "BOUNDARY");
    EXPECT_EQ(readAll(ApplicationPaths::projectsDataPath() + "ann_typed.geojson"), typedBefore);
    EXPECT_EQ(readAll(ApplicationPaths::projectsDataPath() + "ann_numbered.geojson"), numberedBefore);
    for (const char* name : {"ann_typed.geojson", "ann_numbered.geojson"})
        EXPECT_FALSE(QFileInfo::exists(root + "/projects/backup_migrated_obstacles/" + name)) << name;
    // The version is raised together with the rewrite, for the layer and for the project that
    // holds it.
    EXPECT_EQ(storage->layer(image)->version(), 31);
    EXPECT_EQ(storage->project(both)->version(), 31);
    EXPECT_EQ(storage->layer(typedLayer)->version(), 20); // nothing to change: not rewritten
    EXPECT_EQ(storage->layer(numberedLayer)->version(), 20);
    EXPECT_EQ(storage->project(partly)->version(), 20);
    // A project without layers is still raised to 31, whereas the one whose typed layers needed no
    // change stays at 20.
    EXPECT_EQ(storage->project(empty)->version(), 31);
    EXPECT_TRUE(QFileInfo::exists(root + "/projects/backup_migrated_obstacles/ann_image.geojson"));
    if (tillora::testing::hasCommand("ogrinfo")) {
        const std::string info = tillora::testing::runCommand(
            "ogrinfo -ro -al -so '" + (ApplicationPaths::projectsDataPath() + "ann_image.geojson").toStdString() + "'");
        EXPECT_NE(info.find("visualType"), std::string::npos) << info;
        EXPECT_NE(info.find("Feature Count: 3"), std::string::npos) << info;
    }
}

TEST_F(MigratorsTest, NumberOfAnnotationsIsCountedOnlyWhenNoneIsRecorded)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 7)
        GTEST_SKIP() << "shared field boundaries not present";
    // The two files hold different numbers of fields, 3 and 4, so the sum of 7 can only come from
    // counting both layers.
    writeFile("ann_3.geojson", GeometryGroup(fields.begin(), fields.begin() + 3));
    writeFile("ann_4.geojson", GeometryGroup(fields.begin() + 3, fields.begin() + 7));
    const QUuid counted = storeProject({storeLayer("ann_3.geojson", application::LayerType::IMAGE),
                                        storeLayer("ann_4.geojson", application::LayerType::IMAGE)});
    const QUuid recorded = storeProject({storeLayer("ann_4.geojson", application::LayerType::IMAGE)});
    {
        auto project = storage->project(recorded);
        // The recorded 5 differs on purpose from the 4 fields in the layer's file. A migrator that
        // counted again would leave 4 here.
        project->setNumberOfAnnotations(5);
        storage->saveProject(*project);
    }
    // The layer names a file that is not written. Its project keeps a count of 0 and the run still
    // succeeds, while an unknown project id makes the run fail.
    const QUuid missing = storeProject({storeLayer("ann_gone.geojson", application::LayerType::IMAGE)});
    NumberOfAnnotationsMigrator migrator;
    EXPECT_TRUE(run(migrator));
    EXPECT_EQ(storage->project(counted)->numberOfAnnotations(), 7);
    EXPECT_EQ(storage->project(recorded)->numberOfAnnotations(), 5);
    EXPECT_EQ(storage->project(missing)->numberOfAnnotations(), 0);
    EXPECT_FALSE(run(migrator, QUuid::createUuid()));
}

TEST_F(MigratorsTest, LegacyBoundariesJoinTheGeometriesAlreadyInTheBoundaryFile)
{
    GeometryGroup fields = danishFields();
    if (fields.size() < 6)
        GTEST_SKIP() << "shared field boundaries not present";
    auto legacy = [&](const QString& name, const GeometryGroup& group) {
        return storeLegacyBoundary(name, "legacy_" + name + ".geojson", group);
    };
    GeometryGroup first(fields.begin(), fields.begin() + 3);
    // Without names of their own the geometries must be named after their boundary record. The
    // three of "North" become North, North1 and North2.
    for (Geometry& g : first)
        g.attributes.erase("name");
    first[1].attributes["visualType"] = AttributeValue::fromInteger(4); // an obstacle stays one
    first[2].attributes["visualType"] = AttributeValue::fromInteger(3); // tops become a boundary, logged
    const QUuid a = legacy("North", first);
    const QUuid b = legacy("South", GeometryGroup(fields.begin() + 3, fields.begin() + 5));
    // The current boundary record already holds one drawn geometry.
    data::storage::Boundary current;
    current.setUuid(QUuid::createUuid());
    // The file name is made from the record's id, so the id has to be set first.
    current.setFileName(fileService::boundaryFileName(current.uuid(), "zip"));
    GeometryGroup drawn{fields[5]};
    // The drawn geometry already has the type BOUNDARY, so it adds no obstacle to the count made
    // after the run.
    drawn[0].attributes["visualType"] = AttributeValue::fromInteger(2);
    ASSERT_EQ(fileService::writeShapefile(ApplicationPaths::projectsDataPath() + current.fileName(), drawn, 0).result,
              application::Result::SUCCESS);
    ASSERT_TRUE(storage->saveBoundary(current));
    // The drawn geometry, three from North and two from South make the six records expected in the
    // boundary file.
    const QUuid project = storeProject({}, {a, b}, current.uuid());

    BoundaryMigrator migrator;
    std::string log;
    // No project id is passed, so the migrator goes through the stored projects and has to find
    // this one itself.
    EXPECT_TRUE(runLogged(migrator, log));
    // Each legacy file is reported as it moves to the backup folder.
    for (const char* file : {"legacy_North.geojson", "legacy_South.geojson"})
        EXPECT_NE(log.find(std::string("BoundaryMigrator: original multi-shapefile ") + file +
                                 " is stored in the backup_migrated_boundaries folder."),
                  std::string::npos)
            << log;
    // The old type's key and "to" are written without a space between them.
    EXPECT_NE(log.find("BoundaryMigrator: Imported visual geometry type is changed from "
                             "BOUNDARY_TOPSto geometry::VisualGeometryType::BOUNDARY"),
              std::string::npos)
        << log;
    const auto migrated = storage->project(project);
    // The existing boundary record is used further: the project keeps its id, and the geometries
    // join the file that record names.
    EXPECT_EQ(migrated->boundary(), current.uuid());
    // The legacy boundary records stay listed in "borders".
    EXPECT_EQ(migrated->borders(), (QList<QUuid>{a, b}));
    EXPECT_EQ(migrated->version(), 30);
    const GeometryGroup all = read(ApplicationPaths::projectsDataPath() + current.fileName());
    ASSERT_EQ(all.size(), 6u);
    QStringList names;
    int obstacles = 0;
    for (const Geometry& g : all) {
        obstacles += visualType(g) == 4;
        const auto it = g.attributes.find("name");
        if (it != g.attributes.end())
            names << QString::fromStdString(it->second.text);
    }
    // Only the record stored as 4 is still an obstacle; the one stored as 3 has become a boundary.
    EXPECT_EQ(obstacles, 1);
    EXPECT_TRUE(names.contains("North") && names.contains("North1") && names.contains("North2"))
        << names.join(",").toStdString();
    for (const char* file : {"legacy_North.geojson", "legacy_South.geojson"}) {
        // The files are moved, not copied: each must be in the backup folder and gone from the
        // data folder.
        EXPECT_TRUE(QFileInfo::exists(root + "/projects/backup_migrated_boundaries/" + file)) << file;
        EXPECT_FALSE(QFileInfo::exists(ApplicationPaths::projectsDataPath() + file)) << file;
    }
    // A second run finds the legacy records again, but their files are in the backup folder:
    // the boundary file is left as it is.
    EXPECT_TRUE(run(migrator));
    // Had the legacy geometries been added again, the file would now hold eleven records, 6 + 5.
    EXPECT_EQ(read(ApplicationPaths::projectsDataPath() + current.fileName()).size(), 6u);
    EXPECT_EQ(storage->project(project)->borders(), (QList<QUuid>{a, b}));
}

TEST_F(MigratorsTest, LegacyBoundariesAreReadAsAnImportOfTheirOwnVisualTypes)
{
    using corv::coordinates::LatLng;
    // Gives a closed ring that starts and ends at the south-west corner, with size in degrees for
    // both directions.
    const auto square = [](double lat, double lon, double size) {
        return std::vector<LatLng>{LatLng{lat, lon}, LatLng{lat + size, lon}, LatLng{lat + size, lon + size},
                                   LatLng{lat, lon + size}, LatLng{lat, lon}};
    };
    const auto area = [&](int type, bool hole) {
        Geometry g;
        g.kind = GeometryKind::POLYGON;
        g.parts.push_back({square(55.0, 9.0, 0.01), {}});
        if (hole)
            g.parts[0].holes.push_back(square(55.004, 9.004, 0.002));
        g.attributes["visualType"] = AttributeValue::fromInteger(type);
        return g;
    };
    const auto point = [](int type) {
        Geometry g;
        g.kind = GeometryKind::POINT;
        // The point lies in the middle of the squares, so its place gives no ground for refusing
        // it; only its kind and type can.
        g.point = LatLng{55.005, 9.005};
        g.attributes["visualType"] = AttributeValue::fromInteger(type);
        return g;
    };
    auto legacy = [&](const QString& name, const GeometryGroup& group) {
        return storeLegacyBoundary(name, "legacy_" + name + ".geojson", group);
    };
    // An obstacle with a hole (obstacles hold none), a boundary with a hole (kept), a point
    // marked as a boundary (boundaries are areas) and an untyped point (nothing refuses it).
    const QUuid mixed = legacy("Mixed", {area(4, true), area(2, true), point(2), point(0)});
    // Nothing in this file is a kind its type accepts: it is not migrated and stays in place.
    const QUuid refused = legacy("Refused", {point(2), point(4)});
    // The project has no current boundary, so the migrator has to create the record as well as its
    // file, and link it to the project.
    const QUuid project = storeProject({}, {mixed, refused});

    BoundaryMigrator migrator;
    EXPECT_TRUE(run(migrator, project));
    const auto migrated = storage->project(project);
    // A null id would make the lookup below meaningless, so the test stops here if no boundary was
    // linked.
    ASSERT_FALSE(migrated->boundary().isNull());
    EXPECT_EQ(migrated->version(), 30);
    const auto boundary = storage->boundary(migrated->boundary());
    ASSERT_TRUE(boundary);
    const GeometryGroup all = read(ApplicationPaths::projectsDataPath() + boundary->fileName());
    // The zipped set keeps areas and points in layers of their own.
    int obstacles = 0, boundaries = 0, points = 0;
    // The records are sorted by kind and type, not by position, so the test does not depend on the
    // order of the layers in the archive.
    for (const Geometry& g : all) {
        if (g.kind == GeometryKind::POINT) {
            ++points;
            continue;
        }
        ASSERT_EQ(g.parts.size(), 1u);
        if (visualType(g) == 4) {
            ++obstacles;
            // The obstacle itself survives and loses only its hole; the boundary next to it keeps
            // its own.
            EXPECT_TRUE(g.parts[0].holes.empty());
        } else {
            ++boundaries;
            EXPECT_EQ(g.parts[0].holes.size(), 1u);
        }
    }
    // Of the four records in Mixed the two areas and the untyped point remain. Both points in
    // Refused are left out, which gives three.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(obstacles, 1);
    EXPECT_EQ(boundaries, 1);
    EXPECT_EQ(points, 1);
    const QString data = ApplicationPaths::projectsDataPath();
    EXPECT_TRUE(QFileInfo::exists(root + "/projects/backup_migrated_boundaries/legacy_Mixed.geojson"));
    EXPECT_FALSE(QFileInfo::exists(data + "legacy_Mixed.geojson"));
    // A file that contributes nothing is not backed up either, although its project is migrated
    // and gets version 30.
    EXPECT_TRUE(QFileInfo::exists(data + "legacy_Refused.geojson"));
    EXPECT_FALSE(QFileInfo::exists(root + "/projects/backup_migrated_boundaries/legacy_Refused.geojson"));
    // The zipped set's layers carry the writer's own names, not the file's.
    if (tillora::testing::hasCommand("unzip")) {
        // The option -Z1 makes unzip print just the entry names, one to a line, which is enough
        // for the searches below.
        const std::string entries =
            tillora::testing::runCommand("unzip -Z1 '" + (data + boundary->fileName()).toStdString() + "'");
        EXPECT_NE(entries.find("boundaries.shp"), std::string::npos) << entries;
        EXPECT_NE(entries.find("points.shp"), std::string::npos) << entries;
        EXPECT_EQ(entries.find("bdr_"), std::string::npos) << entries;
    }
}

// A boundary file that cannot be read is not lost when the legacy geometries are written in its
// place: a copy of it stays in the backup folder.
TEST_F(MigratorsTest, UnreadableBoundaryFileIsKeptBeforeTheLegacyGeometriesReplaceIt)
{
    // A drawn square is used instead of the shared data, so this test does not need to skip.
    const Geometry field = smallField();
    data::storage::Boundary legacy;
    legacy.setUuid(QUuid::createUuid());
    legacy.setDisplayName("Field");
    legacy.setFileName("legacy_field.geojson");
    writeFile(legacy.fileName(), {field});
    ASSERT_TRUE(storage->saveBoundary(legacy));
    data::storage::Boundary current;
    current.setUuid(QUuid::createUuid());
    current.setFileName(fileService::boundaryFileName(current.uuid(), "zip"));
    {
        // The file exists and can be opened, but its content is no archive. That makes it
        // different from a project whose boundary file is merely absent.
        QFile broken(ApplicationPaths::projectsDataPath() + current.fileName());
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a zip archive");
    }
    ASSERT_TRUE(storage->saveBoundary(current));
    storeProject({}, {legacy.uuid()}, current.uuid());

    BoundaryMigrator migrator;
    EXPECT_TRUE(run(migrator));
    // The copy keeps the file's own name and its exact bytes, although the migrator could not read
    // them.
    EXPECT_EQ(readAll(root + "/projects/backup_migrated_boundaries/" + current.fileName()), "not a zip archive");
    // One record: the legacy field alone, since nothing could be taken over from the broken file.
    EXPECT_EQ(read(ApplicationPaths::projectsDataPath() + current.fileName()).size(), 1u);
}

// Every stored visual type but OBSTACLE becomes BOUNDARY, the segmentation kinds too; each change
// from a type other than BOUNDARY is logged with that type's own key.
TEST_F(MigratorsTest, LegacyVisualTypesAreTakenAsStored)
{
    struct Case {
        int stored;
        int migrated;
        const char* loggedKey; // nullptr: no line
    };
    // A stored 3, for instance, becomes 2 and is logged as BOUNDARY_TOPS. The 2 is already a
    // boundary and the 4 stays an obstacle, so neither leaves a line and seven of the nine cases
    // are logged.
    const Case cases[] = {
        {0, 2, "UNSET"},          {1, 2, "ANNOTATION"},     {2, 2, nullptr},
        {3, 2, "BOUNDARY_TOPS"},  {4, 4, nullptr},          {5, 2, "OBSTACLE_TOPS"},
        {6, 2, "ANNOTATION_SAM"}, {7, 2, "BOUNDARY_SAM"},   {8, 2, "OBSTACLE_SAM"},
    };
    GeometryGroup group;
    for (const Case& c : cases) {
        Geometry g = smallField();
        // The squares all lie on the same spot, so the name is what ties a migrated record back to
        // the type it was stored with.
        g.attributes["name"] = AttributeValue("type " + std::to_string(c.stored));
        g.attributes["visualType"] = AttributeValue::fromInteger(c.stored);
        group.push_back(g);
    }
    const QUuid project = storeProject({}, {storeLegacyBoundary("Field", "legacy_types.geojson", group)});

    BoundaryMigrator migrator;
    std::string log;
    EXPECT_TRUE(runLogged(migrator, log, project));

    const auto boundary = storage->boundary(storage->project(project)->boundary());
    ASSERT_TRUE(boundary);
    QMap<std::string, int> types;
    for (const Geometry& g : read(ApplicationPaths::projectsDataPath() + boundary->fileName())) {
        const auto type = g.attributes.find("visualType");
        ASSERT_NE(type, g.attributes.end());
        // The type may come back as a name or as a number. Names go through visualTypeFromText,
        // because visualType() would read them as 0.
        types[g.attributes.at("name").text] =
            type->second.type == corv::geometry::TEXT
                ? data::storage::visualTypeFromText(QString::fromStdString(type->second.text))
                : visualType(g);
    }
    const std::string lines = log;
    const std::string prefix = "BoundaryMigrator: Imported visual geometry type is changed from ";
    const auto count = [&](const std::string& line) {
        int found = 0;
        // The search goes on one character after each hit, so every occurrence in the log is
        // counted.
        for (auto at = lines.find(line); at != std::string::npos; at = lines.find(line, at + 1))
            ++found;
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The default of -1 is no migrated type in the table, so a record that went missing fails
        // the check instead of passing as some type.
        EXPECT_EQ(types.value("type " + std::to_string(c.stored), -1), c.migrated);
        if (c.loggedKey)
            EXPECT_EQ(count(prefix + c.loggedKey + "to geometry::VisualGeometryType::BOUNDARY"), 1) << lines;
    }
    // The "to" directly after the key keeps BOUNDARY apart from BOUNDARY_TOPS and BOUNDARY_SAM,
    // whose lines are expected.
    EXPECT_EQ(count(prefix + "BOUNDARYto"), 0) << lines;
    EXPECT_EQ(count(prefix + "OBSTACLEto"), 0) << lines;
    // The total catches a line with an unexpected key, which the searches for single keys would
    // miss.
    EXPECT_EQ(count(prefix), 7) << lines;
}

// The legacy file is renamed into the backup folder. An earlier copy of the same name there stays
// as it is: the file takes the first free name beside it. Without a backup folder the file stays
// in the data folder, and the project is migrated all the same.
TEST_F(MigratorsTest, LegacyFilesNeverReplaceWhatTheBackupFolderHolds)
{
    struct Case {
        const char* name;
        QMap<QString, QByteArray> earlier; // files in the backup folder before the run
        bool folderIsAFile;
        QString expectedCopy;              // empty: the file stays in the data folder
        const char* logged;
    };
    // In the second case both legacy_field.geojson and legacy_field-1.geojson are taken, so the
    // moved file must become legacy_field-2.geojson, with the number before the extension.
    const Case cases[] = {
        {"empty folder", {}, false, "legacy_field.geojson",
         "BoundaryMigrator: original multi-shapefile legacy_field.geojson is stored in the backup_migrated_boundaries folder."},
        {"earlier copies",
         {{"legacy_field.geojson", "first run"}, {"legacy_field-1.geojson", "second run"}},
         false,
         "legacy_field-2.geojson",
         "BoundaryMigrator: original multi-shapefile legacy_field.geojson is stored in the backup_migrated_boundaries folder."},
        {"no folder", {}, true, {},
         "BoundaryMigrator: Could not create backup_migrated_boundaries folder. legacy_field.geojson will remain in "
         "the Data storage folder."},
    };
    const QString folder = root + "/projects/backup_migrated_boundaries/";
    const QString data = ApplicationPaths::projectsDataPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left either a folder or a plain file under this name, and each
        // needs its own way of removal. What does not apply simply has no effect.
        QDir(folder).removeRecursively();
        QFile::remove(root + "/projects/backup_migrated_boundaries");
        if (c.folderIsAFile) {
            // An empty plain file under the folder's name is enough to keep the folder from being
            // created.
            QFile blocker(root + "/projects/backup_migrated_boundaries");
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        for (auto it = c.earlier.begin(); it != c.earlier.end(); ++it) {
            QFile file(folder + it.key());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
        const QString file = "legacy_field.geojson";
        // Projects of earlier cases are still in the storage. Passing this project's id to the run
        // below keeps the migrator to the new one.
        const QUuid project = storeProject({}, {storeLegacyBoundary("Field", file, {smallField()})});
        // Read before the run, because the file may be gone from the data folder afterwards.
        const QByteArray original = readAll(data + file);

        BoundaryMigrator migrator;
        std::string log;
        EXPECT_TRUE(runLogged(migrator, log, project));

        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        // The version is checked in the case without a backup folder too: a file that cannot be
        // moved does not hold up the migration of its project.
        EXPECT_EQ(storage->project(project)->version(), 30);
        for (auto it = c.earlier.begin(); it != c.earlier.end(); ++it)
            EXPECT_EQ(readAll(folder + it.key()), it.value()) << it.key().toStdString();
        if (c.expectedCopy.isEmpty()) {
            EXPECT_EQ(readAll(data + file), original);
        } else {
            EXPECT_FALSE(QFileInfo::exists(data + file));
            EXPECT_EQ(readAll(folder + c.expectedCopy), original);
        }
        // Clears away a file that stayed in the data folder; where it was moved there is nothing
        // left to remove.
        QFile::remove(data + file);
    }
    // The last case leaves its plain file where the folder should be, so it is removed once the
    // loop is over.
    QFile::remove(root + "/projects/backup_migrated_boundaries");
}

// A migrator may be called again from its own completion: the new call replaces the workflow that
// has just reported, and both calls report once.
TEST_F(MigratorsTest, MigratorCalledAgainFromItsOwnCompletion)
{
    // Gives the boundary migrator a legacy file to convert, so that its first run has real work to
    // finish before it reports.
    storeProject({}, {storeLegacyBoundary("Field", "legacy_again.geojson", {smallField()})});
    const std::pair<const char*, std::shared_ptr<common::interfaces::migration::MigratorImplInterface>> migrators[] = {
        {"multipolygon", std::make_shared<MultiPolygonGeometryMigrator>()},
        {"boundary", std::make_shared<BoundaryMigrator>()},
        {"annotations", std::make_shared<NumberOfAnnotationsMigrator>()},
        {"visual types", std::make_shared<VisualGeometryTypeMigrator>()},
    };
    for (const auto& [name, migrator] : migrators) {
        SCOPED_TRACE(name);
        // Passed to both calls, so it must outlive the second answer too; the waits at the end of
        // the loop body see to that.
        QObject parent;
        std::vector<bool> results;
        // The raw pointer stays valid because the array above holds the migrator for the whole
        // test.
        migrator->migrateIfNeeded(&parent, [&, m = migrator.get()](bool ok) {
            results.push_back(ok);
            // This call is made while the first callback is still on the stack. A migrator must
            // therefore not use its finished workflow any more once it has called back.
            m->migrateIfNeeded(&parent, [&](bool again) { results.push_back(again); }, {});
        }, {});
        EXPECT_TRUE(QTest::qWaitFor([&] { return results.size() >= 2; }, 20000));
        // Leaves time for a surplus third answer, which would make the vector longer than the two
        // expected values.
        QTest::qWait(20);
        EXPECT_EQ(results, (std::vector<bool>{true, true}));
    }
}

// Only the move of the legacy files to the backup folder advances the progress display: the
// conversion into the project's boundary file carries no share of it, whatever the number of
// projects migrated.
TEST_F(MigratorsTest, LegacyBoundaryConversionCarriesNoShareOfTheProgress)
{
    const Geometry field = smallField();
    // The storage is shared by both rounds, so the second also meets the project of the first. Its
    // file has already been moved and must add nothing: the sum expected is 3, not 4.
    for (const int projects : {1, 3}) {
        SCOPED_TRACE(projects);
        for (int i = 0; i < projects; ++i) {
            data::storage::Boundary record;
            record.setUuid(QUuid::createUuid());
            record.setDisplayName("Field");
            // Each record needs a file of its own, so the name is built from the record's id
            // instead of the shared display name.
            record.setFileName("legacy_" + record.uuid().toString(QUuid::WithoutBraces) + ".geojson");
            writeFile(record.fileName(), {field});
            ASSERT_TRUE(storage->saveBoundary(record));
            storeProject({}, {record.uuid()});
        }
        // A new receiver for each round: its destruction ends the connection, so the steps of one
        // round are not added to the sum of another.
        QObject receiver;
        double advanced = 0;
        QObject::connect(ProgressService::instance(), &ProgressService::requestIncrementProgress, &receiver,
                         [&](float step) { advanced += step; }, Qt::QueuedConnection);
        BoundaryMigrator migrator;
        EXPECT_TRUE(run(migrator));
        // The connection is queued, so steps still waiting in the event loop are delivered here
        // before the sum is compared.
        QCoreApplication::processEvents();
        // One backup task of full weight per project just migrated.
        EXPECT_NEAR(advanced, projects, 1e-4);
    }
}

// Every migrator runs under the global progress display: shown without a cancel button, with the
// text "Migrating…", and completed when the run ends, also when it fails.
TEST_F(MigratorsTest, EveryMigratorRunsUnderTheGlobalProgressDisplay)
{
    // The project has no layers and no boundaries, so there is next to nothing to migrate; the
    // display must be shown even then.
    const QUuid project = storeProject({});
    struct Case {
        const char* name;
        std::shared_ptr<common::interfaces::migration::MigratorImplInterface> migrator;
        QUuid project;
        bool succeeds;
    };
    // A null project id stands for a storage pass. The last case uses an id the storage does not
    // know, which makes the run fail and checks that the display is completed in that case too.
    const Case cases[] = {
        {"multipolygon, storage pass", std::make_shared<MultiPolygonGeometryMigrator>(), {}, true},
        {"boundary, storage pass", std::make_shared<BoundaryMigrator>(), {}, true},
        {"annotations, storage pass", std::make_shared<NumberOfAnnotationsMigrator>(), {}, true},
        {"visual types, storage pass", std::make_shared<VisualGeometryTypeMigrator>(), {}, true},
        {"annotations, one project", std::make_shared<NumberOfAnnotationsMigrator>(), project, true},
        {"annotations, unknown project", std::make_shared<NumberOfAnnotationsMigrator>(), QUuid::createUuid(), false},
    };
    ProgressService* progress = ProgressService::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spies are made anew for each case and before the run, so their counts start at zero
        // and a signal sent at the very start is not missed.
        QSignalSpy started(progress, &ProgressService::requestStartProgress);
        QSignalSpy message(progress, &ProgressService::requestSetProgressMessage);
        QSignalSpy completed(progress, &ProgressService::requestCompleteProgress);
        EXPECT_EQ(run(*c.migrator, c.project), c.succeeds);
        // An assertion that stops the test is needed, since the next lines index the first signal
        // and its arguments.
        ASSERT_EQ(started.size(), 1);
        EXPECT_FALSE(started[0][0].toBool()); // no cancel button
        EXPECT_TRUE(started[0][1].toBool());  // shown
        ASSERT_EQ(message.size(), 1);
        // The ellipsis is a single character outside ASCII, so the expected text is decoded
        // explicitly as UTF-8.
        EXPECT_EQ(message[0][0].toString(), QString::fromUtf8("Migrating…"));
        // By now run() has kept the event loop going for a moment after the answer, so a
        // completion sent just after it is counted, and so is a second one.
        EXPECT_EQ(completed.size(), 1);
    }
}
