/*
 * Runs the purchase back end against a loopback HTTP service with scripted balance replies.
 * Creating a back end sends the first balance request, so each test sets its reply beforehand and
 * then waits for the answer. The balance is compared with the cost whenever either changes, and
 * the outcome also sets how often the balance is polled.
 */
#include "SatelliteTestSupport.h"
#include "StubProvider.h"

#include "kwsatellite/services/BalanceRefreshRequester.h"
#include "kwsatellite/services/DataPurchaseBackend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace kwsatellite::services {
// The requester's interval and timer state, which only tests read.
struct BalanceRefreshRequesterTestAccess {
    static int currentInterval(const BalanceRefreshRequester& r) { return r.currentInterval(); }
    static bool isPolling(const BalanceRefreshRequester& r) { return r.isPolling(); }
};
} // namespace kwsatellite::services


using kwsatellite::services::DataPurchaseBackend;

namespace {

const QString kOrganization = QStringLiteral("0fa1b2c3-d4e5-46f7-8899-aabbccddeeff");
// Built from kOrganization, which must stay above it, since variables at namespace scope in one
// file are initialised in order.
const std::string kBalancePath = "/api/v1/balance/" + kOrganization.toStdString() + "/";

class DataPurchaseBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Service and organization must both be in place before a test creates its back end,
        // because the first request goes out at once.
        satellite_testing::useService(service);
        satellite_testing::selectOrganization(kOrganization);
    }
    void TearDown() override { satellite_testing::setDeployment("SatelliteDataHost", QString()); }

    void replyBalance(int http, int credits)
    {
        service.reply("GET", kBalancePath, http,
                      "{\"uuid\":\"" + kOrganization.toStdString() + "\",\"credit_balance\":" + std::to_string(credits) + "}");
    }

    // Both members outlive the back ends, which are locals of the test bodies and are given a
    // pointer to the provider.
    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
};

// The polling interval is the back end's own business; the test reads it through this probe.
struct PollingProbe : DataPurchaseBackend {
    using DataPurchaseBackend::DataPurchaseBackend;
    using DataPurchaseBackend::refreshRequester;
};

} // namespace

TEST_F(DataPurchaseBackendTest, BalanceIsAskedAtOnceAndTheCostIsComparedWithIt)
{
    replyBalance(200, 40);
    PollingProbe backend(&provider);
    QSignalSpy exceeded(&backend, &DataPurchaseBackend::balanceExceededChanged);
    // The event loop has not run yet, so no reply can have been handled and the balance is still
    // unknown, shown as -1.
    EXPECT_EQ(backend.balance(), -1);
    ASSERT_TRUE(satellite_testing::waitFor([&] { return backend.balance() == 40; }));
    EXPECT_FALSE(backend.balanceExceeded());

    backend.setCost(40); // equal is not exceeded
    EXPECT_FALSE(backend.balanceExceeded());
    backend.setCost(41);
    EXPECT_TRUE(backend.balanceExceeded());
    ASSERT_EQ(exceeded.count(), 1);
    // The interval follows the comparison at once: 5000 while the cost exceeds the balance, and
    // 60000 again when the cost drops to 10.
    EXPECT_EQ(kwsatellite::services::BalanceRefreshRequesterTestAccess::currentInterval(*backend.refreshRequester()), 5000);
    backend.setCost(10);
    EXPECT_FALSE(backend.balanceExceeded());
    EXPECT_EQ(kwsatellite::services::BalanceRefreshRequesterTestAccess::currentInterval(*backend.refreshRequester()), 60000);

    // After an order the balance is asked again.
    replyBalance(200, 5);
    // The cost stays at 10, so the new balance of 5 alone must flip the result, without another
    // setCost().
    backend.requestUserBalance();
    ASSERT_TRUE(satellite_testing::waitFor([&] { return backend.balance() == 5; }));
    EXPECT_TRUE(backend.balanceExceeded());
}

TEST_F(DataPurchaseBackendTest, AnUnknownBalanceIsExceededByAnyCostAndARefusedOneIsZero)
{
    service.reply("GET", kBalancePath, 500, "{}");
    DataPurchaseBackend backend(&provider);
    QSignalSpy unauthorized(&backend, &DataPurchaseBackend::userNotAuthorized);
    satellite_testing::waitFor([&] { return service.requestsTo("GET", kBalancePath).size() == 1; });
    // A failed request changes nothing that could be waited for, so a condition that is never true
    // uses up the whole timeout and gives the reply time to be handled.
    satellite_testing::waitFor([] { return false; }, 300);
    EXPECT_EQ(backend.balance(), -1); // other failures keep it
    // An unknown balance counts as zero here, not as -1: a plain comparison would report a cost of
    // 0 as exceeding it.
    backend.setCost(0);
    EXPECT_FALSE(backend.balanceExceeded());
    backend.setCost(1);
    EXPECT_TRUE(backend.balanceExceeded());

    service.reply("GET", kBalancePath, 400, "{}");
    backend.requestUserBalance();
    // At least one signal is accepted rather than exactly one, as polling may repeat the refused
    // request.
    ASSERT_TRUE(satellite_testing::waitFor([&] { return unauthorized.count() >= 1; }));
    EXPECT_EQ(backend.balance(), 0);
    EXPECT_TRUE(backend.balanceExceeded());
}

TEST_F(DataPurchaseBackendTest, SettersSignalOnlyChangesAndResetKeepsTheRest)
{
    // The failing reply keeps the balance unknown, so it plays no part in the signals counted
    // here.
    service.reply("GET", kBalancePath, 500, "{}");
    DataPurchaseBackend backend(&provider);
    QSignalSpy area(&backend, &DataPurchaseBackend::areaChanged);
    QSignalSpy layers(&backend, &DataPurchaseBackend::numberOfLayersChanged);
    QSignalSpy resolution(&backend, &DataPurchaseBackend::resolutionChanged);
    backend.setArea(0.0);
    EXPECT_EQ(area.count(), 0);
    backend.setArea(std::numeric_limits<double>::denorm_min()); // within the smallest normal double
    EXPECT_EQ(area.count(), 0);
    // Comparisons with NaN are false, so a check that old and new values are close enough can
    // never succeed, even for NaN after NaN.
    backend.setArea(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(area.count(), 1);
    backend.setArea(std::numeric_limits<double>::quiet_NaN()); // NaN always counts as a change
    EXPECT_EQ(area.count(), 2);
    backend.setArea(500000.0);
    backend.setNumberOfLayers(2);
    backend.setNumberOfLayers(2);
    EXPECT_EQ(layers.count(), 1);
    // STANDARD is already the initial value, so setting it is no change.
    backend.setResolution(kwsatellite::Resolution::STANDARD);
    EXPECT_EQ(resolution.count(), 0);
    backend.setResolution(kwsatellite::Resolution::HIGH_RESOLUTION);
    EXPECT_EQ(resolution.count(), 1);
    backend.setCost(12);
    backend.setBufferedArea(1005000.0);

    // Only the cost of 12 and the area of 500000 return to zero; the layers, buffered area and
    // resolution set above must survive.
    backend.resetEstimate();
    EXPECT_EQ(backend.cost(), 0);
    EXPECT_EQ(backend.area(), 0.0);
    EXPECT_EQ(backend.numberOfLayers(), 2);
    EXPECT_EQ(backend.bufferedArea(), 1005000.0);
    EXPECT_EQ(backend.resolution(), kwsatellite::Resolution::HIGH_RESOLUTION);
}
