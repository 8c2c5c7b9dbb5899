#pragma once

#include "common/storage/LayerOptions.h"
#include "common/storage/StorageObject.h"
#include "common/storage/TargetedOperationsSettings.h"

#include <QJsonObject>

#include <memory>
#include <utility>

namespace data::storage {

// Stored record of one map layer of a project. Members marked "image block" are written and
// read only for image and targeted-operations layers.
class Layer : public StorageObject {
    Q_OBJECT
public:
    explicit Layer(QObject* parent = nullptr);

    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& v);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& v);
    int layerType() const { return m_layerType; }
    void setLayerType(int v);
    int imageType() const { return m_imageType; }
    void setImageType(int v);
    int creationType() const { return m_creationType; }
    void setCreationType(int v);
    int colorMap() const { return m_colorMap; }
    void setColorMap(int v);
    int colorCompositeType() const { return m_colorCompositeType; }
    void setColorCompositeType(int v);
    QString annotationFileName() const { return m_annotationFileName; }
    void setAnnotationFileName(const QString& v);
    QUuid sourceLayerUuid() const { return m_sourceLayerUuid; }
    void setSourceLayerUuid(const QUuid& v);
    int annotationDisplayState() const { return m_annotationDisplayState; }
    void setAnnotationDisplayState(int v);
    QString imageIndexName() const { return m_imageIndexName; }
    void setImageIndexName(const QString& v);
    QString imageIndexFormula() const { return m_imageIndexFormula; }
    void setImageIndexFormula(const QString& v);
    int colorMapEqualizationMode() const { return m_colorMapEqualizationMode; }
    void setColorMapEqualizationMode(int v);
    // (minimum, maximum); NaN when unset. The setter always signals.
    std::pair<double, double> colorMapRange() const { return {m_colorMapMinValue, m_colorMapMaxValue}; }
    void setColorMapRange(double minimum, double maximum);
    int colorMapOutOfBoundsMode() const { return m_colorMapOutOfBoundsMode; }
    void setColorMapOutOfBoundsMode(int v);
    QJsonObject processingOptions() const { return m_processingOptions; }
    void setProcessingOptions(const QJsonObject& v);

    // Nested records: changed in place, without signalling the layer.
    SatelliteOptions& satelliteOptions() { return m_satelliteOptions; }
    const SatelliteOptions& satelliteOptions() const { return m_satelliteOptions; }
    BasemapOptions& basemapOptions() { return m_basemapOptions; }
    const BasemapOptions& basemapOptions() const { return m_basemapOptions; }
    TargetedOperationsSettings& targetedOperationsSettings() { return m_targetedOperationsSettings; }
    const TargetedOperationsSettings& targetedOperationsSettings() const { return m_targetedOperationsSettings; }

    bool isImageOrTOpsLayer() const;

    QJsonObject toJson() const;
    static std::shared_ptr<Layer> fromJson(const QJsonObject& object);
    void copyFrom(const Layer& other);

private:
    QString m_displayName;
    QString m_fileName;
    int m_layerType = static_cast<int>(application::LayerType::INVALID);
    int m_imageType = static_cast<int>(application::ImageLayerType::INVALID);
    int m_creationType = static_cast<int>(application::LayerCreationType::UNKNOWN);
    int m_colorMap = static_cast<int>(application::ColorMode::INVALID);
    int m_colorCompositeType = static_cast<int>(application::FalseColorCompositeType::DEFAULT);
    QString m_annotationFileName;
    QUuid m_sourceLayerUuid;
    int m_annotationDisplayState = static_cast<int>(application::AnnotationDisplayState::INVISIBLE);
    QString m_imageIndexName;
    QString m_imageIndexFormula;
    int m_colorMapEqualizationMode = static_cast<int>(application::ColorMapEqualizationMode::INVALID);
    double m_colorMapMinValue;
    double m_colorMapMaxValue;
    int m_colorMapOutOfBoundsMode = static_cast<int>(application::ColorMapOutOfBoundsMode::INVALID);
    QJsonObject m_processingOptions;
    SatelliteOptions m_satelliteOptions{this};
    BasemapOptions m_basemapOptions{this};
    TargetedOperationsSettings m_targetedOperationsSettings;
};

} // namespace data::storage
