/*
 * Holds the boundary or annotation items of one layer in a model and carries them to and from a
 * file in the projects data directory. Loading replaces the model and fills it from
 * m_itemsFileName; saving writes under a name from newItemsFileName and queues the previous file,
 * which stays until removePreviousItemsFiles is called. Imports read a file, on a worker thread
 * when a done callback is given, and completeImport then names the items and adds them.
 * m_itemsFileMissing hides a model that is still held, and m_partlyReadFile marks a file that must
 * stay. The annotation display state also lives here and drives the thumbnail flag.
 */
#include "kwproject/services/LayerItemsController.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

using namespace helpers::layerItems;

namespace {
// When the product check holds, the given number is ignored and annotations start VISIBLE.
// Otherwise it is cast as it is, so the caller must pass a value of the enum.
application::AnnotationDisplayState initialState(int given)
{
    if (Product::isDornal())
        return application::AnnotationDisplayState::VISIBLE;
    return static_cast<application::AnnotationDisplayState>(given);
}
} // namespace

// m_showThumbnail is worked out from m_annotationDisplayState, so that member has to be declared,
// and thereby initialised, before it. A start in a state other than VISIBLE begins without
// thumbnails. No file is read here; that waits for loadItems.
LayerItemsController::LayerItemsController(const QString& itemsFileName, int annotationDisplayState,
                                           AbstractLayer* layer, QObject* parent)
    : QObject(parent), m_layer(layer), m_annotationDisplayState(initialState(annotationDisplayState)),
      m_showThumbnail(m_annotationDisplayState == application::AnnotationDisplayState::VISIBLE),
      m_itemsFileName(itemsFileName)
{
    connect(this, &LayerItemsController::annotationDisplayStateChanged, this,
            &LayerItemsController::applyThumbnailRule);
}

LayerItemsController::~LayerItemsController()
{
    // An import reads the layer: none may outlive it.
    m_pendingImports.waitForAll();
}

// False without a layer, so such a controller gets an annotation model and treats a missing file
// as it would for annotations.
bool LayerItemsController::isBoundaryLayer() const
{
    return m_layer && m_layer->layerType() == application::LayerType::BOUNDARY;
}

// Null when there is no layer or it is of another class; the import calls are handed that null as
// it is.
ImageLayer* LayerItemsController::imageLayer() const
{
    return qobject_cast<ImageLayer*>(m_layer.data());
}

LayerItemsModel* LayerItemsController::createModel() const
{
    if (isBoundaryLayer())
        return new LayerItemsModel();
    return new AnnotationModel();
}

void LayerItemsController::adoptModel(LayerItemsModel* created)
{
    if (created == m_itemsModel)
        return;
    // deleteLater keeps the old model alive until control returns to its event loop, so a listener
    // in the same thread can let go of it when the signal below arrives.
    if (m_itemsModel)
        m_itemsModel->deleteLater();
    // moveToThread refuses an object that has a parent and must be called from the object's own
    // thread, so the move comes before setParent.
    if (QCoreApplication::instance() && created->thread() != QCoreApplication::instance()->thread())
        created->moveToThread(QCoreApplication::instance()->thread());
    // A parent must live in the same thread; a controller not yet moved keeps the model unparented.
    if (created->thread() == thread())
        created->setParent(this);
    m_itemsModel = created;
    emit layerItemsModelChanged();
}

QString LayerItemsController::newItemsFileName() const
{
    if (!m_layer) {
        CORV_LOG(corv::log::Error)
            << "LayerItemsController: Couldn't create items layer file name, no reference layer available";
        return {};
    }
    // The new file keeps the old extension: in "items.kml" the dot is at index 5 and mid(6) gives
    // "kml". No dot, or a dot at the very end, gives an empty extension and falls back to zip. The
    // same happens after an empty model was saved, since that leaves an empty name.
    const int dot = m_itemsFileName.lastIndexOf(QLatin1Char('.'));
    QString extension = dot < 0 ? QString() : m_itemsFileName.mid(dot + 1);
    if (extension.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Old layer item file does not exist. New layer item file will use zip extension";
        extension = QStringLiteral("zip");
    }
    return fileService::newLayerItemsFileName(m_layer->layerType(), extension);
}

// A model from an earlier load may still be held when the file is found missing; callers then get
// null instead of its outdated items.
LayerItemsModel* LayerItemsController::itemsModel() const
{
    return m_itemsFileMissing ? nullptr : m_itemsModel.data();
}

bool LayerItemsController::hasLayerItems() const
{
    return !m_itemsFileMissing && m_itemsModel && m_itemsModel->rowCount() > 0;
}

// Gives back a model to fill and creates an empty one when none is held. It returns null in one
// case: a model is held but its file is missing. completeImport relies on that to start a new one.
LayerItemsModel* LayerItemsController::loadItemsModel()
{
    // Emitted on each call, even when nothing changes; a creation below emits it again through
    // adoptModel.
    emit layerItemsModelChanged();
    if (m_itemsModel)
        return m_itemsFileMissing ? nullptr : m_itemsModel.data();
    createEmptyModel();
    return m_itemsModel.data();
}

