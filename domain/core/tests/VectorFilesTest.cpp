/*
 * Writes small geometries through fileService as shapefile, GeoJSON and KML, and reads them back
 * to check ring direction, holes, attribute names and titles. Where reading back with the same
 * code would prove too little, the output is inspected as raw text, as parsed JSON or with
 * ogrinfo; those last checks are skipped where the tool is not installed. Other tests provoke
 * failures and check the message, the log and that existing data is kept. The tests share the
 * sample geometries field() and marker(), and each works in the fixture's temporary folder.
 */
#include "core/FileService.h"
#include "core/VectorFiles.h"

#include "TestEnvironment.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <gtest/gtest.h>
#include <gdal.h>

using application::Result;
using corv::geometry::AttributeValue;
using Geometry = corv::geometry::Geometry<>;
using GeometryGroup = corv::geometry::GeometryGroup<>;
using corv::geometry::GeometryKind;
using corv::coordinates::LatLng;

namespace {

// Sets the type along with the number, since readers choose the member to look at by the type.
AttributeValue numberValue(double value)
{
    AttributeValue a;
    a.type = corv::geometry::NUMBER;
    a.number = value;
    return a;
}

} // namespace

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A square field (clockwise outer ring on a north-up map, closed) with a counter-clockwise hole.
Geometry field()
{
    Geometry g;
    g.kind = GeometryKind::POLYGON;
    g.parts.resize(1);
    // Points are latitude first. The ring goes from the north-west corner east, south, west and
    // back; the last point repeats the first to close it. The hole below starts south instead and
    // so runs the other way.
    g.parts[0].outer = {{48.0, 11.0}, {48.0, 11.01}, {47.99, 11.01}, {47.99, 11.0}, {48.0, 11.0}};
    g.parts[0].holes = {{{47.996, 11.004}, {47.994, 11.004}, {47.994, 11.006}, {47.996, 11.006}, {47.996, 11.004}}};
    g.attributes["title"] = AttributeValue("North field");
    // The attachment attributes are expected to survive in GeoJSON but not in shapefile or KML.
    g.attributes["attachmentName"] = AttributeValue("photo.jpg");
    g.attributes["attachmentPath"] = AttributeValue("/x/photo.jpg");
    // This name and the next share their first ten bytes, "averageYie", the longest field name a
    // shapefile can hold, so they compete for one field.
    g.attributes["averageYieldEstimate"] = numberValue(7.5);
    g.attributes["averageYieldZone"] = numberValue(2.0);
    return g;
}

Geometry marker()
{
    Geometry g;
    g.kind = GeometryKind::POINT;
    g.point = {47.995, 11.005};
    // Deliberately not "title": reading has to recognise this spelling and supply the title.
    g.attributes["NAME"] = AttributeValue("Well");
    return g;
}

// Returns standard output followed by standard error, so a failed check can print both. It waits
// at most 60 seconds and does not report a program that failed to start; the callers notice it by
// the text they miss.
QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

// An unreadable file gives the same empty array as an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test its own folder, with the path held as a QString because the file service calls
// are built from Qt strings.
class VectorFilesTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override { dir = q(tempDir.path()); }
    QString dir;
};

} // namespace

