// The stored dataset file: round trip, the upload-data check with its clean-up (only tile files of
// the dataset's own folder are deleted), the crop-text chain, ownership; the tile registry and the
// orphan tile cleaner.
#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"

#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <functional>

using namespace plant_counting::duzuz_uvo;

namespace {

const QString kFootprint = R"({"coordinates":[[[-91.99,46.84],[-91.99,46.83],[-91.98,46.83],[-91.98,46.84],[-91.99,46.84]]],"type":"Polygon"})";

class DuzuzUvoDatasetTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override { folder = QString::fromStdString(tempDir.path().string()); }

    QString touch(const QString& name)
    {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return file.fileName();
    }
    // A dataset with `tiles` tiles in the folder, each with one circle of its own.
    DuzuzUvoDataset dataset(int tiles = 1)
    {
        DuzuzUvoDataset d;
        d.id = QUuid::createUuid();
        d.layer_id = QUuid::createUuid();
        d.layer_name = "Ortho";
        d.project_name = "Farm";
        d.annotation_name = "Plants";
        d.crop_type_english = "Row crop";
        d.crop_type_translated = "Reihenkultur";
        d.user_notes = "weeds";
        d.current_app_version = "2.14.0";
        d.data_tiff_band_names = {"Red", "Green", "Blue", "Alpha"};
        d.gsd_in_meters_per_pixel = 0.05;
        d.layer_size_in_square_meters = 2500;
        d.creator_kwarel_user_id = "user-1";
        d.expiration_date = QDateTime::currentDateTimeUtc().addDays(30);
        for (int i = 0; i < tiles; ++i) {
            const QUuid circle = QUuid::createUuid();
            d.circles.insert(circle, {6, i % 2 ? "neg" : "pos"});
            DuzuzUvoTile tile;
            tile.id = QUuid::createUuid();
            tile.geo_json = kFootprint;
            const QString base = tile.id.toString(QUuid::WithoutBraces);
            tile.tiff_path = touch(base + ".tif");
            tile.png_path = touch(base + ".png");
            tile.data_tiff_sha256_base64 = "a";
            tile.rgb_png_sha256_base64 = "b";
            tile.circle_positions = {{circle, 10, 20}};
            d.tiles.insert(tile.id, tile);
        }
        return d;
    }
    QString folder;
};

} // namespace

TEST_F(DuzuzUvoDatasetTest, SavesAndLoadsBackUnchanged)
{
    DuzuzUvoDataset d = dataset();
    d.expiration_date = QDateTime(QDate(2026, 12, 24), QTime(10, 11, 12, 345), Qt::UTC);
    ASSERT_TRUE(d.save(folder));
    const QString path = folder + "/DuzuzUvo_" + d.id.toString(QUuid::WithoutBraces) + ".json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"gsd_in_meters_per_pixel\": 0.05,"));
    EXPECT_TRUE(text.contains("\"layer_size_in_square_meters\": 2500.000000001"));
    EXPECT_TRUE(text.contains("\"layer_acquisition_time\": null"));
    EXPECT_TRUE(text.contains("\"expiration_date\": \"2026-12-24T10:11:12Z\""));
    // Keys come sorted.
    const QStringList keys = QJsonDocument::fromJson(text).object().keys();
    EXPECT_EQ(keys.first(), "annotation_name");
    EXPECT_EQ(keys.last(), "user_notes");
    EXPECT_TRUE(keys.contains("creator_kwarel_user_id"));

    const auto loaded = DuzuzUvoDataset::load(path, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, d.id);
    EXPECT_EQ(loaded->layer_name, "Ortho");
    EXPECT_EQ(loaded->crop_type_translated, "Reihenkultur");
    EXPECT_EQ(loaded->data_tiff_band_names, d.data_tiff_band_names);
    EXPECT_EQ(loaded->tiles, d.tiles);
    EXPECT_EQ(loaded->circles, d.circles);
    EXPECT_EQ(loaded->creator_kwarel_user_id, "user-1");
    EXPECT_FALSE(loaded->layer_acquisition_time.has_value());
    EXPECT_NEAR(loaded->layer_size_in_square_meters, 2500.000000001, 1e-12);
    EXPECT_EQ(loaded->expiration_date, QDateTime(QDate(2026, 12, 24), QTime(10, 11, 12), Qt::UTC));

    // The service form has no creator and no paths.
    const QJsonObject form = d.toJson();
    EXPECT_FALSE(form.contains("creator_kwarel_user_id"));
    const QJsonObject tile = form["tiles"].toObject().begin().value().toObject();
    EXPECT_EQ(tile.keys(), (QStringList{"circle_positions", "data_tiff_sha256_base64", "geo_json", "rgb_png_sha256_base64"}));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f-]{36}$").match(form["id"].toString()).hasMatch());
    EXPECT_EQ(form["gsd_in_meters_per_pixel"].toDouble(), 0.05);

    // A file without the acquisition key reads back present and empty.
    QJsonObject withoutTime = form;
    withoutTime.remove("layer_acquisition_time");
    DuzuzUvoDataset read;
    read.fromJson(withoutTime);
    ASSERT_TRUE(read.layer_acquisition_time.has_value());
    EXPECT_TRUE(read.layer_acquisition_time->isEmpty());
}

