// One QCoreApplication for the whole test executable (event loops, queued signals), in a sandbox
// home so that settings and project folders written by tests never reach the user's own.
#include "testing/SandboxedHome.h"
#include "ioimage/Library.h"
#include "qtgenerics/services/BackgroundService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<tillora::testing::SandboxedHome>();
        static int argc = 1;
        static char name[] = "kwproject_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        // The image library (drivers, XMP namespaces) as the application starts it.
        kwarel::ioimage::initialize();
    }
    void TearDown() override
    {
        // Background reads a test left running, and the map-image readers of deleted images still
        // ending in their own threads, hold GDAL datasets: they end before the drivers go.
        QThreadPool::globalInstance()->waitForDone();
        qtgenerics::services::BackgroundService::instance()->waitForDone();
        kwarel::ioimage::deinitialize();
        application_.reset();
        home_.reset();
    }

private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<tillora::testing::SandboxedHome> home_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
