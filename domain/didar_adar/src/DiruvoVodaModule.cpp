#include "didar_adar/DiruvoVodaModule.h"

#include <QDebug>

namespace didar_adar {

namespace {
common::interfaces::CommandLineValue g_modelPath;
} // namespace

QString DiruvoVodaModule::onnxModelPath() { return g_modelPath.get(); }

void DiruvoVodaModule::setCommandLineModelPath(const QString& path) { g_modelPath.set(path); }

DiruvoVodaModule::CommandLineOptions DiruvoVodaModule::commandLineOptions()
{
    QCommandLineOption model({QStringLiteral("onnxmodel"), QStringLiteral("o")},
                             QStringLiteral("Use onnx model from command line for didar adar"), QStringLiteral("onnxmodel"));
    model.setFlags(QCommandLineOption::HiddenFromHelp);
    return {{model, [](QList<QString> values) {
                 qInfo().noquote() << "DiruvoVodaModule: model from the command line:" << values.value(0);
                 setCommandLineModelPath(values.value(0));
             }}};
}

} // namespace didar_adar
