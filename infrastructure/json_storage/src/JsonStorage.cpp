/*
 * Keeps a user's records in ten JSON files inside one folder and offers typed get, save, remove
 * and list calls over them. open() has to come first: it closes the previous store, prepares the
 * folder, removes leftovers, takes the snapshot for a new version and then creates the
 * repositories that the typed calls forward to. A null m_repositories means closed, and the typed
 * calls then answer null, false or an empty list instead of failing. When the projects file came
 * back with losses, open() also makes projects again from cut records, traces and layers that no
 * project holds. Writing runs in the background, so a failure to reach the disk is learned from
 * unwrittenFiles().
 */
#include "json_storage/JsonStorage.h"

#include "common/Product.h"
#include "json_storage/JsonRepository.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "utils/Log.h"

#include <algorithm>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QFileInfoList>
#include <QFile>
#include <QFileInfo>

namespace json_storage {

namespace {
// The snapshot folder of a version, ending with the native separator.
QString versionSnapshotFolder(const QString& storagePath, const QString& version)
{
    // On Linux "/data/store" and "2.1.0" give "/data/store/first-run-of-version-backups/2.1.0/".
    // The separator at the end matters: backupFile() appends the bare file name to this text.
    return storagePath + QDir::separator() + QStringLiteral("first-run-of-version-backups") + QDir::separator() +
           version + QDir::separator();
}

// On a folder the execute bit is the right to enter it: without ExeOwner the owner could list the
// names but not open the files.
constexpr QFile::Permissions kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
} // namespace

// The ten repositories, in the order of the entity-file table. Members are destroyed from the
// last to the first; each waits for its background write first.
struct Repositories {
    // The file names must agree with JsonStorage::fileNames(): a file missing there would get no
    // snapshot, no permissions and no leftover clean-up. The base class keeps the base64 pointer
    // itself, so the flag has to outlive the repositories. Its constructor reads nothing;
    // ensureLoaded() reads the file at first use.
    Repositories(const QString& path, const bool* base64)
        : project(path + "/projects.json", base64),
          layer(path + "/layers.json", base64),
          boundary(path + "/borders.json", base64),
          indexFormula(path + "/formulas.json", base64),
          client(path + "/clients.json", base64),
          company(path + "/companies.json", base64),
          cropType(path + "/cropTypes.json", base64),
          cropVariety(path + "/cropVarieties.json", base64),
          farm(path + "/farms.json", base64),
          vadudOravurov(path + "/vadudOravurov.json", base64)
    {
    }

    // The repositories are different template types with JsonRepositoryBase in common, so a
    // callable that takes a JsonRepositoryBase& serves all ten. It is called ten times and
    // therefore not forwarded.
    template <typename F>
    void forEach(F&& f)
    {
        f(project);
        f(layer);
        f(boundary);
        f(indexFormula);
        f(client);
        f(company);
        f(cropType);
        f(cropVariety);
        f(farm);
        f(vadudOravurov);
    }

    // The writers run on the global thread pool, so they progress together while this waits for
    // one after another. A sync() from another thread can start a new write in a repository
    // already passed.
    void waitForWrites()
    {
        project.waitForWrites();
        layer.waitForWrites();
        boundary.waitForWrites();
        indexFormula.waitForWrites();
        client.waitForWrites();
        company.waitForWrites();
        cropType.waitForWrites();
        cropVariety.waitForWrites();
        farm.waitForWrites();
        vadudOravurov.waitForWrites();
    }

