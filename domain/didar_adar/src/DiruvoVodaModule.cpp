#include "didar_adar/DiruvoVodaModule.h"

#include <QDebug>
#include <QMutex>

namespace didar_adar {

namespace {
QMutex g_mutex;
QString g_modelPath;
} // namespace

QString DiruvoVodaModule::commandLineModelPath()
{
    QMutexLocker lock(&g_mutex);
    return g_modelPath;
}

void DiruvoVodaModule::setCommandLineModelPath(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    g_modelPath = path;
}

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
