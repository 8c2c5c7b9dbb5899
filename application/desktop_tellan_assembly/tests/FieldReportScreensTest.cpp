// The field report dialog's body with its weather table, drawn under a display from a stored
// report, and a basemap layer made from loopback tiles drawn on the map with its border; saved
// as screenshots.
#include "VadudOravurovItemTestAccess.h"
#include "BasemapTestSupport.h"
#include "VadudOravurovTestSupport.h"

#include "basemap_layer/export/BasemapMapRenderer.h"
#include "PdfReportGenerator.h"
#include "basemap_layer/BasemapLayerBackend.h"
#include "basemap_layer/BasemapLayerModule.h"
#include "basemap_layer/models/BasemapLayer.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"

#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/services/VadudOravurovService.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/OverlayController.h"

#include "testing/QtTestApplication.h"
#include "testing/QuickTestSupport.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gdal.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

// Renders the field report screens and the basemap layer off a live display, saves each picture as
// a PNG under screenshots, and checks both the pixels and the QML items behind them. Each test
// first puts its data where the application code looks for it (report storage, an open project, a
// loopback tile or report service) and then creates the view, because the views and controllers
// are given only a layer id, an item or the project. Pictures are judged by pixel counts, texts
// and states by object names looked up in the item tree. The plugin imports keep statically linked
// QML modules registered.
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)

namespace {

// Runs during static initialization, before main and so before any QML engine exists; set later,
// an engine could already have used cached compiled QML instead of the current sources.
const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");
// GoogleTest takes ownership of the environment and sets it up before the first test, so the tests
// need no main of their own. The pointer is kept only to have an initializer that makes the
// registration call.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new tillora::testing::QtApplicationEnvironment<QGuiApplication>());

// The folder lies under the working directory of the test process. It is made on each call because
// QImage::save does not create missing folders; mkpath also succeeds when the folder is already
// there.
QString screenshotFolder()
{
    const QString folder = QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Counts the sampled pixels that differ from the top left one, not the number of colours. Every
// second row and column is read, so a 560 x 700 image gives 280 x 350 = 98000 samples. A
// single-coloured image gives 0, which is how the tests notice that nothing was drawn. The image
// must not be null, since pixel (0, 0) is read first.
int distinctPixels(const QImage& image)
{
    int count = 0;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            count += image.pixel(x, y) != first;
    return count;
}

// Every item of the visual tree below the root (delegates have no object parent to search).
void collect(QQuickItem* item, QList<QQuickItem*>& out)
{
    out.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, out);
}

// Returns the items in tree order, a parent before its children and the root included, and an
// empty list when no name matches. Tests use the size of the list to count repeated delegates such
// as table rows, where a search for one item would not do.
QList<QQuickItem*> named(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> all, found;
    collect(root, all);
    for (QQuickItem* item : all)
        if (item->objectName() == name)
            found.append(item);
    return found;
}

// Builds a report in memory only; the caller must save it before anything can load it by the layer
// id. Without weather the record list stays empty, while all the texts are still set.
std::shared_ptr<data::storage::VadudOravurov> storedReport(const QUuid& layer, bool withWeather)
{
    auto report = std::make_shared<data::storage::VadudOravurov>();
    report->setLayerId(layer);
    auto& request = report->requestData();
    request.setLocaleString("en");
    request.setUiLayerName("NDVI Olinda");
    request.setLocationLat(-8.0103);
    request.setLocationLng(-34.8547);
    request.setDatePlanting(QDate(2024, 3, 10));
    request.setDateAcquisition(QDate(2024, 6, 1));
    report->report().nearestCity = "Olinda";
    // The first line is a heading and the second holds markup on purpose: the dialog test looks
    // for an item whose text is exactly the second line, tags included.
    report->report().cropHealth = "Current crop health and growth phase:\nThe canopy is dense and even; <b>no</b> stress.";
    report->report().cropDevelopment = "Heading is expected within two weeks.";
    report->report().soilAnalysis = "Sandy loam with good drainage.";
    report->report().conclusion = "Keep the current irrigation.";
    if (withWeather) {
        // March to June gives four records, hence the four table rows expected below. For March
        // the values are mean 26.9, minimum 22.6, maximum 31.75, precipitation 120, sunshine 3600
        // x 170 = 612000 and radiation 562.5.
        for (int month = 3; month <= 6; ++month) {
            data::storage::WeatherRecord record;
            record.date = QDate(2024, month, 1);
            record.temperature2mMean = 26.0 + month * 0.3;
            record.temperature2mMin = 22.0 + month * 0.2;
            record.temperature2mMax = 31.0 + month * 0.25;
            record.precipitationSum = 40.0 * month;
            record.sunshineDuration = 3600.0 * (200 - month * 10);
            record.shortwaveRadiationSum = 600.0 - month * 12.5;
            report->report().weatherData.append(record);
        }
    }
    return report;
}

} // namespace

