/*
 * Gathers the application log and a project's log files in an export folder so that they can be
 * shared. exportLogs prepares the folder, marks the application as busy and runs copyLogFiles in a
 * background thread. The number of failed copies is the only thing passed back, and it decides
 * between showing the folder and reporting an error. A failed copy does not stop the others, so
 * the folder may hold an incomplete set.
 */
#include "export/logs/LogFileExport.h"

#include "core/ApplicationPaths.h"
#include "kwproject/services/project/ProjectService.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace logFileExporter {

namespace {

// Overwrites a copy left by an earlier export. Every result other than SUCCESS counts as a
// failure.
bool copyReplacing(const QString& source, const QString& destination)
{
    return fileService::copyFile(source, destination, fileService::ExistingFileHandling::OVERWRITE, {}) ==
           application::Result::SUCCESS;
}

} // namespace

// Returns the number of files that could not be copied: if the application log and one of three
// project logs fail, the result is 2. The folder must already exist, as exportLogs ensures through
// prepareExportFolder.
int copyLogFiles(const QString& projectId, const QString& folder)
{
    const QString applicationLogPath = ApplicationPaths::applicationLogFilePath();
    CORV_LOG(corv::log::Notice) << ("Gathering log files into " + folder).toStdString();
    int failed = 0;
    const QString applicationCopy = folder + QStringLiteral("/applicationLog.log");
    // A missing application log is not a failure; only an existing one that cannot be copied is
    // counted.
    if (QFileInfo::exists(applicationLogPath) && !copyReplacing(applicationLogPath, applicationCopy)) {
        CORV_LOG(corv::log::Error) << ("Could not copy application log file " + applicationLogPath + " to " + applicationCopy).toStdString();
        failed = 1;
    }
    CORV_LOG(corv::log::Notice) << "Project log file copied for sharing. To see further log messages, please refer to the original file.";

    // The identifier comes from the stored records and becomes a listing pattern: one with a folder
    // part or a wildcard would copy the logs of other projects (or of other folders) for sharing.
    const bool hasWildcard = std::any_of(projectId.cbegin(), projectId.cend(), [](QChar c) {
        return c == u'*' || c == u'?' || c == u'[' || c == u']';
    });
    // Returns the count so far, so a refused identifier skips the project logs without adding a
    // failure, and the copied application log stays in the folder.
    if (!fileService::isSingleSafeComponent(projectId) || hasWildcard)
        return failed;
    for (const QFileInfo& log : ProjectService::listProjectLogFiles(projectId)) {
        // Regular files only: a link placed in the log folder would copy any file it points to out
        // for sharing.
        if (!log.isFile() || log.isSymLink())
            continue;
        const QString destination = folder + QLatin1Char('/') + log.fileName();
        if (!copyReplacing(log.absoluteFilePath(), destination)) {
            ++failed;
            CORV_LOG(corv::log::Error) << ("Could not copy project log file " + log.absoluteFilePath() + " to " + destination).toStdString();
        }
    }
    return failed;
}

// Returns right after starting the work; onFinished is called later, when the copying is done,
// whether or not copies failed. If the folder cannot be prepared, the user is notified and the
// method ends before the busy state, the event and the thread, and onFinished is not called.
void exportLogs(const QString& projectId, const QString& projectName, const QUrl& destinationPath,
                BusyStateController* busyStateController, std::function<void()> onFinished)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const QString folder = exportHelpers::prepareExportFolder(destinationPath.toLocalFile(), projectName);
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Failed to create export destination path " << destinationPath.toLocalFile().toStdString();
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        return;
    }
    // Shared, because the completion callback needs the handle after this method has returned; its
    // copy keeps the handle alive until the state is set back to IDLE. Without a controller it is
    // null and the busy state is left alone.
    std::shared_ptr<BusyStateHandle> busy = busyStateController ? busyStateController->createHandle() : nullptr;
    MixpanelEventsHelper::startEvent(MixpanelEventType::LOG_FILES_EXPORTED,
                                     {{MixpanelProperty::PROJECT_ID, projectId},
                                      {MixpanelProperty::EXPORT_RESULT, QStringLiteral("SUCCESS")}});
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    // The worker captures its strings by value, since the caller's references may no longer be
    // valid when the thread runs. Its return value becomes the argument of the second function.
    qtgenerics::services::BackgroundService::instance()->runInThread(
        [projectId, folder] { return copyLogFiles(projectId, folder); },
        [folder, busy, onFinished = std::move(onFinished)](int failed) {
            if (failed == 0) {
                exportWorkflow::showExportedFiles(folder);
            } else {
                // Passes the number of failures along with the notification. The event started as
                // "SUCCESS" and is changed to "INCOMPLETE" only here, before finishEvent closes
                // it.
                NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::LOG_FILES_GATHER_ERROR,
                                                        failed);
                MixpanelEventsHelper::setEventProperty(MixpanelEventType::LOG_FILES_EXPORTED, MixpanelProperty::EXPORT_RESULT,
                                                       QStringLiteral("INCOMPLETE"));
            }
            if (busy)
                busy->setBusyState(BusyStateController::IDLE);
            // Called after the busy state has been lifted, so the caller's follow-up does not run
            // while this export still blocks the application.
            if (onFinished)
                onFinished();
            MixpanelEventsHelper::finishEvent(MixpanelEventType::LOG_FILES_EXPORTED);
        });
}

} // namespace logFileExporter
