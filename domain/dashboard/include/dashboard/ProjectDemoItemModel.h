#pragma once

#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QString>

#include <memory>

// One tutorial card of the dashboard's resources section.
struct ProjectDemoItem {
    QString title;
    QString link;
    QString description;
    QString snapshot;
};

// The tutorial cards.
class ProjectDemoItemModel : public AbstractListModel {
    Q_OBJECT
public:
    enum Role { Title = Qt::UserRole + 1, Description, SnapshotFilePath, Link };

    explicit ProjectDemoItemModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setItems(const QList<ProjectDemoItem>& items);

private:
    QList<ProjectDemoItem> m_items;
};
