#include "migration/MigrationRun.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <QCoreApplication>

namespace migration::services {

Workflow* startMigrationRun(const QObject* migrator, QObject* parent, std::function<void(bool)> done,
                            const char* logPrefix)
{
    WorkflowSettings settings;
    settings.progressMessage = QCoreApplication::translate(migrator->metaObject()->className(), "Migrating…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = false;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    auto* run = new Workflow(settings);
    QObject::connect(run, &Workflow::uiProcessFinished, parent ? parent : run, [done, logPrefix, run] {
        const WorkflowReport report = run->report();
        const bool ok = report.result() == application::Result::SUCCESS;
        CORV_LOG(corv::log::Info) << logPrefix << "process finished with " << (ok ? 1 : 0);
        run->deleteLater();
        done(ok);
    });
    return run;
}

} // namespace migration::services
