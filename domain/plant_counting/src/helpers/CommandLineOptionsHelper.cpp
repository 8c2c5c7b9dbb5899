#include "plant_counting/helpers/CommandLineOptionsHelper.h"

#include "core/ApplicationSettings.h"

namespace plant_counting::helpers {

CommandLineOptionsHelper* CommandLineOptionsHelper::instance()
{
    static CommandLineOptionsHelper* helper = new CommandLineOptionsHelper;
    return helper;
}

QString CommandLineOptionsHelper::modelPath() const { return m_modelPath.get(); }

void CommandLineOptionsHelper::setModelPath(const QString& path) { m_modelPath.set(path); }

common::interfaces::DomainModuleInterface::CommandLineOptions CommandLineOptionsHelper::getCommandLineOptions()
{
    QCommandLineOption enable(QStringLiteral("p"), QStringLiteral("Enable Plant Counting feature"));
    enable.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption model({QStringLiteral("onnxmodel"), QStringLiteral("o")},
                             QStringLiteral("Use onnx model from command line for plant counting"), QStringLiteral("onnxmodel"));
    model.setFlags(QCommandLineOption::HiddenFromHelp);
    return {{enable, [](QList<QString>) { ApplicationSettings::instance()->plantCountingEnabled = true; }},
            {model, [this](QList<QString> values) {
                 if (values.isEmpty())
                     return;
                 setModelPath(values.first());
             }}};
}

} // namespace plant_counting::helpers
