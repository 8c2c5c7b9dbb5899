// The field report controllers over a real field report service talking to a loopback server:
// the settings dialog's crops, dates and next step, the other-crop text, the report state of the
// selected layer with its deletion and online check, and the report dialog's way to the PDF export.
#include "VadudOravurovItemTestAccess.h"
#include "NotificationAnswering.h"
#include "VadudOravurovTestSupport.h"

#include "cloud/services/ServiceAccessibilityChecker.h"
#include "core/NotificationService.h"
#include "kwproject/services/OverlayController.h"
#include "imageio/TiffWriter.h"
#include "kwproject/models/ImageLayer.h"
#include "tellan/controllers/ProjectSidebarControllers.h"
#include "tellan/controllers/VadudOravurovControllers.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include "ShareCloudTestSupport.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gdal.h>
#include <ogr_srs_api.h>

#include <gtest/gtest.h>

using namespace tellan::controllers;
using vadud_oravurov::services::VadudOravurovService;
using vadud_oravurov::services::VadudOravurovStorageService;

namespace tellan::controllers {
// Lends out the controller's m_checker without passing on ownership. Null means that no online
// check is running; a pointer kept from an earlier call may dangle once the controller drops its
// checker.
struct VadudOravurovStateControllerProbe {
    static cloud::services::ServiceAccessibilityChecker* checker(const VadudOravurovStateController& controller)
    {
        return controller.m_checker.get();
    }
};
} // namespace tellan::controllers

namespace {

// A 4 x 4 GeoTIFF layer, selected in the project, whose file carries the capture time.
ImageLayer* addCapturedLayer(Project& project, std::int64_t captureTime, float duration)
{
    // A fresh UUID for each file keeps layers of different tests and cases from overwriting one
    // another.
    const QString path = ApplicationPaths::projectsDataPath() + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif";
    {
        corv::image::Image<float> image;
        image.resize(1, 4, 4, true);
        image.band(0).type = corv::image::BandType::Red;
        for (std::int64_t r = 0; r < 4; ++r)
            for (std::int64_t c = 0; c < 4; ++c)
                image.band(0).pixels(r, c) = static_cast<float>(r * 4 + c);
        OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
        // EPSG 32632 is UTM zone 32 north, whose units are metres, which gives the matrix below
        // its scale.
        OSRImportFromEPSG(srs, 32632);
        char* wkt = nullptr;
        OSRExportToWkt(srs, &wkt);
        // The text is copied first because GDAL allocated the buffer, which has to be given back
        // with CPLFree.
        const std::string crs = wkt;
        CPLFree(wkt);
        OSRDestroySpatialReference(srs);
        Eigen::Matrix3d matrix;
        // Filled row by row: pixels of 0.5 m with the top left corner at (500000, 5000000). The
        // negative step makes rows run south, so the far corner, pixel (4, 4), is at (500002,
        // 4999998).
        matrix << 0.5, 0, 500000, 0, -0.5, 5000000, 0, 0, 1;
        corv::imageio::TiffWriterOptions options;
        options.acquisitionTimeUtc = captureTime;
        options.acquisitionDuration = duration;
        // The writer lives in this inner block, so it is destroyed, and the file finished, before
        // the image manager opens the file below.
        corv::imageio::GeoTiffWriter writer(path.toStdString(), crs, matrix, 4, 4, image.bandInfos(), corv::image::PixelType::Float32,
                                      options);
        if (!writer.write(image, 0, 0))
            return nullptr;
    }
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("Field");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    // The record stores the bare file name; the file itself lies in the projects' data folder.
    record.setFileName(QFileInfo(path).fileName());
    auto* layer = new ImageLayer(record, project.imageManager());
    // The image is registered under the layer's id before the project gets the layer. On failure
    // the layer still belongs to this function, which therefore deletes it.
    if (!project.imageManager()->addGeoTiffImage(layer->id(), path)) {
        delete layer;
        return nullptr;
    }
    project.addLayer(layer);
    // The controllers under test work on the selected layer, so adding the layer is not enough.
    project.setSelectedLayer(layer->id());
    return layer;
}

// A report filed under the given layer id, which is the key the storage service loads it by. The
// report dialog's test expects the conclusion text word for word.
std::shared_ptr<data::storage::VadudOravurov> reportOf(const QUuid& layer)
{
    auto report = std::make_shared<data::storage::VadudOravurov>();
    report->setLayerId(layer);
    report->requestData().setUiLayerName("Field");
    report->requestData().setDatePlanting(QDate(2024, 3, 10));
    report->requestData().setDateAcquisition(QDate(2024, 6, 1));
    report->report().nearestCity = "Olinda";
    report->report().conclusion = "Keep the current irrigation.";
    return report;
}


// An open project together with the overlay controller that shows its dialogs. The project keeps a
// pointer to the overlay, so the overlay is declared first and the project is released explicitly
// before it goes.
struct Opened {
    OverlayController overlay;
    std::unique_ptr<vadud_test::OpenProject> open;
    Opened()
    {
        ProjectDependencies dependencies;
        // Has to be filled in before the project is constructed, since the dependencies are handed
        // over in its constructor.
        dependencies.overlayController = &overlay;
        open = std::make_unique<vadud_test::OpenProject>(dependencies);
    }
    ~Opened() { open.reset(); }
    Project& project() { return *open->project; }
};

} // namespace

