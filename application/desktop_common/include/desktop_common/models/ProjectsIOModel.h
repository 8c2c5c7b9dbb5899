#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QUrl>
#include <QUuid>
#include <QVariantHash>

#include <functional>

namespace data::storage {
class Project;
}
namespace interfaces::storage {
class DataStorageInterface;
}

namespace projectsIO {

// The checkable list of projects of the export and import dialogs. Each entry carries a project
// description (QVariantHash) that the controller sums and checks and the archive back end
// receives as the selection. Listings run on a worker thread and are installed on the GUI thread.
class ProjectsIOModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int numberOfCheckedItems READ numberOfCheckedItems NOTIFY numberOfCheckedItemsChanged)
public:
    enum ModelRole {
        Name = Qt::UserRole + 1,
        Checked,
        ItemReference,
        Enabled,
        DiskSize,
        CreationDate,
        ModifiedDate,
        HasMissingItems,
        IsAlreadyPresent,
    };
    Q_ENUM(ModelRole)

    struct Entry {
        QString name;
        bool checked = false;
        bool enabled = true;
        QVariantHash description;
    };
    struct ListingResult {
        QStringList failedArchives;
        QStringList projectNames;
    };
    // What one listing produced, built off the GUI thread.
    struct Listing {
        bool ok = false;
        bool isImport = false;
        // What a listing that did not succeed leaves empty: the entries shown, also the list of
        // all entries, also the group entries; nothing when it failed before it began.
        enum class Clearing { None, Shown, Entries, Everything };
        Clearing clearing = Clearing::Shown;
        QList<Entry> entries;
        QHash<QString, QSet<QString>> groupEntries;
        ListingResult result;
    };
    // Receives the fraction done; false cancels the listing.
    using Progress = std::function<bool(double)>;

    explicit ProjectsIOModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Listing bodies (any thread; they touch no model).
    static Listing listProjectsForExport(const Progress& progress);
    static Listing listProjectsForImport(const QList<QUrl>& archives, const Progress& progress);
    // What a cancelled listing leaves.
    static Listing cancelled(bool isImport);
    // Shows a listing's entries (GUI thread).
    void install(const Listing& listing);

    Q_INVOKABLE void filterByGroup(int groupType, const QString& entryText);
    const QHash<QString, QSet<QString>>& groupEntries() const { return m_groupEntries; }
    static QString anyEntryText();
    static QString notSetEntryText();
    static QVariantHash describeProject(interfaces::storage::DataStorageInterface& storage,
                                        const data::storage::Project& project,
                                        QHash<QString, QSet<QString>>& groupEntries);
    // Every stored project described by its id; empty without a storage.
    static QMap<QUuid, QVariantHash> listExistingProjects(QHash<QString, QSet<QString>>& groupEntries);

    // The orderings of the columns: name (locale-aware, case-insensitive), size, creation and
    // modification dates.
    static bool lessByName(const Entry& a, const Entry& b);
    static bool lessByDiskSize(const Entry& a, const Entry& b);
    static bool lessByCreationDate(const Entry& a, const Entry& b);
    static bool lessByModifiedDate(const Entry& a, const Entry& b);

    Q_INVOKABLE void checkAll();
    Q_INVOKABLE void uncheckAll();
    Q_INVOKABLE void setItemChecked(int row, bool checked);
    int numberOfCheckedItems() const;
    QVariantList checkedItemReferences() const;
    QVariantList allItemReferences() const;

signals:
    void allItemsChanged();
    void numberOfCheckedItemsChanged();
    void itemCheckedChanged(QVariant itemReference, bool checked);

private:
    void setItems(const QList<Entry>& entries);

    QHash<int, QByteArray> m_roles;
    QHash<QString, QSet<QString>> m_groupEntries;
    QList<Entry> m_allEntries;
    QList<Entry> m_shown;
    // The last order asked for (column -1: none), kept when a filter changes the rows.
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace projectsIO
