// The program with one more domain module for the tests: the operation "test::operation", which
// succeeds, or fails when "--test::outcome fail" is given, and records the project it ran in.
#include "ApplicationInitializationService.h"
#include "TilloraMain.h"

#include "common/storage/Project.h"

#include <QFile>

namespace {

QString g_outcome = QStringLiteral("succeed");

class TestModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        return {{QCommandLineOption(QStringLiteral("test::outcome"), QStringLiteral("succeed or fail"), QStringLiteral("outcome")),
                 [](QList<QString> values) { g_outcome = values.value(0); }}};
    }
    CommandLineOperations commandLineOperations() override
    {
        return {std::make_shared<data::common::CommandLineOperation>(
            QStringLiteral("test::operation"), [](data::common::CommandLineOperation& operation, QObject* context) {
                auto* project = qobject_cast<data::storage::Project*>(context);
                if (const QByteArray record = qgetenv("TILLORA_PROBE_RECORD"); !record.isEmpty() && project) {
                    QFile file(QString::fromLocal8Bit(record));
                    if (file.open(QIODevice::WriteOnly))
                        file.write(project->name().toUtf8());
                }
                if (g_outcome == QLatin1String("fail"))
                    operation.fail(QStringLiteral("the test operation was told to fail"));
                else
                    operation.finish();
            })};
    }
};

} // namespace

int main(int argc, char* argv[])
{
    application::services::ApplicationInitializationService::addLeadingDomainModule([] { return std::make_shared<TestModule>(); });
    return runTillora(argc, argv);
}
