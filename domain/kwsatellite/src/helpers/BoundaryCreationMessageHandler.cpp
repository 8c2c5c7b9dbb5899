/*
 * Checks the size of a boundary while it is being drawn and reports the outcome as status codes.
 * After connectToBoundaryBackend, each change of the edit states can place a validator function on
 * the editable geometry; that function then emits a status whenever the geometry calls it. The
 * resolution given at construction decides which limits apply.
 */
#include "kwsatellite/helpers/BoundaryCreationMessageHandler.h"

#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/BoundaryBackend.h"
#include "utils/Log.h"

namespace kwsatellite::helpers {

namespace {

// Null when there is no backend, no editable boundary, or a geometry of another type, so callers
// need a single check.
EditableGeometryItem* editableGeometry(BoundaryBackend* backend)
{
    if (backend == nullptr || backend->editableBoundary() == nullptr)
        return nullptr;
    return qobject_cast<EditableGeometryItem*>(backend->editableBoundary()->geometry());
}

} // namespace

BoundaryCreationMessageHandler::BoundaryCreationMessageHandler(BoundaryBackend* boundaryBackend,
                                                               Resolution resolution, QObject* parent)
    : QObject(parent), m_boundaryBackend(boundaryBackend), m_validator(createGeometryValidator(resolution))
{
}

BoundaryCreationMessageHandler::~BoundaryCreationMessageHandler()
{
    QObject::disconnect(m_editStatesConnection);
}

void BoundaryCreationMessageHandler::connectToBoundaryBackend()
{
    if (!m_boundaryBackend)
        return;
    m_editStatesConnection = connect(m_boundaryBackend, &BoundaryBackend::editStatesChanged, this,
                                     &BoundaryCreationMessageHandler::onEditStatesChanged);
    connect(m_boundaryBackend, &BoundaryBackend::editableBoundaryChanged, this, [this] {
        // With the boundary gone its validator is not called again, so the last message has to be
        // cleared from here.
        if (m_boundaryBackend && m_boundaryBackend->editableBoundary() == nullptr)
            emit validationStatusChanged(statusMessage::Code::NONE);
    });
}

void BoundaryCreationMessageHandler::disconnectFromBoundaryBackend()
{
    QObject::disconnect(m_editStatesConnection);
    // An empty function takes the validator off, so the geometry no longer calls back into this
    // object.
    if (EditableGeometryItem* item = editableGeometry(m_boundaryBackend))
        item->setAreaSizeValidator({});
}

void BoundaryCreationMessageHandler::onEditStatesChanged()
{
    // All conditions must hold: changing the geometry of an existing boundary does not install
    // this check.
    if (!m_boundaryBackend || !m_boundaryBackend->addingBoundary() || !m_boundaryBackend->editingBoundaryGeometry())
        return;
    EditableGeometryItem* item = editableGeometry(m_boundaryBackend);
    if (item == nullptr) {
        CORV_LOG(corv::log::Error) << "BoundaryCreationMessageHandler: " << "EditableBoundary is missing.";
        return;
    }
    setupValidator(item);
}

void BoundaryCreationMessageHandler::setupValidator(EditableGeometryItem* item)
{
    // The function is stored in the item it examines, so it holds a guarded pointer that turns
    // null when the item is destroyed.
    QPointer<EditableGeometryItem> guarded(item);
    item->setAreaSizeValidator([this, guarded](double area) {
        if (m_validator->isAreaTooLarge(area)) {
            emit validationStatusChanged(statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD);
            return false;
        }
        if (guarded && m_validator->isBoundingBoxValid(*guarded)) {
            emit validationStatusChanged(statusMessage::Code::NONE);
            return true;
        }
        // A box failure counts only once the shape has an area. A first point or a line has area 0
        // and may fail the box check, yet it is accepted with no message so that drawing can go
        // on.
        if (guarded && guarded->sizeInMetric() > 0.0) {
            emit validationStatusChanged(statusMessage::Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD);
            return false;
        }
        emit validationStatusChanged(statusMessage::Code::NONE);
        return true;
    });
}

} // namespace kwsatellite::helpers
