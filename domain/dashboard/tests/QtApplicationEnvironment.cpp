// One QCoreApplication and the test product for the whole test program.
#include "TestProduct.h"

#include "testing/QtTestApplication.h"

#include <QCoreApplication>

namespace {

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QCoreApplication>(
        [] { Product::setInstance(std::make_unique<TestProduct>()); }, [] { Product::setInstance(nullptr); }));

} // namespace
