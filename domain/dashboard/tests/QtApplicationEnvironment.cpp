// One QCoreApplication and the test product for the whole test executable (event loops, queued signals).
#include <gtest/gtest.h>

#include "TestProduct.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "dashboard_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        // Settings of this process alone: test programs run side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        Product::setInstance(std::make_unique<TestProduct>());
    }
    void TearDown() override
    {
        Product::setInstance(nullptr);
        application_.reset();
    }

private:
    std::unique_ptr<QCoreApplication> application_;
    QTemporaryDir settings_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