TEST_F(VectorFilesTest, ShapefileRoundTripOrientsRingsAndKeepsOrDropsHoles)
{
    // Both rings are turned against the shapefile convention, so the test would fail if they were
    // passed through as given.
    Geometry reversed = field();
    std::reverse(reversed.parts[0].outer.begin(), reversed.parts[0].outer.end());
    std::reverse(reversed.parts[0].holes[0].begin(), reversed.parts[0].holes[0].end());
    // A shapefile holds one kind of geometry, so the polygon and the point end up in two files:
    // with naming 0, boundaries.shp and points.shp.
    ASSERT_EQ(fileService::writeShapefile(dir + "/out", {reversed, marker()}, 0), Result::SUCCESS);

    GeometryGroup read;
    EXPECT_EQ(fileService::readShapefile(dir + "/out/boundaries.shp", read, true), Result::SUCCESS);
    ASSERT_EQ(read.size(), 1u);
    // Shapefiles want outer rings clockwise and holes counter-clockwise.
    EXPECT_TRUE(helpers::coordinates::isClockwise(read[0].parts[0].outer));
    ASSERT_EQ(read[0].parts[0].holes.size(), 1u);
    EXPECT_FALSE(helpers::coordinates::isClockwise(read[0].parts[0].holes[0]));
    EXPECT_EQ(read[0].attributes.count("attachmen"), 0u);
    EXPECT_EQ(read[0].attributes["title"].text, "North field");

    GeometryGroup noHoles;
    // Leaving out holes loses data, which is reported as INCOMPLETE, yet the group is still filled
    // with the outer ring.
    EXPECT_EQ(fileService::readShapefile(dir + "/out/boundaries.shp", noHoles, false), Result::INCOMPLETE);
    EXPECT_TRUE(noHoles[0].parts[0].holes.empty());

    GeometryGroup points;
    EXPECT_EQ(fileService::readShapefile(dir + "/out/points.shp", points, true), Result::SUCCESS);
    ASSERT_EQ(points.size(), 1u);
    // The marker was written with "NAME" only; its value comes back under "title".
    EXPECT_EQ(points[0].attributes["title"].text, "Well");
    EXPECT_NEAR(points[0].point.latitude, 47.995, 1e-9);
}

