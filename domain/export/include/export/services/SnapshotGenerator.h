#pragma once

#include "export/ExportEnums.h"

#include <QGeoRectangle>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

class AbstractLayer;
class FileSizeEstimator;
class MapRenderer;
class WorkflowTask;

namespace application::exports {

// The engine of the map snapshot: output size limits and estimates for a region, and the
// rendering and writing of the image file in an export task.
class SnapshotGenerator : public QObject {
    Q_OBJECT
public:
    struct GenerationSettings {
        QUrl url;
        bool includeBasemap = true;
        QSize size;
        float labelScale = 1.0f;
        ImageFormat imageFormat = ImageFormat::JPEG;
    };
    struct OutputInfo {
        QSize size;
        double gsd = 0.0;
        double fileSize = 0.0;
    };

    // Needs an open project; without one, estimates carry no compression data.
    SnapshotGenerator();
    ~SnapshotGenerator() override;

    // Both call back once, synchronously; an empty size for a region of zero width or height or
    // an unknown layer.
    void computeMaximumSize(const QGeoRectangle& region, const QUuid& layerId, std::function<void(QSize)> callback) const;
    void computeMinimumSize(const QGeoRectangle& region, std::function<void(QSize)> callback) const;
    // Any thread.
    OutputInfo estimateOutput(const QGeoRectangle& region, const QUuid& layerId, QSize size, bool includeBasemap,
                              bool isJpeg) const;
    // The export task's body; finishes the task, with the written path as its result on success.
    void generate(WorkflowTask& task, const QGeoRectangle& region, AbstractLayer* layer,
                  const GenerationSettings& settings, std::shared_ptr<MapRenderer> renderer) const;

signals:
    void fileEstimatorReady();

private:
    friend struct SnapshotGeneratorTestAccess; // the tests wait for the estimator's measurements
    std::unique_ptr<FileSizeEstimator> estimator;
};

} // namespace application::exports
