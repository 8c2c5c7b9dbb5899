#include "desktop_common/models/ProjectsIOModel.h"

#include "desktop_common/archives/ProjectArchives.h"

#include "dashboard/GroupEntities.h"

#include "core/ApplicationPaths.h"
#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"
#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"

#include "common/Product.h"
#include "common/storage/Project.h"

#include "utils/Log.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QTemporaryDir>

#include <algorithm>

namespace projectsIO {

using application::ProjectGroupType;

namespace {

constexpr ProjectGroupType kDescriptionOrder[] = {ProjectGroupType::FARM, ProjectGroupType::COMPANY,
                                                  ProjectGroupType::CLIENT, ProjectGroupType::CROP_TYPE,
                                                  ProjectGroupType::CROP_VARIETY};

QString groupKey(ProjectGroupType kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<ProjectGroupType>().valueToKey(static_cast<int>(kind)));
}

void setGroupValue(QVariantHash& description, QHash<QString, QSet<QString>>& groupEntries, const QString& key,
                   const QString& value)
{
    description.insert(key, value);
    groupEntries[key].insert(value.isEmpty() ? ProjectsIOModel::notSetEntryText() : value);
}

void putDates(QVariantHash& description, const QDateTime& created, const QDateTime& modified)
{
    description.insert("creationDateAsDate", created);
    description.insert("creationDate", helpers::datetime::toLocalShortDateTime(created));
    description.insert("modifiedDateAsDate", modified);
    description.insert("modifiedDate", helpers::datetime::toLocalShortDateTime(modified));
}

void putSize(QVariantHash& description, qint64 bytes)
{
    description.insert("diskSizeNumeric", bytes);
    description.insert("diskSize", helpers::formatDataSize(bytes, 1));
}

std::string printable(const QString& text) { return archiveService::printableName(text); }

// The log line of an archive that could not be listed, by the step that failed.
std::string failureText(ArchiveDocumentReading::Failure failure, const QString& path)
{
    switch (failure) {
    case ArchiveDocumentReading::Failure::NoDocument:
        return "no project file in archive " + printable(path);
    case ArchiveDocumentReading::Failure::Extraction:
        return "Failed to extract kwf from archive " + printable(path);
    case ArchiveDocumentReading::Failure::Document:
    case ArchiveDocumentReading::Failure::None: // a document that holds no project
        return "Failed to read project file " + printable(path);
    case ArchiveDocumentReading::Failure::Listing:
        break;
    }
    return "Failed to list archive " + printable(path);
}

} // namespace

ProjectsIOModel::ProjectsIOModel(QObject* parent) : QAbstractListModel(parent)
{
    m_roles = {{Name, "name"},
               {Checked, "checked"},
               {ItemReference, "itemReference"},
               {Enabled, "enabled"},
               {DiskSize, "diskSize"},
               {CreationDate, "creationDate"},
               {ModifiedDate, "modifiedDate"},
               {HasMissingItems, "hasMissingItems"},
               {IsAlreadyPresent, "isAlreadyPresent"}};
}

QString ProjectsIOModel::anyEntryText() { return QStringLiteral("<i>") + tr("Any") + QStringLiteral("</i>"); }

QString ProjectsIOModel::notSetEntryText() { return QStringLiteral("<i>") + tr("Not set") + QStringLiteral("</i>"); }

int ProjectsIOModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant ProjectsIOModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const Entry& entry = m_shown[index.row()];
    switch (role) {
    case Name:
        return entry.name;
    case Checked:
        return entry.checked;
    case ItemReference:
        return entry.description;
    case Enabled:
        return entry.enabled;
    default:
        break;
    }
    const QByteArray name = m_roles.value(role);
    return name.isEmpty() ? QVariant() : entry.description.value(QString::fromLatin1(name));
}

bool ProjectsIOModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Checked || !index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return false;
    setItemChecked(index.row(), value.toBool());
    return true;
}

QHash<int, QByteArray> ProjectsIOModel::roleNames() const { return m_roles; }

void ProjectsIOModel::setItemChecked(int row, bool checked)
{
    if (row < 0 || row >= m_shown.size() || m_shown[row].checked == checked)
        return;
    m_shown[row].checked = checked;
    emit dataChanged(index(row), index(row), {Checked});
    emit itemCheckedChanged(m_shown[row].description, checked);
    emit numberOfCheckedItemsChanged();
}

void ProjectsIOModel::checkAll()
{
    for (Entry& entry : m_shown)
        entry.checked = true;
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Checked});
    emit numberOfCheckedItemsChanged();
    emit allItemsChanged();
}

void ProjectsIOModel::uncheckAll()
{
    for (Entry& entry : m_shown)
        entry.checked = false;
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Checked});
    emit numberOfCheckedItemsChanged();
    emit allItemsChanged();
}

