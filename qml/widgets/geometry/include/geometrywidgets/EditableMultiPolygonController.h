#pragma once

#include "geometrywidgets/EditableGeometryItemController.h"

#include "kwproject/helpers/PolygonSearchHelper.h"
#include "kwproject/services/MapItemPicker.h"

#include <QPointer>

#include <memory>

// Editing of area annotations, boundaries and obstacles: select a polygon or hole by clicking its
// outline, draw further polygons or holes point by point, delete the selected part.
class EditableMultiPolygonControllerImpl : public EditableGeometryItemControllerBaseImpl, public MapItemPickerListener {
    Q_OBJECT

public:
    explicit EditableMultiPolygonControllerImpl(QObject* parent = nullptr);
    ~EditableMultiPolygonControllerImpl() override;

    void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate) override;
    QGeoCoordinate anchorCoordinate() const override;
    QGeoPolygon selectedGeometry() const override;
    bool canAccept() const override;
    bool addingSubGeometry() const override { return addingMode != NotAdding; }
    void acceptEditing() override;
    void startAddingSubGeometry(editingToolEnums::ButtonId button) override;
    void cancelEditing() override;
    void removeSelected() override;

    bool onClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                 int mouseButton) override;
    bool onClickCtrlPressed(application::MapPosition, double, const QGeoCoordinate&, int) override { return false; }
    bool onDoubleClick(double, const QGeoCoordinate&) override { return false; }
    bool onPositionChanged(double zoomLevel, const QGeoCoordinate& point) override;


public slots:
    void updateEditingTool() override;

signals:
    void editingHolesChanged();
    void holeIndexChanged();
    void removingSelectedPossibleChanged();

protected slots:
    void selectPoints(int polygonIndex = -1, int holeIndex = -1);
    void updateMapItemPickerConnection() override;
    void updateProperties() override;

private:
    // The tests read whether the selection is a hole.
    friend class MultiPolygonEditingTestAccess;
    enum AddingMode { NotAdding = 0, AddingSubPolygon = 1, AddingHole = 2 };

    void onItemChanged();
    // A fresh outline index of the item (indices of the parts may have shifted), or none.
    void rebuildSearch();
    void finishAdding();
    bool selectedHoleValid() const;
    QList<QGeoPolygon> polygons() const { return m_item ? m_item->geoPolygons() : QList<QGeoPolygon>(); }

    bool editingHoles = false;
    int addingMode = NotAdding;
    QGeoCoordinate lastAddedPoint;
    QPointer<MapItemPicker> m_registeredWith;
    // The outlines of the item's polygons and holes, for what a click or the pointer is on.
    std::unique_ptr<core::helpers::PolygonSearchHelper> m_search;
    QMetaObject::Connection m_itemShapeConnection;
};