    JsonRepository<data::storage::Project> project;
    JsonRepository<data::storage::Layer> layer;
    JsonRepository<data::storage::Boundary> boundary;
    JsonRepository<data::storage::IndexFormula> indexFormula;
    JsonRepository<data::storage::Client> client;
    JsonRepository<data::storage::Company> company;
    JsonRepository<data::storage::CropType> cropType;
    JsonRepository<data::storage::CropVariety> cropVariety;
    JsonRepository<data::storage::Farm> farm;
    JsonRepository<data::storage::VadudOravurov> vadudOravurov;
};

// Mode 1 stores payloads as base64; any other value stores them as plain text. The flag lives on
// the heap so that its address, which the repositories hold, stays the same.
JsonStorage::JsonStorage(int encodingMode)
    : m_encodingMode(encodingMode), m_base64(std::make_unique<bool>(encodingMode == 1))
{
}

// Closing here ends the background writers while m_base64 still exists, whatever the order of the
// members: writeFile() reads the flag through its pointer.
JsonStorage::~JsonStorage() { close(); }

// Can be called on an open store. The old repositories hold their own file paths, so their pending
// writes still go to the old folder although m_storagePath has changed already. After a false
// answer the store is closed, while storagePath() gives the new path.
bool JsonStorage::open(QString storagePath)
{
    m_storagePath = std::move(storagePath);
    dropRepositories();
    // A folder that could not be made would lose every later change without a word: the open
    // fails and says so instead of answering true.
    if (!ensureStorageFolder()) {
        CORV_LOG(corv::log::Error) << "JsonStorage: could not create storage folder " << m_storagePath.toStdString();
        return false;
    }
    // A store file that is no file (a folder in its place) could never be written: every change
    // would be lost without a word.
    for (const QString& name : fileNames()) {
        // A file that does not exist yet passes, as in a new store; its first write creates it.
        const QFileInfo file(QDir(m_storagePath).filePath(name));
        if (file.exists() && !file.isFile()) {
            CORV_LOG(corv::log::Error) << "JsonStorage: " << file.filePath().toStdString()
                                       << " is not a file; the store cannot be written";
            return false;
        }
    }
    // The half-written copies a write cut short by a crash or power loss left beside the files:
    // removed, so that they do not pile up in the user's folder, one more after every crash.
    removeInterruptedWrites();
    // The snapshot comes before the repositories exist, because loading may move a file aside,
    // restore it or write it again. It thus holds the files as the previous run left them.
    backupForNewVersion();
    createRepositories();
    // A projects file that could only be restored with losses: the projects whose layers are still
    // in the store are made again, so that the user's maps do not vanish with their project entry.
    rebuildLostProjects();
    // True also when a rebuilt project could not be stored: that is told through the log and the
    // rebuild observer, and the rest of the store is usable.
    return true;
}

// Blocks until the pending writes have ended, and the answer says nothing of their success. Ask
// unwrittenFiles() before closing, since a closed store has no errors left to report.
bool JsonStorage::close()
{
    dropRepositories();
    return true;
}

bool JsonStorage::isOpen() const { return m_repositories != nullptr; }

// The path last given to open(), kept after close() and after an open that failed; use isOpen() to
// learn whether the store can be used.
QString JsonStorage::storagePath() const { return m_storagePath; }

// The one list that the folder check, the permissions, the snapshot and the leftover clean-up go
// through. A new entity file has to be added here as well as in Repositories.
QStringList JsonStorage::fileNames() const { return {QStringLiteral("projects.json"), QStringLiteral("layers.json"), QStringLiteral("borders.json"), QStringLiteral("formulas.json"), QStringLiteral("clients.json"), QStringLiteral("companies.json"), QStringLiteral("cropTypes.json"), QStringLiteral("cropVarieties.json"), QStringLiteral("farms.json"), QStringLiteral("vadudOravurov.json")}; }

// Destroying the repositories waits for their writers, so this may take as long as the slowest
// disk write. Without repositories it does nothing.
void JsonStorage::dropRepositories() { m_repositories.reset(); }

void JsonStorage::waitForPendingWrites()
{
    if (m_repositories)
        m_repositories->waitForWrites();
}

// An entry is the file name and the reason, such as "layers.json: No space left on device". The
// wait comes before the question because a writer sets its error at the end of a write; asked
// earlier, the answer would be that of the write before. A closed store gives an empty list too.
QStringList JsonStorage::unwrittenFiles()
{
    QStringList unwritten;
    if (!m_repositories)
        return unwritten;
    m_repositories->forEach([&](JsonRepositoryBase& repository) {
        repository.waitForWrites();
        if (const QString error = repository.writeError(); !error.isEmpty())
            unwritten << error;
    });
    return unwritten;
}

// A repository whose last write succeeded is not written again. The answers of retryFailedWrite()
// are not needed, because unwrittenFiles() collects what still fails. A file whose unreadable
// content could not be moved aside stays in the list at every retry.
QStringList JsonStorage::retryUnwrittenFiles()
{
    if (m_repositories)
        m_repositories->forEach([](JsonRepositoryBase& repository) { repository.retryFailedWrite(); });
    return unwrittenFiles();
}

bool JsonStorage::ensureStorageFolder()
{
    // With a slash at the end, QFileInfo would take the folder itself for the parent: "/a/store/"
    // gives "/a/store", while "/a/store" gives "/a".
    QString folder = m_storagePath;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // The parent is narrowed to its owner below as well, so the storage path should lie in a
    // folder that belongs to this user and not in one that accounts share.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QFileInfo::exists(parent))
        QDir().mkpath(parent);
    if (!QFileInfo::exists(folder)) {
        CORV_LOG(corv::log::Notice) << "JsonStorage: storage path does not exist, going to create: "
                                    << m_storagePath.toStdString();
        QDir().mkpath(folder);
    }
    // The user's folder and their store are theirs alone, whatever the umask; so are files an
    // earlier version wrote with the umask's permissions (fields, clients and farms are not for
    // other accounts of the machine to read). The answer is whether the folder is there to write in.
    QFile::setPermissions(parent, kOwnerOnlyFolder);
    QFile::setPermissions(folder, kOwnerOnlyFolder);
    // Links are passed over because setPermissions() follows them and would change a file that may
    // lie outside the store.
    for (const QString& name : fileNames())
        if (const QString path = folder + QLatin1Char('/') + name; QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
            QFile::setPermissions(path, kOwnerOnlyFile);
    // The results of mkpath() and setPermissions() are not looked at; this check decides. It is
    // also false when a plain file stands where the folder should be.
    return QFileInfo(folder).isDir();
}

void JsonStorage::createRepositories() { m_repositories = std::make_unique<Repositories>(m_storagePath, m_base64.get()); }

void JsonStorage::backupForNewVersion()
{
    const QString version = Product::applicationVersion().toString();
    const QString snapshotFolder = versionSnapshotFolder(m_storagePath, version);
    // The folder itself is the mark that this version has run here, so later opens leave the
    // snapshot as it is. Removing the folder makes the next open take a new one.
    if (QFileInfo::exists(snapshotFolder))
        return;
    CORV_LOG(corv::log::Notice) << "JsonStorage: creating backup for version: " << version.toStdString();
    // QFile::copy() does not create folders, so this one must exist before the first backupFile().
    QDir().mkpath(snapshotFolder);
    for (const QString& name : fileNames())
        backupFile(name);
}

namespace {

// The top-level members of a record's beginning (indented JSON cut anywhere) that were written
// whole: everything before the last member that was begun.
QJsonObject wholeMembersOf(const QByteArray& beginning)
{
    // Indented JSON puts top-level members after exactly four spaces and nested ones after more,
    // and a line break inside a string is written as an escape. So this text occurs only between
    // top-level members. It depends on writeFile() using QJsonDocument::Indented for the payload.
    const QByteArray separator = ",\n    \"";
    // Walks back from the last separator until the part before it parses once closed with a brace.
    // If a beginning holds a whole "name" and is cut inside "layers", the cut falls before
    // "layers" and the result has "name" alone. A last member that happens to be whole is dropped
    // too, since nothing after it proves that. With no separator the result is empty.
    for (qsizetype end = beginning.lastIndexOf(separator); end > 0; end = beginning.lastIndexOf(separator, end - 1)) {
        const QJsonDocument document = QJsonDocument::fromJson(beginning.left(end) + "\n}");
        if (document.isObject())
            return document.object();
    }
    return {};
}

} // namespace

// Finds the layers and boundaries that no project holds and gives them out in three passes: to the
// projects named by cut records, to those named by traces, then the rest to one project. The set
// "placed" carries over between the passes, so a layer given out in one is not given again in a
// later one. Needs the repositories, so it runs after createRepositories().
void JsonStorage::rebuildLostProjects()
{
    auto& projectFile = m_repositories->project;
    // The question loads the projects file. The answer is false when the file read well, and also
    // when the copy of its last write replaced it, because nothing is missing then.
    if (!projectFile.restoredWithLosses())
        return;
    // Layer and boundary ids share one set, since it only answers whether some project still names
    // an id. The names are kept in lower case so that a rebuilt project does not differ from
    // another by case alone.
    QSet<QUuid> named;
    QSet<QString> names;
    for (const auto& project : projects()) {
        for (const QUuid& id : project->layers())
            named.insert(id);
        named.insert(project->boundary());
        for (const QUuid& id : project->borders())
            named.insert(id);
        names.insert(project->name().toLower());
    }
    QList<QUuid> strayLayers, strayBoundaries;
    QStringList told, notPlaced;
    const auto layerCount = [](qsizetype n) { return n == 1 ? QStringLiteral("1 layer") : QStringLiteral("%1 layers").arg(n); };
    auto allLayers = layers();
    // In the order they were made, as a project lists them.
    std::stable_sort(allLayers.begin(), allLayers.end(),
                     [](const auto& a, const auto& b) { return a->creationDate() < b->creationDate(); });
    for (const auto& layer : allLayers)
        if (!named.contains(layer->uuid()))
            strayLayers << layer->uuid();
    for (const auto& boundary : boundaries())
        if (!named.contains(boundary->uuid()))
            strayBoundaries << boundary->uuid();

    // One rebuilt project per lost record, as far as its beginning tells; stray layers that no
    // beginning names go to the first project that lost its list, else to one of their own.
    std::vector<std::shared_ptr<data::storage::Project>> rebuilt;
    std::shared_ptr<data::storage::Project> withoutList;
    // The set is for quick lookups; the list strayLayers is kept beside it because it holds the
    // order of creation.
    const QSet<QUuid> stray(strayLayers.cbegin(), strayLayers.cend());
    QSet<QUuid> placed;
    for (const auto& cut : projectFile.cutRecords()) {
        const QUuid id(cut.key);
        // A key that is no UUID parses to a null one and is skipped, as is a project the store
        // already has. Here project(id) is the member function: the local variable of that name,
        // declared further down, would hide it.
        if (id.isNull() || project(id))
            continue;
        const QJsonObject members = wholeMembersOf(cut.beginning);
        auto project = data::storage::Project::fromJson(members);
        // The lost id is set again whatever the members held, so whatever refers to the project by
        // its id finds it again.
        project->setUuid(id);
        // Of the layers the beginning lists, those that are gone, held by a living project or
        // already given out are left behind. If it lists A, B and C and another project holds B,
        // the rebuilt one gets A and C.
        QList<QUuid> kept;
        for (const QUuid& layer : project->layers())
            if (stray.contains(layer) && !placed.contains(layer))
                kept << layer;
        for (const QUuid& layer : project->layers())
            project->removeLayer(layer);
        for (const QUuid& layer : kept) {
            project->addLayer(layer);
            placed.insert(layer);
        }
        // The list is missing when the cut came before or inside it. The first such project is the
        // likeliest home for layers that nothing names.
        if (!members.contains(QStringLiteral("layers")) && !withoutList)
            withoutList = project;
        rebuilt.push_back(project);
        CORV_LOG(corv::log::Warning) << "JsonStorage: the record of project " << cut.key.toStdString()
                                     << " was cut short; rebuilding it from "
                                     << (members.isEmpty() ? std::string("nothing of it but its id")
                                                           : QStringList(members.keys()).join(QStringLiteral(", ")).toStdString());
    }
    // The projects' traces: a lost project takes back the stray layers that its trace names, under
    // the name it last had. Only layers of this store are taken, so a trace of another user's
    // project (the log folder is shared) takes nothing.
    const QList<ProjectTrace> traces = traceProvider() ? traceProvider()() : QList<ProjectTrace>();
    for (const ProjectTrace& trace : traces) {
        if (trace.id.isNull() || project(trace.id))
            continue;
        // This set hides the outer one of the same name: here it holds the layers of this trace,
        // not those of the living projects.
        const QSet<QUuid> named(trace.layers.cbegin(), trace.layers.cend());
        QList<QUuid> taken;
        // Going through strayLayers rather than the trace's own list keeps the order of creation
        // and leaves out ids this store does not have.
        for (const QUuid& layer : std::as_const(strayLayers))
            if (named.contains(layer) && !placed.contains(layer))
                taken << layer;
        auto rebuiltOne = std::find_if(rebuilt.begin(), rebuilt.end(), [&](const auto& p) { return p->uuid() == trace.id; });
        // A trace is still of use without layers when it can name a project that was rebuilt
        // without a name; otherwise it is passed over.
        if (taken.isEmpty() && (rebuiltOne == rebuilt.end() || !(*rebuiltOne)->name().trimmed().isEmpty()))
            continue;
        if (rebuiltOne == rebuilt.end()) {
            auto fromTrace = std::make_shared<data::storage::Project>();
            fromTrace->setUuid(trace.id);
            rebuilt.push_back(fromTrace);
            // Adding to the vector may move its elements, so the iterator found before is no
            // longer valid and is taken anew.
            rebuiltOne = rebuilt.end() - 1;
            CORV_LOG(corv::log::Warning) << "JsonStorage: the record of project " << trace.id.toString(QUuid::WithoutBraces).toStdString()
                                         << " is lost; rebuilding it from its log, which names " << taken.size()
                                         << " of the layers that no project holds";
        }
        const auto& target = *rebuiltOne;
        // A name recovered from the record itself is kept; the trace fills in only an empty one.
        if (target->name().trimmed().isEmpty())
            target->setName(trace.name.trimmed());
        for (const QUuid& layer : std::as_const(taken)) {
            target->addLayer(layer);
            placed.insert(layer);
        }
        // Its layers are known now: the layers that nothing names go elsewhere.
        if (target == withoutList && !taken.isEmpty())
            withoutList.reset();
    }
    QList<QUuid> unplaced;
    for (const QUuid& layer : std::as_const(strayLayers))
        if (!placed.contains(layer))
            unplaced << layer;
    // Reached when layers are left over and no rebuilt project lacks its list. No record or trace
    // gives an id for this one, so it gets a new one.
    if (!unplaced.isEmpty() && !withoutList) {
        withoutList = std::make_shared<data::storage::Project>();
        withoutList->setUuid(QUuid::createUuid());
        rebuilt.push_back(withoutList);
    }
    for (const QUuid& layer : std::as_const(unplaced))
        withoutList->addLayer(layer);
    for (const auto& project : rebuilt) {
        // A boundary that is gone from the store, or that another project holds, is taken off the
        // rebuilt one.
        if (!project->boundary().isNull() && !strayBoundaries.contains(project->boundary()))
            project->setBoundary(QUuid());
        // Only the project that received the unnamed layers is offered a boundary nobody claims,
        // the first in the list.
        if (project->boundary().isNull() && !strayBoundaries.isEmpty() && project == withoutList)
            project->setBoundary(strayBoundaries.first());
        // Once given, a boundary leaves the list, so the next rebuilt project cannot take it; what
        // remains after the loop is reported as belonging to no project.
        strayBoundaries.removeAll(project->boundary());
        QString name = project->name().trimmed();
        const QString base = name.isEmpty() ? QStringLiteral("Recovered project") : name;
        name = base;
        // With "North" taken the name becomes "North (2)", then "North (3)". Names given in this
        // loop count too, so two projects without a name end up as "Recovered project" and
        // "Recovered project (2)".
        for (int n = 2; names.contains(name.toLower()); ++n)
            name = QStringLiteral("%1 (%2)").arg(base).arg(n);
        project->setName(name);
        names.insert(name.toLower());
        // One failure does not stop the others: the project is reported in the second list with
        // its layer count and the loop goes on.
        if (!saveProject(*project)) {
            CORV_LOG(corv::log::Error) << "JsonStorage: could not store the rebuilt project " << name.toStdString();
            notPlaced << QStringLiteral("project \"%1\" with %2 (not stored)").arg(name, layerCount(project->layers().size()));
            continue;
        }
        told << QStringLiteral("\"%1\" with %2").arg(name, layerCount(project->layers().size()));
        QStringList ids;
        for (const QUuid& layer : project->layers())
            ids << layer.toString(QUuid::WithoutBraces);
        CORV_LOG(corv::log::Warning) << "JsonStorage: rebuilt lost project \"" << name.toStdString() << "\" ("
                                     << project->uuid().toString(QUuid::WithoutBraces).toStdString() << ") with "
                                     << project->layers().size() << " layers [" << ids.join(QStringLiteral(", ")).toStdString()
                                     << "]; what was not recovered of it takes its defaults";
    }
    // These boundaries stay in the store; they are only reported.
    for (const QUuid& boundary : std::as_const(strayBoundaries)) {
        CORV_LOG(corv::log::Warning) << "JsonStorage: boundary " << boundary.toString(QUuid::WithoutBraces).toStdString()
                                     << " belongs to no project any more";
        notPlaced << QStringLiteral("boundary ") + boundary.toString(QUuid::WithoutBraces);
    }
    // No call when nothing was rebuilt or left over, which can happen although the file was
    // restored with losses.
    if (const RebuildObserver& observer = rebuildObserver(); observer && (!told.isEmpty() || !notPlaced.isEmpty()))
        observer(told, notPlaced);
}

// One observer for the whole process, shared by all JsonStorage objects and made at first use. No
// lock guards it, so set it before open(), which is where it is read.
JsonStorage::RebuildObserver& JsonStorage::rebuildObserver()
{
    static RebuildObserver observer;
    return observer;
}

void JsonStorage::setRebuildObserver(RebuildObserver observer) { rebuildObserver() = std::move(observer); }

// Shared like the rebuild observer and likewise to be set before open(). While it is empty the
// rebuild goes without traces.
JsonStorage::TraceProvider& JsonStorage::traceProvider()
{
    static TraceProvider provider;
    return provider;
}

void JsonStorage::setTraceProvider(TraceProvider provider) { traceProvider() = std::move(provider); }

// QSaveFile writes to a temporary file named after its target with a dot and six characters added.
// A write still running has such a file too, so this must run while this store has no
// repositories, as open() does.
void JsonStorage::removeInterruptedWrites()
{
    // The store files in the store's folder, and the copies of their last writes in "backups".
    const std::pair<QString, QString> places[] = {{m_storagePath, QString()},
                                                  {QDir(m_storagePath).filePath(QStringLiteral("backups")),
                                                   QStringLiteral(".written")}};
    for (const auto& [path, tail] : places) {
        QStringList written;
        for (const QString& name : fileNames())
            written << name + tail;
        QStringList patterns;
        for (const QString& name : std::as_const(written))
            patterns << name + QStringLiteral(".??????");
        // A "backups" folder that does not exist yet gives an empty list, so it needs no check.
        const QFileInfoList candidates = QDir(path).entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& candidate : candidates) {
            const QString name = candidate.fileName();
            const QString suffix = name.right(6);
            // The pattern accepts any six characters and ignores case, so the name is checked
            // exactly before anything is deleted. "layers.json.aB3xYz" has 18 characters: the
            // first 11 are the store file, the 12th is the dot, and the last six are letters or
            // digits. "layers.json.bak-01" fails on its hyphen and stays. The pattern also ensures
            // that the name is longer than seven characters, so the index is in range.
            const bool exact = written.contains(name.left(name.size() - 7)) && name.at(name.size() - 7) == QLatin1Char('.') &&
                               std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
                                   // The limit of 128 is needed because isLetterOrNumber() also
                                   // accepts letters of other alphabets.
                                   return c.unicode() < 128 && c.isLetterOrNumber();
                               });
            if (!exact || candidate.isSymLink() || !candidate.isFile())
                continue;
            if (QFile::remove(candidate.filePath()))
                CORV_LOG(corv::log::Notice) << "JsonStorage: removed the leftover of an interrupted write: "
                                            << candidate.filePath().toStdString();
            else
                CORV_LOG(corv::log::Warning) << "JsonStorage: could not remove the leftover of an interrupted write: "
                                             << candidate.filePath().toStdString();
        }
    }
}

