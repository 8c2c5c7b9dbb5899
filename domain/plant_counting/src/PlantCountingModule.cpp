#include "plant_counting/PlantCountingModule.h"

#include "core/ApplicationSettings.h"

#include <QDebug>

namespace plant_counting {

namespace {
common::interfaces::CommandLineValue g_modelPath;
} // namespace

QString PlantCountingModule::onnxModelPath() { return g_modelPath.get(); }

void PlantCountingModule::setCommandLineModelPath(const QString& path) { g_modelPath.set(path); }

PlantCountingModule::CommandLineOptions PlantCountingModule::commandLineOptions()
{
    QCommandLineOption enable(QStringLiteral("p"), QStringLiteral("Enable Plant Counting feature"));
    enable.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption model({QStringLiteral("onnxmodel"), QStringLiteral("o")},
                             QStringLiteral("Use onnx model from command line for plant counting"), QStringLiteral("onnxmodel"));
    model.setFlags(QCommandLineOption::HiddenFromHelp);
    return {{enable, [](QList<QString>) { ApplicationSettings::instance()->plantCountingEnabled = true; }},
            {model, [](QList<QString> values) {
                 qInfo().noquote() << "PlantCountingModule: model from the command line:" << values.value(0);
                 setCommandLineModelPath(values.value(0));
             }}};
}

} // namespace plant_counting