int ProjectsIOModel::numberOfCheckedItems() const
{
    return static_cast<int>(std::count_if(m_shown.cbegin(), m_shown.cend(), [](const Entry& e) { return e.checked; }));
}

QVariantList ProjectsIOModel::checkedItemReferences() const
{
    QVariantList list;
    for (const Entry& entry : m_shown)
        if (entry.checked)
            list << entry.description;
    return list;
}

QVariantList ProjectsIOModel::allItemReferences() const
{
    QVariantList list;
    for (const Entry& entry : m_shown)
        list << entry.description;
    return list;
}

void ProjectsIOModel::setItems(const QList<Entry>& entries)
{
    beginResetModel();
    m_shown = entries;
    endResetModel();
    emit numberOfCheckedItemsChanged();
}

QVariantHash ProjectsIOModel::describeProject(interfaces::storage::DataStorageInterface& storage,
                                              const data::storage::Project& project,
                                              QHash<QString, QSet<QString>>& groupEntries)
{
    QVariantHash description;
    description.insert("projectName", project.name());
    description.insert("projectId", project.uuid());
    const ProjectFileList files = listProjectFiles(storage, project.uuid(), false);
    putSize(description, files.totalSize);
    description.insert("hasMissingItems", files.hasMissingFiles);
    putDates(description, project.creationDate(), project.modificationDate());
    for (ProjectGroupType kind : kDescriptionOrder)
        setGroupValue(description, groupEntries, groupKey(kind),
                      groupEntities::name(storage, kind, groupEntities::assigned(project, kind)));
    return description;
}

QMap<QUuid, QVariantHash> ProjectsIOModel::listExistingProjects(QHash<QString, QSet<QString>>& groupEntries)
{
    QMap<QUuid, QVariantHash> descriptions;
    if (const auto storage = StorageProvider::storage())
        for (const auto& project : storage->projects())
            if (project)
                descriptions.insert(project->uuid(), describeProject(*storage, *project, groupEntries));
    return descriptions;
}

ProjectsIOModel::Listing ProjectsIOModel::listProjectsForExport(const Progress& progress)
{
    Listing listing;
    const QMap<QUuid, QVariantHash> descriptions = listExistingProjects(listing.groupEntries);
    if (descriptions.isEmpty() || listing.groupEntries.isEmpty()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: Failed to list existing projects for export";
        return listing;
    }
    if (!progress(0.5))
        return cancelled(false);
    for (const QVariantHash& description : std::as_const(descriptions))
        listing.entries.append({description.value("projectName").toString(), true, true, description});
    progress(1.0);
    listing.ok = true;
    return listing;
}