void JsonStorage::backupFile(const QString& fileName)
{
    const QString source = m_storagePath + QDir::separator() + fileName;
    const QString destination =
        versionSnapshotFolder(m_storagePath, Product::applicationVersion().toString()) + fileName;
    // The copy fails when the source does not exist, as for a new store, or when the destination
    // does. Either way it is a warning and the open goes on.
    if (QFile::copy(source, destination))
        CORV_LOG(corv::log::Notice) << "JsonStorage: storage file backup complete; original path: "
                                    << source.toStdString() << "; backup path: " << destination.toStdString();
    else
        CORV_LOG(corv::log::Warning) << "JsonStorage: could not backup file; original path: " << source.toStdString()
                                     << "; backup path: " << destination.toStdString();
}

// The result shares ownership, so the object stays alive for the caller even after close().
std::shared_ptr<data::storage::Project> JsonStorage::project(const QUuid& uuid)
{
    return m_repositories ? m_repositories->project.get(uuid) : nullptr;
}

bool JsonStorage::saveProject(const data::storage::Project& entity)
{
    return m_repositories && m_repositories->project.save(entity);
}

// Acts on the projects' repository alone: the project's layers and boundary stay in theirs unless
// the caller removes them too.
bool JsonStorage::removeProject(const QUuid& uuid)
{
    return m_repositories && m_repositories->project.remove(uuid);
}

