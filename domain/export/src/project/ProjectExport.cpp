/*
 * Exports a project to a folder in steps: list the files, compare the free space, ask about
 * unavailable items, then copy on a background thread. The two questions do not block; their YES
 * callback carries the work on to the next step and their CANCEL callback ends it. The caller's
 * onFinished travels through all steps and runs at whichever end is reached. One analytics event
 * accompanies the run, opened at the start, filled in on the way and closed after the copy.
 */
#include "export/project/ProjectExport.h"
#include "ProjectExportListing.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "core/ProgressUpdater.h"
#include "export/ExportEnums.h"
#include "export/project/ProjectFolderExport.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <memory>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace projectExporter {

namespace {

// Calling an empty std::function throws, so this check lets callers pass no callback.
void finished(const std::function<void()>& onFinished)
{
    if (onFinished)
        onFinished();
}

void startCopy(const QObject* context, const ProjectFileList& list, const QString& destination,
               BusyStateController* busyStateController, std::function<void()> onFinished)
{
    // The controller is optional; without one the export runs with no busy state.
    std::shared_ptr<BusyStateHandle> busy = busyStateController ? busyStateController->createHandle() : nullptr;
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    // The context may be destroyed while the copy is waiting or running. The pointer then reads as
    // null, and exportProjectFiles goes on without a cancel connection.
    QPointer<const QObject> guard(context);
    qtgenerics::services::BackgroundService::instance()->runInThread(
        nullptr,
        [guard, list, destination] { return exportProjectFiles(guard.data(), list, destination); },
        [destination, busy, onFinished](application::Result result) {
            switch (result) {
            case application::Result::SUCCESS:
                exportWorkflow::showExportedFiles(destination);
                break;
            case application::Result::CANCELLED:
                // A cancel is the user's own choice, so it is logged but raises no error
                // notification.
                CORV_LOG(corv::log::Notice) << "Project export cancelled";
                break;
            default:
                NotificationService::instance()->notify(notification::Type::ERROR,
                                                        notification::Code::PROJECT_EXPORT_FAILED);
                break;
            }
            finished(onFinished);
            // The result has to be set before the event is finished, so that the event carries it.
            MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_EXPORTED,
                                                   MixpanelProperty::EXPORT_RESULT,
                                                   application::exports::keyOf(result));
            MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_EXPORTED);
        });
}

} // namespace

void exportProject(const QString& projectId, const QUrl& destination, const QObject* context,
                   BusyStateController* busyStateController, std::function<void()> onFinished)
{
    // The size, warning and result entries are starting values that later steps overwrite once
    // they know the real ones.
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_EXPORTED,
                                     {{MixpanelProperty::PROJECT_ID, projectId},
                                      {MixpanelProperty::LOW_DISK_SPACE_WARNED_PROJECT_EXPORT, false},
                                      {MixpanelProperty::NEEDED_DISK_SPACE_PROJECT_EXPORT, 0},
                                      {MixpanelProperty::EXPORT_RESULT, QString()}});
    // Every file of every kind, each counted once; missing ones stay listed (asked about, skipped).
    const ProjectFileList list = ProjectService::listProjectFiles(projectId, false, false, 1 | 8, 0);
    // A failed listing ends the export here, before any question is asked or any file is written.
    if (list.failed) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::PROJECT_EXPORT_FAILED);
        finished(onFinished);
        return;
    }
    // toLocalFile returns an empty string for a URL that is not a local file, so the destination
    // has to be a file URL.
    exportProjectListing(context, list, destination.toLocalFile(), busyStateController, std::move(onFinished));
}

