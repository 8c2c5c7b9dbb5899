// Peer of opening a project's view: the same layers (one orthomosaic layer per GeoTIFF given on the
// command line, images loaded as the project loads them) in a layer list model shown by a bare
// QML list page. Writes "<ms>|<KiB>" to the file named by TILLORA_PROBE_RECORD: the time from the
// first layer to the page's first frame and the resident memory that added.
#include "BenchMemory.h"

#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/LayerService.h"

#include <gdal_priv.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickView>

#include <cstdio>

namespace {

long residentKiB() { return long(tillora::bench::statusMiB("VmRSS:") * 1024.0); }

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    GDALAllRegister();
    const QStringList files = app.arguments().mid(1);
    const long before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    auto images = std::make_shared<ImageManager>();
    LayersListModel model;
    auto& layers = LayerService::instance();
    for (int i = 0; i < files.size(); ++i) {
        ImageLayer* layer = layers.createOrthomosaicLayer(QStringLiteral("Orthomosaic %1").arg(i + 1), images, {}, {});
        if (layers.loadLayerImage(layer, files.at(i), images) != application::LayerServiceErrorCode::NONE) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(files.at(i)));
            return 1;
        }
        model.addLayer(layer);
    }
    QQuickView view;
    view.rootContext()->setContextProperty(QStringLiteral("layers"), &model);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/workspace_open_bare.qml")));
    view.resize(1280, 800);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        QFile record(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_RECORD")));
        if (record.open(QIODevice::WriteOnly))
            record.write(QByteArray::number(clock.nsecsElapsed() / 1e6, 'f', 2) + '|' + QByteArray::number(qint64(residentKiB() - before)));
        app.exit(0);
    }, Qt::SingleShotConnection);
    view.show();
    return app.exec();
}
