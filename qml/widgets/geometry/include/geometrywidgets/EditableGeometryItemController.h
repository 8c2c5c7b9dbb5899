#pragma once

#include "geometrywidgets/EditingTools.h"

#include "kwproject/helpers/PolygonsIndexValidator.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/MapItemPicker.h"

#include <QColor>
#include <QGeoPolygon>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The editing strategy for one geometry: the base serves points and lines and is the interface
// of the specialised implementations. It owns the tool bar's settings.
class EditableGeometryItemControllerBaseImpl : public QObject {
    Q_OBJECT

public:
    explicit EditableGeometryItemControllerBaseImpl(QObject* parent = nullptr);

    virtual void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate);
    virtual QGeoCoordinate anchorCoordinate() const;
    virtual QGeoPolygon selectedGeometry() const;
    virtual bool canAccept() const;
    virtual bool addingSubGeometry() const { return false; }
    virtual void acceptEditing() { emit editGeometryFinished(); }
    virtual void startAddingSubGeometry(editingToolEnums::ButtonId) {}
    virtual void cancelEditing() { emit editGeometryCanceled(); }
    virtual void removeSelected() {}
    virtual void toggleMeasurements();

    void setEditableGeometryItem(EditableGeometryItem* item);
    EditableGeometryItem* editableGeometryItem() const { return m_item; }
    void setMapItemPicker(MapItemPicker* picker);
    MapItemPicker* mapItemPicker() const { return m_picker; }
    void setPolygonIndex(int index);
    int polygonIndex() const { return m_polygonIndex; }
    int holeIndex() const { return m_holeIndex; }
    bool subGeometrySelected() const;
    void movePointOfSelected(int pointIndex, const QGeoCoordinate& coordinate);
    void moveSelected(double deltaLatitude, double deltaLongitude);
    void removePointOfSelected(int pointIndex);
    EditableGeometryEditingToolsSettings* settings() { return &m_settings; }

public slots:
    virtual void updateEditingTool();
    virtual void updateMapItemPickerConnection() {}

signals:
    void editableGeometryItemChanged();
    void mapItemPickerChanged();
    void addingSubGeometryChanged();
    void isStorableChanged();
    void selectedGeometryChanged();
    void editGeometryFinished();
    void editGeometryCanceled();
    void polygonIndexChanged();

protected slots:
    virtual void updateProperties() { emit selectedGeometryChanged(); }

protected:
    // A new validator on the item's live polygon list with the stored indexes; none without an item.
    void rebuildValidator();
    // The vertex drawn highest on the map; invalid for an empty path.
    static QGeoCoordinate highestCoordinate(const QList<QGeoCoordinate>& path);

    EditableGeometryItem* m_item = nullptr;
    QPointer<MapItemPicker> m_picker;
    int m_polygonIndex = 0;
    int m_holeIndex = -1;
    // The selection as last built on the item's live polygon list; null without an item.
    std::shared_ptr<core::helpers::PolygonsIndexValidator> m_validator;
    EditableGeometryEditingToolsSettings m_settings;

private:
    void onItemChanged();
};

// The QML element through which map overlays edit one geometry: it picks the implementation for
// the item, applies the point edits of the map items to the selected part and turns the tool bar's
// buttons into actions.
class EditableGeometryItemController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EditableGeometryItem* editableGeometryItem READ editableGeometryItem WRITE setEditableGeometryItem
                   NOTIFY editableGeometryItemChanged REQUIRED)
    Q_PROPERTY(MapItemPicker* mapItemPicker READ mapItemPicker WRITE setMapItemPicker NOTIFY mapItemPickerChanged REQUIRED)
    Q_PROPERTY(EditableGeometryEditingToolsSettings* editingToolsSettings READ editingToolsSettings NOTIFY implChanged)
    Q_PROPERTY(int polygonIndex READ polygonIndex NOTIFY polygonIndexChanged)
    Q_PROPERTY(bool addingSubGeometry READ addingSubGeometry NOTIFY addingSubGeometryChanged)
    Q_PROPERTY(QGeoPolygon selectedGeometry READ selectedGeometry NOTIFY selectedGeometryChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(bool subGeometrySelected READ subGeometrySelected NOTIFY selectedGeometryChanged)

public:
    explicit EditableGeometryItemController(QObject* parent = nullptr);
    ~EditableGeometryItemController() override;

    EditableGeometryItem* editableGeometryItem() const { return m_impl->editableGeometryItem(); }
    void setEditableGeometryItem(EditableGeometryItem* item);
    MapItemPicker* mapItemPicker() const { return m_picker; }
    void setMapItemPicker(MapItemPicker* picker);
    EditableGeometryEditingToolsSettings* editingToolsSettings() const { return m_impl->settings(); }
    int polygonIndex() const { return m_impl->polygonIndex(); }
    bool addingSubGeometry() const { return m_impl->addingSubGeometry(); }
    QGeoPolygon selectedGeometry() const { return m_impl->selectedGeometry(); }
    QColor color() const { return m_color; }
    bool subGeometrySelected() const { return m_impl->subGeometrySelected(); }

    // The point edits act on the selected part; without an item they do nothing.
    Q_INVOKABLE void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate);
    Q_INVOKABLE void movePointOfSelected(int pointIndex, const QGeoCoordinate& coordinate);
    Q_INVOKABLE void moveSelected(double deltaLatitude, double deltaLongitude);
    Q_INVOKABLE void removePointOfSelected(int pointIndex);
    Q_INVOKABLE void buttonClicked(editingToolEnums::ButtonId selectedButton);
    Q_INVOKABLE void setColor(const QColor& color);

signals:
    void editableGeometryItemChanged();
    void mapItemPickerChanged();
    void polygonIndexChanged();
    void selectedGeometryChanged();
    void addingSubGeometryChanged();
    void colorChanged();
    void editGeometryFinished();
    void editGeometryCanceled();
    void implChanged();

private:
    // The tests look at the chosen implementation.
    friend class EditableGeometryItemControllerTestAccess;
    // The implementation for an item by its geometry and visual type.
    static std::unique_ptr<EditableGeometryItemControllerBaseImpl> createImplementation(EditableGeometryItem* item);
    EditableGeometryItemControllerBaseImpl* implementation() const { return m_impl.get(); }

    std::unique_ptr<EditableGeometryItemControllerBaseImpl> m_impl;
    QPointer<MapItemPicker> m_picker;
    QColor m_color;
};