void exportProjectListing(const QObject* context, const ProjectFileList& list, const QString& destination,
                          BusyStateController* busyStateController, std::function<void()> onFinished)
{
    const DiskSpaceCheckResult check = LowDiskSpaceChecker::check(destination, list.totalSize);
    // Recorded before the branch, so the needed size is known whether or not the space is enough.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_EXPORTED,
                                           MixpanelProperty::NEEDED_DISK_SPACE_PROJECT_EXPORT, check.bytesNeeded);
    if (check.enough) {
        exportProjectImpl(context, list, destination, busyStateController, std::move(onFinished));
        return;
    }
    NotificationData warning = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT, 0);
    // The first placeholder takes the needed size, the second the available one. A negative
    // available value is shown as 0.
    warning.message = warning.message.arg(helpers::formatDataSize(check.bytesNeeded, 1),
                                          helpers::formatDataSize(std::max<qint64>(check.bytesAvailable, 0), 1));
    QPointer<const QObject> guard(context);
    QPointer<BusyStateController> busy(busyStateController);
    // The callback runs after this function has returned, so it holds its own copies of the list
    // and the texts. The two QPointers turn null if their objects are gone by then. YES leads to
    // exportProjectImpl, which may still ask about unavailable items.
    warning.optionCallbacks[notification::YES] = [guard, list, destination, busy, onFinished] {
        exportProjectImpl(guard.data(), list, destination, busy.data(), onFinished);
    };
    warning.optionCallbacks[notification::CANCEL] = [onFinished] { finished(onFinished); };
    NotificationService::publish(warning);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_EXPORTED,
                                       MixpanelProperty::LOW_DISK_SPACE_WARNED_PROJECT_EXPORT);
}

void exportProjectImpl(const QObject* context, const project::listFiles::ProjectListResult& list,
                       const QString& destination, BusyStateController* busyStateController,
                       std::function<void()> onFinished)
{
    // With nothing unavailable there is no question to ask, and the copy starts at once.
    if (!list.hasUnavailableItems()) {
        startCopy(context, list, destination, busyStateController, std::move(onFinished));
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::QUESTION, notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS, 0);
    question.message = question.message.arg(list.name());
    QPointer<const QObject> guard(context);
    QPointer<BusyStateController> busy(busyStateController);
    // Captured by value for the same reason as in the disk space warning: the answer comes after
    // this function has ended.
    question.optionCallbacks[notification::YES] = [guard, list, destination, busy, onFinished] {
        startCopy(guard.data(), list, destination, busy.data(), onFinished);
    };
    question.optionCallbacks[notification::CANCEL] = [onFinished] { finished(onFinished); };
    NotificationService::publish(question);
}

application::Result exportProjectFiles(const QObject* context, const project::listFiles::ProjectListResult& list,
                                       const QString& destination)
{
    // Shared because the cancel connection and the progress callbacks each hold it, and atomic
    // because the cancel may arrive on another thread than the one copying.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const auto progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
    // Without a context nothing can set the flag, so the export then runs to its end.
    if (context)
        progress->connectCancel(const_cast<QObject*>(context), [cancelled] { cancelled->exchange(true); });
    progress->start(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…"), 3);
    ProjectFiles files{list.name(), QStringList(list.files.cbegin(), list.files.cend()), list.projectJson};
    const QString suffix = Product::instance() ? Product::instance()->projectFileSuffix() : QStringLiteral(".kwf");
    // Every listed file, copied or skipped, moves the bar by the same share; the last share is
    // the end of the export.
    const float share = 1.0f / float(files.files.size() + 1);
    bool written = false;
    const application::Result result =
        exportProjectFiles(files, ApplicationPaths::projectsDataPath(), destination, suffix, [share, cancelled] {
            // Made anew for each file. The returned function owns the updater, so it lives as long
            // as that file's progress is in use. Returning false asks the copy to stop.
            std::shared_ptr<helpers::progress::ProgressUpdater> forFile =
                helpers::progress::ProgressUpdater::create({1, share});
            return FileProgress([forFile, cancelled](float fraction) {
                forFile->update(fraction);
                return !cancelled->load();
            });
        },
        &written);
    // The bar ends with the document's write: complete when it was written (also after a late
    // cancel), stopped otherwise.
    progress->finish(written ? application::Result::SUCCESS : application::Result::FAILED);
    return result;
}

} // namespace projectExporter
