#include "kwproject/services/LayerItemsController.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>

using namespace helpers::layerItems;

namespace {
QMutex factoryMutex;
LayerItemsController::ModelFactory& annotationModelFactory()
{
    static LayerItemsController::ModelFactory factory;
    return factory;
}

application::AnnotationDisplayState initialState(int given)
{
    if (Product::isDornal())
        return application::AnnotationDisplayState::VISIBLE;
    return static_cast<application::AnnotationDisplayState>(given);
}
} // namespace

LayerItemsController::LayerItemsController(const QString& itemsFileName, int annotationDisplayState,
                                           AbstractLayer* layer, QObject* parent)
    : QObject(parent), owner(layer), displayState(initialState(annotationDisplayState)),
      thumbnail(displayState == application::AnnotationDisplayState::VISIBLE), fileName(itemsFileName)
{
    connect(this, &LayerItemsController::annotationDisplayStateChanged, this,
            &LayerItemsController::applyThumbnailRule);
}

LayerItemsController::~LayerItemsController()
{
    // An import reads the layer: none may outlive it.
    pendingImports.waitForAll();
}

void LayerItemsController::setAnnotationModelFactory(ModelFactory factory)
{
    QMutexLocker lock(&factoryMutex);
    annotationModelFactory() = std::move(factory);
}

bool LayerItemsController::isBoundaryLayer() const
{
    return owner && owner->layerType() == application::LayerType::BOUNDARY;
}

ImageLayer* LayerItemsController::imageLayer() const
{
    return qobject_cast<ImageLayer*>(owner.data());
}

LayerItemsModel* LayerItemsController::createModel() const
{
    if (!isBoundaryLayer()) {
        ModelFactory factory;
        {
            QMutexLocker lock(&factoryMutex);
            factory = annotationModelFactory();
        }
        if (factory)
            if (LayerItemsModel* created = factory())
                return created;
    }
    return new LayerItemsModel();
}

void LayerItemsController::adoptModel(LayerItemsModel* created)
{
    if (created == model)
        return;
    if (model)
        model->deleteLater();
    if (QCoreApplication::instance() && created->thread() != QCoreApplication::instance()->thread())
        created->moveToThread(QCoreApplication::instance()->thread());
    // A parent must live in the same thread; a controller not yet moved keeps the model unparented.
    if (created->thread() == thread())
        created->setParent(this);
    model = created;
    emit layerItemsModelChanged();
}

QString LayerItemsController::newItemsFileName() const
{
    if (!owner) {
        CORV_LOG(corv::log::Error)
            << "LayerItemsController: Couldn't create items layer file name, no reference layer available";
        return {};
    }
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    if (extension.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Old layer item file does not exist. New layer item file will use zip extension";
        extension = QStringLiteral("zip");
    }
    return fileService::newLayerItemsFileName(owner->layerType(), extension);
}

LayerItemsModel* LayerItemsController::itemsModel() const
{
    return fileMissing ? nullptr : model.data();
}

bool LayerItemsController::hasLayerItems() const
{
    return !fileMissing && model && model->rowCount() > 0;
}

LayerItemsModel* LayerItemsController::loadItemsModel()
{
    emit layerItemsModelChanged();
    if (model)
        return fileMissing ? nullptr : model.data();
    createEmptyModel();
    return model.data();
}

void LayerItemsController::createEmptyModel()
{
    adoptModel(createModel());
    fileName = newItemsFileName();
    fileMissing = false;
}

IOErrorCodes LayerItemsController::loadItems()
{
    if (fileName.isEmpty())
        return NONE;
    const QString path = ApplicationPaths::projectsDataPath() + fileName;
    fileName = QFileInfo(path).fileName();
    if (!fileService::isSafeRelativePath(ApplicationPaths::projectsDataPath(), fileName) || !QFileInfo(path).isFile()) {
        fileMissing = true;
        if (owner)
            CORV_LOG(corv::log::Notice) << "LayerItemsController: Layer items file " << path.toStdString()
                                        << " for layer " << owner->displayName().toStdString() << "/"
                                        << owner->idString().toStdString() << " is missing.";
        return isBoundaryLayer() ? IOErrorCodes(FAILED) : IOErrorCodes(NONE);
    }
    adoptModel(createModel());
    fileMissing = false;
    auto [items, flags] =
        LayerItemsImportManager::importFile(path, imageLayer(), geometry::VisualGeometryType::UNSET);
    if (flags.testFlag(FAILED) || flags.testFlag(DATA_INCOMPLETE) || flags.testFlag(UNSUPPORTED_GEOMETRY)) {
        partlyReadFile = fileName;
        CORV_LOG(corv::log::Warning) << "LayerItemsController: Layer items file " << path.toStdString()
                                     << " holds records that could not be read; the file is kept.";
    }
    if (!flags.testFlag(FAILED)) {
        if (flags.testFlag(DATA_INCOMPLETE) || flags.testFlag(MULTILINEGEOMETRY_IGNORED))
            CORV_LOG(corv::log::Error) << "Error while reading internal layer items file.";
        model->addItems(items);
    } else {
        qDeleteAll(items);
    }
    // The first item in display-name order is selected.
    int first = -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (first < 0 || helpers::naturalLessThan(model->itemAt(row)->displayName(),
                                                  model->itemAt(first)->displayName()))
            first = row;
    model->setSelectedIndex(first);
    return flags;
}

