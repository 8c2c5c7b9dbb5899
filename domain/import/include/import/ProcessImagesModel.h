#pragma once

#include <QAbstractListModel>
#include <QGeoCoordinate>
#include <QHash>
#include <QMatrix4x4>
#include <QUuid>

#include <vector>

class MapImageData;

// The previews of a running processing job: one map image per capture, placed where the
// pipeline currently believes it lies.
class ProcessImagesModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ProcessImagesModel(QObject* parent = nullptr);
    ~ProcessImagesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes `item`. A capture already listed keeps its row and takes the new picture and placement.
    void addItem(MapImageData* item, quint64 captureId, const QUuid& imageId);
    void updateItemGeometry(quint64 captureId, const QMatrix4x4& transform, const QGeoCoordinate& coordinate, bool visible);
    void clear();

private:
    static constexpr int MapImageDataRole = Qt::UserRole + 1;

    std::vector<MapImageData*> items;
    // Named apart from QAbstractItemModel::index(), which a member `index` would hide.
    QHash<quint64, int> m_index;
};