// Goes through the same body twice, with and without weather records, each time with its own
// database and a new layer id, so the second pass cannot find the report of the first.
TEST(FieldReportScreens, ReportDialogWithWeatherTable)
{
    for (const bool withWeather : {true, false}) {
        vadud_test::Database db;
        const QUuid layer = QUuid::createUuid();
        // Saved before the item is made, because the item gets nothing but the layer id and the
        // next check expects it to hold the report already.
        ASSERT_EQ(vadud_oravurov::services::VadudOravurovStorageService::instance().saveReport(
                      storedReport(layer, withWeather)),
                  application::Result::SUCCESS);
        vadud_oravurov::models::VadudOravurovItem item(layer);
        ASSERT_TRUE(vadud_oravurov::models::VadudOravurovItemTestAccess::hasReport(item));

        QQuickView view;
        view.setColor(QColor("#1f2326"));
        // The window follows the root object's size, so the width of 560 given below sets the
        // width of the picture and the content decides the height.
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        // Initial properties have to be set before setSource, which creates the root object. The
        // item is declared before the view, so it is destroyed after it and the QML never holds a
        // dead pointer.
        view.setInitialProperties({{"reportItem", QVariant::fromValue<QObject*>(&item)}, {"width", 560}});
        view.setSource(QUrl::fromLocalFile(TILLORA_APP_QML "/Components/VadudOravurov/ReportDataContent.qml"));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        QQuickItem* root = view.rootObject();
        ASSERT_TRUE(root);
        const QImage image = tillora::testing::grabAfterFrames(view, *root, 3);
        const QString name = withWeather ? "field_report_dialog" : "field_report_dialog_no_weather";
        image.save(screenshotFolder() + "/" + name + ".png");
        EXPECT_GT(distinctPixels(image), 200);

        const auto rows = named(root, "weatherRow");
        const auto sections = named(root, "reportSection");
        // The notice for missing weather exists in both passes and only its visibility changes, so
        // it is counted first and its visible property compared afterwards.
        ASSERT_EQ(named(root, "weatherNoData").size(), 1);
        QObject* noData = named(root, "weatherNoData").first();
        EXPECT_EQ(rows.size(), withWeather ? 4 : 0);
        EXPECT_EQ(noData->property("visible").toBool(), !withWeather);
        EXPECT_EQ(sections.size(), 4);
        // Report texts are shown as plain text: the markup stays visible as characters.
        bool plain = false;
        // The flag starts as false and is set only by an item with exactly the marked-up text, so
        // the check fails both when the text is missing and when it is shown in another format.
        QList<QQuickItem*> all;
        collect(root, all);
        for (QQuickItem* text : all) {
            if (text->property("text").toString() == "The canopy is dense and even; <b>no</b> stress.")
                plain = text->property("textFormat").toInt() == 0 /* Text.PlainText */;
        }
        EXPECT_TRUE(plain);
    }
}

