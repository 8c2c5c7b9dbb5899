#pragma once

#include <QString>
#include <QUuid>

class BusyStateController;
class OverlayController;
namespace data::storage {
class Layer;
}

// Makes a project with that id and name the one open in the workspace, with the overlay and the
// busy state it shows its dialogs and state through; closeWorkspaceProject closes it again.
void openWorkspaceProject(const QUuid& id, const QString& name, OverlayController* overlay, BusyStateController* busy);
void closeWorkspaceProject();
// Adds an image layer made from the record to the project open in the workspace.
void addWorkspaceImageLayer(const data::storage::Layer& record);
