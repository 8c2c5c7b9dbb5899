#pragma once

#include "imageio/RegionReader.h"
#include "kwimage/ReadImageTypes.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

// Reads, on a thread of its own, the windows of one GeoTIFF that the map shows and converts them
// to displayable images. A new request drops the queued ones that need not be kept.
class ReadImageWorker : public QObject {
    Q_OBJECT
public:
    // The file is opened by the first read, in the worker's thread (opening a GeoTIFF costs
    // milliseconds of GDAL and PROJ work that the map's thread need not wait for); a file that does
    // not open fails each read with its reason, so every request of the map gets an answer instead
    // of none, and an exception never leaves the map's thread half through making the worker.
    explicit ReadImageWorker(const QString& sourcePath, QObject* parent = nullptr);
    ~ReadImageWorker() override;

    void enqueueRequest(const MapImageReadRequest& request);

signals:
    void readImageDone(readImage::Result readImageResult);
    void pendingRequestsUpdated();
    void requestReadImage();

public slots:
    void processNextReadImageRequest();

private:
    readImage::Result read(const MapImageReadRequest& request);

    std::mutex m_mutex;
    std::string m_sourcePath;
    std::unique_ptr<corv::imageio::GeoTiffRegionReader> m_regionReader;
    std::deque<MapImageReadRequest> m_queue;
};