// A basemap layer made from loopback tiles over two fields, drawn on the map with its border by
// the basemap layer's renderer; the plain renderer draws no border.
TEST(FieldReportScreens, BasemapLayerOnTheMapWithItsBorder)
{
    // Creates a layer through the backend, renders it with and without the border renderer, and
    // then writes a PDF report of it. The project must be open and the tile address set before the
    // layer is created, as its tiles come from the loopback server.
    vadud_test::OpenProject open;
    // Static, so it is built when the test first gets here and lives until the program ends,
    // longer than the project and the backend.
    static basemap_layer::BasemapLayerModule module;
    basemap_test::SyntheticTileServer server;
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", server.urlTemplate());
    open.project->mapService()->setMapType(application::MapType::SATELLITE);
    open.project->setProjectState(application::ProjectState::BASEMAP_LAYER);

    basemap_layer::BasemapLayerBackend backend;
    // A creation that succeeds leaves the mode.
    QSignalSpy finished(&backend, &basemap_layer::BasemapLayerBackend::aboutToExit);
    // A box and a triangle, so the border has straight and slanted edges. The rectangle rendered
    // below surrounds both: it reaches 0.0004 degrees beyond them to the north and south (46.5254
    // against 46.5250) and 0.0006 to the west and east, which keeps the whole border inside the
    // picture.
    const corv::geometry::GeometryGroup<> fields{basemap_test::box(46.5250, 6.5650, 46.5236, 6.5667),
                                                 basemap_test::polygon({{46.5233, 6.5670}, {46.5233, 6.5690},
                                                                        {46.5221, 6.5690}})};
    backend.createLayer(fields, "Field basemap", "Satellite", false);
    // The spy is connected before the creation starts. Its wait counts only signals that arrive
    // while it waits, so this relies on the backend finishing from the event loop and not inside
    // createLayer.
    ASSERT_TRUE(finished.wait(120000));
    // A finished creation is expected to leave the new layer selected; the cast gives null when
    // nothing or a layer of another type is selected.
    auto* layer = qobject_cast<BasemapLayer*>(open.project->selectedLayer());
    ASSERT_TRUE(layer);

    MapRenderer plain(open.project->mapService());
    // Wraps the plain renderer. Both get the same settings below, so a difference between the two
    // images comes from what this renderer adds.
    BasemapMapRenderer withBorder(plain, layer);
    MapRenderer::Settings settings;
    settings.size = QSize(900, 700);
    settings.layer = layer;
    settings.geoRectangle = QGeoRectangle(QGeoCoordinate(46.5254, 6.5644), QGeoCoordinate(46.5217, 6.5696));
    settings.showCompass = false;
    settings.backgroundColor = QColor("#202428");
    const QImage drawn = withBorder.render(settings, 1.0f, {});
    const QImage bare = plain.render(settings, 1.0f, {});
    // Both images must exist before they are compared, because the loop below reads pixels of both
    // using the size of the first.
    ASSERT_FALSE(drawn.isNull());
    ASSERT_FALSE(bare.isNull());
    drawn.save(screenshotFolder() + "/basemap_layer_on_map.png");
    EXPECT_GT(distinctPixels(drawn), 200);
    // Every second row and column is compared, at most 450 x 350 = 157500 samples for a 900 x 700
    // image. More than 100 must differ, so a few stray pixels do not pass for a border.
    int differing = 0;
    for (int y = 0; y < drawn.height(); y += 2)
        for (int x = 0; x < drawn.width(); x += 2)
            differing += drawn.pixel(x, y) != bare.pixel(x, y);
    EXPECT_GT(differing, 100) << "the border is drawn";

    // A hidden border: the same image as the plain renderer.
    layer->setBorderVisible(false);
    // Rendered by the same renderer object as before, so the visibility has to be read from the
    // layer at each render. Here the whole images are compared, not samples: a single border pixel
    // would fail it.
    const QImage hidden = withBorder.render(settings, 1.0f, {});
    EXPECT_EQ(hidden, bare);
    // Shown again before the report is generated from the same layer.
    layer->setBorderVisible(true);

    // The report of the layer: its pages go through the layer's own renderer and are written.
    tillora::testing::TempDir reportDir;
    const QString report = QString::fromStdString((reportDir.path() / "basemap.pdf").string());
    PdfReportGenerator generator(open.project->mapService());
    const ExportResult written = generator.generate({layer}, QPageSize(QPageSize::A4), report, nullptr);
    // The settings object is shared and outlives this test, so the loopback address is cleared
    // once the last rendering is done and before an ASSERT below can end the test.
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", QString());
    EXPECT_EQ(written.result, application::Result::SUCCESS);
    ASSERT_TRUE(QFileInfo::exists(report));
    // The text check is extra: without the pdftotext command the test is content with a successful
    // result and an existing file. The final dash makes the command print the text, in which the
    // layer name given at creation must appear.
    if (tillora::testing::hasCommand("pdftotext")) {
        const std::string text = tillora::testing::runCommand("pdftotext -layout '" + report.toStdString() + "' -");
        EXPECT_NE(text.find("Field basemap"), std::string::npos) << text;
    }
}

