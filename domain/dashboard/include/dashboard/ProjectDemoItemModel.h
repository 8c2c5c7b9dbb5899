#pragma once

#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QObject>
#include <QString>

// One tutorial card of the dashboard's resources section: its texts are given once, by the
// constructor, and the model that shows the card owns it.
class ProjectDemoItem : public QObject {
    Q_OBJECT
public:
    ProjectDemoItem(const QString& title, const QString& link, const QString& description, const QString& snapshot);

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    // The card's picture, an image address as text.
    QString snapshot() const { return m_snapshot; }
    QString link() const { return m_link; }

private:
    QString m_title;
    QString m_description;
    QString m_snapshot;
    QString m_link;
};

// The tutorial cards.
class ProjectDemoItemModel : public AbstractListModel {
    Q_OBJECT
public:
    enum Role { Title = Qt::UserRole + 1, Description, SnapshotFilePath, Link };

    explicit ProjectDemoItemModel(QObject* parent = nullptr);
    ~ProjectDemoItemModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Takes the cards; those shown before are deleted at once.
    void setItems(const QList<ProjectDemoItem*>& items);

private:
    QList<ProjectDemoItem*> m_items;
};
