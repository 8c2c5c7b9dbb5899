// One QCoreApplication for the whole test program.
#include "testing/QtTestApplication.h"

#include <QCoreApplication>

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new tillora::testing::QtApplicationEnvironment<QCoreApplication>());

} // namespace
