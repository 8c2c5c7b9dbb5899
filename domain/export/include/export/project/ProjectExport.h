#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>
#include <QUrl>

#include <functional>

class BusyStateController;
class QObject;
struct ProjectFileList;

// A stored project exported as a folder: listed by the project service, checked for free space
// and missing layer files (the user is asked), then copied on the background pool under a
// cancellable progress bar while the busy state blocks the screens.
namespace projectExporter {

// Called on the GUI thread. The cancel connection lives within `context`; `onFinished` (may be
// empty) runs once whichever way the export ends. One analytics event "project exported" per
// completed copy. The chosen folder is opened in the file browser after a successful copy.
void exportProject(const QString& projectId, const QUrl& destination, const QObject* context,
                   BusyStateController* busyStateController, std::function<void()> onFinished);

// The question about missing layer files, then the copy on the background pool.
void exportProjectImpl(const QObject* context, const ProjectFileList& list, const QString& destination,
                         BusyStateController* busyStateController, std::function<void()> onFinished);

// The copy itself (synchronous, on a pool thread): the progress bar's cancel ends it with
// CANCELLED and nothing of this run left behind.
application::Result exportProjectFiles(const QObject* context, const ProjectFileList& list, const QString& destination);

} // namespace projectExporter
