#include "services/ApplicationProjectsService.h"

#include "common/Product.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "services/ApplicationPageService.h"

#include <QDateTime>
#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace application::services {

namespace {

constexpr const char* kLog = "ApplicationProjectsService: ";

QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// True when `inner` is `outer` or lies inside it.
bool isSameOrInside(const QString& inner, const QString& outer)
{
    if (outer.isEmpty())
        return false;
    const QString a = cleanAbsolute(inner);
    const QString b = cleanAbsolute(outer);
    return a == b || a.startsWith(b.endsWith('/') ? b : b + '/');
}

QString uniqueProjectName(const std::vector<std::shared_ptr<data::storage::Project>>& projects)
{
    const QString base = QStringLiteral("New project");
    auto taken = [&](const QString& name) {
        return std::any_of(projects.begin(), projects.end(), [&](const auto& p) { return p && p->name() == name; });
    };
    if (!taken(base))
        return base;
    for (int i = 2;; ++i)
        if (const QString name = QStringLiteral("%1 %2").arg(base).arg(i); !taken(name))
            return name;
}

} // namespace

ApplicationProjectsService::ApplicationProjectsService(UIApplication* application, BusyStateController* busy,
                                                       ApplicationPageService* pages)
    : m_application(application), m_busy(busy), m_pages(pages)
{
}

ApplicationProjectsService::~ApplicationProjectsService() = default;

QString ApplicationProjectsService::projectFolder(const QUuid& id)
{
    return ApplicationPaths::projectsDataPath() + data::storage::uuidToString(id) + QLatin1Char('/');
}

QObject* ApplicationProjectsService::currentProjectObject() const { return m_current.get(); }

QString ApplicationProjectsService::currentProjectName() const { return m_current ? m_current->name() : QString(); }

QVariantList ApplicationProjectsService::projects() const
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return {};
    auto stored = storage->projects();
    std::sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return a->modificationDate() > b->modificationDate();
    });
    QVariantList list;
    for (const auto& project : stored)
        list.append(QVariantMap{{"id", data::storage::uuidToString(project->uuid())},
                                {"name", project->name()},
                                {"modified", project->modificationDate()}});
    return list;
}

bool ApplicationProjectsService::createEmptyProject(int groupType, const QString& groupValue)
{
    Q_UNUSED(groupType);
    Q_UNUSED(groupValue);
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen()) {
        m_lastError = QStringLiteral("the project cannot be created: no storage is open");
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    auto project = std::make_shared<data::storage::Project>();
    project->setUuid(QUuid::createUuid());
    project->setName(uniqueProjectName(storage->projects()));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    project->setCreationDate(now);
    project->setModificationDate(now);
    const QString folder = projectFolder(project->uuid());
    if (!QDir().mkpath(ApplicationPaths::projectDataPath(folder))) {
        m_lastError = QStringLiteral("the project cannot be created: cannot make the folder %1").arg(folder);
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    if (!storage->saveProject(*project)) {
        QDir(folder).removeRecursively();
        m_lastError = QStringLiteral("the project cannot be created: the storage refused it");
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("created project ") + data::storage::uuidToString(project->uuid())).toStdString();
    emit projectsChanged();
    setCurrent(project);
    return true;
}

bool ApplicationProjectsService::loadDBProject(const QString& projectId)
{
    auto storage = StorageProvider::storage();
    const QUuid id(projectId);
    auto project = storage && storage->isOpen() && !id.isNull() ? storage->project(id) : nullptr;
    if (!project) {
        m_lastError = QStringLiteral("the project %1 is not in the storage").arg(projectId);
        qWarning().noquote() << kLog + m_lastError;
        return false;
    }
    setCurrent(project);
    return true;
}

void ApplicationProjectsService::closeCurrentProject()
{
    if (!m_current)
        return;
    setCurrent(nullptr);
}

void ApplicationProjectsService::setCurrent(std::shared_ptr<data::storage::Project> project)
{
    if (project == m_current)
        return;
    m_current = std::move(project);
    emit currentProjectChanged();
    if (m_pages)
        m_pages->setCurrentPage(m_current ? application::ApplicationPage::PROJECT : application::ApplicationPage::DASHBOARD);
}

bool ApplicationProjectsService::renameProject(const QString& projectId, const QString& name)
{
    auto storage = StorageProvider::storage();
    const QString trimmed = name.trimmed();
    auto project = storage && storage->isOpen() ? storage->project(QUuid(projectId)) : nullptr;
    if (!project || trimmed.isEmpty())
        return false;
    project->setName(trimmed);
    project->setModificationDate(QDateTime::currentDateTimeUtc());
    if (!storage->saveProject(*project))
        return false;
    if (m_current && m_current->uuid() == project->uuid()) {
        m_current->setName(trimmed);
        emit currentProjectChanged();
    }
    emit projectsChanged();
    return true;
}

bool ApplicationProjectsService::deleteProject(const QString& projectId)
{
    auto storage = StorageProvider::storage();
    const QUuid id(projectId);
    if (!storage || !storage->isOpen() || id.isNull() || !storage->project(id)) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, projectId);
        return false;
    }
    if (m_current && m_current->uuid() == id)
        closeCurrentProject();
    if (!storage->removeProject(id)) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, projectId);
        return false;
    }
    QDir(projectFolder(id)).removeRecursively();
    emit projectsChanged();
    return true;
}

bool ApplicationProjectsService::isDeletableLegacyProjectFolder(const QString& projectFilePath, const QString& projectFileSuffix)
{
    const QFileInfo file(projectFilePath);
    if (!file.isFile() || !projectFilePath.endsWith(projectFileSuffix))
        return false;
    const QString folder = cleanAbsolute(file.absolutePath());
    const QDir dir(folder);
    if (dir.isRoot())
        return false;
    const QStringList protectedFolders = {QDir::homePath(), QDir::rootPath(), ApplicationPaths::projectLocation(),
                                          ApplicationPaths::projectsDataPath(), ApplicationPaths::applicationDataRoot(),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)};
    for (const QString& guarded : protectedFolders)
        if (!guarded.isEmpty() && isSameOrInside(guarded, folder))
            return false;  // the folder is, or holds, a folder that is not the project's own
    // Another project file beside this one: the folder is shared, not the project's own.
    const QStringList projectFiles = dir.entryList({QLatin1Char('*') + projectFileSuffix}, QDir::Files | QDir::Hidden);
    return projectFiles.size() == 1;
}

bool ApplicationProjectsService::deleteLegacyProject(const QString& projectFilePath)
{
    const QString suffix = Product::instance() ? Product::instance()->projectFileSuffix() : QStringLiteral(".kwf");
    if (!isDeletableLegacyProjectFolder(projectFilePath, suffix)) {
        qWarning().noquote() << kLog + QStringLiteral("not deleting the folder of ") + projectFilePath
                                  + QStringLiteral(": it is not the project's own folder");
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, QFileInfo(projectFilePath).fileName());
        return false;
    }
    const QString folder = QFileInfo(projectFilePath).absolutePath();
    if (!QDir(folder).removeRecursively()) {
        NotificationService::showNotificationWithArgument(notification::Code::CANNOT_DELETE_PROJECT, QFileInfo(projectFilePath).fileName());
        return false;
    }
    return true;
}

} // namespace application::services
