#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "qtgenerics/helpers/PendingFutures.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class AbstractLayer;
class LayerItemsModel;

// Owner of a layer's items and of the file they are stored in: loads, saves, clears and imports
// them and keeps the layer's annotation display state. Lives in the application's main thread.
class LayerItemsController : public QObject {
    Q_OBJECT
public:
    using ItemCallback = std::function<void(const LayerItem*)>;
    using DoneCallback = std::function<void(helpers::layerItems::IOErrorCodes)>;
    // Builds the item model of a non-boundary layer (the annotation module installs its own).
    using ModelFactory = std::function<LayerItemsModel*()>;

    LayerItemsController(const QString& itemsFileName, int annotationDisplayState, AbstractLayer* layer,
                         QObject* parent = nullptr);
    ~LayerItemsController() override;

    LayerItemsModel* itemsModel() const;
    bool hasLayerItems() const;
    LayerItemsModel* loadItemsModel();
    void createEmptyModel();
    helpers::layerItems::IOErrorCodes loadItems();
    // Writes the items under a new file name. The previous file stays until the record naming the
    // new one is stored: the record's owner then calls removePreviousItemsFiles.
    bool saveItems();
    // Deletes the files that saves replaced; called once the record naming the current file is stored.
    void removePreviousItemsFiles();
    QStringList previousItemsFiles() const { return previousFiles; }
    void clearItems();
    // Imports a vector file's features as items. Without onDone it reads at once and returns the
    // flags; with it the file is read on a worker and the call answers with empty flags. Either
    // way onItem (once per item added to the model, in order) and then onDone run in this
    // controller's thread.
    helpers::layerItems::IOErrorCodes importFromFile(const QUrl& fileUrl, geometry::VisualGeometryType visualType,
                                                     ItemCallback onItem = {}, DoneCallback onDone = {});

    // One point annotation per geotagged photo into the model (made by loadItemsModel first); the
    // last one is selected.
    helpers::layerItems::IOErrorCodes importPointAnnotations(const QList<QUrl>& fileUrls, const QColor& color);

    application::AnnotationDisplayState annotationDisplayState() const { return displayState; }
    void setAnnotationDisplayState(application::AnnotationDisplayState state);
    bool showThumbnail() const { return thumbnail; }
    void setShowThumbnail(bool value)
    {
        if (thumbnail != value) {
            thumbnail = value;
            emit showThumbnailChanged();
        }
    }
    QString itemsFileName() const { return fileName; }
    bool itemsFileMissing() const { return fileMissing; }
    AbstractLayer* layer() const { return owner; }

    bool operator==(const LayerItemsController& other) const
    {
        return displayState == other.displayState && fileName == other.fileName;
    }

    static void setAnnotationModelFactory(ModelFactory factory);

signals:
    void layerItemsModelChanged();
    void annotationDisplayStateChanged(application::AnnotationDisplayState oldState);
    void itemsSaved();
    void showThumbnailChanged();

private:
    LayerItemsModel* createModel() const;
    void adoptModel(LayerItemsModel* model);
    QString newItemsFileName() const;
    helpers::layerItems::IOErrorCodes completeImport(QList<LayerItem*> items, helpers::layerItems::IOErrorCodes flags,
                                                     const QString& localPath);
    void applyThumbnailRule(application::AnnotationDisplayState oldState);
    bool isBoundaryLayer() const;
    ImageLayer* imageLayer() const;

    QPointer<AbstractLayer> owner;
    application::AnnotationDisplayState displayState;
    bool thumbnail;
    QPointer<LayerItemsModel> model;
    QString fileName;
    bool fileMissing = false;
    // Every import not known to have finished: the controller waits for all of them when it goes.
    qtgenerics::helpers::PendingFutures pendingImports;
    QStringList previousFiles;
    // An items file whose records the reader refused in part or whole: never deleted from here,
    // so what it holds is not lost with the next save.
    QString partlyReadFile;
};
