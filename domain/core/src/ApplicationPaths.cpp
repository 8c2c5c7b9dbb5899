#include "core/ApplicationPaths.h"

#include "core/ApplicationSettings.h"
#include "core/FileService.h"

#include "common/Product.h"

#include "sys/file/Path.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDateTime>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kLogExtension = QStringLiteral(".log");
const QString kLockExtension = QStringLiteral(".lock");
const QString kSnapshot = QStringLiteral("snapshot.png");
const QString kStorage = QStringLiteral("Storage");
const QString kCache = QStringLiteral("Cache");
const QString kTempMarker = QStringLiteral(".tillora-temp");

std::atomic<int> g_heldLocks{0};
std::atomic<ApplicationPaths::LocationProvider> g_locationProvider{nullptr};

QString productName()
{
    const Product* product = Product::instance();
    return product ? product->name() : QCoreApplication::applicationName();
}

// {root} + "/" + name + "/"; empty when there is no root.
QString underRoot(const QString& name)
{
    const QString root = ApplicationPaths::applicationDataRoot();
    if (root.isEmpty())
        return {};
    return helpers::withTrailingSlash(root) + name + QLatin1Char('/');
}

bool removeRecursively(const QString& path) { return QDir(path).removeRecursively(); }

// The features' folders in the system's temporary folder all lie in one folder of the run,
// "<product>-run-XXXXXX", that holds a lock file of the running process: a run that ends removes
// its folder, and the next start removes the folders of runs that were killed (their lock's
// process is gone), whatever other users or sandboxes share the temporary folder.
constexpr const char* kPathsLog = "ApplicationPaths: ";
const QString kRunLock = QStringLiteral("run.lock");
// A run folder without its lock file is only taken for abandoned once it is this old: the lock is
// written just after the folder is made.
constexpr qint64 kUnlockedGraceSeconds = 60;

QString productPrefix() { return productName().toLower(); }

QString runFolderPrefix() { return productPrefix() + QStringLiteral("-run-"); }

// An exclusive lock of the operating system on the file at path (made when absent unless told),
// which ends with its holder however that ends; the open descriptor, or -1 with errno set.
int lockExclusively(const QString& path, bool create = true)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The run's folder with its lock, made on first use and removed when the program ends.
struct RunFolder {
    QTemporaryDir folder;
    int lock = -1;

    RunFolder() : folder(QDir::tempPath() + QLatin1Char('/') + runFolderPrefix() + QStringLiteral("XXXXXX"))
    {
        if (!folder.isValid()) {
            CORV_LOG(corv::log::Warning) << kPathsLog << "no run folder in " << QDir::tempPath().toStdString() << ": "
                                         << folder.errorString().toStdString();
            return;
        }
        // Locked under another name first: a lock file under its own name is always held.
        const QString taking = folder.filePath(kRunLock + QStringLiteral(".new"));
        lock = lockExclusively(taking);
        if (lock >= 0 && !QFile::rename(taking, folder.filePath(kRunLock))) {
            ::close(lock);
            lock = -1;
        }
        if (lock < 0)
            CORV_LOG(corv::log::Warning) << kPathsLog << "the run folder's lock could not be taken: "
                                         << folder.path().toStdString();
    }
    ~RunFolder()
    {
        if (lock >= 0)
            ::close(lock);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
};

std::atomic<bool> g_runFolderMade{false};

RunFolder& runFolder()
{
    static RunFolder run;
    g_runFolderMade = true;
    return run;
}

} // namespace

QString ApplicationPaths::applicationDataRoot()
{
    QString root = ApplicationSettings::instance()->customAppLocalDataFolder();
    if (root.isEmpty())
        root = g_locationProvider.load() ? g_locationProvider.load()()
                                         : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (root.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Application local data location cannot be determined.";
        return {};
    }
    return fileService::absoluteFolderPath(root);
}

QString ApplicationPaths::logFolder() { return underRoot(QStringLiteral("Log")); }

QString ApplicationPaths::applicationLogFileName() { return QStringLiteral("applicationLog") + kLogExtension; }

QString ApplicationPaths::applicationLogPath()
{
    const QString folder = logFolder();
    return folder.isEmpty() ? QString() : folder + applicationLogFileName();
}

QString ApplicationPaths::projectLogFileName(const QString& projectId)
{
    return projectId + QStringLiteral("_logfile") + kLogExtension;
}

QString ApplicationPaths::projectLogFilePath(const QString& projectId)
{
    const QString folder = logFolder();
    return folder.isEmpty() ? QString() : folder + projectLogFileName(projectId);
}

QString ApplicationPaths::logFileExtension() { return kLogExtension; }

QString ApplicationPaths::lockFileExtension() { return kLockExtension; }

QString ApplicationPaths::lockFilePath()
{
    // Beside what it guards rather than in the system temporary folder: that folder is shared by
    // every account of the machine, where another user's running program, or a file someone else
    // left under this name, would keep this user from starting at all.
    QString root = applicationDataRoot();
    if (root.isEmpty())
        root = helpers::withTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    return root + productName() + kLockExtension;
}

