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

#include <atomic>
#include <cerrno>
#include <cstring>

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
    // Beside what it guards, not in the session's runtime folder: two logins of one user (a
    // desktop and an ssh session, a sudo -u) have runtime folders of their own but one store.
    QString root = applicationDataRoot();
    if (root.isEmpty())
        root = helpers::withTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    return root + productName() + kLockExtension;
}

QString ApplicationPaths::userDatabasePath(const QString& userId)
{
    const QString dbs = underRoot(QStringLiteral("DBS"));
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

QString ApplicationPaths::systemTempPath() { return QDir::tempPath() + QLatin1Char('/') + productName().toLower(); }

QString ApplicationPaths::fontsPath()
{
    using namespace kwarel::sys::file;
    const std::string joined = toUtf8String(joinPath(toPath(corv::utils::shareDirectory()), toPath("fonts")));
    return QString::fromUtf8(joined.c_str());
}

QString ApplicationPaths::cameraParametersFile() { return ApplicationSettings::instance()->cameraParametersFile(); }

QString ApplicationPaths::tempMarkerFileName() { return kTempMarker; }

void ApplicationPaths::setPlatformDataLocationProvider(LocationProvider provider) { g_locationProvider = provider; }

bool ApplicationPaths::createProjectFolders()
{
    const QString log = logFolder();
    if (log.isEmpty())
        return false;
    const QString temp = tempPath();
    const bool tempExisted = QFileInfo(temp).isDir();
    // The projects, their working files and the logs are the user's alone, whatever the umask.
    if (!fileService::makePrivatePath(applicationDataRoot()) || !fileService::makePrivatePath(projectLocation()) ||
        !fileService::makePrivatePath(projectsDataPath()) || !fileService::makePrivatePath(log) ||
        !fileService::makePrivatePath(temp))
        return false;
    if (!tempExisted) {
        // Mark the folder as ours: only a marked Temp folder is ever emptied.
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
    if (!ApplicationInstanceLock::isHeldByThisProcess()) {
        CORV_LOG(corv::log::Warning) << "ApplicationPaths: not cleaning " << temp.toStdString()
                                     << ": the single-instance lock is not held";
        return false;
    }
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
    const QByteArray native = QFile::encodeName(m_path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        CORV_LOG(corv::log::Error) << "Application: Unable to open application lock file " << m_path.toStdString()
                                   << ": " << m_error.toStdString();
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        m_heldElsewhere = error == EWOULDBLOCK;
        m_error = QString::fromLocal8Bit(std::strerror(error));
        CORV_LOG(corv::log::Error) << "Application: Unable to obtain lock on application lock file "
                                   << m_path.toStdString();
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