TEST(VadudOravurovSettingsController, ContinueNeedsACropAndAPlantingDateBeforeTheAcquisition)
{
    const QDate june(2024, 6, 1);
    const struct {
        QString crop;
        QDate planting;
        QDate acquisition;
        bool canContinue;
    } cases[] = {
        {"Wheat", QDate(2024, 3, 10), june, true},
        {"Wheat", june, june, false},               // same day
        {"Wheat", june.addDays(1), june, false},    // planted after the flight
        {"Wheat", QDate(), june, false},
        {"Wheat", QDate(2024, 3, 10), QDate(), false},
        {"", QDate(2024, 3, 10), june, false},      // no crops received yet
        {"Other", QDate(), QDate(), true},          // no dates needed
        {"other", QDate(), QDate(), false},         // "Other" exactly
    };
    for (const auto& c : cases) {
        // A new controller for each case, so that values and signal counts of one case do not leak
        // into the next.
        VadudOravurovSettingsController controller;
        QSignalSpy other(&controller, &VadudOravurovSettingsController::otherCropSelectedChanged);
        controller.setSelectedCrop(c.crop);
        controller.setPlantingDate(c.planting);
        controller.setAcquisitionDate(c.acquisition);
        EXPECT_EQ(controller.canContinue(), c.canContinue) << c.crop.toStdString() << c.planting.toString().toStdString();
        EXPECT_EQ(controller.otherCropSelected(), c.crop == "Other");
        // The signal follows a change of the crop and not of the flag: "Wheat" also emits it once
        // although otherCropSelected stays false. An empty crop equals the initial value and emits
        // nothing.
        EXPECT_EQ(other.count(), c.crop.isEmpty() ? 0 : 1);
    }

    // Each change is told once; an equal value tells nothing; irrigation does not touch canContinue.
    VadudOravurovSettingsController controller;
    QSignalSpy canContinue(&controller, &VadudOravurovSettingsController::canContinueChanged);
    QSignalSpy irrigated(&controller, &VadudOravurovSettingsController::irrigatedChanged);
    controller.setPlantingDate(june);
    controller.setPlantingDate(june);
    controller.setIrrigated(true);
    controller.setIrrigated(true);
    // One signal from the first planting date, even though canContinue stays false without a crop:
    // it tells that an input changed. The repeated date and both irrigation calls add none.
    EXPECT_EQ(canContinue.count(), 1);
    EXPECT_EQ(irrigated.count(), 1);
    // Without a service the next step does nothing.
    controller.goToNextStep();
}

