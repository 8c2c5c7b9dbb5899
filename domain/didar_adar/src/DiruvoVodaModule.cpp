#include "didar_adar/DiruvoVodaModule.h"

#include "didar_adar/helpers/CommandLineOptionsHelper.h"
#include "didar_adar/onnx/MagicToolModelKey.h"

#include <QDebug>

#include <cstdio>

namespace didar_adar {

DiruvoVodaModule::CommandLineOptions DiruvoVodaModule::commandLineOptions()
{
    // The helper's model option, then the key option this build needs beside it: the networks
    // ship enciphered and their key cannot ship with the program, so it is given once on the
    // command line (or in the tool's first step) and kept enciphered in the settings.
    QCommandLineOption keyFile(QStringLiteral("modelKeyFile"),
                               QStringLiteral("Store the key of the enciphered networks (the Magic tool's) from the "
                                              "first line of <file>: 64 hexadecimal digits, kept enciphered in the "
                                              "settings."),
                               QStringLiteral("file"));
    CommandLineOptions options = helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions();
    options.append({keyFile, [](QList<QString> values) {
                 QString why;
                 if (utils::storeModelKeyFromFile(values.value(0), &why)) {
                     qInfo().noquote() << "DiruvoVodaModule: model key stored";
                     return;
                 }
                 // The key is not stored; the rest of the start goes on without it.
                 qWarning().noquote() << "DiruvoVodaModule: model key not stored:" << why;
                 std::fprintf(stderr, "Tillora: --modelKeyFile: %s\n", why.toLocal8Bit().constData());
             }});
    return options;
}

} // namespace didar_adar