ProjectsIOModel::Listing ProjectsIOModel::listProjectsForImport(const QList<QUrl>& archives, const Progress& progress)
{
    Listing listing;
    listing.isImport = true;
    QTemporaryDir folder(ApplicationPaths::systemTempPath() + QStringLiteral("-prj-list-XXXXXX"));
    if (!folder.isValid()) {
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: could not create temporary folder, error "
                                   << folder.errorString().toStdString();
        listing.clearing = Listing::Clearing::None; // the entries shown stay
        return listing;
    }
    // The archives' own values make the group entries of an import listing.
    QHash<QString, QSet<QString>> storedGroupEntries;
    const QMap<QUuid, QVariantHash> stored = listExistingProjects(storedGroupEntries);
    if (stored.isEmpty())
        CORV_LOG(corv::log::Error) << "ProjectsIOModel: no existing projects before import";
    const QString suffix = QLatin1Char('.') + Product::instance()->projectsIOFileSuffix();
    const QHash<int, QString> assignmentKeys = data::storage::projectAssignmentKeys();
    int listed = 0;
    for (const QUrl& url : archives) {
        const QString fileName = url.fileName(QUrl::FullyDecoded);
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        CORV_LOG(corv::log::Notice) << "ProjectsIOModel:  -- ENTRY -- " << printable(folder.path() + '/' + fileName);
        // "FIELD.KWZ" from another system is as much an archive as "field.kwz".
        if (!fileName.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        CORV_LOG(corv::log::Notice) << "ProjectsIOModel:  archive File: " << printable(path);
        // Each archive in a folder of its own: documents of equal names never meet.
        QTemporaryDir unpack(folder.path() + QStringLiteral("/archive-XXXXXX"));
        ArchiveDocumentReading reading;
        if (unpack.isValid()) {
            reading = readArchive(path, unpack.path());
        } else {
            reading.failure = ArchiveDocumentReading::Failure::Listing;
            reading.error = unpack.errorString();
        }
        for (const QString& entry : std::as_const(reading.documentEntries))
            CORV_LOG(corv::log::Notice) << "ProjectsIOModel: file in archive: " << printable(entry);
        if (!reading.documentEntry.isEmpty())
            CORV_LOG(corv::log::Notice) << "ProjectsIOModel: extracting in [" << printable(unpack.path()) << "]"
                                        << printable(reading.documentEntry);
        const auto project = reading.failure == ArchiveDocumentReading::Failure::None
                                 ? data::storage::Project::fromJson(reading.document)
                                 : nullptr;
        if (!project) {
            CORV_LOG(corv::log::Error) << "ProjectsIOModel: " << failureText(reading.failure, path) << " ("
                                       << reading.error.toStdString() << ")";
            listing.result.failedArchives << fileName;
            continue;
        }
        const QJsonObject& document = reading.document;
        listing.result.projectNames << project->name();
        CORV_LOG(corv::log::Notice) << "ProjectsIOModel: localfile: " << printable(url.toString())
                                    << ", project file: " << printable(reading.documentEntry)
                                    << ", projectName: " << printable(project->name());
        CORV_LOG(corv::log::Notice) << "ProjectsIOModel: parsed project " << printable(project->name()) << " created "
                                    << project->creationDate().toString(Qt::ISODate).toStdString() << " modified "
                                    << project->modificationDate().toString(Qt::ISODate).toStdString();
        QVariantHash description;
        description.insert("projectId", project->uuid());
        putDates(description, project->creationDate(), project->modificationDate());
        putSize(description, reading.listing.totalSize);
        description.insert("hasMissingItems", false);
        const bool present = stored.contains(project->uuid());
        description.insert("isAlreadyPresent", present);
        description.insert("projectName", project->name());
        description.insert("projectPath", path);
        description.insert("excludeData", document.value(QStringLiteral("excludeData")).toBool(false));
        for (ProjectGroupType kind : kDescriptionOrder)
            setGroupValue(description, listing.groupEntries, groupKey(kind),
                          document.value(assignmentKeys.value(static_cast<int>(kind))).toString());
        listing.entries.append({project->name(), !present, true, description});
        if (!progress(double(listed) / double(archives.size())))
            return cancelled(true);
        ++listed;
    }
    listing.ok = true;
    return listing;
}

ProjectsIOModel::Listing ProjectsIOModel::cancelled(bool isImport)
{
    Listing listing;
    listing.isImport = isImport;
    // An export has emptied its entries when it is cancelled; an import its group entries too.
    listing.clearing = isImport ? Listing::Clearing::Everything : Listing::Clearing::Entries;
    return listing;
}

void ProjectsIOModel::install(const Listing& listing)
{
    if (!listing.ok) {
        if (listing.clearing == Listing::Clearing::None)
            return;
        if (listing.clearing != Listing::Clearing::Shown)
            m_allEntries.clear();
        if (listing.clearing == Listing::Clearing::Everything)
            m_groupEntries.clear();
        setItems({});
        return;
    }
    m_allEntries = listing.entries;
    m_groupEntries = listing.groupEntries;
    setItems(m_allEntries);
    if (listing.isImport)
        emit allItemsChanged();
    else
        checkAll();
}

void ProjectsIOModel::filterByGroup(int groupType, const QString& entryText)
{
    const QString key = groupKey(static_cast<ProjectGroupType>(groupType));
    QList<Entry> shown;
    for (const Entry& entry : std::as_const(m_allEntries)) {
        const QString value = entry.description.value(key).toString();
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
    setItems(shown);
    // The column headers keep showing the chosen order, so the filtered entries are put in it.
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
    checkAll();
}

bool ProjectsIOModel::lessByName(const Entry& a, const Entry& b)
{
    return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0;
}

bool ProjectsIOModel::lessByDiskSize(const Entry& a, const Entry& b)
{
    return a.description.value("diskSizeNumeric").toLongLong() < b.description.value("diskSizeNumeric").toLongLong();
}

bool ProjectsIOModel::lessByCreationDate(const Entry& a, const Entry& b)
{
    return a.description.value("creationDateAsDate").toDateTime().toUTC() <
           b.description.value("creationDateAsDate").toDateTime().toUTC();
}

bool ProjectsIOModel::lessByModifiedDate(const Entry& a, const Entry& b)
{
    return a.description.value("modifiedDateAsDate").toDateTime().toUTC() <
           b.description.value("modifiedDateAsDate").toDateTime().toUTC();
}

void ProjectsIOModel::sort(int column, Qt::SortOrder order)
{
    const auto less = column == 0   ? &ProjectsIOModel::lessByName
                      : column == 1 ? &ProjectsIOModel::lessByDiskSize
                      : column == 2 ? &ProjectsIOModel::lessByCreationDate
                                    : &ProjectsIOModel::lessByModifiedDate;
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged();
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_shown.begin(), m_shown.end(), less);
    else
        std::stable_sort(m_shown.begin(), m_shown.end(), [&](const Entry& a, const Entry& b) { return less(b, a); });
    emit layoutChanged();
}

} // namespace projectsIO
