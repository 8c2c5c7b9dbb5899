// One GUI application for the whole test program (event loops, queued signals, key events), in a
// sandbox home so that settings and project folders never reach the user's own.
#include "ioimage/Library.h"
#include "testing/SandboxedHome.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

class QtGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    home_ = std::make_unique<tillora::testing::SandboxedHome>();
    static int argc = 1;
    static char name[] = "domain_sam_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QGuiApplication>(argc, argv);
    kwarel::ioimage::initialize();
  }
  void TearDown() override {
    kwarel::ioimage::deinitialize();
    application_.reset();
    home_.reset();
  }

private:
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<tillora::testing::SandboxedHome> home_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtGuiEnvironment);

}  // namespace
