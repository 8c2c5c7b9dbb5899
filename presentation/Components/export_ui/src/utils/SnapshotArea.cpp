/*
 * Stores the snapshot's pixel and geographic bounds, signalling only real changes, so writing back
 * an equal value ends there. The corners share one signal: replacing both emits it twice, and the
 * first time the other corner is still old.
 */
#include "SnapshotArea.h"

namespace exportUI::utils {

void SnapshotArea::setOriginInPixels(const QPoint& value)
{
    if (m_originInPixels == value)
        return;
    m_originInPixels = value;
    emit originInPixelsChanged();
}

void SnapshotArea::setSizeInPixels(const QSize& value)
{
    if (m_sizeInPixels == value)
        return;
    m_sizeInPixels = value;
    emit sizeInPixelsChanged();
}

void SnapshotArea::setTopLeftCorner(const QGeoCoordinate& value)
{
    if (m_topLeftCorner == value)
        return;
    m_topLeftCorner = value;
    emit coordinatesChanged();
}

void SnapshotArea::setBottomRightCorner(const QGeoCoordinate& value)
{
    if (m_bottomRightCorner == value)
        return;
    m_bottomRightCorner = value;
    emit coordinatesChanged();
}

} // namespace exportUI::utils
