#pragma once

#include "export/ExportEnums.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

#include <functional>

namespace exports {

// The "Label size" choices of the snapshot screen, each described with the pixel height labels
// will have in the exported image.
class SnapshotLabelSizeModel : public QAbstractListModel {
    Q_OBJECT
public:
    using HeightFunction = std::function<int(application::exports::SnapshotLabelSize)>;
    enum Roles : int { TypeRole = Qt::UserRole + 1, DescriptionRole = Qt::UserRole + 2 };

    explicit SnapshotLabelSizeModel(QObject* parent = nullptr);

    void setLabelHeightFunction(HeightFunction function) { heightFunction = std::move(function); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QVariantMap get(int index) const;

public slots:
    void refreshDescriptions();

private:
    QList<application::exports::SnapshotLabelSize> sizes;
    HeightFunction heightFunction;
};

} // namespace exports
