// One GUI application for the test program (layers render patches through QImage), in a sandbox
// home, with the image library started as the application starts it.
#include "ioimage/Library.h"
#include "testing/QtTestApplication.h"
#include "testing/SandboxedHome.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<tillora::testing::SandboxedHome> home;

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QGuiApplication>(
        [] {
            home = std::make_unique<tillora::testing::SandboxedHome>();
            kwarel::ioimage::initialize();
        },
        [] {
            kwarel::ioimage::deinitialize();
            home.reset();
        }));

} // namespace