// An empty list can mean a closed store as well as one without projects; isOpen() tells them
// apart.
std::vector<std::shared_ptr<data::storage::Project>> JsonStorage::projects()
{
    return m_repositories ? m_repositories->project.all() : std::vector<std::shared_ptr<data::storage::Project>>{};
}

// Boundaries are kept in "borders.json", and a project refers to them by UUID through boundary()
// and borders().
std::shared_ptr<data::storage::Boundary> JsonStorage::boundary(const QUuid& uuid)
{
    return m_repositories ? m_repositories->boundary.get(uuid) : nullptr;
}

bool JsonStorage::saveBoundary(const data::storage::Boundary& entity)
{
    return m_repositories && m_repositories->boundary.save(entity);
}

std::vector<std::shared_ptr<data::storage::Boundary>> JsonStorage::boundaries()
{
    return m_repositories ? m_repositories->boundary.all() : std::vector<std::shared_ptr<data::storage::Boundary>>{};
}

bool JsonStorage::removeBoundary(const QUuid& uuid)
{
    return m_repositories && m_repositories->boundary.remove(uuid);
}

std::shared_ptr<data::storage::Layer> JsonStorage::layer(const QUuid& uuid)
{
    return m_repositories ? m_repositories->layer.get(uuid) : nullptr;
}

