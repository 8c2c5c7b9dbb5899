#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include "core/FileService.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

namespace plant_counting::duzuz_uvo {

namespace {

constexpr const char* kLog = "DuzuzUvoDataset: ";

QString plain(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }
QUuid parseUuid(const QJsonValue& value) { return QUuid::fromString(value.toString()); }
int toInt(const QJsonValue& value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::floor(number) == number ? static_cast<int>(number) : 0;
}

// What the dataset service takes: at most this many tiles of this side (pixels).
constexpr int kMaximumTiles = 750;
constexpr int kTileSide = 1280;

// Doubles sent to the dataset service: within 1e-9 of a whole number they get 1e-9 added.
double serviceDouble(double value)
{
    const double whole = std::round(value);
    return std::fabs(value - whole) < 1e-9 ? whole + 1e-9 : value;
}

} // namespace

bool isValidGeoJsonPolygon(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (!object.value("type").isString() || object.value("type").toString() != QLatin1String("Polygon"))
        return false;
    const QJsonValue coordinates = object.value("coordinates");
    if (!coordinates.isArray() || coordinates.toArray().isEmpty())
        return false;
    for (const QJsonValue& ring : coordinates.toArray()) {
        if (!ring.isArray() || ring.toArray().size() < 4)
            return false;
        for (const QJsonValue& position : ring.toArray()) {
            const QJsonArray pair = position.toArray();
            if (!position.isArray() || pair.size() < 2 || !pair[0].isDouble() || !pair[1].isDouble())
                return false;
        }
    }
    return true;
}

// ---- value types ----

DuzuzUvoCirclePosition DuzuzUvoCirclePosition::fromJson(const QJsonObject& json)
{
    return {parseUuid(json.value("circle_id")), toInt(json.value("center_x")), toInt(json.value("center_y"))};
}

QJsonObject DuzuzUvoCirclePosition::toJson() const
{
    return {{"circle_id", plain(circle_id)}, {"center_x", center_x}, {"center_y", center_y}};
}

DuzuzUvoCircle DuzuzUvoCircle::fromJson(const QJsonObject& json)
{
    return {toInt(json.value("radius")), json.value("type").toString()};
}

QJsonObject DuzuzUvoCircle::toJson() const { return {{"radius", radius}, {"type", type}}; }

DuzuzUvoTile DuzuzUvoTile::fromJson(const QUuid& id, const QJsonObject& json)
{
    DuzuzUvoTile tile;
    tile.id = id;
    tile.geo_json = json.value("geo_json").toString();
    tile.data_tiff_sha256_base64 = json.value("data_tiff_sha256_base64").toString();
    tile.rgb_png_sha256_base64 = json.value("rgb_png_sha256_base64").toString();
    tile.tiff_path = json.value("tiff_path").toString();
    tile.png_path = json.value("png_path").toString();
    for (const QJsonValue& position : json.value("circle_positions").toArray())
        tile.circle_positions.append(DuzuzUvoCirclePosition::fromJson(position.toObject()));
    return tile;
}

QJsonObject DuzuzUvoTile::toJson() const
{
    QJsonArray positions;
    for (const DuzuzUvoCirclePosition& position : circle_positions)
        positions.append(position.toJson());
    return {{"geo_json", geo_json},
            {"data_tiff_sha256_base64", data_tiff_sha256_base64},
            {"rgb_png_sha256_base64", rgb_png_sha256_base64},
            {"circle_positions", positions}};
}

QJsonObject DuzuzUvoTile::toStorageJson() const
{
    QJsonObject json = toJson();
    json.insert("tiff_path", tiff_path);
    json.insert("png_path", png_path);
    return json;
}

bool isValidPlacedCircle(const DuzuzUvoCircle& circle, const DuzuzUvoCirclePosition& position)
{
    return circle.radius >= 4 && circle.radius <= 32768 && position.center_x >= 0 && position.center_x <= 1279
           && position.center_y >= 0 && position.center_y <= 1279
           && (circle.type == QLatin1String("pos") || circle.type == QLatin1String("neg"));
}

bool DuzuzUvoTile::isValidForUpload(const QMap<QUuid, DuzuzUvoCircle>& circles, QSet<QUuid>& usedCircles) const
{
    if (circle_positions.isEmpty() || !isValidGeoJsonPolygon(geo_json))
        return false;
    QSet<QPair<int, int>> centres;
    for (const DuzuzUvoCirclePosition& position : circle_positions) {
        const QPair<int, int> centre(position.center_x, position.center_y);
        if (centres.contains(centre))
            return false;
        centres.insert(centre);
        const auto circle = circles.constFind(position.circle_id);
        if (circle == circles.cend())
            return false;
        if (!isValidPlacedCircle(*circle, position))
            return false;
        usedCircles.insert(position.circle_id);
    }
    return true;
}

// ---- dataset ----

QString DuzuzUvoDataset::fileName() const { return QStringLiteral("DuzuzUvo_") + plain(id) + QStringLiteral(".json"); }

QJsonObject DuzuzUvoDataset::tilesToJson(const std::function<QJsonObject(const DuzuzUvoTile&)>& serialise) const
{
    QJsonObject json;
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        json.insert(plain(it.key()), serialise(it.value()));
    return json;
}

QJsonObject DuzuzUvoDataset::toJson() const
{
    QJsonObject json{
        {"id", plain(id)},
        {"layer_id", plain(layer_id)},
        {"layer_name", layer_name},
        {"project_name", project_name},
        {"annotation_name", annotation_name},
        {"crop_type_english", crop_type_english},
        {"crop_type_translated", crop_type_translated},
        {"crop_english", crop_english},
        {"crop_translated", crop_translated},
        {"growth_stage_english", growth_stage_english},
        {"growth_stage_translated", growth_stage_translated},
        {"user_notes", user_notes},
        {"current_app_version", current_app_version},
        {"current_app_language", current_app_language},
        {"opt_in_app_version", opt_in_app_version},
        {"opt_in_app_language", opt_in_app_language},
        {"layer_acquisition_time", layer_acquisition_time ? QJsonValue(*layer_acquisition_time) : QJsonValue()},
        {"data_tiff_band_names", QJsonArray::fromStringList(data_tiff_band_names)},
        {"gsd_in_meters_per_pixel", serviceDouble(gsd_in_meters_per_pixel)},
        {"layer_size_in_square_meters", serviceDouble(layer_size_in_square_meters)},
        {"tile_tiff_and_rgb_png_width_and_height", tile_tiff_and_rgb_png_width_and_height},
        {"expiration_date", expiration_date.isValid() ? expiration_date.toUTC().toString(Qt::ISODate) : QString()},
        {"is_metadata_uploaded", is_metadata_uploaded},
        {"is_uploaded", is_uploaded},
    };
    QJsonObject circleJson;
    for (auto it = circles.cbegin(); it != circles.cend(); ++it)
        circleJson.insert(plain(it.key()), it.value().toJson());
    json.insert("circles", circleJson);
    json.insert("tiles", tilesToJson([](const DuzuzUvoTile& tile) { return tile.toJson(); }));
    return json;
}

void DuzuzUvoDataset::fromJson(const QJsonObject& json)
{
    *this = DuzuzUvoDataset();
    id = parseUuid(json.value("id"));
    layer_id = parseUuid(json.value("layer_id"));
    const auto text = [&json](const char* key) { return json.value(QLatin1String(key)).toString(); };
    layer_name = text("layer_name");
    project_name = text("project_name");
    annotation_name = text("annotation_name");
    crop_type_english = text("crop_type_english");
    crop_type_translated = text("crop_type_translated");
    crop_english = text("crop_english");
    crop_translated = text("crop_translated");
    growth_stage_english = text("growth_stage_english");
    growth_stage_translated = text("growth_stage_translated");
    user_notes = text("user_notes");
    current_app_version = text("current_app_version");
    current_app_language = text("current_app_language");
    opt_in_app_version = text("opt_in_app_version");
    opt_in_app_language = text("opt_in_app_language");
    creator_kwarel_user_id = text("creator_kwarel_user_id");
    if (!json.value("layer_acquisition_time").isNull())
        layer_acquisition_time = text("layer_acquisition_time");
    for (const QJsonValue& name : json.value("data_tiff_band_names").toArray())
        data_tiff_band_names.append(name.toString());
    gsd_in_meters_per_pixel = json.value("gsd_in_meters_per_pixel").toDouble(0.0);
    layer_size_in_square_meters = json.value("layer_size_in_square_meters").toDouble(0.0);
    tile_tiff_and_rgb_png_width_and_height = toInt(json.value("tile_tiff_and_rgb_png_width_and_height"));
    if (json.contains("circles")) {
        const QJsonObject object = json.value("circles").toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            circles.insert(QUuid::fromString(it.key()), DuzuzUvoCircle::fromJson(it.value().toObject()));
    }
    const QJsonObject tileObject = json.value("tiles").toObject();
    for (auto it = tileObject.begin(); it != tileObject.end(); ++it) {
        const QUuid tileId = QUuid::fromString(it.key());
        tiles.insert(tileId, DuzuzUvoTile::fromJson(tileId, it.value().toObject()));
    }
    if (json.contains("expiration_date"))
        expiration_date = QDateTime::fromString(text("expiration_date"), Qt::ISODate);
    if (json.contains("is_metadata_uploaded"))
        is_metadata_uploaded = json.value("is_metadata_uploaded").toBool(false);
    if (json.contains("is_uploaded"))
        is_uploaded = json.value("is_uploaded").toBool(false);
}

bool DuzuzUvoDataset::save(const QString& folder) const
{
    const QString path = folder + QStringLiteral("/") + fileName();
    QJsonObject json = toJson();
    json.insert("tiles", tilesToJson([](const DuzuzUvoTile& tile) { return tile.toStorageJson(); }));
    json.insert("creator_kwarel_user_id", creator_kwarel_user_id);
    if (!fileService::writeFileAtomically(path, QJsonDocument(json).toJson(QJsonDocument::Indented))) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot write file: " << path.toStdString();
        return false;
    }
    CORV_LOG(corv::log::Info) << kLog << "Saved dataset to: " << path.toStdString();
    return true;
}

