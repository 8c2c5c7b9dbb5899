#include "testing/QtTestApplication.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

// One application for the test program, with settings private to this process (the tests move
// the projects location, and test programs run side by side) and an English locale.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QGuiApplication>(
        [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }));

} // namespace