bool JsonStorage::saveLayer(const data::storage::Layer& entity)
{
    return m_repositories && m_repositories->layer.save(entity);
}

// Projects that list this layer are not changed here, so the caller has to take the id out of
// them.
bool JsonStorage::removeLayer(const QUuid& uuid)
{
    return m_repositories && m_repositories->layer.remove(uuid);
}

// No order is added here; rebuildLostProjects() sorts by creationDate() itself because it needs
// one.
std::vector<std::shared_ptr<data::storage::Layer>> JsonStorage::layers()
{
    return m_repositories ? m_repositories->layer.all() : std::vector<std::shared_ptr<data::storage::Layer>>{};
}

std::shared_ptr<data::storage::IndexFormula> JsonStorage::indexFormula(const QUuid& uuid)
{
    return m_repositories ? m_repositories->indexFormula.get(uuid) : nullptr;
}

bool JsonStorage::saveIndexFormula(const data::storage::IndexFormula& entity)
{
    return m_repositories && m_repositories->indexFormula.save(entity);
}

bool JsonStorage::removeIndexFormula(const QUuid& uuid)
{
    return m_repositories && m_repositories->indexFormula.remove(uuid);
}

std::vector<std::shared_ptr<data::storage::IndexFormula>> JsonStorage::indexFormulas()
{
    return m_repositories ? m_repositories->indexFormula.all() : std::vector<std::shared_ptr<data::storage::IndexFormula>>{};
}