// A field report of an NDVI layer of a Landsat scene requested from the loopback service, stored,
// shown in the report dialog's body (saved as a screenshot), then deleted.
TEST(FieldReportScreens, NdviLayerReportIsRequestedShownAndDeleted)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    // The NDVI layer needs this GDAL script, so a machine without it skips the test and does not
    // fail it.
    if (!tillora::testing::hasCommand("gdal_calc.py"))
        GTEST_SKIP() << "gdal_calc.py not available";
    vadud_test::OpenProject open;
    vadud_test::FieldReportService reports;
    ImageLayer* layer = vadud_test::addNdviLayer(*open.project, scene);
    ASSERT_TRUE(layer);
    vadud_oravurov::services::VadudOravurovService service(open.project);
    QSignalSpy available(&service, &vadud_oravurov::services::VadudOravurovService::reportAvailable);
    service.generateReport("Wheat", QDate(2024, 3, 10), QDate(2024, 6, 1), true);
    // The signal alone does not prove the report was stored, so storage is asked right after; the
    // item below loads from there by the layer id.
    ASSERT_TRUE(available.wait(60000));
    ASSERT_TRUE(vadud_oravurov::services::VadudOravurovStorageService::instance().load(layer->id()));

    vadud_oravurov::models::VadudOravurovItem item(layer->id());
    QQuickView view;
    view.setColor(QColor("#1f2326"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setInitialProperties({{"reportItem", QVariant::fromValue<QObject*>(&item)}, {"width", 560}});
    view.setSource(QUrl::fromLocalFile(TILLORA_APP_QML "/Components/VadudOravurov/ReportDataContent.qml"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    const QImage image = tillora::testing::grabAfterFrames(view, *view.rootObject(), 3);
    image.save(screenshotFolder() + "/field_report_ndvi.png");
    EXPECT_GT(distinctPixels(image), 200);
    // Two rows here, not four: the weather comes from the loopback service's answer and not from
    // storedReport.
    EXPECT_EQ(named(view.rootObject(), "weatherRow").size(), 2);

    QSignalSpy removed(&service, &vadud_oravurov::services::VadudOravurovService::reportRemoved);
    service.removeReport(layer->id());
    // Counted without waiting, so removeReport must emit the signal before it returns. The storage
    // check then shows that the record itself is gone and not just announced as removed.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(vadud_oravurov::services::VadudOravurovStorageService::instance().load(layer->id()));
}

// The three field report dialogs opened in a window over an open project whose field report
// service talks to the loopback service, as the overlay opens them; saved as screenshots.
TEST(FieldReportScreens, DialogsOpenOverTheirControllers)
{
    // Declared before the project that gets a pointer to it, so it is destroyed after the project.
    // The ReportOtherCrop.qml case reads it to see which dialog the controller asked for.
    OverlayController overlay;
    ProjectDependencies dependencies;
    dependencies.overlayController = &overlay;
    vadud_test::OpenProject open(dependencies);
    vadud_test::FieldReportService reports;
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("NDVI Olinda");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::INDEX));
    // A 4 x 4 GeoTIFF behind the layer (a layer without its file cannot be selected).
    const QString path = ApplicationPaths::projectsDataPath() + "field.tif";
    {
        GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), 4, 4, 1, GDT_Float32, nullptr);
        ASSERT_TRUE(dataset);
        // North-up transform: the top left corner is at (500000, 5000000) and a pixel is 0.5 m
        // wide, with a negative height because rows run south. In UTM zone 32N the 4 x 4 pixels
        // cover 2 m x 2 m, down to y = 4999998.
        double transform[6] = {500000, 0.5, 0, 5000000, 0, -0.5};
        GDALSetGeoTransform(dataset, transform);
        OGRSpatialReference srs;
        srs.importFromEPSG(32632);
        GDALSetSpatialRef(dataset, OGRSpatialReference::ToHandle(&srs));
        float values[16];
        // Gives the pixels sixteen different values from 0.0 to 1.5, so the raster is not
        // constant.
        for (int i = 0; i < 16; ++i)
            values[i] = 0.1f * static_cast<float>(i);
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Write, 0, 0, 4, 4, values, 4, 4, GDT_Float32, 0, 0), CE_None);
        // Closing writes the buffered pixels and header to disk; the image manager opens the file
        // by its path below, so this has to come first.
        GDALClose(dataset);
    }
    record.setFileName("field.tif");
    auto* layer = new ImageLayer(record, open.project->imageManager());
    // The image is registered under the layer's id before the layer joins the project, because
    // selecting the layer further down depends on its file.
    ASSERT_TRUE(open.project->imageManager()->addGeoTiffImage(layer->id(), path));
    open.project->addLayer(layer);
    // A satellite layer over the same file.
    data::storage::Layer satelliteRecord;
    satelliteRecord.setUuid(QUuid::createUuid());
    satelliteRecord.setDisplayName("Sentinel Olinda");
    satelliteRecord.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    satelliteRecord.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    satelliteRecord.setFileName("field.tif");
    // This layer shares the file of the first but differs in image type and creation type. The
    // settings dialog's date label is expected to change when it is selected.
    satelliteRecord.setCreationType(static_cast<int>(application::LayerCreationType::SATELLITE));
    auto* satellite = new ImageLayer(satelliteRecord, open.project->imageManager());
    ASSERT_TRUE(open.project->imageManager()->addGeoTiffImage(satellite->id(), path));
    open.project->addLayer(satellite);
    open.project->setSelectedLayer(layer->id());
    // Confirms that the selection took effect; the report saved next and the dialogs' checks all
    // rest on this layer being the selected one.
    ASSERT_EQ(open.project->selectedLayer(), layer);
    ASSERT_EQ(vadud_oravurov::services::VadudOravurovStorageService::instance().saveReport(storedReport(layer->id(), true)),
              application::Result::SUCCESS);
    vadud_oravurov::services::VadudOravurovService service(open.project);
    // Puts the service on the project under a fixed name before any dialog is created, so that QML
    // code given only the project can reach it.
    open.project->setCustomProperty(QStringLiteral("vadudOravurovService"), QVariant::fromValue<QObject*>(&service));
    QSignalSpy crops(&service, &vadud_oravurov::services::VadudOravurovService::cropsAvailable);
    service.requestSupportedCrops();
    // The crop list is fetched before the dialogs open, so their checks can read it at once
    // without waiting for the network.
    ASSERT_TRUE(crops.wait(30000));

    QQmlPropertyMap appManager;
    appManager.insert("currentProject", QVariant::fromValue<QObject*>(open.project.get()));
    // Each row pairs a QML file with the object names its dialog and controller must carry. The
    // file name also selects the branch of checks at the end of the loop.
    const struct {
        const char* file;
        const char* dialog;
        const char* controller;
    } dialogs[] = {
        {"ReportSettings.qml", "vadudOravurovSettingsDialog", "vadudOravurovSettingsController"},
        {"ReportOtherCrop.qml", "vadudOravurovOtherCropDialog", "vadudOravurovOtherCropController"},
        {"ReportData.qml", "vadudOravurovReportDialog", "vadudOravurovReportController"},
    };
    for (const auto& d : dialogs) {
        // Each dialog gets a new engine, so no QML state passes from one to the next. The context
        // properties must be set before the host is created, as its Loader reads dialogUrl while
        // being built. The window is declared after the engine and therefore destroyed before it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty("AppManager", &appManager);
        engine.rootContext()->setContextProperty(
            "dialogUrl", QUrl::fromLocalFile(TILLORA_APP_QML "/Components/VadudOravurov/" + QString::fromLatin1(d.file)));
        QQmlComponent host(&engine);
        // The Loader opens the dialog as soon as it has loaded it, and the alias hands the loaded
        // object to the test; it is null when the dialog's file fails to load.
        host.setData("import QtQuick\nimport QtQuick.Window\n"
                     "Window { width: 800; height: 760; visible: true; color: \"#1f2326\"\n"
                     "  property alias dialog: loader.item\n"
                     "  Loader { id: loader; anchors.fill: parent; source: dialogUrl; onLoaded: item.open() } }",
                     QUrl(QStringLiteral("qrc:/field_report_dialog_host.qml")));
        std::unique_ptr<QObject> window(host.create());
        ASSERT_TRUE(window) << host.errorString().toStdString();
        auto* view = qobject_cast<QQuickWindow*>(window.get());
        ASSERT_TRUE(view);
        QQuickItem* root = view->contentItem();
        QObject* dialog = window->property("dialog").value<QObject*>();
        ASSERT_TRUE(dialog) << d.file;
        EXPECT_EQ(dialog->objectName(), d.dialog);
        QObject* controller = dialog->findChild<QObject*>(d.controller);
        ASSERT_TRUE(controller) << d.controller;
        // Opening is animated and opened turns true only at its end, so it is polled every 20 ms
        // for up to 5 s (250 steps). On a timeout the loop just ends and the check after it
        // reports the file.
        for (int waited = 0; !dialog->property("opened").toBool() && waited < 5000; waited += 20)
            QTest::qWait(20);
        EXPECT_TRUE(dialog->property("opened").toBool()) << d.file;
        const QImage image = tillora::testing::grabAfterFrames(*view, *root, 3);
        // Dropping the four characters of ".qml" and lowering the case turns ReportSettings.qml
        // into field_report_reportsettings.png.
        image.save(screenshotFolder() + "/field_report_" + QString::fromLatin1(d.file).chopped(4).toLower() + ".png");
        EXPECT_GT(distinctPixels(image), 200) << d.file;

        if (QString(d.file) == "ReportSettings.qml") {
            // "Other" closes the list of choices here but is not among the supported crops that
            // the ReportOtherCrop.qml dialog lists below.
            EXPECT_EQ(controller->property("crops").toStringList(), QStringList({"Wheat", "Maize", "Soybean", "Other"}));
            EXPECT_EQ(controller->property("selectedCrop").toString(), "Wheat");
            EXPECT_FALSE(controller->property("canContinue").toBool()); // no dates yet
            QObject* button = dialog->findChild<QObject*>("continueButton");
            ASSERT_TRUE(button);
            EXPECT_FALSE(button->property("enabled").toBool());
            // Dates are chosen on calendars; a layer without a capture date limits planting to today.
            QObject* planting = dialog->findChild<QObject*>("plantingDate");
            QObject* acquisition = dialog->findChild<QObject*>("acquisitionDate");
            ASSERT_TRUE(planting && acquisition);
            // Compared by class name, which needs no private Qt Quick Controls header.
            EXPECT_TRUE(planting->inherits("QQuickAbstractButton"));
            EXPECT_EQ(planting->property("lastDate").toDate(), QDate::currentDate());
            EXPECT_TRUE(acquisition->property("enabled").toBool());
            QObject* label = dialog->findChild<QObject*>("acquisitionDateLabel");
            ASSERT_TRUE(label);
            EXPECT_EQ(label->property("text").toString(), "Image acquisition date (day of drone flight)");
            QObject* bulb = dialog->findChild<QObject*>("lightBulbIcon");
            ASSERT_TRUE(bulb);
            EXPECT_EQ(bulb->property("status").toInt(), 1 /* Image.Ready */);
            // A day picked on the month grid reaches the controller and shows on the button; the grid
            // opens on the month of the last day it offers.
            QMetaObject::invokeMethod(acquisition, "clicked");
            for (int waited = 0; !acquisition->findChild<QObject*>("acquisitionDatePopup")->property("opened").toBool() &&
                                 waited < 3000;
                 waited += 20)
                QTest::qWait(20);
            tillora::testing::grabAfterFrames(*view, *root, 3).save(screenshotFolder() +
                                                                   "/field_report_settings_calendar.png");
            QObject* grid = acquisition->findChild<QObject*>("monthGrid");
            ASSERT_TRUE(grid);
            // The grid counts months from 0 and QDate from 1, hence the minus one: June is 5 in
            // the grid and 6 in QDate.
            EXPECT_EQ(grid->property("month").toInt(), QDate::currentDate().month() - 1);
            EXPECT_EQ(grid->property("year").toInt(), QDate::currentDate().year());
            // A function declared in QML is called with QVariant arguments. The day is passed as a
            // date with a time, its first moment in local time, and the controller must turn it
            // back into the plain date.
            QMetaObject::invokeMethod(acquisition, "choose", Q_ARG(QVariant, QVariant(QDate(2024, 6, 1).startOfDay())));
            EXPECT_EQ(controller->property("acquisitionDate").toDate(), QDate(2024, 6, 1));
            EXPECT_TRUE(acquisition->property("hasDate").toBool());
            // The second date is set on the controller, not picked, which tests the other
            // direction: the button must show it. With both dates present the continue button
            // becomes enabled.
            controller->setProperty("plantingDate", QDate(2024, 3, 10));
            EXPECT_TRUE(button->property("enabled").toBool());
            EXPECT_FALSE(planting->property("text").toString().isEmpty());
            // A satellite layer's picture has no drone flight.
            open.project->setSelectedLayer(satellite->id());
            EXPECT_EQ(label->property("text").toString(), "Image acquisition date");
            // The layer with the stored report is selected again, because the ReportData.qml pass
            // that follows expects the controller to find that report.
            open.project->setSelectedLayer(layer->id());
        } else if (QString(d.file) == "ReportOtherCrop.qml") {
            QObject* text = dialog->findChild<QObject*>("supportedCropsText");
            ASSERT_TRUE(text);
            // Only the end of the text is compared, so the introductory wording may change while
            // the list and its order may not.
            EXPECT_TRUE(text->property("text").toString().endsWith("<ul><li>Wheat</li><li>Maize</li><li>Soybean</li></ul>"));
            EXPECT_EQ(text->property("textFormat").toInt(), 1 /* Text.RichText */);
            // The controller switches dialogs by telling the overlay controller, so the result is
            // read there and no second dialog needs to appear in this window.
            QMetaObject::invokeMethod(controller, "goToSettings");
            EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS);
        } else {
            auto* item = qobject_cast<vadud_oravurov::models::VadudOravurovItem*>(
                controller->property("reportItem").value<QObject*>());
            ASSERT_TRUE(item);
            EXPECT_TRUE(vadud_oravurov::models::VadudOravurovItemTestAccess::hasReport(*item));
            // The search starts at the window's content item because an open dialog's items live
            // in the overlay below it. The four rows are the March to June records saved before
            // the loop.
            EXPECT_EQ(named(root, "weatherRow").size(), 4);
        }
    }
}