TEST_F(DuzuzUvoDatasetTest, InvalidUploadDataIsDeletedWithItsTiles)
{
    struct Row {
        const char* name;
        std::function<void(DuzuzUvoDataset&)> spoil;
    };
    const auto firstTile = [](DuzuzUvoDataset& d) -> DuzuzUvoTile& { return d.tiles.begin().value(); };
    const Row rows[] = {
        {"no tiles", [](DuzuzUvoDataset& d) { d.tiles.clear(); d.circles.clear(); }},
        {"tile side 1024", [](DuzuzUvoDataset& d) { d.tile_tiff_and_rgb_png_width_and_height = 1024; }},
        {"same centre twice", [&](DuzuzUvoDataset& d) { firstTile(d).circle_positions.append(firstTile(d).circle_positions.first()); }},
        {"unknown circle", [&](DuzuzUvoDataset& d) { firstTile(d).circle_positions.first().circle_id = QUuid::createUuid(); }},
        {"radius 3", [](DuzuzUvoDataset& d) { d.circles.begin()->radius = 3; }},
        {"radius 32769", [](DuzuzUvoDataset& d) { d.circles.begin()->radius = 32769; }},
        {"centre 1280", [&](DuzuzUvoDataset& d) { firstTile(d).circle_positions.first().center_x = 1280; }},
        {"centre -1", [&](DuzuzUvoDataset& d) { firstTile(d).circle_positions.first().center_y = -1; }},
        {"type Pos", [](DuzuzUvoDataset& d) { d.circles.begin()->type = "Pos"; }},
        {"MultiPolygon", [&](DuzuzUvoDataset& d) { firstTile(d).geo_json.replace("\"Polygon\"", "\"MultiPolygon\""); }},
        {"ring of 3", [&](DuzuzUvoDataset& d) {
             firstTile(d).geo_json = R"({"coordinates":[[[1,2],[3,4],[1,2]]],"type":"Polygon"})"; }},
        {"unused circle", [](DuzuzUvoDataset& d) { d.circles.insert(QUuid::createUuid(), {6, "pos"}); }},
        {"tile outside the folder", [&](DuzuzUvoDataset& d) {
             QDir(folder).mkdir("outside");
             firstTile(d).tiff_path = touch("outside/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif"); }},
        {"tile not named by a uuid", [&](DuzuzUvoDataset& d) { firstTile(d).png_path = touch("keep.png"); }},
    };
    for (const Row& row : rows) {
        DuzuzUvoDataset d = dataset();
        row.spoil(d);
        ASSERT_TRUE(d.save(folder)) << row.name;
        const QString path = folder + "/" + d.fileName();
        EXPECT_FALSE(DuzuzUvoDataset::load(path, false)) << row.name;
        EXPECT_TRUE(QFile::exists(path)) << row.name;
        EXPECT_FALSE(DuzuzUvoDataset::load(path, true)) << row.name;
        EXPECT_FALSE(QFile::exists(path)) << row.name;
        for (const DuzuzUvoTile& tile : d.tiles) {
            const bool ours = isTileFilePath(folder, tile.tiff_path, "tif");
            EXPECT_EQ(QFile::exists(tile.tiff_path), !ours) << row.name << " " << tile.tiff_path.toStdString();
        }
    }
    EXPECT_EQ(QDir(folder + "/outside").entryList(QDir::Files).size(), 1);  // nothing outside the folder goes
    EXPECT_TRUE(QFile::exists(folder + "/keep.png"));

    // 750 tiles pass, 751 do not.
    DuzuzUvoDataset many = dataset(750);
    EXPECT_TRUE(many.isValidForUpload());
    many = dataset(751);
    EXPECT_FALSE(many.isValidForUpload());
}

