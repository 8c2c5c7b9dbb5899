#pragma once

#include "kwproject/models/ListModels.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariantHash>

#include <functional>

class WorkflowTask;

namespace data::storage {
class Project;
}

namespace projectsIO {

// The checkable list of projects of the export and import dialogs. Each entry's itemReference is
// a project description (QVariantHash) that the controller sums and checks and the archive back
// end receives as the selection. The listings run as workflow task bodies on a worker thread;
// what they change in the model is done on the model's (GUI) thread.
class ProjectsIOModel : public CheckableItemModel {
    Q_OBJECT
public:
    enum ModelRole {
        Name = CheckableItemModel::Name,
        Checked = CheckableItemModel::Checked,
        ItemReference = CheckableItemModel::ItemReference,
        Enabled = CheckableItemModel::Enabled,
        DiskSize,
        CreationDate,
        ModifiedDate,
        HasMissingItems,
        IsAlreadyPresent,
    };
    Q_ENUM(ModelRole)

    // For each group key ("FARM", ...), the distinct values met during a listing.
    using GroupEntries = QHash<QString, QSet<QString>>;

    // What an import listing leaves in its task.
    struct ListingResult {
        // File names (without folder) of the archives that could not be listed or read.
        QStringList failedArchives;
        QStringList projectNames;
    };

    explicit ProjectsIOModel(QObject* parent = nullptr);
    ~ProjectsIOModel() override;

    QVariant data(const QModelIndex& index, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;

    // Task bodies; false when the listing failed or was cancelled.
    bool listProjectsForExport(WorkflowTask& task);
    bool listProjectsForImport(WorkflowTask& task, const QList<QUrl>& urls);

    void filterByGroup(int groupType, const QString& entryText);
    const GroupEntries& groupEntries() const { return m_groupEntries; }
    // The name the workspace controllers use for the same value sets.
    const GroupEntries& groupValues() const { return groupEntries(); }
    static QString anyEntryText();
    static QString notSetEntryText();
    // The export description of a stored project; its group values are added to groupEntries.
    static QVariantHash describeProject(const data::storage::Project& project, GroupEntries& groupEntries);

private:
    // The tests compare entries with the sort columns' orderings.
    friend struct ProjectsIOModelTestAccess;
    // The orderings of the sort columns.
    static bool lessByName(const CheckableItem& a, const CheckableItem& b);
    static bool lessByDiskSize(const CheckableItem& a, const CheckableItem& b);
    static bool lessByCreationDate(const CheckableItem& a, const CheckableItem& b);
    static bool lessByModifiedDate(const CheckableItem& a, const CheckableItem& b);
    static void setGroupValue(QVariantHash& description, GroupEntries& groupEntries, const QString& key,
                              const QString& value);
    // Every stored project's description by its uuid; empty without a storage.
    static QMap<QUuid, QVariant> listExistingProjects(GroupEntries& groupEntries);
    // Runs `change` on the model's thread: at once when called there, else queued (dropped when
    // the model is gone first).
    void onModelThread(std::function<void()> change);

    QHash<int, QByteArray> m_roles;
    GroupEntries m_groupEntries;
    // Every entry of the last listing, in listing order; the base holds those shown.
    QList<CheckableItem> m_allEntries;
};

} // namespace projectsIO
