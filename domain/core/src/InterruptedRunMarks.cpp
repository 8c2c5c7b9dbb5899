#include "core/InterruptedRunMarks.h"

#include "core/ApplicationSettings.h"

namespace runMarks {
namespace {

QString projectInfo() { return ApplicationSettings::groupName(ApplicationSettings::Group::PROJECT_INFO); }

const QString kStarted = QStringLiteral("LastLoadingStarted");
const QString kLayers = QStringLiteral("LastLoadingLayers");
const QString kHeadless = QStringLiteral("LastHeadlessProject");

} // namespace

void setLastLoadingProject(const QString& folderName)
{
    auto* settings = ApplicationSettings::instance();
    settings->setLastLoadingProject(folderName);
    if (folderName.isEmpty())
        settings->remove(projectInfo() + QLatin1Char('/') + kStarted);
    else
        settings->setValue(projectInfo(), kStarted, QDateTime::currentSecsSinceEpoch());
}

QDateTime lastLoadingStarted()
{
    bool ok = false;
    const qint64 seconds = ApplicationSettings::instance()->value(projectInfo(), kStarted).toLongLong(&ok);
    return ok && seconds > 0 ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
}

void setLastLoadingLayers(const QStringList& layerIds)
{
    auto* settings = ApplicationSettings::instance();
    if (layerIds.isEmpty())
        settings->remove(projectInfo() + QLatin1Char('/') + kLayers);
    else
        settings->setValue(projectInfo(), kLayers, layerIds);
}

QStringList lastLoadingLayers() { return ApplicationSettings::instance()->value(projectInfo(), kLayers).toStringList(); }

void setLastHeadlessProject(const QString& projectId)
{
    ApplicationSettings::instance()->setValue(projectInfo(), kHeadless, projectId);
}

QString lastHeadlessProject() { return ApplicationSettings::instance()->value(projectInfo(), kHeadless).toString(); }

} // namespace runMarks
