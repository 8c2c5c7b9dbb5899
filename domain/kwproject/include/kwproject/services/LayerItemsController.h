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

    LayerItemsController(const QString& itemsFileName, int annotationDisplayState, AbstractLayer* layer,
                         QObject* parent = nullptr);
    ~LayerItemsController() override;

    LayerItemsModel* itemsModel() const;
    bool hasLayerItems() const;
    LayerItemsModel* loadItemsModel();
    void createEmptyModel();
    helpers::layerItems::IOErrorCodes loadItems();
    // Writes the items under a new file name. The previous file stays until the record naming the
    // new one is stored (the record's owner then calls removePreviousItemsFiles): deleting it at
    // once left a project whose record names a deleted file, and its items lost, after a crash.
    bool saveItems();
    // Deletes the files that saves replaced; called once the record naming the current file is stored.
    void removePreviousItemsFiles();
    QStringList previousItemsFiles() const { return m_previousFiles; }
    void clearItems();
    // Imports a vector file's features as items. Without onDone it reads at once and returns the
    // flags; with it the file is read on a worker and the call answers with empty flags. Either
    // way onItem runs on the thread that reads the file (once per accepted item), and onDone in
    // this controller's thread.
    helpers::layerItems::IOErrorCodes importFromFile(const QUrl& fileUrl, geometry::VisualGeometryType visualType,
                                                     ItemCallback onItem = {}, DoneCallback onDone = {});

    // One point annotation per geotagged photo into the model (made by loadItemsModel first); the
    // last one is selected.
    helpers::layerItems::IOErrorCodes importPointAnnotations(const QList<QUrl>& fileUrls, const QColor& color);

    application::AnnotationDisplayState annotationDisplayState() const { return m_annotationDisplayState; }
    void setAnnotationDisplayState(application::AnnotationDisplayState state);
    bool showThumbnail() const { return m_showThumbnail; }
    // The annotation back end switches thumbnails directly.
    void setShowThumbnail(bool value)
    {
        if (m_showThumbnail != value) {
            m_showThumbnail = value;
            emit showThumbnailChanged();
        }
    }
    QString itemsFileName() const { return m_itemsFileName; }
    AbstractLayer* layer() const { return m_layer; }

    bool operator==(const LayerItemsController& other) const
    {
        return m_annotationDisplayState == other.m_annotationDisplayState && m_itemsFileName == other.m_itemsFileName;
    }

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

    QPointer<AbstractLayer> m_layer;
    application::AnnotationDisplayState m_annotationDisplayState;
    bool m_showThumbnail;
    QPointer<LayerItemsModel> m_itemsModel;
    QString m_itemsFileName;
    bool m_itemsFileMissing = false;
    // Every import not known to have finished: the controller waits for all of them when it goes;
    // waiting for the last one only, an earlier one would go on reading the deleted layer (a crash).
    qtgenerics::helpers::PendingFutures m_pendingImports;
    QStringList m_previousFiles;
    // An items file whose records the reader refused in part or whole: never deleted from here,
    // so what it holds is not lost with the next save.
    QString m_partlyReadFile;
};
