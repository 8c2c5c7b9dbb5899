/*
 * Tracks boundary and obstacle editing as a set of bits beside a single working copy, and derives
 * the QML flags from those bits on each read. A caller starts an add or an edit, may enter the
 * geometry step with its own finish and cancel, and ends by finishing or cancelling the whole
 * edit. Results are announced through signals that mostly carry the item's id. The layer, the
 * services and the copy are held in QPointers and can become null at any time between calls.
 */
#pragma once

#include "core/NotificationTypes.h"
#include "kwproject/models/BoundaryLayer.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <utility>

class BusyStateController;
class MapService;
namespace kwproject {
class VectorFileSrsResolver;
}

// The controller with which the user draws, edits, imports, selects, centres on and deletes the
// boundaries and obstacles of a project. Adding and editing work on a working copy; the layer's
// own items change only when the user finishes.
class BoundaryBackend : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool addingBoundary READ addingBoundary NOTIFY editStatesChanged)
    Q_PROPERTY(bool editingBoundary READ editingBoundary NOTIFY editStatesChanged)
    Q_PROPERTY(bool editingBoundaryContent READ editingBoundaryContent NOTIFY editStatesChanged)
    Q_PROPERTY(bool editingBoundaryGeometry READ editingBoundaryGeometry NOTIFY editStatesChanged)
    Q_PROPERTY(bool addingHolesDisabled READ addingHolesDisabled NOTIFY addingHolesDisabledChanged)
    Q_PROPERTY(bool trimEnabled READ trimEnabled NOTIFY trimEnabledChanged)
    Q_PROPERTY(EditableLayerItem* editableBoundary READ editableBoundary NOTIFY editableBoundaryChanged)
    Q_PROPERTY(geometry::VisualGeometryType selectedVisualType READ selectedVisualType NOTIFY
                   selectedVisualTypeChanged)

public:
    // Each value is one bit, so they combine in `states`: Adding with Geometry is 1 + 8 = 9. A new
    // entry needs the next free power of two, 16, or it would overlap existing ones.
    enum EditState { Adding = 1, Editing = 2, Content = 4, Geometry = 8 };

    BoundaryBackend(BusyStateController* busyStateController, BoundaryLayer* boundaryLayer, MapService* mapService,
                    QObject* parent = nullptr);
    ~BoundaryBackend() override;

    bool addingBoundary() const { return has(Adding); }
    // Adding counts as editing too. Code that means a change to an existing item must also check
    // that addingBoundary is false.
    bool editingBoundary() const { return has(Adding) || has(Editing); }
    bool editingBoundaryContent() const { return editingBoundary() && has(Content); }
    // The step bit alone is not enough: states = 8 gives false, as neither Adding nor Editing is
    // set, while states = 10 (2 + 8) gives true.
    bool editingBoundaryGeometry() const { return editingBoundary() && has(Geometry); }
    bool addingHolesDisabled() const { return holesDisabled; }
    bool trimEnabled() const { return trim; }
    // Null when there is no working copy or it has been destroyed, so callers must check it.
    EditableLayerItem* editableBoundary() const { return workingCopy; }
    geometry::VisualGeometryType selectedVisualType() const { return visualType; }

    Q_INVOKABLE void askRemoveBoundary(const QUuid& id);
    Q_INVOKABLE bool exitCurrentState();
    // The centerOn parameter hides the private method of that name, here and in importUrl; inside
    // their bodies the method has to be called as this->centerOn.
    Q_INVOKABLE void importBoundaries(const QUrl& fileUrl,
                                      geometry::VisualGeometryType visualType = geometry::VisualGeometryType::BOUNDARY,
                                      bool centerOn = true);
    Q_INVOKABLE void addBoundaryStart(geometry::VisualGeometryType visualType = geometry::VisualGeometryType::BOUNDARY);
    Q_INVOKABLE void addBoundaryGeometry(const QGeoCoordinate& coordinate);
    Q_INVOKABLE void editBoundaryStart(const QUuid& id);
    Q_INVOKABLE void editBoundaryFinish();
    Q_INVOKABLE void editBoundaryGeometryStart();
    Q_INVOKABLE void editGeometryFinish();
    Q_INVOKABLE void editGeometryCancel();
    Q_INVOKABLE void editBoundaryCancel();
    Q_INVOKABLE void selectBoundary(const QUuid& id);
    Q_INVOKABLE void toggleSelectBoundary(const QUuid& id);
    Q_INVOKABLE void centerOnBoundary(const QUuid& id);

    void setAddingHolesDisabled(bool value);
    void setTrimEnabled(bool value);
    // Installs an area check (square metres) on the working copy's geometry.
    void setAreaSizeValidator(std::function<bool(double)> validator);
    // The basemap layer service's name for setAreaSizeValidator.
    void setAreaValidator(std::function<bool(double)> validator) { setAreaSizeValidator(std::move(validator)); }
    // Taken by value, so the callback can be moved into a question that is answered after this
    // call has returned.
    void askForCancel(std::function<void(notification::Option)> callback);

signals:
    void editableBoundaryChanged();
    void editStatesChanged();
    // Carries a count and no id, unlike the three signals after it, so a listener cannot tell from
    // it which items were created.
    void boundaryCreated(int count);
    void boundaryImported(const QUuid& id);
    void boundaryModified(const QUuid& id);
    void boundaryRemoved(const QUuid& id);
    void boundaryAreaValidChanged(bool valid);
    void selectedVisualTypeChanged();
    void addingHolesDisabledChanged();
    void trimEnabledChanged();
    void editingFinished();

private:
    bool has(EditState bit) const { return (states & bit) != 0; }
    // Changes one bit per call, so going from Content to Geometry while adding takes two: 5 to 13
    // to 9, or 5 to 1 to 9. Four properties depend on editStatesChanged and can be read in
    // between.
    void setState(EditState bit, bool on);
    void setSelectedVisualType(geometry::VisualGeometryType type);
    void replaceWorkingCopy(EditableLayerItem* item);
    notification::Code discardCode() const;
    // Works from an id and not a pointer, so an item deleted in the meantime shows up as a failed
    // lookup and not as a dangling pointer.
    void beginEdit(const QUuid& id);
    // The resolver (and its temporary file) lives until the import has finished.
    void importUrl(const QUrl& fileUrl, geometry::VisualGeometryType type, bool centerOn,
                   std::shared_ptr<kwproject::VectorFileSrsResolver> resolver);
    void onBoundaryImported(const QUuid& id);
    void centerOn(LayerItem* item);
    void updateCursor();

    QPointer<BusyStateController> busyStates;
    QPointer<BoundaryLayer> layer;
    QPointer<MapService> mapService;
    // Does not own the copy: replacing or clearing this pointer deletes nothing.
    QPointer<EditableLayerItem> workingCopy;
    int states = 0;
    // UNSET until a role is chosen, so code that picks a text or settings by role must cope with
    // it.
    geometry::VisualGeometryType visualType = geometry::VisualGeometryType::UNSET;
    bool holesDisabled = false;
    bool trim = true;
    // Keeps the handle of one connection so that exactly this one can be disconnected, leaving
    // other connections of the same objects in place.
    QMetaObject::Connection areaValidConnection;
};
