#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>

namespace plant_counting::duzuz_uvo {

// One circle's place in a tile: its id and its centre's column and row inside the tile.
struct DuzuzUvoCirclePosition {
    QUuid circle_id;
    int center_x = 0;
    int center_y = 0;

    static DuzuzUvoCirclePosition fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    friend bool operator==(const DuzuzUvoCirclePosition&, const DuzuzUvoCirclePosition&) = default;
};

// One marked circle: radius in layer pixels and "pos" (a plant) or "neg" (not a plant).
struct DuzuzUvoCircle {
    int radius = 0;
    QString type;

    static DuzuzUvoCircle fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    friend bool operator==(const DuzuzUvoCircle&, const DuzuzUvoCircle&) = default;
};

// One exported tile: its footprint, its two local files with their digests and its circles.
struct DuzuzUvoTile {
    QUuid id;
    QString geo_json;
    QString tiff_path;
    QString png_path;
    QString data_tiff_sha256_base64;
    QString rgb_png_sha256_base64;
    QList<DuzuzUvoCirclePosition> circle_positions;

    static DuzuzUvoTile fromJson(const QUuid& id, const QJsonObject& json);
    // What the dataset service gets: footprint, digests and positions.
    QJsonObject toJson() const;
    // What the local file keeps besides: the two paths.
    QJsonObject toStorageJson() const;
    // Positions present, footprint a polygon, positions distinct, circles known and valid.
    bool isValidForUpload(const QMap<QUuid, DuzuzUvoCircle>& circles, QSet<QUuid>& usedCircles) const;
    friend bool operator==(const DuzuzUvoTile&, const DuzuzUvoTile&) = default;
};

// One opt-in contribution of a finished plant count, stored as "DuzuzUvo_<id>.json" in the
// temporary storage folder until it is uploaded or expires.
struct DuzuzUvoDataset {
    QUuid id;
    QUuid layer_id;
    QString layer_name;
    QString project_name;
    QString annotation_name;
    QString crop_type_english;
    QString crop_type_translated;
    QString crop_english;
    QString crop_translated;
    QString growth_stage_english;
    QString growth_stage_translated;
    QString user_notes;
    QString current_app_version;
    QString current_app_language;
    QString opt_in_app_version;
    QString opt_in_app_language;
    std::optional<QString> layer_acquisition_time;
    QStringList data_tiff_band_names;
    double gsd_in_meters_per_pixel = 0.0;
    double layer_size_in_square_meters = 0.0;
    int tile_tiff_and_rgb_png_width_and_height = 1280;
    QMap<QUuid, DuzuzUvoCircle> circles;
    QMap<QUuid, DuzuzUvoTile> tiles;
    QString creator_kwarel_user_id;
    QDateTime expiration_date;
    bool is_metadata_uploaded = false;
    bool is_uploaded = false;

    // The file at path; with removeInvalid, unparsable files and files with inconsistent upload
    // data are deleted (the latter with the tile files they name).
    static std::optional<DuzuzUvoDataset> load(const QString& path, bool removeInvalid);
    // Written atomically as "<folder>/DuzuzUvo_<id>.json".
    bool save(const QString& folder) const;
    QString fileName() const;
    QJsonObject toJson() const;
    void fromJson(const QJsonObject& json);
    bool validateCropTexts() const;
    bool isOwnedBy(const QString& userId) const;
    QStringList tileFilePaths() const;
    void removePersistedFiles(const QString& path) const;
    void setCropSelection(const QString& cropTypeEnglish, const QString& cropTypeTranslated, const QString& cropTypeOther,
                          const QString& cropEnglish, const QString& cropTranslated, const QString& cropOther,
                          const QString& growthStageEnglish, const QString& growthStageTranslated,
                          const QString& growthStageOther, const QString& notes);
    QJsonObject tilesToJson(const std::function<QJsonObject(const DuzuzUvoTile&)>& serialise) const;
    // The upload-data check of a stored file.
    bool isValidForUpload() const;
};

// A GeoJSON Polygon geometry text: type "Polygon", rings of at least four numeric positions.
bool isValidGeoJsonPolygon(const QString& text);
// A circle placed on a tile: radius 4 to 32768 px, centre on the 1280 x 1280 tile, a known kind.
bool isValidPlacedCircle(const DuzuzUvoCircle& circle, const DuzuzUvoCirclePosition& position);

} // namespace plant_counting::duzuz_uvo

Q_DECLARE_METATYPE(plant_counting::duzuz_uvo::DuzuzUvoDataset)