// Nothing is written here. The name supplies an extension for later, and saveItems asks for
// another name when it writes.
void LayerItemsController::createEmptyModel()
{
    adoptModel(createModel());
    m_itemsFileName = newItemsFileName();
    m_itemsFileMissing = false;
}

IOErrorCodes LayerItemsController::loadItems()
{
    // An empty name means that no items were stored, which is not an error.
    if (m_itemsFileName.isEmpty())
        return NONE;
    const QString path = ApplicationPaths::projectsDataPath() + m_itemsFileName;
    m_itemsFileName = QFileInfo(path).fileName();
    if (!fileService::isSafeRelativePath(ApplicationPaths::projectsDataPath(), m_itemsFileName) || !QFileInfo(path).isFile()) {
        m_itemsFileMissing = true;
        if (m_layer)
            CORV_LOG(corv::log::Notice) << "LayerItemsController: Layer items file " << path.toStdString()
                                        << " for layer " << m_layer->displayName().toStdString() << "/"
                                        << m_layer->idString().toStdString() << " is missing.";
        // A missing file is a failure for a boundary layer; for other layers the load reports
        // nothing, and itemsModel() returns null.
        return isBoundaryLayer() ? IOErrorCodes(FAILED) : IOErrorCodes(NONE);
    }
    // Adopted before the file is read, so a failed read leaves an empty model and not the items of
    // an earlier load.
    adoptModel(createModel());
    m_itemsFileMissing = false;
    auto [items, flags] =
        LayerItemsImportManager::importFile(path, imageLayer(), geometry::VisualGeometryType::UNSET);
    // The next save would delete the file with the records the reader refused (lost for good):
    // that file is never deleted from here.
    if (flags.testFlag(FAILED) || flags.testFlag(DATA_INCOMPLETE) || flags.testFlag(UNSUPPORTED_GEOMETRY))
        m_partlyReadFile = m_itemsFileName;
    // Short of FAILED, whatever was read is kept and at most logged as incomplete. After FAILED
    // the model does not take the items over, so they are deleted here.
    if (!flags.testFlag(FAILED)) {
        if (flags.testFlag(DATA_INCOMPLETE) || flags.testFlag(MULTILINEGEOMETRY_IGNORED))
            CORV_LOG(corv::log::Error) << "Error while reading internal layer items file.";
        m_itemsModel->addItems(items);
    } else {
        qDeleteAll(items);
    }
    // The first item in display-name order is selected.
    const SortedDisplayNamesModel sorted(m_itemsModel.data());
    // The selection counts in source order, so sorted row 0 is mapped back: with the names "b",
    // "a" it becomes source index 1. An empty model gets -1.
    m_itemsModel->setSelectedIndex(sorted.rowCount() > 0 ? sorted.mapToSourceIndex(0) : -1);
    return flags;
}

// The name is switched after the write has succeeded, so a failed save returns false with
// m_itemsFileName unchanged. Having no model counts as success.
bool LayerItemsController::saveItems()
{
    if (!m_itemsModel)
        return true;
    const QString oldName = m_itemsFileName;
    QString newName;
    // An empty model writes no file: newName stays empty, which loadItems takes as nothing to
    // load, and the previous file is still queued for removal.
    if (m_itemsModel->rowCount() > 0) {
        newName = newItemsFileName();
        const QString path = ApplicationPaths::projectsDataPath() + newName;
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        // The empty name is tested first, because path would then be the data directory itself.
        if (newName.isEmpty() || !writeLayerItemsFile(m_itemsModel->toFeatures(true), path)) {
            CORV_LOG(corv::log::Error) << "LayerItemsController: Error while saving source file " << path.toStdString();
            return false;
        }
    }
    m_itemsFileName = newName;
    m_itemsFileMissing = false;
    emit itemsSaved();
    // Deleting the previous file now would lose the items when the record naming the new file is
    // never stored (a crash, a refused store): it goes once the owner has stored that record
    // (removePreviousItemsFiles).
    if (!oldName.isEmpty() && oldName != newName)
        m_previousFiles.append(oldName);
    return true;
}

void LayerItemsController::removePreviousItemsFiles()
{
    // The list is emptied before the loop, so each name gets one attempt: a deletion that fails is
    // logged and not repeated.
    const QStringList names = std::exchange(m_previousFiles, {});
    for (const QString& name : names) {
        // A file that is already gone, for example after clearItems, is passed over without an
        // error.
        if (name == m_itemsFileName || name == m_partlyReadFile || !QFileInfo::exists(ApplicationPaths::projectsDataPath() + name))
            continue;
        if (!fileService::deleteProjectDataFile(name))
            CORV_LOG(corv::log::Error) << "LayerItemsController: Deleting old source file failed: "
                                       << name.toStdString();
    }
}

// Deletes the file at once but keeps m_itemsFileName, from which the next save still takes its
// extension.
void LayerItemsController::clearItems()
{
    if (!m_itemsModel)
        return;
    if (!m_itemsFileName.isEmpty() && m_itemsFileName != m_partlyReadFile)
        fileService::deleteProjectDataFile(m_itemsFileName);
    m_itemsModel->clear();
    emit layerItemsModelChanged();
}

