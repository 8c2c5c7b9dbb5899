/*
 * Lists projects as checkable rows that can be filtered and sorted, taken from the storage for an
 * export or from archive files for an import. A listing gathers one hash per project, carried in
 * the row's itemReference, and data() looks role names up in that hash. The listings may run
 * outside the model's thread, so they build local lists and hand them over through
 * onModelThread(). m_allEntries keeps the complete listing, from which filterByGroup() fills the
 * visible rows, while sort() reorders just the visible ones.
 */
#include "desktop_common/models/ProjectsIOModel.h"
#include "desktop_common/archives/ProjectArchives.h"

#include "dashboard/GroupEntities.h"

#include "core/ApplicationPaths.h"
#include "core/ArchiveService.h"
#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/DataStorageInterface.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"

#include "common/Product.h"
#include "common/storage/Project.h"

#include "common/enums/ApplicationEnums.h"

#include "utils/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <numeric>

namespace projectsIO {

using application::ProjectGroupType;

namespace {

// The order in which a description's group values are stored.
constexpr ProjectGroupType kDescriptionOrder[] = {ProjectGroupType::FARM, ProjectGroupType::COMPANY,
                                                  ProjectGroupType::CLIENT, ProjectGroupType::CROP_TYPE,
                                                  ProjectGroupType::CROP_VARIETY};

// Turns a group type into its enumerator name, so FARM gives "FARM". The listings write group
// values under this key and filterByGroup() reads them back with it. A number that is no
// enumerator gives an empty string.
QString groupKey(int kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<ProjectGroupType>().valueToKey(kind));
}

QString groupKey(ProjectGroupType kind) { return groupKey(static_cast<int>(kind)); }

// Stores a date twice: as a QDateTime for the sort comparisons and as local text for display.
void putDates(QVariantHash& description, const QDateTime& created, const QDateTime& modified)
{
    description.insert("creationDateAsDate", created);
    description.insert("creationDate", helpers::datetime::toLocalShortDateTime(created));
    description.insert("modifiedDateAsDate", modified);
    description.insert("modifiedDate", helpers::datetime::toLocalShortDateTime(modified));
}

// The number is kept beside the text because sorting needs it: as text, "10" would come before
// "9".
void putSize(QVariantHash& description, qint64 bytes)
{
    description.insert("diskSize", helpers::formatDataSize(bytes, 1));
    description.insert("diskSizeNumeric", bytes);
}

QVariantHash descriptionOf(const CheckableItem& entry) { return entry.itemReference.toHash(); }

std::string printable(const QString& text) { return archiveService::printableName(text); }

} // namespace

ProjectsIOModel::ProjectsIOModel(QObject* parent) : CheckableItemModel(parent)
{
    // The names given here double as keys into the description hash, so a role and the key its
    // value is inserted under must be spelled the same.
    m_roles = CheckableItemModel::roleNames();
    m_roles.insert(DiskSize, "diskSize");
    m_roles.insert(CreationDate, "creationDate");
    m_roles.insert(ModifiedDate, "modifiedDate");
    m_roles.insert(HasMissingItems, "hasMissingItems");
    m_roles.insert(IsAlreadyPresent, "isAlreadyPresent");
}

ProjectsIOModel::~ProjectsIOModel() = default;

// Besides being displayed, this text and the one of notSetEntryText() are what filterByGroup()
// compares the chosen entry with, so the markup is part of the value.
QString ProjectsIOModel::anyEntryText() { return QStringLiteral("<i>") + tr("Any") + QStringLiteral("</i>"); }

QString ProjectsIOModel::notSetEntryText() { return QStringLiteral("<i>") + tr("Not set") + QStringLiteral("</i>"); }

QVariant ProjectsIOModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    // Roles up to Enabled belong to the base class; the roles added in the constructor must
    // therefore have values above it.
    if (role <= Enabled)
        return CheckableItemModel::data(index, role);
    // A key the description lacks gives an invalid QVariant. Export rows do so for
    // isAlreadyPresent, which is filled in by the import listing alone.
    const QByteArray name = m_roles.value(role);
    return descriptionOf(shownEntries().at(index.row())).value(QString::fromLatin1(name));
}

QHash<int, QByteArray> ProjectsIOModel::roleNames() const { return m_roles; }

