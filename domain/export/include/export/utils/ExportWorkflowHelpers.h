#pragma once

#include "kwproject/helpers/Workflow/Workflow.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// How the export screens start and end their workflows.
namespace exportWorkflow {

// The common end of an export workflow, on the GUI thread: SUCCESS opens `openPath` (a file or
// folder) in the file browser and moves the open project to its next state; FAILED shows one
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