TEST(VadudOravurovSettingsController, CropsFromTheServiceEndWithOtherAndLeadToTheNextDialog)
{
    Opened opened;
    vadud_test::FieldReportService server;
    // A capture time of 0 leaves the dialog without a date from the file, so the user's own dates
    // are needed further down.
    ASSERT_TRUE(addCapturedLayer(opened.project(), 0, 0.0f));
    VadudOravurovService service(opened.open->project);

    VadudOravurovSettingsController controller;
    QSignalSpy crops(&controller, &VadudOravurovSettingsController::cropsChanged);
    // Setting the service reads what it already has; the list of crops arrives later, once the
    // settings are requested.
    controller.setService(&service);
    EXPECT_TRUE(controller.crops().isEmpty()); // nothing received yet
    EXPECT_EQ(crops.count(), 0);
    EXPECT_FALSE(controller.layerHasAcquisitionDate()); // the file has no capture time
    EXPECT_FALSE(controller.acquisitionDate().isValid());

    QSignalSpy available(&service, &VadudOravurovService::cropsAvailable);
    // Both dates are set before the crops arrive, so the crop that is preselected on arrival is
    // the last thing canContinue needs.
    controller.setPlantingDate(QDate(2024, 3, 10));
    controller.setAcquisitionDate(QDate(2024, 6, 1));
    service.showReportSettings();
    ASSERT_TRUE(available.wait(30000));
    // The server sends three crops and the controller appends "Other". The first one becomes the
    // selection because nothing was chosen before.
    EXPECT_EQ(controller.crops(), QStringList({"Wheat", "Maize", "Soybean", "Other"}));
    EXPECT_EQ(controller.selectedCrop(), "Wheat");
    EXPECT_TRUE(controller.canContinue());
    EXPECT_EQ(opened.overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS);

    // The same list again keeps the user's choice.
    controller.setSelectedCrop("Maize");
    const int before = crops.count();
    // Emitted by hand to imitate a second answer with the same list. If the controller rebuilt its
    // list here, the choice of "Maize" would fall back to the first crop.
    emit service.cropsAvailable();
    EXPECT_EQ(crops.count(), before);
    EXPECT_EQ(controller.selectedCrop(), "Maize");

    // "Other" opens the other-crop dialog and sends no request.
    controller.setSelectedCrop("Other");
    controller.goToNextStep();
    EXPECT_EQ(opened.overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_OTHER_CROP);
    EXPECT_FALSE(server.reportRequest());
}

