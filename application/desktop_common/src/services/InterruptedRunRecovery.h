#pragma once

#include <QString>
#include <QStringList>

namespace application::services {

class ApplicationProjectsService;

// What a start found of a run that never ended. While an image processing or GeoTIFF import
// writes into the data folder it marks its project and the layers it makes in the settings
// (ApplicationSettings::setLastLoadingProject, setLastLoadingLayers), and a headless run marks the
// project it made for itself (setLastHeadlessProject); each mark goes once the run's records are
// stored or its files removed. A mark found at start belongs to a run that was killed.
struct InterruptedRun {
    QString projectId;    // empty when every run ended
    QString projectName;  // empty when the project record is gone
    int removedLayers = 0;
    bool projectRemoved = false;
    QStringList removedFiles;  // data files no stored layer of any user refers to

    bool found() const { return !projectId.isEmpty(); }
};

// Removes what such a run left: its working folder, the layers it made (records and files),
// references to layer records that are gone and every GeoTIFF of the data folder written since the
// run started that no stored layer of any local user refers to. The project goes when a headless run made it for itself (as a
// failed headless run removes it); otherwise it stays, so that its images can be processed again.
// Clears the marks. Call at start, with the user's storage open and the single-instance lock held.
InterruptedRun recoverInterruptedRun(ApplicationProjectsService& projects);

// Drops from every stored project its references to layer records that are not in the store (a
// layer file restored from an older backup, or its write lost when the program was stopped), so
// that the project opens with the layers it still has. Gives "<project name>: <count>" for each
// project changed. Call at start, with the user's storage open.
QStringList dropMissingLayerReferences();

} // namespace application::services
