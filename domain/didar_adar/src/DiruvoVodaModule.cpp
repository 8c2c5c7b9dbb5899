#include "didar_adar/DiruvoVodaModule.h"

#include "didar_adar/onnx/MagicToolModelKey.h"

#include <QDebug>

#include <cstdio>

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
    QCommandLineOption keyFile(QStringLiteral("modelKeyFile"),
                               QStringLiteral("Store the key of the enciphered networks (the Magic tool's) from the "
                                              "first line of <file>: 64 hexadecimal digits, kept enciphered in the "
                                              "settings."),
                               QStringLiteral("file"));
    return {{model,
             [](QList<QString> values) {
                 qInfo().noquote() << "DiruvoVodaModule: model from the command line:" << values.value(0);
                 setCommandLineModelPath(values.value(0));
             }},
            {keyFile, [](QList<QString> values) {
                 QString why;
                 if (utils::storeModelKeyFromFile(values.value(0), &why)) {
                     qInfo().noquote() << "DiruvoVodaModule: model key stored";
                     return;
                 }
                 // The key is not stored; the rest of the start goes on without it.
                 qWarning().noquote() << "DiruvoVodaModule: model key not stored:" << why;
                 std::fprintf(stderr, "Tillora: --modelKeyFile: %s\n", why.toLocal8Bit().constData());
             }}};
}

} // namespace didar_adar