TEST_F(VectorFilesTest, ShapefileLayersFieldsAndNamesCheckedWithOgrinfo)
{
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    ASSERT_EQ(fileService::writeShapefile(dir + "/areas", {field(), marker()}, 2), Result::SUCCESS);
    // "-so" limits the output to layer names, fields and the coordinate system; the values are
    // listed by the second call below.
    const QString summary = run(ogrinfo, {"-ro", "-so", "-al", dir + "/areas"});
    EXPECT_TRUE(summary.contains("Layer name: areas")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Layer name: points"));
    EXPECT_TRUE(summary.contains("averageYie: Real")) << summary.toStdString();
    EXPECT_FALSE(summary.contains("attachment"));
    // The name of the coordinate system is accepted in either spelling, as the output may use one
    // or the other.
    EXPECT_TRUE(summary.contains("WGS 84") || summary.contains("WGS_1984"));
    const QString features = run(ogrinfo, {"-ro", "-al", dir + "/areas/areas.shp"});
    // Both long names share their first 10 bytes: each keeps a field and its value.
    EXPECT_TRUE(features.contains("averageYie (Real) = 7.5")) << features.toStdString();
    EXPECT_TRUE(features.contains("averageY_1 (Real) = 2")) << features.toStdString();
    // The tool prints x before y, so the corner at latitude 48, longitude 11 appears as "11 48".
    EXPECT_TRUE(features.contains("POLYGON ((11 48"));

    // Naming 3/4 takes the file name up to its first dot; a ".zip" path gives a zipped set.
    ASSERT_EQ(fileService::writeShapefile(dir + "/zone.map.zip", {field()}, 4), Result::SUCCESS);
    // The "/vsizip/" prefix lets GDAL look into the archive without unpacking it.
    const QString zipped = run(ogrinfo, {"-ro", "-so", "/vsizip/" + dir + "/zone.map.zip"});
    EXPECT_TRUE(zipped.contains("zone (Polygon)")) << zipped.toStdString();
}

TEST_F(VectorFilesTest, LongAttributeNamesGetFieldsOfTheirOwn)
{
    // Names as the attributes carry them -> the fields a shapefile reads back with.
    const struct {
        // Shapefile field names hold ten bytes. A long name is cut to ten; if that field is taken,
        // it is cut to eight and "_1" is added: "populationDensity" would become "population",
        // which exists, and so becomes "populati_1".
        std::vector<std::string> names;
        std::vector<std::string> fields;
    } cases[] = {
        {{"rate"}, {"rate"}},
        {{"averageYieldEstimate", "averageYieldZone"}, {"averageYie", "averageY_1"}},
        // A short name keeps its own field; the long one that would cut to it is numbered.
        {{"population", "populationDensity"}, {"population", "populati_1"}},
        // Fields are told apart without regard to case: neither of these takes another's field.
        {{"Population", "populationDensity"}, {"Population", "populati_1"}},
        {{"Rate", "rate"}, {"Rate", "rate_1"}},
        // A cut never splits a character: "ö" would straddle the tenth byte.
        {{"Fl\u00e4chengr\u00f6\u00dfe"}, {"Fl\u00e4chengr"}},
    };
    for (const auto& c : cases) {
        Geometry area = field();
        // The sample's own attributes are removed so that only the names of this case compete for
        // fields.
        area.attributes.clear();
        double value = 1.0;
        // Values count up from 1 in the order of the names, so a value that lands in another
        // name's field is noticed.
        for (const auto& name : c.names)
            area.attributes[name] = numberValue(value++);
        const QString target = dir + "/names";
        // The target folder is reused, and files of the previous case must not be read as this
        // one's result.
        QDir(target).removeRecursively();
        ASSERT_EQ(fileService::writeShapefile(target, {area}, 0), Result::SUCCESS);
        GeometryGroup back;
        ASSERT_EQ(fileService::readShapefile(target + "/boundaries.shp", back, true), Result::SUCCESS);
        ASSERT_EQ(back.size(), 1u);
        std::vector<std::string> fields;
        // Only numeric fields are compared, because the read may also supply text attributes that
        // this case did not write.
        for (const auto& [name, read] : back[0].attributes)
            if (read.type == corv::geometry::NUMBER || read.type == corv::geometry::INTEGER)
                fields.push_back(name);
        // The attributes read back are a hash map: compare the field names as sets.
        std::sort(fields.begin(), fields.end());
        std::vector<std::string> expected = c.fields;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(fields, expected) << c.names.front();
        // Every value arrived: 1, 2, ... in the order of the attribute names.
        for (std::size_t i = 0; i < c.names.size() && i < c.fields.size(); ++i) {
            // A whole number may come back as an integer or as a real, so the type decides which
            // member holds it.
            const AttributeValue& read = back[0].attributes[c.fields[i]];
            EXPECT_DOUBLE_EQ(read.type == corv::geometry::INTEGER ? read.integer : read.number, double(i + 1))
                << c.fields[i];
        }
    }
}

// The path is a plain file path, not a URL: "%20" must stay three characters in the folder name
// and not turn into a blank.
TEST_F(VectorFilesTest, ShapefilePathIsUsedAsGiven)
{
    ASSERT_EQ(fileService::writeShapefile(dir + "/a%20b", {field()}, 0), Result::SUCCESS);
    EXPECT_TRUE(QFileInfo::exists(dir + "/a%20b/boundaries.shp"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/a b"));
}

// A read failure names the file with the reading text; the codec's reason goes to the log.
TEST_F(VectorFilesTest, ReadFailuresHaveTheirOwnMessageAndLogTheReason)
{
    QFile bad(dir + "/bad.shp");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a shapefile");
    bad.close();
    // The group starts with one item so that the size checks below can show that a failed read
    // leaves the caller's data alone.
    GeometryGroup out{marker()};
    core_testing::LogCapture log;
    const ResultWrapper r = fileService::readShapefile(dir + "/bad.shp", out, true);
    EXPECT_EQ(r, Result::FAILED);
    EXPECT_EQ(r.errorMessage.toStdString(), ("Failed to read file '" + dir + "/bad.shp'.").toStdString());
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(log.count("Cannot parse shape file: " + dir + "/bad.shp with reason: "), 1);
    // The metadata reader reports the same message to the user but logs under its own text, so the
    // two can be told apart.
    const ResultWrapper metadata = fileService::readShapefileMetadata(dir + "/missing.shp", out);
    EXPECT_EQ(metadata, Result::FAILED);
    EXPECT_EQ(metadata.errorMessage.toStdString(), ("Failed to read file '" + dir + "/missing.shp'.").toStdString());
    EXPECT_EQ(log.count("Cannot parse shape file meta data: " + dir + "/missing.shp with reason: "), 1);
    EXPECT_EQ(out.size(), 1u);
    // "bad.shp" is an ordinary file, so no folder can be created beneath it and the write has to
    // fail.
    EXPECT_EQ(fileService::writeShapefile(dir + "/bad.shp/below", {field()}, 0), Result::FAILED);
}

TEST_F(VectorFilesTest, OnlyTheCommonVectorFormatsAreOpened)
{
    // A virtual file that GDAL would follow to another file: not a format a user's field comes in.
    QFile field(dir + "/field.geojson");
    ASSERT_TRUE(field.open(QIODevice::WriteOnly));
    field.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},
        "geometry":{"type":"Polygon","coordinates":[[[10,50],[10.001,50],[10.001,50.001],[10,50]]]}}]})");
    field.close();
    const QString vrt = dir + "/field.vrt";
    QFile file(vrt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<OGRVRTDataSource><OGRVRTLayer name="field">
<SrcDataSource relativeToVRT="1">field.geojson</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>)");
    file.close();
    GDALAllRegister();
    // Opened here without a driver list, the virtual file works. That shows the file is well
    // formed, so the refusal below comes from the choice of formats and not from a mistake in the
    // sample.
    GDALDatasetH any = GDALOpenEx(vrt.toStdString().c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    ASSERT_NE(any, nullptr) << "GDAL itself reads the virtual file";
    GDALClose(any);

    GeometryGroup direct;
    // The file that the virtual one points to is readable by itself, which rules it out as the
    // cause as well.
    EXPECT_EQ(fileService::readShapefile(dir + "/field.geojson", direct, true), Result::SUCCESS);
    GeometryGroup out{marker()};
    core_testing::LogCapture log;
    // The refused file must also leave the group as it was, with its one marker.
    EXPECT_EQ(fileService::readShapefile(vrt, out, true), Result::FAILED);
    EXPECT_EQ(out.size(), 1u);
}

