#pragma once

#include "common/enums/ApplicationEnums.h"
#include "image/BandType.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/services/indexes/IndexComputation.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class AbstractLayer;
class ColorMapData;
class CustomIndexModel;
class HistogramLegendData;
class ImageLayer;
class ImageManager;
class LayersListFilterModel;
class MapImageData;
class QSortFilterProxyModel;
class QThread;
namespace corv::geoimage {
class GeolocatedImage;
}

// The custom index calculator: the user picks a source image layer, writes a named formula over
// its bands, previews it on the map and applies it as a new index layer. Keeps the user's
// stored formulas ("formulas.json" of the global database).
class IndexCalculatorBackend : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("kwmap/MapImageData.h")
    Q_MOC_INCLUDE("kwimage/ColorMapData.h")
    Q_MOC_INCLUDE("kwimage/HistogramLegendData.h")
    Q_PROPERTY(QAbstractItemModel* sourceLayersModel READ sourceLayersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* customIndexFilterModel READ customIndexFilterModel CONSTANT)
    Q_PROPERTY(QStringList keyWords READ keyWords CONSTANT)
    Q_PROPERTY(QStringList bandNames READ bandNames NOTIFY bandNamesChanged)
    Q_PROPERTY(QStringList bandsInfo READ bandsInfo NOTIFY bandsInfoChanged)
    Q_PROPERTY(QString indexName READ indexName WRITE setIndexName NOTIFY indexNameChanged)
    Q_PROPERTY(QString formula READ formula WRITE setFormula NOTIFY formulaChanged)
    Q_PROPERTY(QString formulaError READ formulaError NOTIFY formulaErrorChanged)
    Q_PROPERTY(int formulaErrorPosition READ formulaErrorPosition NOTIFY formulaErrorPositionChanged)
    Q_PROPERTY(bool previewedFormula READ previewedFormula NOTIFY previewedFormulaChanged)
    Q_PROPERTY(MapImageData* previewMapImageData READ previewMapImageData NOTIFY previewDataChanged)
    Q_PROPERTY(ColorMapData* previewColorMapData READ previewColorMapData NOTIFY previewDataChanged)
    Q_PROPERTY(HistogramLegendData* previewHistogramLegendData READ previewHistogramLegendData CONSTANT)
public:
    IndexCalculatorBackend(QAbstractItemModel* layersModel, AbstractLayer* initialLayer,
                           std::shared_ptr<ImageManager> imageManager, QObject* parent = nullptr);
    ~IndexCalculatorBackend() override;

    QAbstractItemModel* sourceLayersModel() const;
    QAbstractItemModel* customIndexFilterModel() const;
    QStringList keyWords() const;
    QStringList bandNames() const { return names; }
    QStringList bandsInfo() const { return unitNotes; }
    QString indexName() const;
    void setIndexName(const QString& name);
    QString formula() const;
    void setFormula(const QString& text);
    QString formulaError() const { return error; }
    int formulaErrorPosition() const { return errorPosition; }
    bool previewedFormula() const { return previewed; }
    MapImageData* previewMapImageData() const { return previewImage; }
    ColorMapData* previewColorMapData() const { return previewColors; }
    HistogramLegendData* previewHistogramLegendData() const { return previewLegend; }

    Q_INVOKABLE void validateFormula();
    Q_INVOKABLE void updateIndexNameFilterString();
    // Drops the formula, the preview and the cached preview source.
    Q_INVOKABLE void clearPreview();
    Q_INVOKABLE void infoIconClicked();
    // The name is stored with another formula.
    Q_INVOKABLE bool isIndexDuplicate(const QString& indexName, const QString& formula) const;
    // Asks the user, then deletes the stored formula.
    Q_INVOKABLE void deleteCustomIndexFromDatabase(const QUuid& id);

    ImageLayer* selectedSourceLayer() const;
    void setSelectedSourceLayer(int row);
    // The band records of the source layer (an index layer's one grey band offered as Index).
    std::vector<corv::image::BandInfo> sourceBandInfos() const;
    void startCustomIndexEvent(const QString& projectId);
    void saveFormulaToDatabase();

    // The formula on a reduced copy of the source, shown on the map (pool thread; the map objects
    // change on the back end's thread afterwards). False on failure (logged).
    bool computePreview(QThread* target);
    // The formula over the whole source into a new index layer living in `target` (pool thread).
    // A cancel gives SUCCESS without a layer.
    GenericResult<ImageLayer*, application::Result> saveCustomIndex(QSet<QString> existingNames, QThread* target);

signals:
    void indexNameChanged();
    void bandNamesChanged();
    void bandsInfoChanged();
    void formulaChanged();
    void formulaErrorChanged();
    void formulaErrorPositionChanged();
    void previewedFormulaChanged();
    void previewDataChanged();

private:
    friend struct IndexCalculatorBackendProbe; // tests read the stored formulas, the preview id and the evaluated text
    struct PreviewResult;
    // The text evaluated on the source: on an index layer whose image has one grey band the
    // variable "index" names that band, which the image itself calls "gray".
    QString evaluatedFormula() const;
    // What the pool tasks need of the source layer, taken in the back end's thread whenever the
    // selection changes, so that a task never reads the layer list while the user changes it.
    struct SourceSnapshot {
        QPointer<ImageLayer> layer;
        QUuid id;
        QString fileName;
        QJsonObject processingOptions;
        application::LayerType layerType = application::LayerType::INVALID;
        bool greyIndex = false; // an index layer's one grey band, offered as "index"
    };

    void takeSourceSnapshot();
    SourceSnapshot sourceSnapshot() const;
    // The saved layer's raster loaded, the layer moved to `target` and handed out in `result`;
    // false (logged) otherwise.
    bool createCustomIndexImageLayer(ImageLayer* layer, const QString& path, QThread* target,
                                     GenericResult<ImageLayer*, application::Result>& result) const;

    void loadStoredFormulas();
    void updateBandNames();
    void updateBandsInfo(const std::vector<corv::image::BandInfo>& bands);
    void setFormulaError(const QString& text);
    void setFormulaErrorPosition(int position);
    void setPreviewed(bool value);
    void showInitialLayer();
    void removePreviewImage();
    QUuid findStoredFormulaId() const;
    // The cached preview source, read once per source layer.
    std::shared_ptr<corv::geoimage::GeolocatedImage> readPreviewSource(const QString& path);
    void applyPreview(const std::shared_ptr<PreviewResult>& result);
    // The back end's formula, as evaluated, on the whole source file.
    bool computeCustomIndexFile(const QString& sourcePath, const QString& destinationPath,
                                const indexes::ProgressCallback& progress);

    QPointer<AbstractLayer> initialLayer;
    LayersListFilterModel* sources = nullptr;
    std::shared_ptr<ImageManager> images;
    QStringList names;
    QStringList unitNotes;
    CustomIndexModel* storedFormulas = nullptr;
    QSortFilterProxyModel* storedFilter = nullptr;
    mutable std::mutex textMutex; // indexName, formula and the source snapshot, read by the pool tasks
    SourceSnapshot snapshot;
    QString name;
    QString text;
    QString error;
    int errorPosition = -1;
    bool previewed = false;
    QUuid previewId;
    MapImageData* previewImage = nullptr;
    HistogramLegendData* previewLegend = nullptr;
    ColorMapData* previewColors = nullptr;
    std::mutex sourceMutex;
    std::shared_ptr<corv::geoimage::GeolocatedImage> previewSource;
    std::atomic<int> previewGeneration{0};
};
