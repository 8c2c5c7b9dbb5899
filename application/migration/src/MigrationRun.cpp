#include "migration/MigrationRun.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QPointer>

namespace migration::services {

Workflow* startMigrationRun(std::unique_ptr<Workflow>& current, const QObject* migrator, QObject* parent,
                            std::function<void(bool)> done, const char* logPrefix)
{
    WorkflowSettings settings;
    settings.progressMessage = QCoreApplication::translate(migrator->metaObject()->className(), "Migrating…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = false;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The previous run goes; one still going is cancelled and waited for (callers start the next
    // call only once the previous one has reported).
    current = std::make_unique<Workflow>(settings);
    Workflow* run = current.get();
    // `done` is taken out when the run ends, so that it is called once and whatever it holds (the
    // migrator itself, for some callers) is let go once it has been called.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    QPointer<QObject> context(parent ? parent : QCoreApplication::instance());
    const bool hasContext = !context.isNull();
    QObject::connect(run, &Workflow::uiProcessFinished, run, [pending, logPrefix, run, context, hasContext] {
        const WorkflowReport report = run->report();
        const bool ok = report.result() == application::Result::SUCCESS;
        CORV_LOG(corv::log::Info) << logPrefix << "process finished with " << (ok ? 1 : 0);
        std::function<void(bool)> call = std::move(*pending);
        *pending = nullptr;
        if (!call)
            return;
        // Called from the event loop of the context's thread rather than from inside the run's own
        // signal: the caller may start the next call at once, which deletes this run.
        if (!hasContext) {
            call(ok);
            return;
        }
        if (context)
            QMetaObject::invokeMethod(context, [call = std::move(call), ok] { call(ok); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    return run;
}

} // namespace migration::services