// GeoJSON wants the opposite of a shapefile: outer rings counter-clockwise, holes clockwise. The
// sample follows the shapefile direction, so both of its rings have to be turned.
TEST_F(VectorFilesTest, GeoJsonFollowsTheRightHandRuleAndKeepsAttachments)
{
    ASSERT_EQ(fileService::writeGeoJson(dir + "/f.geojson", {field()}), Result::SUCCESS);
    const QJsonObject feature =
        QJsonDocument::fromJson(readAll(dir + "/f.geojson")).object()["features"].toArray()[0].toObject();
    EXPECT_EQ(feature["properties"].toObject()["attachmentName"].toString(), "photo.jpg");
    const QJsonArray rings = feature["geometry"].toObject()["coordinates"].toArray();
    // GeoJSON stores longitude first, LatLng takes latitude first. Without the swap the ring would
    // be mirrored and both direction checks would give the opposite answer.
    auto toRing = [](const QJsonArray& array) {
        std::vector<LatLng> ring;
        for (const auto& p : array)
            ring.push_back({p.toArray()[1].toDouble(), p.toArray()[0].toDouble()});
        return ring;
    };
    EXPECT_FALSE(helpers::coordinates::isClockwise(toRing(rings[0].toArray())));
    EXPECT_TRUE(helpers::coordinates::isClockwise(toRing(rings[1].toArray())));
}