bool DuzuzUvoDataset::isValidForUpload() const
{
    if (tiles.isEmpty() || tiles.size() > kMaximumTiles || tile_tiff_and_rgb_png_width_and_height != kTileSide)
        return false;
    QSet<QUuid> used;
    for (const DuzuzUvoTile& tile : tiles)
        if (!tile.isValidForUpload(circles, used))
            return false;
    return used.size() == circles.size();
}

std::optional<DuzuzUvoDataset> DuzuzUvoDataset::load(const QString& path, bool removeInvalid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot open file: " << path.toStdString();
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (document.isNull() || !document.isObject()) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid JSON in file: " << path.toStdString();
        if (removeInvalid) {
            QFile::remove(path);
            CORV_LOG(corv::log::Info) << kLog << "Removed invalid Duzuz Uvo dataset JSON: " << path.toStdString();
        }
        return std::nullopt;
    }
    DuzuzUvoDataset dataset;
    dataset.fromJson(document.object());
    // Tile paths come from disk: only tile files directly in the dataset's own folder count.
    bool safe = true;
    const QString folder = QFileInfo(path).absolutePath();
    for (const DuzuzUvoTile& tile : std::as_const(dataset.tiles))
        safe = safe && isTileFilePath(folder, tile.tiff_path, QStringLiteral("tif"))
               && isTileFilePath(folder, tile.png_path, QStringLiteral("png"));
    if (!safe || !dataset.isValidForUpload()) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid upload data in file: " << path.toStdString();
        if (removeInvalid)
            dataset.removePersistedFiles(path);
        return std::nullopt;
    }
    return dataset;
}