QString ApplicationPaths::userDatabasePath(const QString& userId)
{
    const QString dbs = underRoot(QStringLiteral("DBS"));
    // The id comes from the server: one like "../x" or "a/b" would put the user's store outside
    // DBS/, so only a single plain name makes a path.
    if (dbs.isEmpty() || !fileService::isSingleSafeComponent(userId)) {
        CORV_LOG(corv::log::Error) << "ApplicationPaths: refusing user database path for user id '"
                                   << userId.toStdString() << "'";
        return {};
    }
    return dbs + userId + QStringLiteral("/DB/");
}

QString ApplicationPaths::userDataPath(const QString& userId)
{
    const QString dbs = underRoot(QStringLiteral("DBS"));
    // As for the database path: an id that is not a single plain name never leaves DBS/.
    if (dbs.isEmpty() || !fileService::isSingleSafeComponent(userId)) {
        CORV_LOG(corv::log::Error) << "ApplicationPaths: refusing user data path for user id '"
                                   << userId.toStdString() << "'";
        return {};
    }
    return dbs + userId + QStringLiteral("/Data/");
}

QString ApplicationPaths::projectLocation() { return ApplicationSettings::instance()->projectsLocation(); }

QString ApplicationPaths::projectsDataPath() { return helpers::withTrailingSlash(projectLocation()) + QStringLiteral("Data/"); }

QString ApplicationPaths::tempPath() { return helpers::withTrailingSlash(projectLocation()) + QStringLiteral("Temp/"); }

QString ApplicationPaths::tempStoragePath() { return tempPath() + kStorage + QLatin1Char('/'); }

QString ApplicationPaths::cachePath() { return tempPath() + kCache + QLatin1Char('/'); }

QString ApplicationPaths::tempSubfolder(const QString& folderName) { return tempPath() + folderName + QLatin1Char('/'); }

bool ApplicationPaths::removeTempSubfolder(const QString& folderName)
{
    // The name is read back from the settings: "..", "" or "a/../.." would remove the Temp folder
    // itself or folders outside it with everything in them.
    if (!fileService::isSingleSafeComponent(folderName)) {
        CORV_LOG(corv::log::Warning) << "ApplicationPaths: refusing to remove temporary folder named '"
                                     << folderName.toStdString() << "'";
        return false;
    }
    return removeRecursively(tempSubfolder(folderName));
}

QString ApplicationPaths::snapshotFileName() { return kSnapshot; }

QString ApplicationPaths::projectSnapshotFileName(const QString& projectId)
{
    return projectId + QLatin1Char('_') + kSnapshot;
}

QString ApplicationPaths::snapshotPathIn(const QString& projectId, const QString& folder)
{
    return projectDataPath(folder) + projectSnapshotFileName(projectId);
}

QString ApplicationPaths::snapshotPath(const QString& projectId) { return snapshotPathIn(projectId, projectLocation()); }

QString ApplicationPaths::projectDataPath(const QString& folder) { return helpers::withTrailingSlash(folder) + QStringLiteral("Data/"); }

QString ApplicationPaths::projectExportPath(const QString& folder)
{
    return helpers::withTrailingSlash(folder) + QStringLiteral("Export/");
}

QString ApplicationPaths::projectLogFolder(const QString& folder) { return helpers::withTrailingSlash(folder) + QStringLiteral("Log/"); }

QString ApplicationPaths::systemTempPath()
{
    // The features make their working folders under this prefix, and a run that was killed (or
    // crashed) during processing left them, with the photos' working copies, in the system
    // temporary folder for good: gigabytes a run that nothing ever removed. So each run works in a
    // folder of its own (random name, mode 0700) whose run.lock tells the next start whether the
    // run is still alive; the next start removes the folders of runs that are gone.
    RunFolder& run = runFolder();
    // Without its lock the folder would look abandoned to the next start: the features' folders
    // then lie in the system temp folder itself.
    const QString parent = run.folder.isValid() && run.lock >= 0 ? run.folder.path() : QDir::tempPath();
    return parent + QLatin1Char('/') + productPrefix();
}