TEST_F(VectorFilesTest, KmlPlacemarksLeaveTheLayerFolder)
{
    // Unlike the shapefile set, one KML file takes the polygon and the point together.
    ASSERT_EQ(fileService::writeKml(dir + "/f.kml", {field(), marker()}), Result::SUCCESS);
    const QString kml = QString::fromUtf8(readAll(dir + "/f.kml"));
    EXPECT_FALSE(kml.contains("<Folder>"));
    EXPECT_FALSE(kml.contains("<name>layer</name>"));
    // Counted without the closing bracket, so that placemarks carrying attributes such as an id
    // are included.
    EXPECT_EQ(kml.count("<Placemark"), 2);
    EXPECT_FALSE(kml.contains("photo.jpg"));
    GeometryGroup read;
    // Despite its name, readShapefile also reads KML.
    EXPECT_EQ(fileService::readShapefile(dir + "/f.kml", read, true), Result::SUCCESS);
    EXPECT_EQ(read.size(), 2u);
}

// Beyond the orientation, the attributes and the folder clean-up the KML is GDAL's own: an item's
// colour travels as its data, and every placemark keeps the style GDAL wrote for it.
TEST_F(VectorFilesTest, KmlPlacemarksKeepTheWritersStyles)
{
    Geometry boundary = field();
    // KML writes colours as alpha, blue, green, red. As a style this colour would appear as
    // "f440fb", and the line's "00a0ff" as "ffa000"; those reversed forms are what the checks
    // below search for.
    boundary.attributes["color"] = AttributeValue("#fb40f4");
    boundary.attributes["fill"] = numberValue(1.0);
    Geometry line;
    line.kind = GeometryKind::LINE;
    line.parts.resize(1);
    line.parts[0].outer = {{48.0, 11.0}, {47.99, 11.01}};
    line.attributes["name"] = AttributeValue("Track");
    line.attributes["color"] = AttributeValue("#00a0ff");
    line.attributes["fill"] = numberValue(0.0);
    ASSERT_EQ(fileService::writeKml(dir + "/c.kml", {boundary, line, marker()}), Result::SUCCESS);

    const QString kml = QString::fromUtf8(readAll(dir + "/c.kml"));
    // The original spelling must remain, since it is the attribute's value, while the reversed
    // spelling would mean that a style had been made of it.
    EXPECT_TRUE(kml.contains("#fb40f4")) << kml.toStdString(); // the item's data
    EXPECT_FALSE(kml.contains("f440fb")) << kml.toStdString(); // no style of the item's colour
    EXPECT_FALSE(kml.contains("ffa000")) << kml.toStdString();
    EXPECT_FALSE(kml.contains("<IconStyle>")) << kml.toStdString();
    GeometryGroup read;
    EXPECT_EQ(fileService::readShapefile(dir + "/c.kml", read, true), Result::SUCCESS);
    EXPECT_EQ(read.size(), 3u);

    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    // Lower-cased because the tool may print the hex digits of a pen colour in capitals.
    const QString info = run(ogrinfo, {"-al", "-q", dir + "/c.kml"}).toLower();
    EXPECT_FALSE(info.contains("pen(c:#fb40f4")) << info.toStdString();
    EXPECT_FALSE(info.contains("pen(c:#00a0ff")) << info.toStdString();
}

// A clean-up pass that cannot write its result back says why and leaves the codec's file whole.
TEST_F(VectorFilesTest, KmlCleanUpThatCannotBeWrittenKeepsTheFileAndSaysWhy)
{
    // The save file's temporary name (the name and a suffix) is longer than a file name can be.
    const QString name = dir + "/" + QString(248, QLatin1Char('k')) + ".kml";
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"utf-8\"?><kml><Document><Folder><name>layer</name>"
                                "<Placemark><name>a</name></Placemark></Folder></Document></kml>";
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    file.write(original);
    file.close();
    core_testing::LogCapture log;
    EXPECT_FALSE(fileService::removeKmlFolderTags(name));
    // Compared byte for byte: a failed clean-up must not leave a shortened or half-changed file.
    EXPECT_EQ(readAll(name), original);
    const QString prefix = "Cannot reopen kml file for removing tags: " + name + " with reason: ";
    ASSERT_EQ(log.count(prefix), 1) << log.text().toStdString();
    // Cuts out the rest of the log line after the prefix, up to the line break.
    const QString reason = log.text().mid(log.text().indexOf(prefix) + prefix.size()).section(QLatin1Char('\n'), 0, 0);
    EXPECT_FALSE(reason.trimmed().isEmpty()) << log.text().toStdString();
    // The log has to give a specific reason; this general phrase would not help anyone find the
    // cause.
    EXPECT_FALSE(reason.contains("the file could not be written")) << reason.toStdString();
}

