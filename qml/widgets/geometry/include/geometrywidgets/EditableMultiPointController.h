#pragma once

#include "geometrywidgets/EditableGeometryItemController.h"

#include "kwproject/models/MultiPointGeometryItem.h"

#include <QPoint>
#include <QPointer>

// Editing of a point set: a click on a point selects it (the item reports the hit), a click on
// empty map adds a point, DELETE removes the selected point and CANCEL first deselects. The
// selected point's id is kept as the polygon index.
class EditableMultiPointControllerImpl : public EditableGeometryItemControllerBaseImpl {
    Q_OBJECT

public:
    explicit EditableMultiPointControllerImpl(QObject* parent = nullptr);

    QGeoCoordinate anchorCoordinate() const override;
    void cancelEditing() override;
    void removeSelected() override;
    // The base's path insertion would join the counted points into a line that export and report
    // then lose: each added coordinate is a point of its own; the index is not used.
    void addPointToSelected(int pointIndex, const QGeoCoordinate& coordinate) override;

public slots:
    void updateEditingTool() override;

protected slots:
    void updateMapItemPickerConnection() override;

private:
    // The picker's reports.
    void onClickMap(application::MapPosition mapPosition, int mouseButton, const QGeoCoordinate& point);
    void onPanStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    void onPanFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    void onItemChanged();
    void clearSelection();
    void addPointAt(const QGeoCoordinate& point);
    bool single() const { return m_points && m_points->pointsCount() == 1; }

    QPointer<MultiPointGeometryItem> m_points;
    QPoint panStartPosition;
    QGeoCoordinate selectedPointCoordinate;
    bool pointJustAdded = false;
};
