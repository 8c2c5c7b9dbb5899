#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Where every folder and file of the application lies on disk, below two roots: the
// application data root {root} (logs, user databases) and the projects location {projects}
// (project data files, temporary working folders). Stateless: settings are read at every call.
// Folder paths end with "/". When no data root can be determined every path derived from it is
// empty: a path below the file-system root would write logs and stores where they do not belong.
class ApplicationPaths {
public:
    static QString applicationDataRoot();
    static QString logFolder();
    static QString applicationLogFileName();
    static QString applicationLogPath();
    static QString projectLogFileName(const QString& projectId);
    static QString projectLogFilePath(const QString& projectId);
    static QString logFileExtension();
    static QString lockFileExtension();
    // The single-instance lock, in the data root beside the store it guards ({root}{name}.lock):
    // in the shared temp folder another account's lock would keep this user's program from starting.
    static QString lockFilePath();
    // Empty when the user id is not one safe path component.
    static QString userDatabasePath(const QString& userId);
    static QString userDataPath(const QString& userId);
    static QString projectLocation();
    static QString projectsDataPath();
    static QString tempPath();
    static QString tempStoragePath();
    static QString cachePath();
    static QString tempSubfolder(const QString& folderName);
    // Removes Temp/<name>/ recursively. The name must be one safe path component (it comes from
    // the settings); anything else is refused with false and nothing is removed.
    static bool removeTempSubfolder(const QString& folderName);
    static QString snapshotFileName();
    static QString projectSnapshotFileName(const QString& projectId);
    static QString snapshotPathIn(const QString& projectId, const QString& folder);
    static QString snapshotPath(const QString& projectId);
    static QString projectDataPath(const QString& folder);
    static QString projectExportPath(const QString& folder);
    static QString projectLogFolder(const QString& folder);
    // The names the migration, dashboard, reports and shell call the operations above by.
    static QString projectLogPath(const QString& folder) { return projectLogFolder(folder); }
    static QString projectSnapshotPath(const QString& projectId) { return snapshotPath(projectId); }
    static QString lockFileSuffix() { return lockFileExtension(); }
    static QString applicationLogFilePath() { return applicationLogPath(); }
    static QString databaseDataFolder(const QString& userId) { return userDataPath(userId); }
    static QString fontsFolder() { return fontsPath(); }
    // Name prefix (no trailing "/") of the features' temporary folders: inside this run's own
    // folder of the system temp folder, which goes when the program ends; directly in the shared
    // temp folder every run would leave its export and model files there for good.
    static QString systemTempPath();
    // Removes this user's run folders of the system temp folder whose process is gone (a run that
    // was killed, which would otherwise fill the disk over time); the folders removed.
    static QStringList removeAbandonedSystemTempFolders();
    static QString fontsPath();
    static QString cameraParametersFile();
    // Makes the projects location, Data, the data root, Log and Temp owner-only (mode 0700: other
    // accounts of the machine read none of the user's projects, logs and stores); makes the files
    // a killed run left in Data owner-only as well; marks a Temp folder it creates as the
    // program's (only a marked Temp is ever emptied, never a "Temp" of the user's own in a folder
    // chosen as the projects location); makes Temp/Storage and Temp/Cache; then cleans Temp, which
    // needs the single-instance lock (taken first, so that a second instance never deletes the
    // working files of the first). False at the first failure, and false when there is no data root.
    static bool createProjectFolders();
    // Empties Temp except Storage and Cache, only while this process holds the single-instance
    // lock and only when the Temp folder carries the program's marker file.
    static bool cleanTempFolder();

    // Where the platform's per-user local application data lies (QStandardPaths by default).
    using LocationProvider = QString (*)();

private:
    // A seam for tests of a machine that reports none; an empty function restores the default.
    static void setPlatformDataLocationProvider(LocationProvider provider);
    friend struct ApplicationPathsTestAccess;
};

// The single-instance lock of the application: an exclusive lock of the operating system on the
// lock file, taken in one attempt without waiting. It ends with the process that holds it, however
// that process ends, and does not depend on what the file holds (a stale, empty or garbled file
// never blocks a start). Temp cleaning runs only while a lock of this process is held, so a second
// instance never deletes the working files of the first.
class ApplicationInstanceLock {
public:
    ApplicationInstanceLock();
    ~ApplicationInstanceLock();
    ApplicationInstanceLock(const ApplicationInstanceLock&) = delete;
    ApplicationInstanceLock& operator=(const ApplicationInstanceLock&) = delete;
    bool tryLock();
    bool isLocked() const { return m_fd >= 0; }
    // True after a failed tryLock when another process holds the lock; false when the lock file
    // could not be opened at all (errorString says why).
    bool isHeldElsewhere() const { return m_heldElsewhere; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    static bool isHeldByThisProcess();

private:
    QString m_path;
    int m_fd = -1;
    bool m_heldElsewhere = false;
    QString m_error;
};
