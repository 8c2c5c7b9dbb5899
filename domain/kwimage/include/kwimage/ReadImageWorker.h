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
    // Opens the region reader on the file; a file that does not open throws, and the image that
    // makes the worker logs it and keeps none.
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
    std::unique_ptr<corv::imageio::GeoTiffReaderByLocation> m_regionReader;
    std::deque<MapImageReadRequest> m_queue;
};
