#pragma once

#include "TestProduct.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/SandboxedHome.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"

#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "common/storage/Layer.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"

#include <QDir>
#include <QProcess>

#include <gdal_priv.h>

#include <iostream>
#include <optional>
#include <sstream>

namespace vadud_oravurov {
// The installation's stored key, as an administrator's settings hold it.
struct VadudOravurovAuthenticationProviderProbe {
    static QString apiKey() { return VadudOravurovAuthenticationProvider::apiKey(); }
    // Stores the key enciphered, as the installation's settings hold it; an empty text removes it.
    static void setApiKey(const QString& key)
    {
        auto* settings = ::common::helpers::CommonSettings::instance();
        if (key.isEmpty())
            settings->remove(QStringLiteral("FieldReport"), QStringLiteral("ApiKey"));
        else
            settings->setValue(QStringLiteral("FieldReport"), QStringLiteral("ApiKey"),
                               EncryptionUtils::encrypt(key.toUtf8()));
    }
};
} // namespace vadud_oravurov
using vadud_oravurov::VadudOravurovAuthenticationProviderProbe;

namespace vadud_test {

// A database (and, on request, an empty open project) in a private folder.
struct Database {
    // Declared before the storage pointer, so it is destroyed after it and the folder outlives
    // this reference to the database.
    tillora::testing::TempDir root;
    std::shared_ptr<json_storage::JsonStorage> storage;

    // The steps build on each other: the project location must be set before the data path is
    // derived from it, and the storage must be with the provider before it is fetched back as a
    // shared pointer.
    Database()
    {
        // Static, so the sandboxed home is made once, by the first Database, and stays until the
        // program ends.
        static tillora::testing::SandboxedHome home;
        GDALAllRegister();
        // The product is a process-wide instance; a later Database keeps the one already
        // installed.
        if (!Product::instance())
            Product::setInstance(std::make_unique<TestProduct>());
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(root.path().string()));
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        // The raw pointer goes to the provider and is not deleted here. It is used only to open
        // the folder; from then on the shared pointer obtained from the provider is the one to
        // use.
        auto* raw = new json_storage::JsonStorage(1);
        StorageProvider::setStorage(raw);
        raw->open(dbFolder());
        storage = std::dynamic_pointer_cast<json_storage::JsonStorage>(StorageProvider::storage());
    }
    // Leaves the provider empty, so code running after the test cannot reach this database; the
    // member's own reference goes right after.
    ~Database() { StorageProvider::setStorage(nullptr); }
    // The trailing slash is needed because callers append file patterns directly to the result.
    QString dbFolder() const { return QString::fromStdString((root.path() / "DB").string()) + "/"; }
};

// Deriving from Database means that storage is ready before the project is created, and is cleared
// only after the project has been unloaded.
struct OpenProject : Database {
    std::shared_ptr<Project> project;
    explicit OpenProject(const ProjectDependencies& dependencies = {})
    {
        ProjectService::instance()->setCurrentProject(
            Project::createEmptyProject(QUuid::createUuid(), "Farm", dependencies));
        // Shares ownership with the project service, so tests can hand out weak pointers to a live
        // project.
        project = ProjectService::instance()->currentProject();
    }
    ~OpenProject()
    {
        // The test's own reference goes first; otherwise it would keep the project alive past the
        // unload.
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
    }
};

// Collects log output while it lives. Captures must not overlap: the end of one detaches the
// console stream altogether, and does not give it back to an earlier capture.
class LogCapture {
public:
    LogCapture() : previous(corv::utils::logLevel())
    {
        corv::utils::setLogLevel(5);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&stream);
    }
    ~LogCapture()
    {
        // The logger holds the address of a member, so it has to be detached before that member is
        // destroyed.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(previous);
    }
    bool contains(const std::string& needle) const { return stream.str().find(needle) != std::string::npos; }
    std::string text() const { return stream.str(); }

private:
    int previous;
    std::ostringstream stream;
};

// Standard output of the system's Python 3 running the script with the arguments; nothing when
// Python (or a module the script imports) is missing.
inline std::optional<QString> python(const QString& script, const QStringList& arguments = {})
{
    QProcess process;
    // The arguments go to the process as a list with no shell between, so scripts and paths need
    // no quoting; the first argument is sys.argv[1].
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    // A failed start, a run longer than 60 seconds, a crash and a nonzero exit code all end here.
    // What Python wrote to its error output is passed on, so the cause stays visible.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::cerr << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    // Trimming removes the newline that print adds, so callers can compare the text directly.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The field-report service's three calls on 127.0.0.1, configured as the program's service while
// it lives.
inline constexpr const char* kServiceKey = "6f1c3b1e-7f3c-4a54-9d55-0c1f1b1a2b3c-tester";

// The insight headings come in different shapes on purpose: one ends in a colon, one is followed
// by a blank line, and one has text after the title on the same line. The soil text has no heading
// at all. The layer_id is empty, so the receiver has to supply it.
inline const char* kReportReply = R"({"status":"success","uuid":"9b2d0f0e-1d2c-4c3b-8a7f-6e5d4c3b2a10",
  "layer_id":"","request_user":"",
  "request_data":{"locale_string":"en","crop_type":"Wheat","date_planting":"2024-03-10",
                  "date_acquisition":"2024-06-01","ui_layer_name":"NDVI Olinda",
                  "location_lat":-8.0,"location_lng":-34.85},
  "report":{"calculated_data":{"nearest_city":"Olinda","gdd":812.5,"bbch_most_likely":31,"bbch_next_most_likely":32},
            "insights":{"crop_health":"Current crop health and growth phase:\nThe canopy is dense.",
                        "crop_development":"Crop development and upcoming growth phase\n\nHeading in two weeks.",
                        "soil_analysis":"Sandy loam with good drainage.",
                        "conclusion":"Conclusion: keep irrigating.\nNo action needed."},
            "reference_data":{"area_soil_composition":{"sand":61.2,"clay":14.0},
                              "weather_data":[{"date":"2024-03","temperature_2m_mean":27.1,"temperature_2m_min":23.4,
                                               "temperature_2m_max":31.9,"precipitation_sum":88.4,
                                               "sunshine_duration":30240,"shortwave_radiation_sum":612.3},
                                              {"date":"2024-04","temperature_2m_mean":26.5,"temperature_2m_min":22.8,
                                               "temperature_2m_max":30.7,"precipitation_sum":190.2,
                                               "sunshine_duration":25200,"shortwave_radiation_sum":540.0}]}}})";