// The clients, companies, crop types, crop varieties and farms below follow the same rules as the
// projects: without an open store a get gives null, a save or remove false, and a list is empty.
std::shared_ptr<data::storage::Client> JsonStorage::client(const QUuid& uuid)
{
    return m_repositories ? m_repositories->client.get(uuid) : nullptr;
}

bool JsonStorage::saveClient(const data::storage::Client& entity)
{
    return m_repositories && m_repositories->client.save(entity);
}

std::vector<std::shared_ptr<data::storage::Client>> JsonStorage::clients()
{
    return m_repositories ? m_repositories->client.all() : std::vector<std::shared_ptr<data::storage::Client>>{};
}

bool JsonStorage::removeClient(const QUuid& uuid)
{
    return m_repositories && m_repositories->client.remove(uuid);
}

std::shared_ptr<data::storage::Company> JsonStorage::company(const QUuid& uuid)
{
    return m_repositories ? m_repositories->company.get(uuid) : nullptr;
}

bool JsonStorage::saveCompany(const data::storage::Company& entity)
{
    return m_repositories && m_repositories->company.save(entity);
}

std::vector<std::shared_ptr<data::storage::Company>> JsonStorage::companies()
{
    return m_repositories ? m_repositories->company.all() : std::vector<std::shared_ptr<data::storage::Company>>{};
}

