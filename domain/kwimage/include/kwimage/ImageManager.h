#pragma once

#include "common/Uuid.h"
#include "kwimage/GeoTiffImage.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// What the layer information panel shows of a raster.
struct ImageInformation {
    Q_GADGET
    Q_PROPERTY(QSize dimensions MEMBER dimensions CONSTANT)
    Q_PROPERTY(QString bandNames MEMBER bandNames CONSTANT)
    Q_PROPERTY(QString dataType MEMBER dataType CONSTANT)
    Q_PROPERTY(QString radiometricCorrectionTypes MEMBER radiometricCorrectionTypes CONSTANT)
    Q_PROPERTY(int numberOfRadiometricCorrectionTypes MEMBER numberOfRadiometricCorrectionTypes CONSTANT)
    Q_PROPERTY(QString acquisitionString MEMBER acquisitionString CONSTANT)
    Q_PROPERTY(int acquisitionYear MEMBER acquisitionYear CONSTANT)
    Q_PROPERTY(int epsg MEMBER epsg CONSTANT)
    Q_PROPERTY(double gsd MEMBER gsd CONSTANT)
    Q_PROPERTY(qint64 fileSizeBytes MEMBER fileSizeBytes CONSTANT)
    Q_PROPERTY(QString surfaceModelShares MEMBER surfaceModelShares CONSTANT)
public:
    QSize dimensions;
    QString bandNames;
    QString dataType;
    QString radiometricCorrectionTypes;
    int numberOfRadiometricCorrectionTypes = 0;
    QString acquisitionString;
    int acquisitionYear = 0;
    int epsg = -1;
    double gsd = 0.0;
    qint64 fileSizeBytes = 0;
    // Of a surface model whose file tells it: "38 % measured by the photos, 62 % filled from the
    // ground model"; empty otherwise. Without it the panel shows a model whose heights are mostly
    // filled from the ground model as if the photos had measured them all.
    QString surfaceModelShares;
    QStringList bandNameList;
    qint64 captureTime = 0;
    float captureDuration = 0.0f;

    // ISO 8601 with offset; empty without a capture time.
    QString captureStartText() const;
    // Key 0: capture start, key 2: capture end; empty unless the start lies after 1990.
    QMap<int, QDateTime> captureDates() const;
};

// A project's registry of opened GeoTIFFs and of the displayable images served to QML.
class ImageManager : public QObject {
    Q_OBJECT
public:
    explicit ImageManager(QObject* parent = nullptr);

    bool addGeoTiffImage(const application::Uuid& id, const QString& path);
    std::shared_ptr<GeoTiffImage> geoTiffImage(const application::Uuid& id) const;
    bool hasGeoTiffImage(const application::Uuid& id) const;
    QList<std::shared_ptr<GeoTiffImage>> geoTiffImages() const;
    // True when an image is stored; it is erased only when nobody else holds it.
    bool removeGeoTiffImage(const application::Uuid& id);

    void addQImage(const application::Uuid& id, const QImage& image);
    QImage qImage(const application::Uuid& id) const;
    bool hasQImage(const application::Uuid& id) const;
    void addColorConversionShaderImage(const application::Uuid& imageId, const QImage& image,
                                       const application::Uuid& sourceId);
    application::Uuid colorConversionShaderImageId(const application::Uuid& sourceId) const;
    bool removeQImage(const application::Uuid& id, bool keepColorConversionImage = false);
    void removeQImages(const QList<application::Uuid>& ids, bool keepColorConversionImage = false);
    application::Uuid removeImages(const application::Uuid& id);

    ImageInformation imageInformation(const application::Uuid& id) const;

signals:
    void qImageIdRemoved(application::Uuid id);

private:
    bool removeGeoTiffImageLocked(const application::Uuid& id, std::shared_ptr<GeoTiffImage>& released);
    bool removeQImageLocked(const application::Uuid& id, bool keepColorConversionImage);

    QHash<application::Uuid, QImage> m_qImages;
    QHash<application::Uuid, application::Uuid> m_colorConversionImageIds;
    QHash<application::Uuid, std::shared_ptr<GeoTiffImage>> m_geoTiffImages;
    mutable std::mutex m_mutex;
};
