#include "testing/QtTestApplication.h"

#include <QGuiApplication>

// One application object for the whole test program.
namespace {
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new tillora::testing::QtApplicationEnvironment<QGuiApplication>());
}