QStringList ApplicationPaths::removeAbandonedSystemTempFolders()
{
    QStringList removed;
    // This run's own folder is skipped (and not made for it).
    const QString own = g_runFolderMade && runFolder().folder.isValid() ? runFolder().folder.path() : QString();
    const QDir temp(QDir::tempPath());
    const auto now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& entry :
         temp.entryInfoList({runFolderPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Another user's folders are theirs to remove; a link is never followed.
        if (entry.absoluteFilePath() == own || entry.isSymLink() || entry.ownerId() != ::getuid())
            continue;
        const QString lockPath = QDir(entry.absoluteFilePath()).filePath(kRunLock);
        if (!QFileInfo::exists(lockPath)) {
            if (entry.lastModified().toUTC().secsTo(now) < kUnlockedGraceSeconds)
                continue;
        } else {
            // Free only when the process that held it is gone.
            const int lock = lockExclusively(lockPath, false);
            if (lock < 0)
                continue;
            ::close(lock);
        }
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            removed << entry.absoluteFilePath();
        else
            CORV_LOG(corv::log::Warning) << kPathsLog << "the folder of a killed run could not be removed: "
                                         << entry.absoluteFilePath().toStdString();
    }
    if (!removed.isEmpty())
        CORV_LOG(corv::log::Notice) << kPathsLog << "removed " << removed.size()
                                    << " temporary folder(s) of runs that were killed";
    return removed;
}

QString ApplicationPaths::fontsPath()
{
    using namespace kwarel::sys::file;
    const std::string joined = toUtf8String(joinPath(toPath(corv::utils::shareDirectory()), toPath("fonts")));
    return QString::fromUtf8(joined.c_str());
}

QString ApplicationPaths::cameraParametersFile() { return ApplicationSettings::instance()->cameraParametersFile(); }


void ApplicationPaths::setPlatformDataLocationProvider(LocationProvider provider) { g_locationProvider = provider; }

bool ApplicationPaths::createProjectFolders()
{
    const QString log = logFolder();
    if (log.isEmpty())
        return false;
    const QString temp = tempPath();
    const bool tempExisted = QFileInfo(temp).isDir();
    // The projects, the logs and the user's stores below the data root are the user's alone,
    // whatever the umask: the folders are made with mode 0700, so other accounts of the machine
    // can read none of the files in them.
    if (!fileService::makePrivatePath(projectLocation()) || !fileService::makePrivatePath(projectsDataPath()))
        return false;
    if (!fileService::makePrivatePath(applicationDataRoot()) || !fileService::makePrivatePath(log))
        return false;
    if (!fileService::makePrivatePath(temp))
        return false;
    // The layer files too: a run ended by a crash or a kill before its project closed leaves the
    // files it wrote with the umask's modes, which the close would have made the user's alone.
    if (const int restricted = fileService::restrictFolderFilesToOwner(projectsDataPath()); restricted > 0)
        CORV_LOG(corv::log::Notice) << kPathsLog << restricted << " files of " << projectsDataPath().toStdString()
                                    << " made the user's alone";
    if (!tempExisted) {
        // Mark the folder as ours: only a marked Temp folder is ever emptied, never a "Temp" of the
        // user's own that was already in a folder chosen as the projects location.
        QFile marker(temp + kTempMarker);
        if (!marker.open(QIODevice::WriteOnly))
            return false;
    }
    if (!fileService::makePath(tempStoragePath()) || !fileService::makePath(cachePath()))
        return false;
    return cleanTempFolder();
}

bool ApplicationPaths::cleanTempFolder()
{
    const QString temp = tempPath();
    // Emptying the folder under another running instance would delete the working folders of
    // its runs; only the holder of the single-instance lock empties it, and says why not else.
    if (!ApplicationInstanceLock::isHeldByThisProcess()) {
        CORV_LOG(corv::log::Warning) << "ApplicationPaths: not cleaning " << temp.toStdString()
                                     << ": the single-instance lock is not held";
        return false;
    }
    // A Temp folder this program did not make holds the user's own files: it is left alone.
    if (!QFileInfo::exists(temp + kTempMarker)) {
        CORV_LOG(corv::log::Warning) << "ApplicationPaths: not cleaning " << temp.toStdString()
                                     << ": the folder was not made by this program";
        return true;
    }
    QDir dir(temp);
    bool ok = true;
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                                              QDir::Unsorted);
    for (const QString& name : folders) {
        if (!ok)
            break;
        if (name == kStorage || name == kCache)
            continue;
        ok = removeRecursively(temp + name + QLatin1Char('/'));
    }
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : files) {
        if (!ok)
            break;
        if (name == kTempMarker)
            continue;
        ok = QFile::remove(temp + name);
    }
    return ok;
}

ApplicationInstanceLock::ApplicationInstanceLock() : m_path(ApplicationPaths::lockFilePath()) {}

ApplicationInstanceLock::~ApplicationInstanceLock()
{
    if (m_fd < 0)
        return;
    // The file stays: removing it would let a third start lock a new file while a second one
    // still waits on the old.
    ::close(m_fd);
    --g_heldLocks;
}

bool ApplicationInstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    m_heldElsewhere = false;
    m_error.clear();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A lock of the kernel's on the file, taken once without waiting, rather than a lock file that
    // names its holder: the kernel lets go of it when the holder ends however it ends, so neither
    // a crash nor a process id that a later process took over keeps the next start out. The
    // shell logs a refusal and tells the user why (held by another instance, or the reason the
    // file cannot be opened).
    const int fd = lockExclusively(m_path);
    if (fd < 0) {
        const int error = errno;
        m_heldElsewhere = error == EWOULDBLOCK;
        m_error = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    // The holder's process id, for people who look; the lock does not depend on it, so a disk too
    // full to take it changes nothing.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), size_t(pid.size()));
    }
    m_fd = fd;
    ++g_heldLocks;
    return true;
}

bool ApplicationInstanceLock::isHeldByThisProcess() { return g_heldLocks.load() > 0; }
