#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace exportUI::utils {

// The part of the map a snapshot will show: in map-view pixels (written by the snapshot
// controller) and as geographic corners (written back by the map overlay that draws it).
class SnapshotArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QPoint originInPixels READ originInPixels WRITE setOriginInPixels NOTIFY originInPixelsChanged)
    Q_PROPERTY(QSize sizeInPixels READ sizeInPixels WRITE setSizeInPixels NOTIFY sizeInPixelsChanged)
    Q_PROPERTY(QGeoCoordinate topLeftCorner READ topLeftCorner WRITE setTopLeftCorner NOTIFY coordinatesChanged)
    Q_PROPERTY(
        QGeoCoordinate bottomRightCorner READ bottomRightCorner WRITE setBottomRightCorner NOTIFY coordinatesChanged)
public:
    explicit SnapshotArea(QObject* parent = nullptr) : QObject(parent) {}

    QPoint originInPixels() const { return m_originInPixels; }
    QSize sizeInPixels() const { return m_sizeInPixels; }
    QGeoCoordinate topLeftCorner() const { return m_topLeftCorner; }
    QGeoCoordinate bottomRightCorner() const { return m_bottomRightCorner; }

    void setOriginInPixels(const QPoint& value);
    void setSizeInPixels(const QSize& value);
    void setTopLeftCorner(const QGeoCoordinate& value);
    void setBottomRightCorner(const QGeoCoordinate& value);

signals:
    void originInPixelsChanged();
    void sizeInPixelsChanged();
    void coordinatesChanged();

private:
    QPoint m_originInPixels;
    QSize m_sizeInPixels{0, 0};
    QGeoCoordinate m_topLeftCorner;
    QGeoCoordinate m_bottomRightCorner;
};

} // namespace exportUI::utils
