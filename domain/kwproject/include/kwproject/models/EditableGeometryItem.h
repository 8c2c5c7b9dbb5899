#pragma once

#include "kwproject/models/GeometryItem.h"

#include <functional>

namespace helpers::geometry {
// A closing vertex equal to the first is ignored; fewer than three vertices count as clockwise.
// Clockwise as seen on a north-up map.
bool isClockwise(const QList<QGeoCoordinate>& path);
// Outer path clockwise, holes counter-clockwise.
QGeoPolygon orientedPolygon(const QGeoPolygon& polygon);
QList<QGeoPolygon> orientedPolygons(const QList<QGeoPolygon>& polygons);
} // namespace helpers::geometry

// The geometry item that editing tools change vertex by vertex. Every edit names polygon, hole
// (-1 for the outer path) and point indexes; an edit with invalid indexes is ignored. Each applied
// edit reports the shape before and after through polygonChanged.
class EditableGeometryItem : public GeometryItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY completedChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    using AreaSizeValidator = std::function<bool(double)>;

    explicit EditableGeometryItem(application::GeometryType type, QObject* parent = nullptr);
    // A working copy: not modified until its first change.
    EditableGeometryItem(const GeometryItem& source, QObject* parent = nullptr);
    EditableGeometryItem(application::GeometryType type, const QGeoCoordinate& first, QObject* parent = nullptr);

    Q_INVOKABLE void addPoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex = 0,
                              int holeIndex = -1);
    Q_INVOKABLE void movePoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex = 0,
                               int holeIndex = -1);
    Q_INVOKABLE virtual void movePoints(double deltaLatitude, double deltaLongitude, int polygonIndex = -1,
                                        int holeIndex = -1);
    Q_INVOKABLE void removePoint(int pointIndex, int polygonIndex = 0, int holeIndex = -1);
    Q_INVOKABLE bool modified() const { return m_modified; }
    Q_INVOKABLE void setGeoPolygons(const QList<QGeoPolygon>& geoPolygons);
    Q_INVOKABLE void setModified(bool value);

    void removeSubGeometry(int polygonIndex, int holeIndex);
    // The editing controller's name for it: a hole when holeIndex is at least 0, else the polygon.
    void removePolygonOrHole(int polygonIndex, int holeIndex) { removeSubGeometry(polygonIndex, holeIndex); }
    void addHole(int polygonIndex, const QGeoPolygon& hole);
    void addPolygon(const QGeoPolygon& polygon);
    // The editing controller's name for it: the polygon goes at the end of the list.
    void appendPolygon(const QGeoPolygon& polygon) { addPolygon(polygon); }
    void normalizeOrientation();

    bool completed() const { return m_completed; }
    void setCompleted(bool value);
    virtual bool valid() const { return m_valid; }
    void setAreaSizeValidator(AreaSizeValidator validator) { m_areaSizeValidator = std::move(validator); }
    // Recomputes the extreme points when the shape changed or the copied ones were not stored.
    void refreshExtremePoints();

signals:
    void completedChanged();
    void validChanged();
    void areaSizeValidChanged(bool valid);
    void polygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape, int polygonIndex, int holeIndex);
    void modifiedChanged();

private:
    // The tests read the validator's last answer, which `valid` hides for an empty shape.
    friend struct EditableGeometryItemTestAccess;

    bool areaSizeValid() const { return m_areaSizeValid; }
    enum class IndexComparison { Existing, Insertion };
    struct EditTarget;

    EditTarget target(int polygonIndex, int holeIndex, int pointIndex, IndexComparison comparison) const;
    void editHole(int polygonIndex, int holeIndex, const std::function<void(QList<QGeoCoordinate>&)>& change);
    void editPolygon(int polygonIndex, const std::function<void(QGeoPolygon&)>& change);
    void makeConnections();
    void updateValidity();

    bool m_modified = true;
    bool m_completed = false;
    bool m_valid = false;
    bool m_extremePointsStale = false;
    bool m_areaSizeValid = true;
    AreaSizeValidator m_areaSizeValidator;
};

// The shape of a line or area measurement.
class MeasurementItem : public EditableGeometryItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
public:
    MeasurementItem(application::GeometryType type, const QGeoCoordinate& first, QObject* parent = nullptr)
        : EditableGeometryItem(type, first, parent)
    {
    }
};
