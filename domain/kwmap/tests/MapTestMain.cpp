// A Qt application with its own settings store and the test product for the whole program.
#include "TestProduct.h"

#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// GoogleTest runs SetUp before the first test and TearDown after the last, so the tests share one
// application object and one temporary home.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Redirected before the application exists, so its start-up already sees these
        // directories; the final 1 overwrites inherited values.
        home_ = std::make_unique<tillora::testing::TempDir>();
        ::setenv("XDG_CONFIG_HOME", (home_->path() / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_->path() / "cache").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_->path() / "data").c_str(), 1);
        // QGuiApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "kwmap_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setOrganizationName(Product::organizationName());
        // Must precede the next line, which reads the name from the instance.
        Product::setInstance(std::make_unique<TestProduct>());
        QCoreApplication::setApplicationName(Product::instance()->name());
    }

    void TearDown() override
    {
        Product::setInstance(nullptr);
        app_.reset();
    }

private:
    std::unique_ptr<tillora::testing::TempDir> home_;
    std::unique_ptr<QGuiApplication> app_;
};

// GoogleTest takes ownership and deletes the environment; registration happens during static
// initialization, before tests run.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
