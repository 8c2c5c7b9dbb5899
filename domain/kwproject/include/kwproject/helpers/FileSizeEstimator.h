#pragma once

#include <QFutureSynchronizer>
#include <QGeoRectangle>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <memory>

class AbstractLayer;
class Project;

// Estimates of export sizes before anything is written: for each image layer it measures once, in
// the background, how well its imagery compresses as JPEG (a small thumbnail at quality 80) and
// scales the uncompressed size of the requested output by that ratio.
class FileSizeEstimator : public QObject {
    Q_OBJECT
public:
    FileSizeEstimator(std::weak_ptr<Project> project, QObject* parent = nullptr);
    ~FileSizeEstimator() override;

    void setLayers(const QList<AbstractLayer*>& layers);
    bool isReady() const { return ready; }
    float estimatedLayerSize(const QUuid& layerId, double scale, bool compressed, bool withOverhead) const;
    // The layer export's name for the same estimate (scale divisor, RGB flag, overviews flag).
    float estimatedSize(const QUuid& layerId, double scale, bool rgb, bool overviews) const
    {
        return estimatedLayerSize(layerId, scale, rgb, overviews);
    }
    float estimatedAreaSize(const QGeoRectangle& area, const QUuid& layerId, double megapixels, bool wholeLayer,
                            bool compressed) const;
    // The snapshot export's name for the same estimate (basemap included, JPEG).
    float estimateSnapshotSize(const QGeoRectangle& region, const QUuid& layerId, double megapixels,
                               bool includeBasemap, bool isJpeg) const
    {
        return estimatedAreaSize(region, layerId, megapixels, includeBasemap, isJpeg);
    }
signals:
    void isReadyChanged();

private:
    friend struct FileSizeEstimatorTestAccess; // the tests wait for the measurements and read the ratios

    // The measured ratio of JPEG bytes to raw picture bytes; negative when none was measured.
    double ratio(const QUuid& layerId) const;
    // Waits for the running measurements.
    void waitForMeasurements();
    void calculateRGBSize(AbstractLayer* layer);
    void measureCompressionRatio(const QUuid& layerId, const QString& path, bool orthomosaic);
    void updateReadiness();

    QList<AbstractLayer*> layers;
    QHash<QUuid, double> ratios;
    QFutureSynchronizer<void> measurements;
    std::weak_ptr<Project> project;
    std::atomic_bool ready{false}; // set from the measuring threads
    std::atomic_bool stopping{false};
    mutable QMutex mutex;
};