bool JsonStorage::removeCompany(const QUuid& uuid)
{
    return m_repositories && m_repositories->company.remove(uuid);
}

std::shared_ptr<data::storage::CropType> JsonStorage::cropType(const QUuid& uuid)
{
    return m_repositories ? m_repositories->cropType.get(uuid) : nullptr;
}

bool JsonStorage::saveCropType(const data::storage::CropType& entity)
{
    return m_repositories && m_repositories->cropType.save(entity);
}

std::vector<std::shared_ptr<data::storage::CropType>> JsonStorage::cropTypes()
{
    return m_repositories ? m_repositories->cropType.all() : std::vector<std::shared_ptr<data::storage::CropType>>{};
}

bool JsonStorage::removeCropType(const QUuid& uuid)
{
    return m_repositories && m_repositories->cropType.remove(uuid);
}

std::shared_ptr<data::storage::CropVariety> JsonStorage::cropVariety(const QUuid& uuid)
{
    return m_repositories ? m_repositories->cropVariety.get(uuid) : nullptr;
}

bool JsonStorage::saveCropVariety(const data::storage::CropVariety& entity)
{
    return m_repositories && m_repositories->cropVariety.save(entity);
}

std::vector<std::shared_ptr<data::storage::CropVariety>> JsonStorage::cropVarieties()
{
    return m_repositories ? m_repositories->cropVariety.all() : std::vector<std::shared_ptr<data::storage::CropVariety>>{};
}

