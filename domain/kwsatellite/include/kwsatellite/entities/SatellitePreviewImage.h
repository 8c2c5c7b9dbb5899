#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ImageManager;
Q_MOC_INCLUDE("kwmap/MapImageData.h")
Q_MOC_INCLUDE("kwimage/ColorMapData.h")
class MapImageData;
class ColorMapData;

namespace kwsatellite::entities {

// The map's view of one acquisition date: the RGBA and the NDVI preview file read at most at
// 10 megapixels on a pool thread, placed on the map, with a colour map and a thumbnail for the
// single-band preview. Only the newest request that arrives during a run is prepared next.
class SatellitePreviewImage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KwSatellitePreviewImage)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(MapImageData* imageData READ imageData NOTIFY imageDataChanged)
    Q_PROPERTY(ColorMapData* colorMapData READ colorMapData NOTIFY imageDataChanged)
    Q_PROPERTY(QString orthoSnapshot READ orthoSnapshot NOTIFY imageDataChanged)
    Q_PROPERTY(QString ndviSnapshot READ ndviSnapshot NOTIFY imageDataChanged)
    Q_PROPERTY(PreviewMode previewMode READ previewMode WRITE setPreviewMode NOTIFY previewModeChanged)
    Q_PROPERTY(double gsd READ gsd NOTIFY imageDataChanged)
public:
    enum class PreviewMode : int { ORTHO = 0, NDVI = 1 };
    Q_ENUM(PreviewMode)

    // One prepared preview. Destroying it unregisters its images and deletes its map objects; the
    // owner hands released data to the application's thread, where it is deleted after the
    // change was announced.
    struct PreviewImageData {
        QUuid imageId;
        QUuid snapshotImageId;
        MapImageData* mapImageData = nullptr;
        ColorMapData* colorMapData = nullptr;
        QString snapshot;
        std::shared_ptr<ImageManager> imageManager;

        PreviewImageData() = default;
        PreviewImageData(const PreviewImageData&) = delete;
        PreviewImageData& operator=(const PreviewImageData&) = delete;
        ~PreviewImageData();

        void moveToMainThread();
    };

    SatellitePreviewImage(std::shared_ptr<ImageManager> imageManager, QObject* parent = nullptr);
    ~SatellitePreviewImage() override;

    MapImageData* imageData() const;
    ColorMapData* colorMapData() const;
    QString orthoSnapshot() const;
    QString ndviSnapshot() const;
    PreviewMode previewMode() const { return m_previewMode; }
    double gsd() const;

    void setPreviewMode(PreviewMode mode);
    // Asks for the previews of a date; either path may be empty. Returns at once.
    void update(const QString& orthoPath, const QString& ndviPath);

    // Ground sampling distance in metres of a GeoTIFF; 0 for an empty path or an unreadable file.
    static double readGsd(const QString& path);

signals:
    void previewModeChanged();
    void imageDataChanged();

private:
    friend struct SatellitePreviewImageTestAccess; // tests see the busy flag and wait for a run

    // True from the start of a run until no request is left.
    bool isBusy() const { return m_busy.load(); }
    // Waits for the running update, including any request it picks up.
    void waitForUpdate();
    std::shared_ptr<PreviewImageData> createPreviewImageData(const QString& path) const;
    void processUpdate(QString orthoPath, QString ndviPath);
    std::shared_ptr<PreviewImageData> currentData() const;

    std::shared_ptr<ImageManager> m_imageManager;
    std::shared_ptr<PreviewImageData> m_orthoData;
    std::shared_ptr<PreviewImageData> m_ndviData;
    QFuture<void> m_updateFuture;
    mutable QMutex m_mutex;
    std::atomic<bool> m_busy{false};
    std::optional<std::pair<QString, QString>> m_pendingRequest;
    PreviewMode m_previewMode = PreviewMode::ORTHO;
    QHash<PreviewMode, double> m_gsd;
};

} // namespace kwsatellite::entities

Q_DECLARE_METATYPE(kwsatellite::entities::SatellitePreviewImage::PreviewMode)
