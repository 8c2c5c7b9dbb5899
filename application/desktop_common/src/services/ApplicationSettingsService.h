#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>
#include <memory>

class BusyStateController;
class BusyStateHandle;
class Dashboard;

namespace application::services {

// The user settings no feature owns, for QML: the data storage folder, the folders last used by
// the file dialogs, the dialogs and messages not to show again, and two run-time switches.
class ApplicationSettingsService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationSettingsService)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QUrl storageFolder READ storageFolder NOTIFY storageFolderChanged)
    // The same folder as the user reads it: a local path with the platform's separators.
    Q_PROPERTY(QString storageFolderPath READ storageFolderPath NOTIFY storageFolderChanged)
    Q_PROPERTY(QUrl lastFileImportPath READ lastFileImportPath WRITE setLastFileImportPath NOTIFY lastFileImportPathChanged)
    Q_PROPERTY(QUrl lastExportPath READ lastExportPath WRITE setLastExportPath NOTIFY lastExportPathChanged)
    Q_PROPERTY(bool validStorageFolder READ validStorageFolder NOTIFY storageFolderChanged)
    Q_PROPERTY(bool plantCountingEnabled READ plantCountingEnabled CONSTANT)
public:
    ApplicationSettingsService();

    QUrl storageFolder() const;
    QString storageFolderPath() const;
    QUrl lastFileImportPath() const;
    void setLastFileImportPath(const QUrl& folder);
    QUrl lastExportPath() const;
    void setLastExportPath(const QUrl& folder);
    bool validStorageFolder() const;
    bool plantCountingEnabled() const;

    // Validates and applies a new data storage folder: a folder without usable space is applied
    // only after the user confirms, a drive root is refused.
    Q_INVOKABLE void setStorageFolder(const QUrl& storageFolder);
    Q_INVOKABLE void disableDialog(application::OverlayControllerDialog dialog, const QString& version = {});
    Q_INVOKABLE void disableMessage(const QString& id, const QString& version = {});
    Q_INVOKABLE bool messageDisabled(const QString& id, const QString& version = {}) const;
    Q_INVOKABLE bool isCombinedRGBandMSPEnabled() const;

    // Whether projects can be used after a change of folder (the dashboard's switch).
    void setProjectsUsableHandler(std::function<void(bool)> handler) { m_projectsUsable = std::move(handler); }
    // The dashboard whose projects become usable or not with the folder.
    void setDashboard(Dashboard* dashboard);
    // The migration pass over the storage that each change of folder runs, with the migrators in
    // the order they run; replaceable for tests.
    using Migrator = std::function<void(QObject* parent, std::function<void(bool)> done)>;
    void setStorageMigrators(std::vector<std::pair<QString, Migrator>> migrators) { m_migrators = std::move(migrators); }
    bool migrationRunning() const { return m_migrationStep >= 0; }
    // The controller whose input block holds while a migration pass rewrites the projects.
    void setBusyStateController(BusyStateController* controller);
    // Applies the folder without the checks of setStorageFolder; false when it cannot be used.
    bool applyStorageFolder(const QUrl& storageFolder);

    static bool hasUsableSpace(const QString& path);

signals:
    void storageFolderChanged();
    // The pass after a change of folder ended; false when a migrator failed.
    void storageMigrationFinished(bool success);
    void lastFileImportPathChanged();
    void lastExportPathChanged();

private:
    void onStorageFolderChanged();
    void runMigrationStep(int step, bool allSucceeded);

    std::function<void(bool)> m_projectsUsable;
    std::vector<std::pair<QString, Migrator>> m_migrators;
    int m_migrationStep = -1;
    int m_migrationPass = 0;
    BusyStateController* m_busy = nullptr;
    std::shared_ptr<BusyStateHandle> m_migrationBusy;
};

} // namespace application::services