TEST(VadudOravurovSettingsController, AcquisitionDateIsTheUtcDayTheCaptureStarted)
{
    // Seconds since the epoch for a time in June 2024, fixed to UTC so that the time zone of the
    // machine cannot shift the day.
    const auto utc = [](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 6, day), QTime(hour, minute), QTimeZone::utc()).toSecsSinceEpoch();
    };
    // The stored time is the end of the capture, and the duration is subtracted from it. In the
    // first case 00:05 on 2 June minus 1200 seconds is 23:45 on 1 June, so the day changes. The
    // second gives 11:40 on the same day, and in the third a duration of 0 leaves 00:05 on 2 June.
    const struct {
        std::int64_t captureTime;
        float duration;
        QDate expected;
    } cases[] = {
        {utc(2, 0, 5), 1200.0f, QDate(2024, 6, 1)}, // started ten minutes before midnight
        {utc(2, 12, 0), 1200.0f, QDate(2024, 6, 2)},
        {utc(2, 0, 5), 0.0f, QDate(2024, 6, 2)},
    };
    // The first GeoTIFF a process writes has no XMP packet, so no capture time (a fault of the
    // image writer, seen here and left to its library): one file is written first and dropped.
    {
        Opened first;
        ASSERT_TRUE(addCapturedLayer(first.project(), utc(2, 0, 5), 1200.0f));
    }
    for (const auto& c : cases) {
        Opened opened;
        ImageLayer* layer = addCapturedLayer(opened.project(), c.captureTime, c.duration);
        ASSERT_TRUE(layer);
        VadudOravurovService service(opened.open->project);
        VadudOravurovSettingsController controller;
        // Connected before the service is set, since setting it is what reads the date from the
        // layer; one signal is expected for it.
        QSignalSpy changed(&controller, &VadudOravurovSettingsController::acquisitionDateChanged);
        controller.setService(&service);
        EXPECT_TRUE(controller.layerHasAcquisitionDate());
        EXPECT_EQ(controller.acquisitionDate(), c.expected) << controller.acquisitionDate().toString().toStdString();
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(VadudOravurovOtherCropController, SupportedCropsAreListedWithTheirMarkupEscaped)
{
    Opened opened;
    // In the raw string the backslashes stay and serve as JSON escapes, so the second crop really
    // contains quotation marks and an img tag.
    vadud_test::FieldReportService server(R"(["Wheat","<img src=\"http://127.0.0.1:1/x.png\">","Soy & <b>Bean</b>"])");
    VadudOravurovService service(opened.open->project);

    VadudOravurovOtherCropController controller;
    QSignalSpy text(&controller, &VadudOravurovOtherCropController::supportedCropsChanged);
    controller.setService(&service);
    // Before an answer has come the sentence is already complete, with an empty list in it.
    EXPECT_EQ(controller.supportedCrops(), "Sorry, currently the only supported crop types are:<br></br><ul></ul>");
    QSignalSpy available(&service, &VadudOravurovService::cropsAvailable);
    service.requestSupportedCrops();
    ASSERT_TRUE(available.wait(30000));
    EXPECT_GE(text.count(), 2);
    // The names come from the server and are put into rich text, so their markup characters must
    // be escaped. Otherwise the second name would make the text view load an image from the
    // address it contains, and the third would turn bold.
    EXPECT_EQ(controller.supportedCrops(),
              "Sorry, currently the only supported crop types are:<br></br><ul><li>Wheat</li>"
              "<li>&lt;img src=&quot;http://127.0.0.1:1/x.png&quot;&gt;</li>"
              "<li>Soy &amp; &lt;b&gt;Bean&lt;/b&gt;</li></ul>");
    // "Other" is an entry of the settings dialog and not a crop the service supports, so it has no
    // place in this list.
    EXPECT_FALSE(controller.supportedCrops().contains("Other"));

    controller.goToSettings();
    EXPECT_EQ(opened.overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS);
}

TEST(VadudOravurovStateController, StoredReportIsShownAndDeletedAfterConfirmation)
{
    Opened opened;
    ImageLayer* layer = addCapturedLayer(opened.project(), 0, 0.0f);
    ASSERT_TRUE(layer);
    // Stored before the controller exists, so the controller has to find it through the storage
    // once the service and the provider are set.
    ASSERT_EQ(VadudOravurovStorageService::instance().saveReport(reportOf(layer->id())), application::Result::SUCCESS);
    VadudOravurovService service(opened.open->project);
    sharetest::TokenProvider provider;

    VadudOravurovStateController controller;
    controller.setService(&service);
    EXPECT_FALSE(controller.hasVadudOravurov()); // not before both are set
    controller.setAuthProvider(&provider);
    EXPECT_TRUE(controller.hasVadudOravurov());
    EXPECT_EQ(tellan::controllers::VadudOravurovStateControllerProbe::checker(controller), nullptr); // no online check while a report exists
    // The checker made before the report was found starts online and is gone before it answers.
    EXPECT_TRUE(controller.isOnline());

    controller.showReportData();
    EXPECT_EQ(opened.overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_REPORT);

    // "No" keeps the report; "Yes" removes it, and the online check starts: online at first, then
    // offline once its probe fails (no cloud host is configured).
    NotificationAnswering answers;
    // The call merely asks. The report is deleted when the answer "Yes" arrives, which is why the
    // storage is checked after each answer and not after the call.
    controller.removeVadudOravurov();
    ASSERT_EQ(answers.codes.value(0), notification::Code::CONFIRM_DELETE_VADUD_ORAVUROV);
    EXPECT_EQ(answers.last->type, notification::Type::QUESTION);
    answers.answer(notification::Option::NO);
    EXPECT_TRUE(controller.hasVadudOravurov());
    EXPECT_TRUE(VadudOravurovStorageService::instance().load(layer->id()));

    // The first question was closed by "No", so a second one has to be raised before it can be
    // answered with "Yes".
    controller.removeVadudOravurov();
    answers.answer(notification::Option::YES);
    EXPECT_FALSE(controller.hasVadudOravurov());
    EXPECT_FALSE(VadudOravurovStorageService::instance().load(layer->id()));
    ASSERT_NE(tellan::controllers::VadudOravurovStateControllerProbe::checker(controller), nullptr);
    EXPECT_TRUE(controller.isOnline());
    // The check has not reported yet, as its result is delivered through the event loop; a spy
    // connected here, before the wait, still sees the change.
    QSignalSpy offline(&controller, &VadudOravurovStateController::isOnlineChanged);
    ASSERT_TRUE(offline.wait(5000));
    EXPECT_FALSE(controller.isOnline());
    // The controller passes on the checker's state and must not keep one of its own that differs.
    EXPECT_EQ(controller.isOnline(), tellan::controllers::VadudOravurovStateControllerProbe::checker(controller)->isOnline());

    // A report stored again (as after a new request) stops the check.
    ASSERT_EQ(VadudOravurovStorageService::instance().saveReport(reportOf(layer->id())), application::Result::SUCCESS);
    // Emitted by hand in place of a finished request: on this signal the controller looks into the
    // storage again, finds the report and drops its checker.
    emit service.reportAvailable();
    EXPECT_TRUE(controller.hasVadudOravurov());
    EXPECT_EQ(tellan::controllers::VadudOravurovStateControllerProbe::checker(controller), nullptr);
}

