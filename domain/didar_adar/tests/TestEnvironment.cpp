// One GUI application for the test program (layers render patches through QImage), in a sandbox
// home, with the image library started and the development model key set: the shipped stand-in
// network is enciphered with it.
#include "ioimage/Library.h"
#include "kwarel_infer/ModelFile.h"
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
            kwarel::infer::setModelKey("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        },
        [] {
            kwarel::infer::clearModelKey();
            kwarel::ioimage::deinitialize();
            home.reset();
        }));

} // namespace
