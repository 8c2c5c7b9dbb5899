#pragma once

#include "common/enums/ApplicationEnums.h"

#include "qtgenerics/AbstractListModel.h"

#include <QSortFilterProxyModel>

class ProjectItemModel;

// The values of one kind of project group (all farm names, ...) in the user's order, with a
// collapsed flag per value (in memory only).
class ProjectGroupModel : public AbstractListModel {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
public:
    enum Role { Value = Qt::UserRole + 1, Collapsed };

    ProjectGroupModel(application::ProjectGroupType groupType, QObject* parent = nullptr);

    application::ProjectGroupType groupType() const { return m_groupType; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void setValues(const QStringList& names);
    void sortByOrder(const QStringList& order);
    void append(const QString& value);
    void remove(const QString& value);
    void rename(const QString& oldValue, const QString& newValue);
    void move(int from, int to);
    QStringList values() const;
    int indexOf(const QString& value) const;
    bool contains(const QString& value) const { return indexOf(value) != -1; }

signals:
    void itemAppended();
    void itemInserted();
    void itemMoved();
    void itemRenamed(QString oldValue, QString newValue);
    void itemDeleted(QString value);

private:
    struct Entry {
        QString value;
        bool collapsed = false;
    };
    application::ProjectGroupType m_groupType;
    QList<Entry> m_entries;
};

// The project entries that carry one value of one group kind; a null value shows the entries
// without a value of the kind. Entries without a name (the new-project row) pass every filter.
class ProjectItemGroupFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool hasNonInvalidItems READ hasNonInvalidItems NOTIFY hasNonInvalidItemsChanged)
public:
    ProjectItemGroupFilterModel(ProjectGroupModel* groupModel, ProjectItemModel* projectsModel,
                                const QString& groupValue, application::ProjectGroupType groupType,
                                QObject* parent = nullptr);

    bool hasNonInvalidItems() const;

signals:
    void hasNonInvalidItemsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
    void onProjectGroupChanged(int role, QString oldValue, QString newValue);
    void onGroupRenamed(QString oldValue, QString newValue);

private:
    QString m_groupValue;
    application::ProjectGroupType m_groupType;
    ProjectItemModel* m_projects = nullptr;
};