TEST(VadudOravurovStateController, WithoutServiceNothingHappens)
{
    Opened opened;
    VadudOravurovStateController controller;
    // Both calls would open a dialog if a service were set. The overlay of the open project shows
    // that none was opened.
    controller.showReportSettings();
    controller.showReportData();
    EXPECT_EQ(opened.overlay.currentDialog(), application::OverlayControllerDialog::NONE);
    EXPECT_FALSE(controller.hasVadudOravurov());
    EXPECT_EQ(tellan::controllers::VadudOravurovStateControllerProbe::checker(controller), nullptr);
}

TEST(VadudOravurovReportController, ReportOfTheSelectedLayerAndTheWayToThePdfExport)
{
    {
        // A database without a project, in a block of its own so that it is closed again before
        // the project below is opened.
        vadud_test::Database db;
        VadudOravurovReportController controller;
        EXPECT_EQ(controller.reportItem(), nullptr);
        controller.goToPdfExport(); // no project: nothing
    }
    Opened opened;
    ImageLayer* layer = addCapturedLayer(opened.project(), 0, 0.0f);
    ASSERT_TRUE(layer);
    ASSERT_EQ(VadudOravurovStorageService::instance().saveReport(reportOf(layer->id())), application::Result::SUCCESS);
    // Exists before the export is requested, so it can follow the project's change of state.
    ProjectRightSidebarController sidebar;
    // Gets no service: it finds the stored report through the open project and its selected layer,
    // so both must be in place before it is constructed.
    VadudOravurovReportController controller;
    ASSERT_TRUE(controller.reportItem());
    EXPECT_TRUE(vadud_oravurov::models::VadudOravurovItemTestAccess::hasReport(*controller.reportItem()));
    EXPECT_EQ(controller.reportItem()->conclusionInsights(), "Keep the current irrigation.");

    QSignalSpy pdf(&opened.project(), &Project::goToPdfExport);
    controller.goToPdfExport();
    // One call has three effects that belong together: the project enters the export state, the
    // request for the PDF page is signalled once, and the sidebar shows the PDF options.
    EXPECT_EQ(opened.project().projectState(), application::ProjectState::EXPORT);
    EXPECT_EQ(pdf.count(), 1);
    EXPECT_EQ(sidebar.sidebarContent(), application::SidebarContent::EXPORT_PDF_OPTIONS);
}
