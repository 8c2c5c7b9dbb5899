// One application for the test program (event loops, queued replies, the pool's completions), in
// a sandbox home so that settings, secrets and project folders stay out of the user's.
#include "TestProduct.h"
#include "common/utils/EncryptionUtils.h"
#include "core/StorageProvider.h"
#include "ioimage/Library.h"
#include "json_storage/JsonStorage.h"
#include "kwsatellite/SatelliteEnums.h"
#include "srs/ProjEnvironment.h"
#include "testing/SandboxedHome.h"

#include <QCoreApplication>
#ifdef SATELLITE_TESTS_WITH_SCREENS
#include <QGuiApplication>
#endif
#include <QSettings>

#include <gdal.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class SatelliteTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<tillora::testing::SandboxedHome>();
        static int argc = 1;
        static char name[] = "domain_kwsatellite_tests";
        static char* argv[] = {name, nullptr};
#ifdef SATELLITE_TESTS_WITH_SCREENS
        // Programs that draw the screens need a GUI application.
        application_ = std::make_unique<QGuiApplication>(argc, argv);
#else
        application_ = std::make_unique<QCoreApplication>(argc, argv);
#endif
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((home_->path() / "settings").string()));
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((home_->path() / "secrets/key").string()));
        Product::setInstance(std::make_unique<TestProduct>());
        kwarel::ioimage::initialize();
        GDALAllRegister();
        const char* projData = std::getenv("PROJ_DATA");
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{projData && *projData ? projData : "/usr/share/proj"});
        auto* storage = new json_storage::JsonStorage(1);
        if (storage->open(QString::fromStdString((home_->path() / "db").string()) + "/"))
            StorageProvider::setStorage(storage);
        else
            delete storage;
        kwsatellite::api::registerSatelliteMetaTypes();
    }
    void TearDown() override
    {
        StorageProvider::setStorage(nullptr);
        kwarel::ioimage::deinitialize();
        Product::setInstance(nullptr);
        EncryptionUtils::setSecretsFilePath({});
        // Process-wide services (the satellite service, the background pool) outlive the tests;
        // the application object stays with them until the process ends.
        (void)application_.release();
    }

private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<tillora::testing::SandboxedHome> home_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SatelliteTestEnvironment);

} // namespace
