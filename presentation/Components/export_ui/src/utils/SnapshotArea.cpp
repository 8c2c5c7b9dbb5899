#include "SnapshotArea.h"

namespace exportUI::utils {

void SnapshotArea::setOriginInPixels(const QPoint& value)
{
    if (origin == value)
        return;
    origin = value;
    emit originInPixelsChanged();
}

void SnapshotArea::setSizeInPixels(const QSize& value)
{
    if (size == value)
        return;
    size = value;
    emit sizeInPixelsChanged();
}

void SnapshotArea::setTopLeftCorner(const QGeoCoordinate& value)
{
    if (topLeft == value)
        return;
    topLeft = value;
    emit coordinatesChanged();
}

void SnapshotArea::setBottomRightCorner(const QGeoCoordinate& value)
{
    if (bottomRight == value)
        return;
    bottomRight = value;
    emit coordinatesChanged();
}

} // namespace exportUI::utils
