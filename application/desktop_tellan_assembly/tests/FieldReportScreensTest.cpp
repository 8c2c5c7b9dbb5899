// The field report dialog's body with its weather table, drawn under a display from a stored
// report and saved as a screenshot.
#include "VadudOravurovTestSupport.h"

#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include "testing/QtTestApplication.h"
#include "testing/QuickTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ThemePlugin)

namespace {

const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new tillora::testing::QtApplicationEnvironment<QGuiApplication>());

QString screenshotFolder()
{
    const QString folder = QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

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

QList<QQuickItem*> named(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> all, found;
    collect(root, all);
    for (QQuickItem* item : all)
        if (item->objectName() == name)
            found.append(item);
    return found;
}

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
    report->report().cropHealth = "Current crop health and growth phase:\nThe canopy is dense and even; <b>no</b> stress.";
    report->report().cropDevelopment = "Heading is expected within two weeks.";
    report->report().soilAnalysis = "Sandy loam with good drainage.";
    report->report().conclusion = "Keep the current irrigation.";
    if (withWeather) {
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

TEST(FieldReportScreens, ReportDialogWithWeatherTable)
{
    for (const bool withWeather : {true, false}) {
        vadud_test::Database db;
        const QUuid layer = QUuid::createUuid();
        ASSERT_EQ(vadud_oravurov::services::VadudOravurovStorageService::instance().saveReport(
                      storedReport(layer, withWeather)),
                  application::Result::SUCCESS);
        vadud_oravurov::models::VadudOravurovItem item(layer);
        ASSERT_TRUE(item.hasReport());

        QQuickView view;
        view.setColor(QColor("#1f2326"));
        view.setResizeMode(QQuickView::SizeViewToRootObject);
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
        ASSERT_EQ(named(root, "weatherNoData").size(), 1);
        QObject* noData = named(root, "weatherNoData").first();
        EXPECT_EQ(rows.size(), withWeather ? 4 : 0);
        EXPECT_EQ(noData->property("visible").toBool(), !withWeather);
        EXPECT_EQ(sections.size(), 4);
        // Report texts are shown as plain text: the markup stays visible as characters.
        bool plain = false;
        QList<QQuickItem*> all;
        collect(root, all);
        for (QQuickItem* text : all) {
            if (text->property("text").toString() == "The canopy is dense and even; <b>no</b> stress.")
                plain = text->property("textFormat").toInt() == 0 /* Text.PlainText */;
        }
        EXPECT_TRUE(plain);
    }
}
