#include "geogestures/GeoGestures.h"
#include "kwarcuda/kwarcuda.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tillora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TILLORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tillora: agricultural mapping from drone and satellite imagery."));
    parser.addHelpOption();
    // The version line also names the map gesture library the program found beside itself.
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Displays version information."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file or project archive to open."),
                                 QStringLiteral("[project]"));
    parser.process(app);

    QTextStream out(stdout);
    if (parser.isSet(versionOption)) {
        out << "Tillora " << QCoreApplication::applicationVersion() << " (" << geogestures::libraryName() << ")\n";
        return 0;
    }
    out << "Tillora " << QCoreApplication::applicationVersion() << " (" << geogestures::libraryName()
        << ", CUDA devices: " << kwcGetDeviceCount() << ")\n";
    out << "The map window is not part of this build yet; see --help.\n";
    return 0;
}
