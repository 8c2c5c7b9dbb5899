#pragma once

#include "kwproject/helpers/Workflow/Workflow.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How the export screens start and end their workflows.
namespace exportWorkflow {

// The end of an export that wrote its files: tells the user that it finished and the folder that
// holds them (`path`, a file or folder), and opens that in the file browser. The folder opening
// alone told nothing where no file browser answers (a bare desktop, a remote session).
void showExportedFiles(const QString& path);
// Its notice alone: "Export finished: the files are in <folder>", the folder of `path` (a file or
// folder), for an export that opens another folder than the one its files are in.
void tellExportFinished(const QString& path);

// The common end of an export workflow, on the GUI thread: SUCCESS shows `openPath` (a file or
// folder) as `showExportedFiles` does and moves the open project to its next state; FAILED shows one
// EXPORT_FAILED_WITH_MESSAGE per message of the report (EXPORT_FAILED without messages);
// CANCELLED deletes every existing regular file named by a text result of its tasks; INCOMPLETE
// shows EXPORT_INCOMPLETE.
void finishExportWorkflow(const WorkflowReport& report, const QString& openPath);
// The same end, with `showResult` doing SUCCESS's showing of the files instead.
void finishExportWorkflow(const WorkflowReport& report, const std::function<void()>& showResult);
// FAILED's part of that end: one EXPORT_FAILED_WITH_MESSAGE per message of the report,
// EXPORT_FAILED without messages.
void notifyExportFailure(const WorkflowReport& report);

// The settings of an export workflow: the global progress display with the message, cancellable,
// the open project blocked while it runs.
WorkflowSettings exportWorkflowSettings(const QString& progressMessage);
// The same with the usual "Exporting…" message.
WorkflowSettings exportWorkflowSettings();

// Runs onYes at once when none of the paths exists; otherwise asks CONFIRM_TO_OVERWRITE_FILES and
// runs it on YES while context still exists (NO drops the request).
void runAfterOverwriteConfirmed(const QStringList& paths, QObject* context, std::function<void()> onYes);

} // namespace exportWorkflow
