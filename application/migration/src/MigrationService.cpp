/*
 * Runs registered migrators one after another, over the whole user storage (null project id) or
 * over one project, and reports the outcome through finished. A pass claims m_running and rewinds
 * the shared cursor m_current; migrate starts a migrator, whose answer leads through
 * onMigratorDone back into migrate until the registry ends or a migrator fails. User storage
 * passes skip the ids found in marker files and record new ones, while project passes do neither.
 */
#include "migration/MigrationService.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

namespace migration::services {

namespace {

// With this id among the markers, a db.sqlite3 still on disk no longer stops the user storage
// pass.
constexpr int kLegacyDatabaseConversionId = 11;

QString dbsMarkerPath()
{
    // An empty root must give an empty path, or the marker would be looked for under /DBS at the
    // filesystem root.
    const QString root = ApplicationPaths::applicationDataRoot();
    return root.isEmpty() ? QString() : QDir::cleanPath(root + QStringLiteral("/DBS/.migration"));
}

} // namespace

// The cursor is taken from m_registry, so the class has to declare m_registry before m_current.
MigrationService::MigrationService(QObject* parent) : QObject(parent), m_current(m_registry.end()) {}

MigrationService::~MigrationService() = default;

void MigrationService::addMigrator(std::shared_ptr<Migrator> migrator)
{
    if (!migrator)
        return;
    const int id = migrator->id();
    m_registry.emplace(id, std::move(migrator)); // an id already present keeps its migrator
}

void MigrationService::migrateUserStorage()
{
    if (m_registry.empty()) {
        emit finished(QUuid(), true);
        return;
    }
    CORV_LOG(corv::log::Info) << "MigrationService: preparing user storage data for usage.";
    if (m_running) {
        // Checked before the markers are loaded: loading clears the ids the running pass has
        // applied so far, so the marker file it writes at its end would leave them out, and those
        // migrators would run again over already migrated files at the next start.
        CORV_LOG(corv::log::Error) << "MigrationService: call for migration while it is still running!";
        emit finished(QUuid(), false);
        return;
    }
    // Comes before the database check, which looks up an id in m_applied.
    loadMarkers();
    if (notifyAndExitOnDeprecatedDB()) {
        emit finished(QUuid(), true);
        return;
    }
    if (startRun(QUuid()))
        migrate(QUuid());
}

void MigrationService::migrateProject(QUuid project)
{
    if (startRun(project))
        migrate(project);
}

// Two passes at once would move each other's m_current, so the claim is atomic. A refused caller
// gets finished with false for its own project, and the running pass goes on untouched.
bool MigrationService::startRun(QUuid project)
{
    bool expected = false;
    if (!m_running.compare_exchange_strong(expected, true)) {
        CORV_LOG(corv::log::Error) << "MigrationService: call for migration while it is still running!";
        emit finished(project, false);
        return false;
    }
    m_current = m_registry.begin();
    return true;
}

// With ids 13, 30 and 31 registered and 13 applied, a user storage pass steps over 13 and starts
// 30; success leads to 31, and the call after that finds the end, writes the markers and reports
// true.
void MigrationService::migrate(QUuid project)
{
    for (;;) {
        if (m_current == m_registry.end()) {
            if (project.isNull())
                writeMarkers();
            // Cleared before the signal, so that a directly connected slot can start the next
            // pass.
            m_running = false;
            emit finished(project, true);
            return;
        }
        if (project.isNull() && m_applied.count(m_current->first)) {
            ++m_current;
            continue;
        }
        break;
    }
    CORV_LOG(corv::log::Info) << "MigrationService: going to apply migration " << m_current->first;
    // The migrator may outlive this service; its late answer is then dropped.
    QPointer<MigrationService> self(this);
    // Lets only the first answer count; a second one would advance m_current again and leave out a
    // migrator.
    auto called = std::make_shared<std::atomic_bool>(false);
    // The answer may come before this call returns and re-enter migrate, so no code relying on
    // m_current may follow.
    m_current->second->migrateIfNeeded(
        this,
        [self, project, called](bool ok) {
            if (called->exchange(true) || !self)
                return;
            self->onMigratorDone(project, ok);
        },
        project);
}

// A failure ends the pass without writeMarkers, so ids applied earlier in it are not on disk and
// the next user storage call runs them again.
void MigrationService::onMigratorDone(QUuid project, bool ok)
{
    if (!ok) {
        CORV_LOG(corv::log::Error) << "MigrationService: migrator failed!";
        m_running = false;
        emit finished(project, false);
        return;
    }
    if (project.isNull())
        m_applied.emplace(m_current->first, QDateTime::currentSecsSinceEpoch());
    ++m_current;
    migrate(project);
}

bool MigrationService::notifyAndExitOnDeprecatedDB()
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Critical) << "MigrationService: db connection is not setup!";
        return false;
    }
    if (m_applied.count(kLegacyDatabaseConversionId) ||
        !QFileInfo::exists(storage->storagePath() + QStringLiteral("db.sqlite3")))
        return false;
    NotificationData notification = NotificationService::composeNotification(
        notification::Type::ERROR, notification::Code::COUCHBASE_DB_USE_ATTEMPT, 0);
    // OK becomes the sole option, and choosing it quits the application.
    notification.optionCallbacks.clear();
    notification.options = notification::OK;
    notification.optionCallbacks.insert(notification::OK, [] { QCoreApplication::exit(-1); });
    NotificationService::publish(notification);
    return true;
}

