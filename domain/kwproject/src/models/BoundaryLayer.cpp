/*
 * Presents a set of boundaries as a map layer, passing lookups, selection and edits on to the
 * items model owned by the layer's items controller. Reads go through visibleModel(), which may be
 * null, and then log an error or return an empty value. Adding and removing change the model
 * first, then save the items, and then announce the new count. A successful save also updates the
 * layer's file name and modification date. A free function at the end picks an item name not yet
 * used among boundaries of one visual type.
 */
#include "kwproject/models/BoundaryLayer.h"

#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "utils/Log.h"

#include <QSet>

#include <cmath>

namespace {
// Builds the record for a layer that has none yet, with a zip file name derived from the id.
std::unique_ptr<data::storage::Boundary> newRecord(const QUuid& id)
{
    auto record =
        std::make_unique<data::storage::Boundary>(id, fileService::boundaryFileName(id, QStringLiteral("zip")));
    record->setCreationDate({});
    // Copied from the record itself, so both dates start out equal whatever the setter made of the
    // empty value.
    record->setModificationDate(record->creationDate());
    return record;
}

// QUuid::toString() puts braces round the id; the result is a std::string for the log stream.
std::string braced(const QUuid& id)
{
    return id.toString().toStdString();
}
} // namespace

BoundaryLayer::BoundaryLayer(const data::storage::Boundary& record, QObject* parent)
    : AbstractLayer(QStringLiteral("Boundary Layer"), record.uuid(), application::LayerType::BOUNDARY,
                    application::LayerCreationType::UNKNOWN, record.fileName(),
                    LayerMetadata{record.creationDate(), record.modificationDate(), record.version()}, parent)
{
    // Passes the base class signal on under this layer's own name, so users of the layer need only
    // modelChanged.
    connect(this, &AbstractLayer::annotationModelChanged, this, &BoundaryLayer::modelChanged);
    createItemsController(record.fileName(), static_cast<int>(application::AnnotationDisplayState::VISIBLE));
}

// Delegates to the constructor above. The temporary record lives until that constructor has
// finished, so the reference it receives stays valid throughout.
BoundaryLayer::BoundaryLayer(const QUuid& id, QObject* parent) : BoundaryLayer(*newRecord(id), parent)
{
    // A layer made from a bare id starts with an empty model instead of loaded items.
    if (LayerItemsController* controller = layerItemsController())
        controller->createEmptyModel();
}

// Null both when there is no controller and when the controller has no model at the moment, so
// callers must test the result.
LayerItemsModel* BoundaryLayer::visibleModel() const
{
    LayerItemsController* controller = layerItemsController();
    return controller ? controller->itemsModel() : nullptr;
}

// A layer without a model counts as having no boundaries, and unlike the other lookups this one
// logs nothing.
int BoundaryLayer::numBoundaries() const
{
    LayerItemsModel* model = visibleModel();
    return model ? model->rowCount() : 0;
}

QList<LayerItem*> BoundaryLayer::boundaryItems() const
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't access boundary items.";
        return {};
    }
    return model->layerItems();
}

// Null here may mean that the model is absent, which is logged, so callers have to check before
// using the item.
LayerItem* BoundaryLayer::findBoundaryItem(const QUuid& id) const
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't find boundary item with id " << braced(id);
        return nullptr;
    }
    return model->itemById(id);
}

void BoundaryLayer::selectBoundaryItem(const QUuid& id)
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't select boundary item with id " << braced(id);
        return;
    }
    model->selectItemById(id);
}

LayerItem* BoundaryLayer::selectedBoundaryItem() const
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't find selected item";
        return nullptr;
    }
    return model->selectedItem();
}

void BoundaryLayer::unselectBoundaryItem()
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't unselect item";
        return;
    }
    // An index of -1 stands for no selection.
    model->setSelectedIndex(-1);
}

void BoundaryLayer::addBoundaryItem(EditableLayerItem* item)
{
    // No item: nothing to add (and no id to name in the message).
    if (!item)
        return;
    LayerItemsController* controller = layerItemsController();
    // Uses loadItemsModel() and not visibleModel(), so the controller gets the chance to load its
    // model before the item is added.
    LayerItemsModel* model = controller ? controller->loadItemsModel() : nullptr;
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't add boundary item with id " << braced(item->id());
        return;
    }
    model->addItem(item);
    saveItems();
    // Sent after the save and whatever its result, because the count in memory has changed either
    // way.
    emit numBoundariesChanged();
}

void BoundaryLayer::removeBoundaryItem(const QUuid& id)
{
    LayerItemsModel* model = visibleModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "BoundaryLayer: Couldn't remove boundary item with id " << braced(id);
        return;
    }
    // Removal works on the model already present and does not ask for a load, unlike
    // addBoundaryItem().
    model->removeItem(id);
    saveItems();
    emit numBoundariesChanged();
}

// Extends the base save. If that fails, the file name and modification date keep their old values,
// so the layer does not claim a save that did not happen.
bool BoundaryLayer::saveItems()
{
    if (!AbstractLayer::saveItems())
        return false;
    // Taken from the controller after the save, so the layer records the name the controller now
    // uses.
    setFileName(layerItemsController()->itemsFileName());
    touchModificationDate();
    return true;
}

void BoundaryLayer::setFieldSize(double value)
{
    // Differences up to 1e-9 count as no change: 12.5 to 12.5000000001 is ignored, while 12.5 to
    // 12.501 is stored and signalled. If either value is NaN, the new one is stored.
    if (!std::isnan(m_fieldSize) && !std::isnan(value) && std::fabs(m_fieldSize - value) <= 1e-9)
        return;
    m_fieldSize = value;
    emit fieldSizeChanged();
}

QString uniqueItemNameForVisualType(const BoundaryLayer& layer, const QString& baseName,
                                    geometry::VisualGeometryType visualType)
{
    QSet<QString> names;
    // Only names of the same visual type count as taken, so two items of different types may share
    // a name. Items without geometry are passed over.
    for (const LayerItem* item : layer.boundaryItems())
        if (item->geometry() && item->geometry()->visualType() == visualType)
            names.insert(item->displayName());
    return helpers::uniqueName(names, baseName, false);
}
