#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a running image processing or import leaves in the settings ("ProjectInfo") so that the
// next start can remove what a run that never ended left behind: its working folder, when it
// started, the layers it makes and the project a headless run made for itself.
namespace runMarks {

// ApplicationSettings::setLastLoadingProject, and the run's start ("LastLoadingStarted", cleared
// with the mark): what a killed run wrote into the data folder is younger than that.
void setLastLoadingProject(const QString& folderName);
QDateTime lastLoadingStarted();
// The layers a run that writes into the data folder makes (uuid texts), so that they can be told
// apart from the project's finished layers; an empty list clears them.
void setLastLoadingLayers(const QStringList& layerIds);
QStringList lastLoadingLayers();
// The project a headless run made for itself while that run goes on; empty otherwise.
void setLastHeadlessProject(const QString& projectId);
QString lastHeadlessProject();

} // namespace runMarks