void DuzuzUvoDataset::removePersistedFiles(const QString& path) const
{
    const QString folder = QFileInfo(path).absolutePath();
    for (const DuzuzUvoTile& tile : tiles) {
        // Nothing outside the dataset's folder is deleted.
        if (isTileFilePath(folder, tile.tiff_path, QStringLiteral("tif")))
            QFile::remove(tile.tiff_path);
        if (isTileFilePath(folder, tile.png_path, QStringLiteral("png")))
            QFile::remove(tile.png_path);
    }
    QFile::remove(path);
    CORV_LOG(corv::log::Info) << kLog << "Removed invalid persisted Duzuz Uvo upload data: " << path.toStdString();
}

bool DuzuzUvoDataset::validateCropTexts() const
{
    struct Rule {
        const QString& set;
        const QString& needed;
        const char* message;
    };
    const Rule rules[] = {
        {crop_type_english, crop_type_translated,
         "Validation failed: crop_type_english is set but crop_type_translated is empty"},
        {crop_english, crop_translated,
         "Validation failed: crop_english is set but crop_translated is empty"},
        {growth_stage_english, growth_stage_translated,
         "Validation failed: growth_stage_english is set but growth_stage_translated is empty"},
        {crop_translated, crop_type_translated,
         "Validation failed: crop_translated is set but crop_type_translated is empty"},
        {growth_stage_translated, crop_translated,
         "Validation failed: growth_stage_translated is set but crop_translated is empty"},
    };
    for (const Rule& rule : rules) {
        if (!rule.set.isEmpty() && rule.needed.isEmpty()) {
            CORV_LOG(corv::log::Error) << kLog << rule.message;
            return false;
        }
    }
    return true;
}

bool DuzuzUvoDataset::isOwnedBy(const QString& userId) const
{
    return creator_kwarel_user_id.isEmpty() || creator_kwarel_user_id == userId;
}

QStringList DuzuzUvoDataset::tileFilePaths() const
{
    QStringList paths;
    for (const DuzuzUvoTile& tile : tiles)
        paths << tile.tiff_path << tile.png_path;
    return paths;
}

void DuzuzUvoDataset::setCropSelection(const QString& cropTypeEnglish, const QString& cropTypeTranslated,
                                       const QString& cropTypeOther, const QString& cropEnglish,
                                       const QString& cropTranslated, const QString& cropOther,
                                       const QString& growthStageEnglish, const QString& growthStageTranslated,
                                       const QString& growthStageOther, const QString& notes)
{
    crop_type_english = cropTypeEnglish;
    crop_type_translated = cropTypeEnglish.isEmpty() ? cropTypeOther : cropTypeTranslated;
    crop_english = cropEnglish;
    crop_translated = cropEnglish.isEmpty() ? cropOther : cropTranslated;
    growth_stage_english = growthStageEnglish;
    growth_stage_translated = growthStageEnglish.isEmpty() ? growthStageOther : growthStageTranslated;
    user_notes = notes;
}

} // namespace plant_counting::duzuz_uvo
