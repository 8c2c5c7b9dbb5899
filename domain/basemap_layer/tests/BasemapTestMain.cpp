#include "testing/QtTestApplication.h"

#include <QGuiApplication>

// One application object for the whole test program (images, fonts and network replies need it).
namespace {
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new tillora::testing::QtApplicationEnvironment<QGuiApplication>());
}
