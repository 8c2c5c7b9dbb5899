#include "didar_adar/helpers/CommandLineOptionsHelper.h"

namespace didar_adar::helpers {

CommandLineOptionsHelper* CommandLineOptionsHelper::instance()
{
    static CommandLineOptionsHelper* helper = new CommandLineOptionsHelper;
    return helper;
}

QString CommandLineOptionsHelper::onnxModelPath() const { return m_onnxModelPath.get(); }

void CommandLineOptionsHelper::setOnnxModelPath(const QString& path) { m_onnxModelPath.set(path); }

common::interfaces::DomainModuleInterface::CommandLineOptions CommandLineOptionsHelper::getCommandLineOptions()
{
    QCommandLineOption model({QStringLiteral("onnxmodel"), QStringLiteral("o")},
                             QStringLiteral("Use onnx model from command line for didar adar"), QStringLiteral("onnxmodel"));
    model.setFlags(QCommandLineOption::HiddenFromHelp);
    return {{model, [this](QList<QString> values) {
                 // An option without value leaves the path as it was.
                 if (values.isEmpty())
                     return;
                 setOnnxModelPath(values.first());
             }}};
}

} // namespace didar_adar::helpers
