/*
 * Keeps cell size, rotation and two offsets as editable numbers and turns them into a
 * GridDefinition. The setters and the reset change the numbers, rebuildGridDefinition makes the
 * grid from them, and gridDefinitionChanged hands it out. Since the pointer is shared and to
 * const, a receiver that still holds an earlier grid keeps it valid and unchanged.
 */
#pragma once

#include "coordinates/GeoImageTransform.h"
#include "kwimage/GridDefinition.h"

#include <QObject>

#include <memory>

namespace corv::image {

// The editable front of a zone grid: every accepted change publishes a new immutable grid.
class GridSetupHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(double cellSizeMin READ cellSizeMin CONSTANT)
    Q_PROPERTY(double cellSizeMax READ cellSizeMax CONSTANT)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double offsetH READ offsetH WRITE setOffsetH NOTIFY offsetHChanged)
    Q_PROPERTY(double offsetV READ offsetV WRITE setOffsetV NOTIFY offsetVChanged)
    Q_PROPERTY(bool isDefaultGridSetup READ isDefaultGridSetup NOTIFY isDefaultGridSetupChanged)
    Q_PROPERTY(double defaultCellSize READ defaultCellSize CONSTANT)
public:
    explicit GridSetupHandler(const geoimage::GeoImageTransform& transform, QObject* parent = nullptr);
    ~GridSetupHandler() override;

    double cellSize() const { return m_cellSize; }
    double rotation() const { return m_rotation; }
    double offsetH() const { return m_offsetH; }
    double offsetV() const { return m_offsetV; }
    // No flag is stored for this, so a path that changes one of the values must also emit
    // isDefaultGridSetupChanged, or QML bindings keep the old answer.
    bool isDefaultGridSetup() const;
    std::shared_ptr<const GridDefinition> gridDefinition() const { return m_gridDefinition; }
    std::int64_t pixelsPerCell() const;
    void logGridSetup() const;

    void setCellSize(double metres);
    // Degrees here, radians in GridDefinition: 90 corresponds to about 1.5708 there.
    void setRotation(double degrees);
    void setOffsetH(double metres);
    void setOffsetV(double metres);

    Q_INVOKABLE void resetGridSetupValues();

    // The limits and the default are CONSTANT properties, so an override must return the same
    // value for the object's whole life; QML is not told of a change.
    virtual double cellSizeMin() const;
    virtual double cellSizeMax() const;
    virtual double defaultCellSize() const;

signals:
    void cellSizeChanged();
    void rotationChanged();
    void offsetHChanged();
    void offsetVChanged();
    void isDefaultGridSetupChanged();
    void gridDefinitionChanged(std::shared_ptr<const corv::image::GridDefinition> gridDefinition);

protected:
    // Takes the size as an argument because a virtual call in this class's constructor would not
    // reach a subclass's defaultCellSize().
    void resetGridSetup(double cellSize);
    const geoimage::GeoImageTransform& transform() const { return m_transform; }

private:
    void rebuildGridDefinition();
    // The member reference and the signal pointer let both offsets share one path.
    void changeOffset(double& member, double value, void (GridSetupHandler::*signal)());

    geoimage::GeoImageTransform m_transform;
    double m_cellSize = 0.0;
    double m_rotation = 0.0;
    double m_offsetH = 0.0;
    double m_offsetV = 0.0;
    std::shared_ptr<const GridDefinition> m_gridDefinition;
};

} // namespace corv::image