// The field-report service's three calls on 127.0.0.1.
class FieldReportService {
public:
    // crops: the JSON list of supported crop names the service answers with.
    explicit FieldReportService(const std::string& crops = R"(["Wheat","Maize","Soybean"])")
        : server([crops](const tillora::testing::HttpRequest& request) {
              // The handler owns a copy of the crop list, because it answers requests long after
              // the constructor's argument is gone.
              tillora::testing::HttpResponse response;
              response.headers["Content-Type"] = "application/json";
              // Targets are compared as a whole, so a changed path or an added query string ends
              // in the 404 branch.
              if (request.target == "/api/v1/private/crops")
                  response.body = R"({"status":"success","supported_crops":)" + crops + "}";
              else if (request.target == "/api/v1/private/locales")
                  response.body = R"({"status":"success","supported_locales":["en","en-us"]})";
              else if (request.target == "/api/v1/private/report/generate" && request.method == "POST")
                  response.body = kReportReply;
              else {
                  response.status = 404;
                  response.reason = "Not Found";
              }
              return response;
          })
    {
        ::common::helpers::CommonSettings::instance()->setValue("Deployment", "FieldReportHost",
                                                                QString::fromStdString(server.baseUrl()));
        // Host and key are set once the server member exists, since its base URL is only known
        // then. Code that reads these settings should therefore run after this object is built.
        vadud_oravurov::VadudOravurovAuthenticationProviderProbe::setApiKey(kServiceKey);
    }
    // The settings are cleared in the destructor body, which runs before the server member is
    // destroyed, so they never point to a server that is gone. The empty key removes its entry.
    ~FieldReportService()
    {
        ::common::helpers::CommonSettings::instance()->setValue("Deployment", "FieldReportHost", QString());
        vadud_oravurov::VadudOravurovAuthenticationProviderProbe::setApiKey(QString());
    }
    // Returns a copy of the first request sent to the report address, or nothing if none has
    // arrived.
    std::optional<tillora::testing::HttpRequest> reportRequest() const
    {
        for (const auto& request : server.requests())
            if (request.target == "/api/v1/private/report/generate")
                return request;
        return std::nullopt;
    }
    tillora::testing::LoopbackHttpServer server;
};


// An NDVI layer (bands 4 and 3 of the Landsat scene, by gdal_calc.py) selected in the project;
// null when the tool or the data is missing.
inline ImageLayer* addNdviLayer(Project& project, const std::filesystem::path& scene)
{
    const QString ndvi = ApplicationPaths::projectsDataPath() + "ndvi.tif";
    // A is converted to float before subtracting; in an unsigned 8-bit type 10 - 20 would wrap to
    // 246. The tiny addend keeps pixels with both bands at zero from dividing 0 by 0, so they
    // become 0. The single quotes protect paths with spaces.
    const std::string command = "gdal_calc.py --quiet -A '" + scene.string() + "' --A_band=4 -B '" + scene.string() +
                                "' --B_band=3 --type=Float32 --NoDataValue=-10000 --outfile='" + ndvi.toStdString() +
                                "' --calc='(A.astype(float)-B)/(A.astype(float)+B+1e-9)'";
    if (!tillora::testing::runCommandChecked(command))
        return nullptr;
    // The record describes the layer as an index image. Its file name has no folder and matches
    // the file just written to the project's data path.
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("NDVI Olinda");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::INDEX));
    record.setImageIndexName("NDVI");
    record.setFileName("ndvi.tif");
    auto* layer = new ImageLayer(record, project.imageManager());
    // The image is registered under the layer's id. Until the project receives the layer this
    // function owns it, so a failure here has to delete it.
    if (!project.imageManager()->addGeoTiffImage(layer->id(), ndvi)) {
        delete layer;
        return nullptr;
    }
    ColorMapDefaults defaults;
    // The full report test expects this mode to come back as "RED_GREEN" in the request's colour
    // scheme.
    defaults.mode = application::ColorMode::RED_GREEN;
    defaults.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
    defaults.outOfBoundsMode = application::ColorMapOutOfBoundsMode::SOLID;
    // Has to follow the image registration, because geoTiffImage() is dereferenced here.
    layer->initializeFromImage(*layer->geoTiffImage(), defaults);
    project.addLayer(layer);
    // generateReport takes no layer argument, so the selection decides which layer the report is
    // for.
    project.setSelectedLayer(layer->id());
    return layer;
}

} // namespace vadud_test
