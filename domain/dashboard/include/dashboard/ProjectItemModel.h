/*
 * Presents the project entries to QML as list rows, one role per card field. The real entries live
 * in one list, while the new-project card is a separate object with a visibility flag, so code
 * that walks items() meets stored projects only. Lookups and updates go by project id, which stays
 * valid when sorting changes the rows.
 */
#pragma once

#include "dashboard/ProjectItem.h"

#include "qtgenerics/AbstractListModel.h"

#include <QList>

// The dashboard's project cards in display order, with an optional extra row drawn as the
// "New project" card. Owns its entries.
class ProjectItemModel : public AbstractListModel {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    Q_PROPERTY(ProjectItem* selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(bool hasNonInvalidItems READ hasNonInvalidItems NOTIFY hasNonInvalidItemsChanged)
public:
    enum ModelRole {
        INVALID = -1,
        // Qt::UserRole is 256, so Title is 257 and the roles count up from there: Id is 260, Farm
        // 261 and CropVariety 265.
        Title = Qt::UserRole + 1,
        Description,
        SnapshotFilePath,
        Id,
        Farm,
        Client,
        Company,
        CropType,
        CropVariety,
        IsInvalid,
        DisplayCaptureDate,
        FullCaptureDateTime,
        FieldSize,
        NumberOfAnnotations,
        HasUnavailableDataItems,
        IsSupportedVersion,
    };
    Q_ENUM(ModelRole)

    explicit ProjectItemModel(QObject* parent = nullptr);
    ~ProjectItemModel() override;

    // Bridges the two ways to name a group: the kind used by storage and the role used by views
    // and by itemGroupChanged.
    static int projectGroupRole(application::ProjectGroupType kind);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The model becomes the owner of the entries, so the caller must not delete them.
    void setItems(const QList<ProjectItem*>& items);
    const QList<ProjectItem*>& items() const { return m_items; }
    void removeItem(const QString& id);
    bool setDataById(const QString& id, const QVariant& value, int role);
    QString selectedId() const;
    Q_INVOKABLE void setSelectedId(const QString& id);
    int indexOf(const QString& id) const;
    void sortItems(application::ProjectSortOption option);
    // Only stores the flag; no row is inserted and no signal is sent here.
    void setNewProjectItemVisible(bool visible) { m_newProjectItemVisible = visible; }
    // The dashboard controller's names for setNewProjectItemVisible and sortItems.
    void setNewProjectItemShown(bool shown) { setNewProjectItemVisible(shown); }
    void sortByOption(application::ProjectSortOption option) { sortItems(option); }
    bool isNewProjectItemVisible() const { return m_newProjectItemVisible; }
    bool setGroupValueAt(const QModelIndex& index, application::ProjectGroupType kind, const QString& value);

    ProjectItem* selectedItem() const;
    // Looks at stored projects only: with the new-project card as the sole row it is still false.
    bool hasNonInvalidItems() const { return !m_items.isEmpty(); }

signals:
    void itemGroupChanged(int role, QString oldGroupItem, QString newGroupItem);
    void itemDeleted();
    void hasNonInvalidItemsChanged();
    void selectedItemChanged();

private:
    ProjectItem* itemAt(int row) const;
    void reconnectWatchers();

    QList<ProjectItem*> m_items;
    // Kept apart from m_items, so it is never counted or searched as a project.
    ProjectItem* m_newProjectItem = nullptr;
    bool m_newProjectItemVisible = false;
};