void LayerItemsController::setAnnotationDisplayState(application::AnnotationDisplayState state)
{
    if (state == m_annotationDisplayState)
        return;
    // The new state must be stored before the signal goes out: applyThumbnailRule reads it from
    // the member and receives just the old one.
    const auto old = m_annotationDisplayState;
    m_annotationDisplayState = state;
    emit annotationDisplayStateChanged(old);
}

// Entering INVISIBLE turns thumbnails off and leaving it turns them on. A change between two other
// states leaves the flag as it is.
void LayerItemsController::applyThumbnailRule(application::AnnotationDisplayState oldState)
{
    if (m_annotationDisplayState == application::AnnotationDisplayState::INVISIBLE) {
        if (m_showThumbnail) {
            m_showThumbnail = false;
            emit showThumbnailChanged();
        }
        return;
    }
    if (oldState == application::AnnotationDisplayState::INVISIBLE && !m_showThumbnail) {
        m_showThumbnail = true;
        emit showThumbnailChanged();
    }
}

// Common end of both import paths. It takes over the items: they go into the model or are deleted.
// An import without items leaves the model alone and does not create one.
IOErrorCodes LayerItemsController::completeImport(QList<LayerItem*> items, IOErrorCodes flags,
                                                  const QString& localPath)
{
    if (items.isEmpty())
        return flags;
    LayerItemsModel* target = loadItemsModel();
    if (!target) {
        // The model is hidden (its file went missing): start a fresh one for the imported items.
        m_itemsFileMissing = false;
        // The flag has to be cleared before this call, which emits layerItemsModelChanged: a
        // listener asking itemsModel() at that moment would otherwise get null.
        createEmptyModel();
        target = m_itemsModel.data();
    }
    QSet<QString> names;
    for (LayerItem* item : target->layerItems())
        names.insert(item->displayName());
    QList<LayerItem*> unnamed;
    for (LayerItem* item : items)
        if (item->displayName().isEmpty())
            unnamed.append(item);
    // baseName() stops at the first dot, so items from "field.v2.kml" are named after "field".
    const QString baseName = QFileInfo(localPath).baseName();
    if (unnamed.size() == 1) {
        unnamed.first()->setDisplayName(baseName);
    } else {
        for (LayerItem* item : unnamed) {
            const QString name = helpers::uniqueName(names, baseName, true);
            item->setDisplayName(name);
            // Added at once, so that the next unnamed item of the same file is checked against
            // this name too.
            names.insert(name);
        }
    }
    if (!flags.testFlag(FAILED)) {
        target->addItems(items);
        target->setSelectedIndex(target->rowCount() - 1);
    } else {
        qDeleteAll(items);
    }
    return flags;
}

// Without onDone the import runs in the calling thread and its flags are returned. With onDone the
// returned flags are empty and say nothing about the outcome; the real ones go to onDone.
IOErrorCodes LayerItemsController::importFromFile(const QUrl& fileUrl, geometry::VisualGeometryType visualType,
                                                  ItemCallback onItem, DoneCallback onDone)
{
    ImageLayer* layerOfImage = imageLayer();
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    if (!onDone) {
        auto [items, flags] = LayerItemsImportManager::importFile(path, layerOfImage, visualType, onItem);
        return completeImport(items, flags, path);
    }
    QPointer<LayerItemsController> self(this);
    QPointer<ImageLayer> guardedLayer(layerOfImage);
    // The worker reads the file, builds the items and shows each kept one to onItem; naming and
    // adding them to the m_itemsModel, and onDone, run back here in the controller's thread.
    auto task = [path, guardedLayer, visualType, onItem] {
        return LayerItemsImportManager::importFile(path, guardedLayer.data(), visualType, onItem);
    };
    auto completion = [self, path, onDone](LayerItemsImportManager::ImportResult result) {
        // The controller may be gone when the result arrives. The items then have no owner, so
        // they are deleted, and onDone is not called.
        if (!self) {
            qDeleteAll(result.first);
            return;
        }
        onDone(self->completeImport(result.first, result.second, path));
    };
    QFuture<LayerItemsImportManager::ImportResult> future =
        qtgenerics::services::BackgroundService::instance()->runInThread(this, std::move(task), std::move(completion));
    // Registered so that the destructor can wait for it.
    m_pendingImports.add(future);
    return {};
}

// Unlike completeImport, this does not create a model: loadItems or loadItemsModel has to have
// made one, otherwise the result is FAILED whatever the creation reported.
IOErrorCodes LayerItemsController::importPointAnnotations(const QList<QUrl>& fileUrls, const QColor& color)
{
    auto [items, flags] = LayerItemsImportManager::createPointAnnotations(fileUrls, color, imageLayer());
    if (!m_itemsModel) {
        // Nowhere to put them: nothing is kept half-done.
        qDeleteAll(items);
        return FAILED;
    }
    if (!items.isEmpty()) {
        m_itemsModel->addItems(items);
        m_itemsModel->setSelectedIndex(m_itemsModel->rowCount() - 1);
    }
    return flags;
}
