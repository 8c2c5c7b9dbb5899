#pragma once

#include "common/enums/ApplicationEnums.h"
#include "geometryio/Geometry.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <atomic>
#include <functional>
#include <optional>

namespace application {
// Background statistics of a raster or of an item on it; an absent value is unknown.
struct Measurement {
    std::optional<double> mean;
    std::optional<double> stddev;
    std::optional<double> area;
    // The counted range of every pixel: the statistics CSV's minimum and maximum would otherwise be
    // those of the blocks the legend's histogram sampled, a plainly wrong range (a surface model's
    // CSV gave a minimum of 156.587 m where the raster's lowest pixel lies at 155.398 m).
    std::optional<double> min;
    std::optional<double> max;
};
} // namespace application

class ImageLayer;

// Statistics computed once on a background thread when first asked for, with progress and
// cancellation. A computation that fails ends ready with every value absent.
class AbstractAsyncStatistics : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AbstractAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    using ProgressCallback = std::function<void(float)>;
    using Functor = std::function<application::Measurement()>;

    // kind 0: all values; 1: the values inside the colour map's user range.
    AbstractAsyncStatistics(QObject* source, QObject* parent = nullptr, int kind = 0);
    ~AbstractAsyncStatistics() override;

    bool ready() const { return isReady; }
    const application::Measurement& result() const { return measurement; }

    Q_INVOKABLE application::LegendType legendType() const;
    Q_INVOKABLE void requestStatistics(ProgressCallback progressCallback);
    Q_INVOKABLE void requestStatistics() { requestStatistics(ProgressCallback()); }
    Q_INVOKABLE bool meanValid() const { return measurement.mean.has_value(); }
    Q_INVOKABLE double mean() const;
    Q_INVOKABLE bool stddevValid() const { return measurement.stddev.has_value(); }
    Q_INVOKABLE double stddev() const;
    Q_INVOKABLE bool areaValid() const { return measurement.area.has_value(); }
    Q_INVOKABLE double area() const;

    void cancel();
    // Waits for a pending computation and stores its result; never throws.
    void waitForResult();

signals:
    void readyChanged();

protected:
    bool pending() const { return isPending; }
    int kind() const { return statisticsKind; }
    QObject* source() const { return sourceObject; }
    virtual Functor makeCalculationFunctor() = 0;
    // Passes the fraction on and answers whether the computation should go on.
    std::function<bool(float)> makeProgressAndKeepRunningCallback();

private:
    // The tests see whether a computation is under way.
    friend struct AsyncStatisticsTestAccess;
    void complete(const QFuture<application::Measurement>& finished);
    // Stores a finished computation's values unless a result is stored already.
    void storeMeasurement(const application::Measurement& value);

    int statisticsKind;
    QPointer<QObject> sourceObject;
    bool isPending = false;
    bool isReady = false;
    application::Measurement measurement;
    QFuture<application::Measurement> future;
    std::shared_ptr<std::atomic_bool> cancelRequested = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<ProgressCallback> progress;
};

// Statistics of a whole image layer.
class LayerAsyncStatistics : public AbstractAsyncStatistics {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayerAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
public:
    using AbstractAsyncStatistics::AbstractAsyncStatistics;

private:
    // The computation of a layer file: orthomosaics give their footprint area, other rasters
    // mean, deviation and the area of the counted pixels.
    static application::Measurement computeLayerStatistics(const QString& path, application::ImageLayerType type,
                                                           std::optional<std::pair<float, float>> range,
                                                           const std::function<bool(float)>& keepRunning);
    Functor makeCalculationFunctor() override;
};

class AnnotationItem;

// Statistics of one annotation on its image layer: polygons over the layer's raster (an upscaled
// copy for rasters coarser than a metre), points and multi-points by their raster values.
class AnnotationAsyncStatistics : public AbstractAsyncStatistics {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnnotationAsyncStatistics)
    QML_UNCREATABLE("Only creatable in c++")
public:
    AnnotationAsyncStatistics(AnnotationItem* annotation, ImageLayer* layer, QObject* parent = nullptr,
                              application::LegendType legendType = application::LegendType::NONE);

private:
    Functor makeCalculationFunctor() override;

    QPointer<AnnotationItem> item;
};

// The statistics of an image layer under one annotation. They take the layer's raster file, its
// pixel size (metres) and a copy of the annotation's geometry rather than the objects: they run on a
// pool thread while the window may edit or delete the layer and the item.
// POLYGON and MULTIPOLYGON zone statistics on the layer itself, counting the values within the
// range (the colour map's user range) when one is given; other types an empty measurement.
application::Measurement annotationAreaStatistics(const QString& layerFile, double pixelSize,
                                                  const corv::geometry::Geometry<>& feature,
                                                  std::optional<std::pair<float, float>> range,
                                                  const std::function<bool(float)>& keepRunning);
// Polygons on a resampled copy of a raster coarser than a metre ("_upscale.tif" beside it), a point
// by its value, a multi-point by statistics of its values; other types an empty measurement.
application::Measurement annotationStatistics(const QString& layerFile, double pixelSize,
                                              const corv::geometry::Geometry<>& feature,
                                              const std::function<bool(float)>& keepRunning);
