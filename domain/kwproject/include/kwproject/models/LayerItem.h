#pragma once

#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUuid>

// An object with an identifier and a display name.
class NamedItemBase : public QObject {
    Q_OBJECT
    // Read-only here: an editable layer item lets QML rename it.
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QUuid id READ id CONSTANT)
public:
    NamedItemBase(const QString& displayName, QUuid id, QObject* parent = nullptr)
        : QObject(parent), m_displayName(displayName), m_id(id)
    {
    }
    QUuid id() const { return m_id; }
    QString displayName() const { return m_displayName; }
    virtual void setDisplayName(const QString& value);
    // The id without braces; empty for the null id.
    QString idString() const;

signals:
    void displayNameChanged();

protected:
    // Stores the name without announcing it.
    void storeDisplayName(const QString& value) { m_displayName = value; }

private:
    QString m_displayName;
    QUuid m_id;
};

// An item of a layer: a named, coloured shape. It owns its geometry item.
class LayerItem : public NamedItemBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(GeometryItem* geometry READ geometry NOTIFY geometryChanged)
public:
    // A named item under a given id (the item factory gives the stored one).
    LayerItem(const QString& displayName, QUuid id, QObject* parent = nullptr);
    // An unnamed item under a new random id.
    explicit LayerItem(QObject* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& value);
    bool filled() const { return m_filled; }
    void setFilled(bool value);
    virtual GeometryItem* geometry() const { return m_geometry; }
    // Takes ownership; the previous geometry is cut off and deleted later.
    virtual void setGeometry(GeometryItem* value);
    application::GeometryType type() const;
    // The geometry with holes and the item's name, creation date, colour, role and fill.
    virtual corv::geometry::Geometry<> toFeature(bool withPointAttributes) const;
    // The feature alone, or an empty group when it has no geometry.
    corv::geometry::GeometryGroup<> toFeatureGroup(bool withPointAttributes) const;
    // Name (the given one, else the feature's), creation date, colour and fill of a stored feature
    // under the drawing settings of the item's role.
    void setFromFeature(const QString& givenName, const corv::geometry::Geometry<>& feature,
                        const VisualGeometryTypeSettings& settings);
    // The item factory's name for it.
    void applySettings(const QString& name, const corv::geometry::Geometry<>& record,
                       const VisualGeometryTypeSettings& settings)
    {
        setFromFeature(name, record, settings);
    }
    QDateTime creationDate() const { return m_creationDate; }
    QGeoRectangle boundingRectangle() const;
    double sizeInMetric() const;

signals:
    void geometryChanged();
    void filledChanged();
    void colorChanged();

protected:
    // Holds the geometry as it is: the previous one loses its connections and is deleted later.
    void storeGeometry(GeometryItem* value);

private:
    // The tests give an item a known creation date.
    friend struct LayerItemTestAccess;
    void setCreationTime(const QDateTime& value) { m_creationDate = value; }

    QPointer<GeometryItem> m_geometry;
    QColor m_color;
    bool m_filled = true;
    QDateTime m_creationDate = QDateTime::currentDateTimeUtc();
};

// The working copy of a layer item, with an editable geometry.
class EditableLayerItem : public LayerItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(EditableGeometryItem* geometry READ geometry NOTIFY geometryChanged)
    // Whether the outline can be changed point by point on the map (areas of more than 1000
    // corners cannot).
    Q_PROPERTY(bool isEditGeometrySupported READ isEditGeometrySupported CONSTANT)
public:
    // A copy of a stored item under the same id (name, geometry copy, colour, fill); the copy's
    // creation date is its own.
    explicit EditableLayerItem(const LayerItem& stored, QObject* parent = nullptr);
    // A new area whose outline starts at a coordinate.
    EditableLayerItem(const QString& name, const QGeoCoordinate& first, QObject* parent = nullptr);
    // A copy under a new random id (name, geometry copy, colour, fill; its own creation date).
    static EditableLayerItem* copyWithNewId(const LayerItem& source, QObject* parent = nullptr);

    EditableGeometryItem* geometry() const override { return qobject_cast<EditableGeometryItem*>(LayerItem::geometry()); }
    // Holds an editable copy of the given geometry, which is consumed (deleted later).
    void setGeometry(GeometryItem* value) override;
    // The editable geometry's modified mark (false without one).
    bool isGeometryModified() const;
    // Whether editing changed anything against a reference: false without one, else true when the
    // geometry is marked modified or the display names differ. Any layer item is taken: the
    // boundary layer's stored items are plain layer items, and a narrower type lost every edit.
    bool differsFrom(const LayerItem* reference) const;
    bool isEditGeometrySupported() const;

private:
    EditableLayerItem(QObject* parent, QUuid id) : LayerItem(QString(), id, parent) {}
    void copyFrom(const LayerItem& source);
};
