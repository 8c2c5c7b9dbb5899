#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class Dashboard;
class Workflow;
class WorkflowTask;
namespace common::interfaces::migration {
class MigratorImplInterface;
}

namespace application::services {

// The user settings no feature owns, for QML: the data storage folder, the folders last used by
// the file dialogs, the dialogs and messages not to show again, and two run-time switches.
class ApplicationSettingsService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationSettingsService)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QUrl storageFolder READ storageFolder NOTIFY storageFolderChanged)
    Q_PROPERTY(QUrl lastFileImportPath READ lastFileImportPath WRITE setLastFileImportPath NOTIFY lastFileImportPathChanged)
    Q_PROPERTY(QUrl lastExportPath READ lastExportPath WRITE setLastExportPath NOTIFY lastExportPathChanged)
    Q_PROPERTY(bool validStorageFolder READ validStorageFolder NOTIFY storageFolderChanged)
    Q_PROPERTY(bool plantCountingEnabled READ plantCountingEnabled CONSTANT)
public:
    explicit ApplicationSettingsService(Dashboard* dashboard);
    ~ApplicationSettingsService() override;

    QUrl storageFolder() const;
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

signals:
    void storageFolderChanged();
    void lastFileImportPathChanged();
    void lastExportPathChanged();

private slots:
    // The migration pass over the storage that every change of folder runs.
    void onStorageFolderChanged();

private:
    using Migrator = std::shared_ptr<common::interfaces::migration::MigratorImplInterface>;
    // The tests hand the pass migrators of their own.
    friend class ApplicationSettingsServiceTestAccess;

    // Switches to the folder without the checks of setStorageFolder; false when it cannot be used.
    bool applyStorageFolder(const QUrl& storageFolder);
    void migrateIfNeeded(WorkflowTask& task, Migrator migrator);

    Dashboard* m_dashboard = nullptr;
    std::unique_ptr<Workflow> m_workflow;
    // The three storage migrators of each pass, in their order; the tests replace them.
    std::function<std::vector<Migrator>()> m_makeMigrators;
};

} // namespace application::services
