#pragma once

#include <QString>
#include <QUuid>

class BusyStateController;
class OverlayController;

// Makes a project with that id and name the one open in the workspace, with the overlay and the
// busy state it shows its dialogs and state through; closeWorkspaceProject closes it again.
void openWorkspaceProject(const QUuid& id, const QString& name, OverlayController* overlay, BusyStateController* busy);
void closeWorkspaceProject();