TEST_F(VectorFilesTest, KmlFolderWithAnotherTitleKeepsItsName)
{
    QFile file(dir + "/g.kml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The folder title differs from the "layer" that is removed in the KML test above. Only the
    // folder tags may go; a name chosen by someone has to stay.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><kml><Document><Folder><name>Zones</name>"
               "<Placemark><name>a</name></Placemark></Folder></Document></kml>");
    file.close();
    EXPECT_TRUE(fileService::removeKmlFolderTags(dir + "/g.kml"));
    const QString kml = QString::fromUtf8(readAll(dir + "/g.kml"));
    EXPECT_FALSE(kml.contains("Folder"));
    EXPECT_TRUE(kml.contains("<name>Zones</name>"));
    // A file that is not there is reported as a failure.
    EXPECT_FALSE(fileService::removeKmlFolderTags(dir + "/missing.kml"));
}

TEST_F(VectorFilesTest, TitlesComeFromOtherSpellings)
{
    Geometry upperName;
    upperName.attributes["NAME"] = AttributeValue("A");
    Geometry emptyTitle;
    // An empty title does not count as one, so the search goes on to "name" and finds "B".
    emptyTitle.attributes["Title"] = AttributeValue("");
    emptyTitle.attributes["name"] = AttributeValue("B");
    Geometry numberName;
    // A number is not turned into a title; the item is left without one.
    numberName.attributes["name"] = numberValue(3);
    GeometryGroup group{upperName, emptyTitle, numberName};
    fileService::normalizeTitleAttribute(group);
    EXPECT_EQ(group[0].attributes["title"].text, "A");
    EXPECT_EQ(group[1].attributes["title"].text, "B");
    EXPECT_EQ(group[2].attributes.count("title"), 0u);
    GeometryGroup withAttachments{field()};
    // The result tells whether anything was removed: the first call finds attachment attributes,
    // the second finds none left.
    EXPECT_TRUE(fileService::removeAttachmentAttributes(withAttachments));
    EXPECT_FALSE(fileService::removeAttachmentAttributes(withAttachments));
}

TEST_F(VectorFilesTest, JsonFilesAreReadAndWrittenWhole)
{
    QJsonObject object{{"name", "Field"}, {"size", 3}};
    EXPECT_EQ(fileService::writeJsonFile(dir + "/a.json", QJsonDocument(object)), Result::SUCCESS);
    EXPECT_EQ(fileService::readJsonFile(dir + "/a.json").object(), object);
    // The file is written indented by four spaces, so it stays readable in an editor.
    EXPECT_TRUE(readAll(dir + "/a.json").contains("\n    \"name\""));

    // "a.json" is a file, so nothing can be written below it. The failed attempt must not harm
    // that file, which is read again afterwards.
    const ResultWrapper failed = fileService::writeJsonFile(dir + "/a.json/x.json", QJsonDocument(object));
    EXPECT_EQ(failed, Result::FAILED);
    EXPECT_EQ(failed.errorMessage, "Failed to write file '" + dir + "/a.json/x.json'.");
    EXPECT_EQ(fileService::readJsonFile(dir + "/a.json").object(), object);

    QFile empty(dir + "/empty.json");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    core_testing::LogCapture log;
    // Empty and missing files both give a null document, but the log tells them apart: the first
    // was read and could not be parsed, the second could not be read at all.
    EXPECT_TRUE(fileService::readJsonFile(dir + "/empty.json").isNull());
    EXPECT_EQ(log.count("Error during parsing json file: "), 1);
    EXPECT_TRUE(fileService::readJsonFile(dir + "/missing.json").isNull());
    EXPECT_EQ(log.count("Could not read json file: "), 1);
}
