#pragma once

// Header-only: one Qt application object for a whole test program (event loops, queued
// signals), with QSettings kept in a folder of this process alone, since test programs run side
// by side. The program links Qt itself.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tillora::testing {

template <typename Application>
class QtApplicationEnvironment : public ::testing::Environment {
public:
    // setUp runs once the application exists, tearDown before it goes.
    QtApplicationEnvironment(std::function<void()> setUp = {}, std::function<void()> tearDown = {})
        : setUp_(std::move(setUp)), tearDown_(std::move(tearDown))
    {
    }
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tillora_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<Application>(argc, argv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
        if (setUp_)
            setUp_();
    }
    void TearDown() override
    {
        if (tearDown_)
            tearDown_();
        application_.reset();
    }

private:
    std::function<void()> setUp_;
    std::function<void()> tearDown_;
    std::unique_ptr<Application> application_;
    QTemporaryDir settings_;
};

} // namespace tillora::testing