// Runs the change at once when called on the model's thread, otherwise queues it there. Queued
// changes run in the order they were posted, possibly after the caller has returned, so a change
// must capture its data by value and not by reference to locals.
void ProjectsIOModel::onModelThread(std::function<void()> change)
{
    if (QThread::currentThread() == thread())
        change();
    else
        QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

void ProjectsIOModel::setGroupValue(QVariantHash& description, GroupEntries& groupEntries, const QString& key,
                                    const QString& value)
{
    // The description keeps an empty value empty, while the list of choices gets the "Not set"
    // text for it. filterByGroup() relies on this: it answers that choice by looking for empty
    // values.
    description.insert(key, value);
    groupEntries[key].insert(value.isEmpty() ? notSetEntryText() : value);
}

QVariantHash ProjectsIOModel::describeProject(const data::storage::Project& project, GroupEntries& groupEntries)
{
    // The same file list as an archive export of the project: group names resolved, data included.
    const ::ProjectFileList files =
        ProjectService::listProjectFiles(data::storage::uuidToString(project.uuid()), true, false, 8, 0);
    QVariantHash description;
    description.insert("projectName", project.name());
    description.insert("projectId", project.uuid());
    putSize(description, files.totalSize);
    description.insert("hasMissingItems", files.hasMissingFiles);
    putDates(description, project.creationDate(), project.modificationDate());
    for (ProjectGroupType kind : kDescriptionOrder)
        setGroupValue(description, groupEntries, groupKey(kind),
                      helpers::projectGroups::projectGroupItemName(kind, groupEntities::assigned(project, kind)));
    return description;
}

// Describes the stored projects by id and collects their group values in groupEntries as a side
// effect. Without a storage the map is empty, which the export listing treats as a failure and the
// import listing merely logs.
QMap<QUuid, QVariant> ProjectsIOModel::listExistingProjects(GroupEntries& groupEntries)
{
    QMap<QUuid, QVariant> descriptions;
    const auto storage = StorageProvider::storage();
    if (!storage)
        return descriptions;
    for (const auto& project : storage->listProjects())
        if (project)
            descriptions.insert(project->uuid(), describeProject(*project, groupEntries));
    return descriptions;
}

bool ProjectsIOModel::listProjectsForExport(WorkflowTask& task)
{
    onModelThread([this] { clear(); });
    GroupEntries groupEntries;
    const QMap<QUuid, QVariant> descriptions = listExistingProjects(groupEntries);
    // Each described project adds a value for every kind in kDescriptionOrder, so groupEntries is
    // empty only when no project was found.
    if (descriptions.isEmpty() || groupEntries.isEmpty()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: Failed to list existing projects for export";
        return false;
    }
    onModelThread([this] { m_allEntries.clear(); });
    const auto progress = task.progressCallback();
    // A false return from the callback stops the listing here, after the old entries were told to
    // go and before new ones are posted.
    if (!progress(0.5f))
        return false;
    QList<CheckableItem> entries;
    // The map is ordered by id, so the rows start out in id order and not by name.
    for (const QVariant& description : descriptions)
        entries.append(CheckableItem(description.toHash().value("projectName").toString(), false, description, true));
    // Entries and groups are captured as copies, since this may run once the function's locals are
    // gone.
    onModelThread([this, entries, groupEntries] {
        m_allEntries = entries;
        setItems(m_allEntries);
        checkAll();
        m_groupEntries = groupEntries;
    });
    progress(1.0f);
    return true;
}

bool ProjectsIOModel::listProjectsForImport(WorkflowTask& task, const QList<QUrl>& urls)
{
    const QString suffix = QLatin1Char('.') + Product::instance()->projectsIOFileSuffix();
    // The XXXXXX part is replaced to give a unique name. The folder is deleted with its contents
    // when this object goes out of scope, so documents must be read before the function returns.
    const QTemporaryDir folder(ApplicationPaths::systemTempPath() + QStringLiteral("-prj-list-XXXXXX"));
    if (!folder.isValid()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: could not create temporary folder, error "
                                   << folder.errorString().toStdString();
        return false;
    }
    const QString tempPath = folder.path();
    onModelThread([this] {
        clear();
        m_allEntries.clear();
    });
    int listed = 0;
    // The group values of stored projects are thrown away: the choices offered for an import come
    // from the listed archives alone.
    GroupEntries unused;
    // Only the ids matter here, to tell whether an archive's project is already stored. An empty
    // map does not stop the import.
    const QMap<QUuid, QVariant> stored = listExistingProjects(unused);
    if (stored.isEmpty())
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: no existing projects before import";
    onModelThread([this] { m_groupEntries.clear(); });
    GroupEntries groupEntries;
    ListingResult result;
    QList<CheckableItem> entries;
    const QHash<int, QString> assignmentKeys = data::storage::projectAssignmentKeys();
    const auto progress = task.progressCallback();
    for (const QUrl& url : urls) {
        const QString fileName = url.fileName(QUrl::FullyDecoded);
        const QString localPath = url.toLocalFile();
        CORV_LOG(corv::log::Notice) << " -- ENTRY -- " << printable(tempPath + '/' + fileName);
        // A file with another suffix is passed over silently: it is not added to failedArchives.
        if (!(tempPath + '/' + fileName).endsWith(suffix))
            continue;
        CORV_LOG(corv::log::Notice) << " archive File: " << printable(localPath);
        const archiveService::ArchiveListing listing = archiveService::listEntries(localPath);
        if (listing.result != application::Result::SUCCESS) {
            result.failedArchives << fileName;
            CORV_LOG(corv::log::Error) << "ProjectsIOModel: Failed to list archive " << printable(localPath);
            continue;
        }
        for (const QString& name : listing.files)
            CORV_LOG(corv::log::Notice) << "file in archive: " << printable(name);
        // The document the import will take: the one ".kwf" at the archive's root. Taking the last
        // ".kwf" met anywhere listed an archive of several documents as a project other than the
        // one its import then stored.
        QString noDocument;
        const QString entry = projectsIO::archiveDocumentEntry(listing.files, &noDocument);
        if (entry.isEmpty()) {
            result.failedArchives << fileName;
            CORV_LOG(corv::log::Error) << "ProjectsIOModel: no project file in archive " << printable(localPath) << ": "
                                       << noDocument.toStdString();
            continue;
        }
        CORV_LOG(corv::log::Notice) << "extracting in [" << printable(tempPath) << "]"
                                    << printable(entry);
        archiveService::OperationProgressInfo info([](float) { return true; });
        // A name that leads out of the temporary folder is never extracted, so nothing there may be read.
        const bool extracted = archiveService::isSafeEntryPath(tempPath, entry) &&
                               archiveService::extractFiles(tempPath, localPath, info, entry) ==
                                   application::Result::SUCCESS;
        if (!extracted) {
            result.failedArchives << fileName;
            CORV_LOG(corv::log::Error) << "ProjectsIOModel: Failed to extract kwf from archive " << printable(localPath);
            continue;
        }
        const QString documentPath = tempPath + '/' + entry;
        const QJsonDocument document = fileService::readJsonFile(documentPath);
        // A later archive's project file of the same name must not be taken for this one's.
        QFile::remove(documentPath);
        const QJsonObject object = document.object();
        // An unreadable document and one that does not describe a project end the same way, as a
        // failed archive, and the loop goes on with the next URL.
        const auto project = document.isNull() ? nullptr : data::storage::Project::fromJson(object);
        if (!project) {
            result.failedArchives << fileName;
            CORV_LOG(corv::log::Error) << "ProjectsIOModel: Failed to read project file";
            continue;
        }
        // A document without this key counts as including its data.
        const bool excludeData = object.value(QStringLiteral("excludeData")).toBool(false);
        result.projectNames << project->name();
        CORV_LOG(corv::log::Notice) << "localfile: " << printable(url.toString())
                                    << ", project file: " << printable(entry)
                                    << ", projectName: " << printable(project->name());
        CORV_LOG(corv::log::Notice) << "parsed project " << printable(project->name()) << " created "
                                    << project->creationDate().toString(Qt::ISODate).toStdString() << " modified "
                                    << project->modificationDate().toString(Qt::ISODate).toStdString();
        QVariantHash description;
        description.insert("projectId", project->uuid());
        putDates(description, project->creationDate(), project->modificationDate());
        putSize(description, listing.totalSize);
        description.insert("hasMissingItems", false);
        const bool present = stored.contains(project->uuid());
        description.insert("isAlreadyPresent", present);
        description.insert("projectName", project->name());
        description.insert("projectPath", localPath);
        description.insert("excludeData", excludeData);
        // Unlike describeProject(), this takes the group values as text straight from the
        // document, under the keys of projectAssignmentKeys(). An absent value becomes an empty
        // string and so is offered as "Not set".
        for (ProjectGroupType kind : kDescriptionOrder)
            setGroupValue(description, groupEntries, groupKey(kind),
                          object.value(assignmentKeys.value(static_cast<int>(kind))).toVariant().toString());
        // The second argument is true just for projects whose id is not in the storage yet.
        entries.append(CheckableItem(project->name(), !present, description, true));
        // Reported before counting, so four good archives give 0, 0.25, 0.5 and 0.75. Skipped and
        // failed archives do not advance the count.
        const bool goOn = progress(float(listed) / float(urls.size()));
        ++listed;
        // Cancelling drops what was gathered: no result is set and no rows are posted, so the
        // model stays emptied.
        if (!goOn)
            return false;
    }
    // Failed archives do not fail the task. It returns true even if none could be listed, and the
    // caller learns of them from failedArchives.
    task.setResult(result);
    // The groups and entries are in place before allItemsChanged is emitted, so a directly
    // connected slot already sees the new listing.
    onModelThread([this, entries, groupEntries] {
        m_groupEntries = groupEntries;
        m_allEntries = entries;
        setItems(m_allEntries);
        emit allItemsChanged();
    });
    return true;
}

// Starts from m_allEntries each time, so a new filter replaces the previous one instead of
// narrowing it. With farms "North", "South" and one empty, "Any" shows two rows, "Not set" one,
// "North" one and an empty text none; type NONE shows all three.
void ProjectsIOModel::filterByGroup(int groupType, const QString& entryText)
{
    const QString key = groupKey(groupType);
    QList<CheckableItem> shown;
    for (const CheckableItem& entry : std::as_const(m_allEntries)) {
        const QString value = descriptionOf(entry).value(key).toString();
        bool match = false;
        if (groupType == static_cast<int>(ProjectGroupType::NONE))
            match = true;
        else if (entryText == anyEntryText())
            match = !value.isEmpty();
        else if (entryText == notSetEntryText())
            match = value.isEmpty();
        else
            match = !entryText.isEmpty() && entryText == value;
        if (match)
            shown << entry;
    }
    // The rows return in the order of m_allEntries, so an earlier sort has to be applied again,
    // and checkAll() then replaces earlier check choices.
    setItems(shown);
    checkAll();
}

// Lowercasing both names makes the order ignore case; the comparison follows the user's locale.
bool ProjectsIOModel::lessByName(const CheckableItem& a, const CheckableItem& b)
{
    return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0;
}

bool ProjectsIOModel::lessByDiskSize(const CheckableItem& a, const CheckableItem& b)
{
    return descriptionOf(a).value("diskSizeNumeric").toLongLong() < descriptionOf(b).value("diskSizeNumeric").toLongLong();
}

// Compares points in time, not displayed text: 10:00 at UTC+2 is 08:00 UTC and comes before 09:00
// UTC.
bool ProjectsIOModel::lessByCreationDate(const CheckableItem& a, const CheckableItem& b)
{
    return descriptionOf(a).value("creationDateAsDate").toDateTime().toUTC() <
           descriptionOf(b).value("creationDateAsDate").toDateTime().toUTC();
}

bool ProjectsIOModel::lessByModifiedDate(const CheckableItem& a, const CheckableItem& b)
{
    return descriptionOf(a).value("modifiedDateAsDate").toDateTime().toUTC() <
           descriptionOf(b).value("modifiedDateAsDate").toDateTime().toUTC();
}

void ProjectsIOModel::sort(int column, Qt::SortOrder order)
{
    using application::ProjectsIOColumnHeaders;
    // A column that is not name, size or creation date falls through to the modification date.
    const auto less = column == int(ProjectsIOColumnHeaders::NAME)            ? &ProjectsIOModel::lessByName
                      : column == int(ProjectsIOColumnHeaders::SIZE)          ? &ProjectsIOModel::lessByDiskSize
                      : column == int(ProjectsIOColumnHeaders::CREATION_DATE) ? &ProjectsIOModel::lessByCreationDate
                                                                              : &ProjectsIOModel::lessByModifiedDate;
    // Must come before the rows change, so that views can save their state as persistent indexes.
    emit layoutAboutToBeChanged();
    QList<CheckableItem>& entries = shownEntries();
    // Rows in their new order, so that persistent indexes follow their entries.
    QList<int> rows(entries.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Compares row numbers through entries, which therefore must stay unchanged until the sort is
    // done.
    const auto byEntry = [&](int a, int b) { return less(entries.at(a), entries.at(b)); };
    // Descending order sorts through reverse iterators with the same comparison. Negating the
    // comparison would make equal entries each precede the other, which std::sort does not allow.
    // Equal entries may end up in either order.
    if (order == Qt::AscendingOrder)
        std::sort(rows.begin(), rows.end(), byEntry);
    else
        std::sort(rows.rbegin(), rows.rend(), byEntry);
    QList<CheckableItem> sorted;
    sorted.reserve(entries.size());
    QModelIndexList from, to;
    // For sizes 30, 10, 20 in ascending order, rows is 1, 2, 0: old row 1 moves to 0, row 2 to 1
    // and row 0 to 2.
    for (int row = 0; row < rows.size(); ++row) {
        sorted.append(entries.at(rows.at(row)));
        from << index(rows.at(row));
        to << index(row);
    }
    entries = sorted;
    // Done after the entries are replaced and before layoutChanged, when views pick up their
    // indexes again.
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

} // namespace projectsIO