// The file order decides only which time is kept for an id named in several files. File names are
// appended to storagePath() without a separator, so that path has to end with one.
void MigrationService::loadMarkers()
{
    m_applied.clear();
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << "MigrationService: attempt to use user migration while storage is not opened!";
        return;
    }
    const QString dbs = dbsMarkerPath();
    if (!dbs.isEmpty())
        readMarkerFile(dbs);
    readMarkerFile(storage->storagePath() + QStringLiteral(".usermigration"));
    readMarkerFile(storage->storagePath() + QStringLiteral(".migration"));
}

// A line "13|1700000000" gives id 13 with that time, and a bare "13" gets `now`. Text that is no
// number reads as 0, and for a repeated id the first line counts.
QMap<int, qint64> MigrationService::parseMarkers(const QByteArray& text, qint64 now)
{
    QMap<int, qint64> markers;
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the terminator of the last line starts no entry
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> parts = line.split('|');
        const int id = parts.value(0).toInt();
        const qint64 seconds = parts.size() >= 2 ? static_cast<qint64>(parts[1].toULongLong()) : now;
        if (!markers.contains(id))
            markers.insert(id, seconds);
    }
    return markers;
}

QByteArray MigrationService::formatMarkers(const std::map<int, qint64>& markers)
{
    QByteArray text;
    for (const auto& [id, seconds] : markers)
        text += QByteArray::number(id) + '|' + QByteArray::number(seconds) + '\n';
    return text;
}

void MigrationService::readMarkerFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Info) << "MigrationService: marker file is not present " << path.toStdString();
        return;
    }
    const QMap<int, qint64> markers = parseMarkers(file.readAll(), QDateTime::currentSecsSinceEpoch());
    for (auto it = markers.cbegin(); it != markers.cend(); ++it)
        m_applied.emplace(it.key(), it.value()); // the first file naming an id keeps its time
}

void MigrationService::writeMarkers()
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << "MigrationService: attempt to use user migration while storage is not opened!";
        return;
    }
    // Written whole or not at all: a crash mid-write keeps the previous markers. The file is the
    // user's alone like the store beside it, made so first so that the replacement keeps the mode.
    const QString path = storage->storagePath() + QStringLiteral(".migration");
    fileService::makePrivateFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(formatMarkers(m_applied)) < 0 || !file.commit()) {
        CORV_LOG(corv::log::Error) << "MigrationService: could not open marker file!";
        return;
    }
}

} // namespace migration::services
