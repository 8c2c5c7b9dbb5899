/*
 * Holds what exports share around their workflow: the settings it starts with, the question before
 * files are overwritten, and the handling of its final report. The report's result decides whether
 * the user sees the exported files, an error or a warning, or whether the files already written
 * are removed. Project state moves on after a success and in no other case.
 */
#include "export/utils/ExportWorkflowHelpers.h"

#include "core/FileService.h"
#include "core/NotificationService.h"
#include "export/layers/LayerFiles.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace exportWorkflow {

void tellExportFinished(const QString& path)
{
    const QFileInfo info(path);
    // For a file the notice names its parent folder, for a folder the folder itself: "/out/a.txt"
    // and "/out" both give "/out".
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
    NotificationService::showNotice(
        QCoreApplication::translate("exportHelpers", "Export finished: the files are in %1").arg(folder));
}

void showExportedFiles(const QString& path)
{
    tellExportFinished(path);
    fileService::openInFileBrowser(path);
}

void finishExportWorkflow(const WorkflowReport& report, const QString& openPath)
{
    // Capturing openPath by reference is enough here, as the overload calls the function before it
    // returns, if at all.
    finishExportWorkflow(report, [&openPath] { showExportedFiles(openPath); });
}

void notifyExportFailure(const WorkflowReport& report)
{
    // Without messages one general error is shown; otherwise each message gets a notification of
    // its own.
    if (report.messages.empty())
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    for (const QString& message : report.messages)
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::EXPORT_FAILED_WITH_MESSAGE, message);
}

void finishExportWorkflow(const WorkflowReport& report, const std::function<void()>& showResult)
{
    switch (report.result()) {
    case application::Result::SUCCESS:
        showResult();
        if (const auto project = ProjectService::instance()->currentProject())
            project->goToNextProjectState();
        break;
    case application::Result::FAILED:
        notifyExportFailure(report);
        break;
    case application::Result::CANCELLED: {
        QStringList written;
        // On cancel, every QString result of the steps is taken as the path of an exported file
        // and handed over for removal. A step should therefore store a QString result only for a
        // file it wrote.
        for (const QString& path : report.results<QString>())
            written << path;
        exportLayers::removeExportedFiles(written);
        break;
    }
    // An incomplete export keeps its files, but the project does not advance.
    case application::Result::INCOMPLETE:
        NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::EXPORT_INCOMPLETE);
        break;
    }
}

WorkflowSettings exportWorkflowSettings(const QString& progressMessage)
{
    WorkflowSettings settings;
    settings.progressMessage = progressMessage;
    settings.cancelNotificationCode = 0;
    settings.cancelable = true;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    return settings;
}

WorkflowSettings exportWorkflowSettings()
{
    return exportWorkflowSettings(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…"));
}

void runAfterOverwriteConfirmed(const QStringList& paths, QObject* context, std::function<void()> onYes)
{
    // With an empty list nothing can be overwritten, so onYes runs at once, before this function
    // returns.
    if (std::none_of(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo::exists(path); })) {
        onYes();
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::CONFIRM_TO_OVERWRITE_FILES, 0);
    QPointer<QObject> guard(context);
    // The answer can come after this call has returned, so the callback owns onYes and checks that
    // context still exists. With a null context a "yes" does nothing.
    question.optionCallbacks[notification::YES] = [guard, onYes = std::move(onYes)] {
        if (guard)
            onYes();
    };
    question.optionCallbacks[notification::NO] = [] {};
    NotificationService::publish(question);
}

} // namespace exportWorkflow