TEST_F(DuzuzUvoDatasetTest, BrokenFilesAndUnopenableFiles)
{
    for (const QByteArray& content : {QByteArray("[]"), QByteArray("{ broken")}) {
        const QString path = folder + "/DuzuzUvo_x.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_FALSE(DuzuzUvoDataset::load(path, false));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_FALSE(DuzuzUvoDataset::load(path, true));
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(DuzuzUvoDataset::load(folder + "/missing.json", true));
}

TEST_F(DuzuzUvoDatasetTest, CropTextChainAndOwnership)
{
    struct Row {
        const char* name;
        QStringList texts;  // type en, type tr, crop en, crop tr, stage en, stage tr
        bool valid;
    } rows[] = {
        {"all empty", {"", "", "", "", "", ""}, true},
        {"full chain", {"Row crop", "Row crop", "Corn", "Mais", "Emergence (VE)", "Auflauf"}, true},
        {"type without translation", {"Row crop", "", "", "", "", ""}, false},
        {"crop without translation", {"Row crop", "R", "Corn", "", "", ""}, false},
        {"stage without translation", {"Row crop", "R", "Corn", "C", "VE", ""}, false},
        {"crop without type", {"", "", "", "Corn", "", ""}, false},
        {"stage without crop", {"Row crop", "R", "", "", "", "Late"}, false},
    };
    for (const Row& row : rows) {
        DuzuzUvoDataset d;
        d.crop_type_english = row.texts[0];
        d.crop_type_translated = row.texts[1];
        d.crop_english = row.texts[2];
        d.crop_translated = row.texts[3];
        d.growth_stage_english = row.texts[4];
        d.growth_stage_translated = row.texts[5];
        EXPECT_EQ(d.validateCropTexts(), row.valid) << row.name;
    }
    DuzuzUvoDataset d;
    d.setCropSelection("", "Andere", "Hops", "Corn", "Mais", "", "", "", "", "notes");
    EXPECT_EQ(d.crop_type_translated, "Hops");  // "Other": the user's own words
    EXPECT_EQ(d.crop_translated, "Mais");
    EXPECT_EQ(d.user_notes, "notes");
    EXPECT_TRUE(d.isOwnedBy("anyone"));
    d.creator_kwarel_user_id = "abc";
    EXPECT_TRUE(d.isOwnedBy("abc"));
    EXPECT_FALSE(d.isOwnedBy("ABC"));
    EXPECT_FALSE(d.isOwnedBy("abcd"));
}

TEST_F(DuzuzUvoDatasetTest, RegistryAndOrphanCleaner)
{
    DuzuzUvoTileFileRegistry registry;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString messy = folder + "/./sub/../" + id + ".tif";
    registry.registerFile(QString(messy).replace('/', '\\').replace("\\tmp", "/tmp").replace(folder.mid(1).replace('/', '\\'), folder.mid(1)));
    registry.registerFile(messy);
    EXPECT_TRUE(registry.contains(folder + "/" + id + ".tif"));
    registry.unregisterFiles({folder + "/never.tif"});
    EXPECT_TRUE(registry.contains(messy));

    const QString referenced = touch(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif");
    const QString orphan = touch(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif");
    const QString bracedOrphan = touch(QUuid::createUuid().toString() + ".png");
    const QString registered = touch(id + ".tif");
    const QString word = touch("picture.png");
    const QString cell = touch("Label_" + QUuid::createUuid().toString() + "_1_2.tif");
    const QString nullId = touch(QUuid().toString(QUuid::WithoutBraces) + ".tif");
    const QString json = touch("DuzuzUvo_" + id + ".json");
    QDir(folder).mkdir("sub");
    const QString nested = folder + "/sub/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif";
    QFile(nested).open(QIODevice::WriteOnly);

    DuzuzUvoOrphanTileCleaner cleaner(folder, &registry);
    const QString referencedMessy = QString(referenced).replace(folder, folder + "/sub/..");
    EXPECT_EQ(cleaner.run({referencedMessy}), 2);
    for (const QString& kept : {referenced, registered, word, cell, nullId, json, nested})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_FALSE(QFile::exists(orphan));
    EXPECT_FALSE(QFile::exists(bracedOrphan));
    EXPECT_EQ(cleaner.run({referenced}), 0);

    EXPECT_FALSE(isTileFilePath(folder, nested, "tif"));
    EXPECT_FALSE(isTileFilePath(folder, word, "png"));
    EXPECT_TRUE(isTileFilePath(folder, referenced, "tif"));
    EXPECT_FALSE(isTileFilePath(folder, referenced, "png"));
}

// The edges of a placed circle's radius and centre are inside; one step beyond is not.
TEST(DuzuzUvoPlacedCircle, RadiusCentreAndKindLimits)
{
    using plant_counting::duzuz_uvo::DuzuzUvoCircle;
    using plant_counting::duzuz_uvo::DuzuzUvoCirclePosition;
    struct Case {
        int radius;
        const char* type;
        int x, y;
        bool valid;
    } cases[] = {
        {4, "pos", 0, 0, true},       {32768, "neg", 1279, 1279, true}, {3, "pos", 10, 10, false},
        {32769, "pos", 10, 10, false}, {10, "pos", -1, 10, false},       {10, "neg", 10, 1280, false},
        {10, "Pos", 10, 10, false},    {10, "", 10, 10, false},
    };
    for (const Case& c : cases) {
        const DuzuzUvoCircle circle{c.radius, QString::fromLatin1(c.type)};
        const DuzuzUvoCirclePosition position{QUuid::createUuid(), c.x, c.y};
        EXPECT_EQ(plant_counting::duzuz_uvo::isValidPlacedCircle(circle, position), c.valid)
            << c.radius << " " << c.type << " " << c.x << "," << c.y;
    }
}
