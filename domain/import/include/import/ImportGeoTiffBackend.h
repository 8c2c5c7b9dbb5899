#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class BusyStateController;
class BusyStateHandle;
class ImageLayer;
class ImageManager;
namespace helpers::progress {
class ProgressUpdater;
}

// Turns one existing GeoTIFF file into a new image layer: checks the file, settles the layer
// type, copies it with its side files into the projects data folder, records the type in the
// copy, loads it and makes sure it has overviews. Every outcome ends in `finished`, except an
// undetermined type, which asks the caller through `cannotDetermineLayerType`.
class ImportGeoTiffBackend : public QObject {
    Q_OBJECT
public:
    enum class ResultCode : int { SUCCESS = 0, CANCELLED = 1, FAILED_DO_NOTHING = 2, FAILED_DELETE_PROJECT = 3,
                                  FAILED_DELETE_PROJECT_AND_EXPORT_LOGS = 4 };
    Q_ENUM(ResultCode)
    enum class InternalResult : int {
        SUCCESS = 0, FAILED_COPY_FILE = 1, FAILED_ADD_IMAGE_TO_LAYER = 2, FAILED_OVERVIEWS_GENERATION = 3,
        CANCELLED_COPY_FILE = 4, CANCELLED_OVERVIEWS_GENERATION = 5, CANCELLED_LOW_DISK_SPACE_CHECK = 6
    };
    Q_ENUM(InternalResult)

    struct ImportGeoTiffResult {
        ImageLayer* layer = nullptr;
        ResultCode code = ResultCode::FAILED_DO_NOTHING;
    };

    ImportGeoTiffBackend(std::shared_ptr<ImageManager> imageManager, BusyStateController* busyStateController,
                         const QString& projectId, bool silent, QObject* parent = nullptr);
    ~ImportGeoTiffBackend() override;

    // layerType: an application::ImageLayerType or -1 to detect it; creationType: an
    // application::LayerCreationType or -1.
    void importGeoTiff(const QString& path, const QSet<QString>& existingLayerNames, int layerType,
                       const QString& sideFileText, int creationType);

    // Writes the side-file text beside a GeoTIFF (its path followed by ".aux.xml", replacing an
    // earlier one), all bytes or nothing; an empty text writes nothing. False on failure (logged).
    // The satellite order import writes its side files with it too.
    static bool writeAuxXml(const QString& geoTiffPath, const QString& text);

signals:
    void finished(ImportGeoTiffBackend::ImportGeoTiffResult result);
    void progressChanged(float fraction);
    void cannotDetermineLayerType();

private:
    // The tests and the benchmark copy into a folder of their own.
    friend struct ImportGeoTiffBackendDataFolder;
    // Where copies go (the projects data folder by default).
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }
    void checkDiskSpace();
    void copyGeoTiffToDataFolder();
    application::Result copyTask(const QString& source, const QString& destination);
    void copyFinished(application::Result result);
    void addImageToLayer();
    void generateOverviews();
    void importFinished(InternalResult result);
    QString destination() const;

    std::shared_ptr<ImageManager> m_imageManager;
    QPointer<BusyStateController> m_busyStateController;
    std::shared_ptr<BusyStateHandle> m_busyHandle;
    QString m_projectId;
    QString m_requestedPath;
    QString m_sourcePath;
    QSet<QString> m_existingLayerNames;
    ImageLayer* m_layer = nullptr;
    std::atomic_bool m_cancel{false};
    QFuture<application::Result> m_copyFuture;
    QString m_sideFileText;
    bool m_started = false;
    bool m_silent;
    int m_requestedLayerType = -1;
    int m_creationType = -1;
    QString m_dataFolder;
    std::shared_ptr<helpers::progress::ProgressUpdater> m_progress;
};

Q_DECLARE_METATYPE(ImportGeoTiffBackend::ImportGeoTiffResult)
