#pragma once

#include "didar_adar/vadi_dura/JsonObjectStorage.h"
#include "geometryio/Geometry.h"
#include "image/BandType.h"

#include <QDateTime>
#include <QMetaType>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <vector>

class Project;

namespace didar_adar::vadi_dura {

// Descriptive data of one contributed run.
class VadiDuraMetadata : DataSerializer {
public:
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    virtual ~VadiDuraMetadata() = default;

    QUuid layerId;
    QString layerName;
    QString projectName;
    QString appVersion;
    QString optInAppVersion;
    QString optInAppLanguage;
    double layerSize = 0.0;
    std::optional<QString> acquisitionTime;
    double gsd = 0.0;
    QStringList bandNames;
    QString annotationName;
    QString searchTerm;
    qint32 numberOfCells = 0;
    qint32 positiveLabels = 0;
    qint32 negativeLabels = 0;
    qint32 positiveEditCount = 0;
    qint32 negativeEditCount = 0;
    double areaOfAnnotation = 0.0;
    qint32 exportType = 0;
};

// The upload state of one cell: the two presigned form URLs with their fields, and which file
// went up.
class VadiDuraUploadingInformation : DataSerializer {
public:
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    virtual ~VadiDuraUploadingInformation() = default;

    QUrl tiffPath;
    QUrl rgbPath;
    bool tiffLoaded = false;
    bool rgbLoaded = false;
    QJsonObject tiffFields;
    QJsonObject rgbFields;
};

// One labelled grid cell of a run: wanted (0) or not wanted (1), its footprint and its two label
// files (absolute local paths).
class DidarAdarSelectedCell : DataSerializer {
public:
    DidarAdarSelectedCell() : objectId(QUuid::createUuid()) {}
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    virtual ~DidarAdarSelectedCell() = default;

    QUuid objectId;
    qint32 cellType = 0;
    corv::geometry::Geometry<corv::coordinates::LatLng> geometry;
    QString tiffPath;
    QString rgbPath;
    VadiDuraUploadingInformation uploadingInformation;
};

// One contributed run, stored until it is uploaded or expired.
class DidarAdarRunInput : public JsonObjectStorage {
public:
    DidarAdarRunInput();
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    const QUuid& objectId() const override { return m_objectId; }
    QString fileExtension() const override { return QStringLiteral("json"); }
    ~DidarAdarRunInput() override = default;

    // Empty creator: anyone's; otherwise the exact user id.
    bool isOwnedBy(const QString& userId) const { return creatorKwarelUserId.isEmpty() || creatorKwarelUserId == userId; }

    QList<DidarAdarSelectedCell> selectedCells;
    QDateTime expirationDate;
    bool isCellGeometryUploaded = false;
    QString creatorKwarelUserId;
    VadiDuraMetadata metadata;

protected:
    // Only label files of this run directly in the storage folder may be named by its cells: the
    // files a run names are uploaded and then deleted, so an edited or damaged record would
    // otherwise send away, and remove, any file of the user's it names.
    bool validate() const override;

private:
    QUuid m_objectId;
};

// The counts of a run that the back end hands over.
struct VadiDuraRunStatistics {
    qint32 numberOfCells = 0;
    qint32 positiveLabels = 0;
    qint32 negativeLabels = 0;
    qint32 positiveEditCount = 0;
    qint32 negativeEditCount = 0;
    double areaOfAnnotation = 0.0;
    qint32 exportType = 0;
};

// "Label_{<run id>}_".
QString labelFilePrefix(const QUuid& runId);
// The storage folder + prefix + "<x>_<y>" (".tif" or ".png" follows).
QString labelFileBasePath(const QUuid& runId, qint64 x, qint64 y);
// True for a label file of that run directly in the storage folder: "Label_{<run id>}_<x>_<y>."
// followed by `suffix`, x and y decimal integers.
bool isLabelFileOfRun(const QUuid& runId, const QString& path, const QString& suffix);
// Deletes the run's label files in the storage folder; the number deleted.
int deleteLabelFiles(const QUuid& runId);
// What a run's metadata needs of the project and its layer, taken on the GUI thread.
struct LayerFacts {
    QUuid layerId;
    QString layerName;
    QString projectName;
    std::optional<QString> acquisitionTime;
    double gsd = 0.0;
    double layerSize = 0.0;

    // The project's selected layer (nothing of it when there is none).
    static LayerFacts of(const Project& project);
};

// Fills the run's metadata from the layer facts, the program and the opt-in.
void fillRunMetadata(DidarAdarRunInput& run, const LayerFacts& layer, const QString& annotationName,
                     const QString& searchTerm, const VadiDuraRunStatistics& statistics,
                     const std::vector<corv::image::BandInfo>& bandSet);
// The same from the project's selected layer.
void fillRunMetadata(DidarAdarRunInput& run, const Project& project, const QString& annotationName,
                     const QString& searchTerm, const VadiDuraRunStatistics& statistics,
                     const std::vector<corv::image::BandInfo>& bandSet);

} // namespace didar_adar::vadi_dura

Q_DECLARE_METATYPE(didar_adar::vadi_dura::DidarAdarRunInput)