bool JsonStorage::removeCropVariety(const QUuid& uuid)
{
    return m_repositories && m_repositories->cropVariety.remove(uuid);
}

std::shared_ptr<data::storage::Farm> JsonStorage::farm(const QUuid& uuid)
{
    return m_repositories ? m_repositories->farm.get(uuid) : nullptr;
}

bool JsonStorage::saveFarm(const data::storage::Farm& entity)
{
    return m_repositories && m_repositories->farm.save(entity);
}

std::vector<std::shared_ptr<data::storage::Farm>> JsonStorage::farms()
{
    return m_repositories ? m_repositories->farm.all() : std::vector<std::shared_ptr<data::storage::Farm>>{};
}

bool JsonStorage::removeFarm(const QUuid& uuid)
{
    return m_repositories && m_repositories->farm.remove(uuid);
}

std::vector<std::shared_ptr<data::storage::VadudOravurov>> JsonStorage::allVadudOravurov()
{
    return m_repositories ? m_repositories->vadudOravurov.all() : std::vector<std::shared_ptr<data::storage::VadudOravurov>>{};
}

std::shared_ptr<data::storage::VadudOravurov> JsonStorage::vadudOravurov(const QUuid& uuid)
{
    return m_repositories ? m_repositories->vadudOravurov.get(uuid) : nullptr;
}

bool JsonStorage::saveVadudOravurov(const data::storage::VadudOravurov& entity)
{
    return m_repositories && m_repositories->vadudOravurov.save(entity);
}

bool JsonStorage::removeVadudOravurov(const QUuid& uuid)
{
    return m_repositories && m_repositories->vadudOravurov.remove(uuid);
}

} // namespace json_storage
