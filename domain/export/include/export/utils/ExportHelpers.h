#pragma once

#include "core/FileExtensionHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class ImageLayer;

// Helpers that every export path shares: output paths, the project-named export folder, the
// satellite usage terms and the image-layer cast.
namespace exportHelpers {

// One plain file-name component made of a display name: separators, "." and "..", control
// characters and the characters Windows refuses become "_", trailing dots and blanks are dropped;
// an empty result becomes "_". The text otherwise stays as the user typed it.
QString safeFileComponent(const QString& displayName);

// folder + "/" + base name (made one safe component) + suffix, with the kind's default suffix
// appended unless the text already ends with one of the kind's suffixes (nothing for INVALID).
QString buildExportFilePath(const QString& folder, const QString& baseName, FileExtensionHelper::Extension extension,
                            const QString& suffix = {});
// The kind's default suffix appended to a typed path that has none of the kind's suffixes.
QString withDefaultSuffix(const QString& path, FileExtensionHelper::Extension extension);
// The folder itself when its last component equals subfolderName, else folder/subfolderName
// (created); empty when it cannot be created or subfolderName is not one safe component.
QString prepareExportFolder(const QString& folder, const QString& subfolderName);

bool requiresUsageTerms(QObject* layer);
// Runs the action at once, or, with showTerms, after the user accepted the usage terms of the
// open project's overlay controller (never without an open project).
void runAfterTermsAccepted(bool showTerms, std::function<void()> action);
// The layer as an image layer, or null with an ERROR line.
ImageLayer* toImageLayer(QObject* layer);

// The end of an export that wrote its files: tells the user that it finished and the folder that
// holds them (`path`, a file or folder), and opens that in the file browser.
void showExportedFiles(const QString& path);

// The common end of an export workflow, on the GUI thread: SUCCESS shows `openPath` (a file or
// folder) as `showExportedFiles` does and moves the open project to its next state; FAILED shows one
// EXPORT_FAILED_WITH_MESSAGE per message of the report (EXPORT_FAILED without messages);
// CANCELLED deletes every existing regular file named by a text result of its tasks; INCOMPLETE
// shows EXPORT_INCOMPLETE.
void finishExportWorkflow(const WorkflowReport& report, const QString& openPath);
// The same end, with `showResult` doing SUCCESS's showing of the files instead.
void finishExportWorkflow(const WorkflowReport& report, const std::function<void()>& showResult);

// The settings of an export workflow: the global progress display with the message, cancellable,
// the open project blocked while it runs.
WorkflowSettings exportWorkflowSettings(const QString& progressMessage);
// The same with the usual "Exporting…" message.
WorkflowSettings exportWorkflowSettings();

// Runs onYes at once when none of the paths exists; otherwise asks CONFIRM_TO_OVERWRITE_FILES and
// runs it on YES while context still exists (NO drops the request).
void runAfterOverwriteConfirmed(const QStringList& paths, QObject* context, std::function<void()> onYes);

} // namespace exportHelpers

// GDAL's translate utility in-process; throws std::runtime_error on an unreadable source or a
// usage error.
void gdalTranslate(const std::string& source, const std::string& destination, char** arguments);
