#pragma once

#include "agIndex/FalseColorComposite.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ColorMapSettings.h"
#include "kwproject/models/FalseColorCompositeModel.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

#include <cmath>
#include <optional>

#include "kwimage/HistogramLegendData.h"
class AbstractAsyncStatistics;
class LayerAsyncStatistics;



// A raster layer: orthomosaic, index map, surface model or empty placeholder, with its colour map,
// legend, statistics and the options of the run that made it.
class ImageLayer : public AbstractLayerWithImage {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageLayer)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(HistogramLegendData* histogramLegendData READ histogramLegendData CONSTANT)
    Q_PROPERTY(ColorMapData* colorMapData READ colorMapData CONSTANT)
    Q_PROPERTY(FalseColorCompositeModel* falseColorCompositeModel READ falseColorCompositeModel CONSTANT)
    Q_PROPERTY(application::ImageLayerType imageLayerType READ imageLayerType CONSTANT)
    Q_PROPERTY(QString creationType READ creationTypeText CONSTANT)
    Q_PROPERTY(QString imageLayerTypeName READ imageLayerTypeName CONSTANT)
    Q_PROPERTY(QString imageIndexName READ imageIndexName CONSTANT)
    Q_PROPERTY(QString imageIndexFormula READ imageIndexFormula CONSTANT)
    Q_PROPERTY(QString workflowType READ workflowType CONSTANT)
    Q_PROPERTY(bool hasProcessingOptions READ hasProcessingOptions CONSTANT)
    Q_PROPERTY(bool isBasemapLayer READ isBasemapLayer CONSTANT)
    Q_PROPERTY(bool isSatelliteLayer READ isSatelliteLayer CONSTANT)
    Q_PROPERTY(bool reflectanceTargetsUsed READ reflectanceTargetsUsed CONSTANT)
    Q_PROPERTY(LayerAsyncStatistics* layerAsyncStatistics READ layerAsyncStatistics CONSTANT)
    Q_PROPERTY(LayerAsyncStatistics* layerAsyncStatisticsVisible READ layerAsyncStatisticsVisible NOTIFY
                   layerAsyncStatisticsVisibleChanged)
public:
    ImageLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
               QObject* parent = nullptr);
    ~ImageLayer() override;

    QString imageFileName() const override { return fileName(); }
    virtual bool isMaxarSatelliteLayer() const;
    // Whether exporting the layer needs the provider's usage terms accepted first.
    bool needsUsageTerms() const { return isMaxarSatelliteLayer(); }
    virtual void detectImageLayerType(const GeoTiffImage& image);

    bool initializeFromImage(const GeoTiffImage& image, const ColorMapDefaults& defaults);
    void setColorMapModeForType(application::ColorMode mode);
    ColorMapData* resetColorMapData(application::ColorMode mode, application::ColorMapEqualizationMode equalization,
                                    application::ColorMapOutOfBoundsMode outOfBounds);
    corv::falseColorComposite::FalseColorCompositeData falseColorComposite() const;

    HistogramLegendData* histogramLegendData() const { return m_histogramLegendData; }
    ColorMapData* colorMapData() const { return m_colorMapData; }
    FalseColorCompositeModel* falseColorCompositeModel() const { return m_falseColorCompositeModel; }
    application::ImageLayerType imageLayerType() const;
    QString imageLayerTypeName() const;
    QString imageIndexName() const { return m_imageIndexName; }
    QString imageIndexFormula() const { return m_imageIndexFormula; }
    QString workflowType() const;
    bool hasProcessingOptions() const;
    bool isBasemapLayer() const { return creationType() == application::LayerCreationType::BASEMAP; }
    bool isSatelliteLayer() const { return creationType() == application::LayerCreationType::SATELLITE; }
    bool reflectanceTargetsUsed() const;
    LayerAsyncStatistics* layerAsyncStatistics() const { return m_layerAsyncStatistics; }
    LayerAsyncStatistics* layerAsyncStatisticsVisible() const { return m_layerAsyncStatisticsVisible; }
    QJsonObject processingOptions() const { return m_processingOptions; }
    int bandCount() const { return m_bandCount; }
    bool hasShaderEffect() const;
    bool supportsStatistics() const { return hasShaderEffect(); }

    Q_INVOKABLE QVariantList supportedColorMapModes() const;
    Q_INVOKABLE application::FalseColorCompositeType colorCompositeType() const;
    Q_INVOKABLE QStringList processingOptionsModel() const;
    Q_INVOKABLE bool isMSP() const;
    Q_INVOKABLE void setFalseColorCompositeType(application::FalseColorCompositeType type);

    void requestStatistics(const std::function<void(float)>& progressCallback = {});
    // The magic tool's name for the same request.
    void requestLayerStatistics(const std::function<void(float)>& progressCallback = {})
    {
        requestStatistics(progressCallback);
    }
    // Both statistics of every annotation of the layer that is eligible for them, without progress.
    void requestAnnotationStatistics();
    void waitForAnnotationStatistics();
    // Discards the layer's pending statistics and those of its eligible annotations, so that the
    // next request computes them again. Exports call it when the user cancels.
    void cancelStatistics();
    // The name the export screens use: the same operation.
    void refreshStatistics() { cancelStatistics(); }

    bool operator==(const ImageLayer& other) const;

    // The layer type a GeoTIFF's bands suggest; none when the file cannot be read.
    static std::optional<application::ImageLayerType> imageLayerTypeFromFile(const QString& path);
    static bool writeImageLayerTypeToFile(const QString& path, application::ImageLayerType type);
    // The name the GeoTIFF import uses: the same operation.
    static bool embedLayerType(const QString& path, application::ImageLayerType type)
    {
        return writeImageLayerTypeToFile(path, type);
    }

public slots:
    void updateColorConversionShaderImage();

signals:
    void colorMapStorageDataChanged(ColorMapData::StoragePropertyType data);
    void layerAsyncStatisticsVisibleChanged();

private:
    // The creation type's display text, for the property.
    QString creationTypeText() const;
    void initializeColorMap(const ColorMapDefaults& defaults);
    void renewVisibleStatistics();
    QList<AbstractAsyncStatistics*> eligibleAnnotationStatistics() const;

    ColorMapData* m_colorMapData = nullptr;
    HistogramLegendData* m_histogramLegendData = nullptr;
    int m_bandCount = 0;
    QString m_imageIndexName;
    QString m_imageIndexFormula;
    LayerAsyncStatistics* m_layerAsyncStatistics = nullptr;
    LayerAsyncStatistics* m_layerAsyncStatisticsVisible = nullptr;
    QJsonObject m_processingOptions;
    QPointer<FalseColorCompositeModel> m_falseColorCompositeModel;
};