bool LayerItemsController::saveItems()
{
    if (!model)
        return true;
    const QString oldName = fileName;
    QString newName;
    if (model->rowCount() > 0) {
        newName = newItemsFileName();
        const QString path = ApplicationPaths::projectsDataPath() + newName;
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        if (newName.isEmpty() || !writeLayerItemsFile(model->toFeatures(true), path)) {
            CORV_LOG(corv::log::Error) << "LayerItemsController: Error while saving source file " << path.toStdString();
            return false;
        }
    }
    fileName = newName;
    fileMissing = false;
    emit itemsSaved();
    // The previous file goes only once the owner has stored the record naming the new one
    // (see removePreviousItemsFile); a refused or skipped store keeps it.
    if (!oldName.isEmpty() && oldName != newName)
        previousFiles.append(oldName);
    return true;
}

void LayerItemsController::removePreviousItemsFiles()
{
    const QStringList names = std::exchange(previousFiles, {});
    for (const QString& name : names) {
        if (name == fileName || name == partlyReadFile || !QFileInfo::exists(ApplicationPaths::projectsDataPath() + name))
            continue;
        if (!fileService::deleteProjectDataFile(name))
            CORV_LOG(corv::log::Error) << "LayerItemsController: Deleting old source file failed: "
                                       << name.toStdString();
    }
}

void LayerItemsController::clearItems()
{
    if (!model)
        return;
    if (!fileName.isEmpty() && fileName != partlyReadFile)
        fileService::deleteProjectDataFile(fileName);
    model->clear();
    emit layerItemsModelChanged();
}

void LayerItemsController::setAnnotationDisplayState(application::AnnotationDisplayState state)
{
    if (state == displayState)
        return;
    const auto old = displayState;
    displayState = state;
    emit annotationDisplayStateChanged(old);
}

void LayerItemsController::applyThumbnailRule(application::AnnotationDisplayState oldState)
{
    if (displayState == application::AnnotationDisplayState::INVISIBLE) {
        if (thumbnail) {
            thumbnail = false;
            emit showThumbnailChanged();
        }
        return;
    }
    if (oldState == application::AnnotationDisplayState::INVISIBLE && !thumbnail) {
        thumbnail = true;
        emit showThumbnailChanged();
    }
}

IOErrorCodes LayerItemsController::completeImport(QList<LayerItem*> items, IOErrorCodes flags,
                                                  const QString& localPath)
{
    if (items.isEmpty())
        return flags;
    LayerItemsModel* target = loadItemsModel();
    if (!target) {
        // The model is hidden (its file went missing): start a fresh one for the imported items.
        fileMissing = false;
        createEmptyModel();
        target = model.data();
    }
    QSet<QString> names;
    for (LayerItem* item : target->layerItems())
        names.insert(item->displayName());
    QList<LayerItem*> unnamed;
    for (LayerItem* item : items)
        if (item->displayName().isEmpty())
            unnamed.append(item);
    const QString baseName = QFileInfo(localPath).baseName();
    if (unnamed.size() == 1) {
        unnamed.first()->setDisplayName(baseName);
    } else {
        for (LayerItem* item : unnamed) {
            const QString name = helpers::uniqueName(names, baseName, true);
            item->setDisplayName(name);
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
    // adding them to the model, and onDone, run back here in the controller's thread.
    auto task = [path, guardedLayer, visualType, onItem] {
        return LayerItemsImportManager::importFile(path, guardedLayer.data(), visualType, onItem);
    };
    auto completion = [self, path, onDone](LayerItemsImportManager::ImportResult result) {
        if (!self) {
            qDeleteAll(result.first);
            return;
        }
        onDone(self->completeImport(result.first, result.second, path));
    };
    QFuture<LayerItemsImportManager::ImportResult> future =
        qtgenerics::services::BackgroundService::instance()->runInThread(this, std::move(task), std::move(completion));
    pendingImports.add(future);
    return {};
}

IOErrorCodes LayerItemsController::importPointAnnotations(const QList<QUrl>& fileUrls, const QColor& color)
{
    auto [items, flags] = LayerItemsImportManager::createPointAnnotations(fileUrls, color, imageLayer());
    if (!model) {
        // Nowhere to put them: nothing is kept half-done.
        qDeleteAll(items);
        return FAILED;
    }
    if (!items.isEmpty()) {
        model->addItems(items);
        model->setSelectedIndex(model->rowCount() - 1);
    }
    return flags;
}
