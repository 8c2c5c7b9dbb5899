#include "testing/QtTestApplication.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

// One application for the test program, with an English locale for the number texts.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QGuiApplication>(
        [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }));

} // namespace
