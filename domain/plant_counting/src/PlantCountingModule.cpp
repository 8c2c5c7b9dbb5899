#include "plant_counting/PlantCountingModule.h"

#include "core/ApplicationSettings.h"

#include <QDebug>
#include <QMutex>

namespace plant_counting {

namespace {
QMutex g_mutex;
QString g_modelPath;
} // namespace

QString PlantCountingModule::commandLineModelPath()
{
    QMutexLocker lock(&g_mutex);
    return g_modelPath;
}

void PlantCountingModule::setCommandLineModelPath(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_modelPath = path;
}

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
