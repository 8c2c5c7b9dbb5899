/*
 * Checks that the purchase controller passes on the state of a real back end and announces its
 * changes. The fixture starts a loopback service, selects an organization, prepares a balance
 * reply and creates the back end, whose balance then arrives through the event loop. The tests
 * mostly change values on the back end, read the results from the controller and count its signals
 * with spies.
 */
#include "SatelliteTestSupport.h"
#include "StubProvider.h"

#include "DataPurchaseController.h"

#include "kwsatellite/services/DataPurchaseBackend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using kwsatellite::ImportMode;
using kwsatellite::Resolution;
using kwsatellite::services::DataPurchaseBackend;
using tellan::controllers::DataPurchaseController;

namespace {

const QString kOrganization = QStringLiteral("0fa1b2c3-d4e5-46f7-8899-aabbccddeeff");
// Has to be defined after kOrganization: globals of one source file are initialized in the order
// of their definition, and this one reads the id.
const std::string kBalancePath = "/api/v1/balance/" + kOrganization.toStdString() + "/";

class DataPurchaseControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        satellite_testing::useService(service);
        satellite_testing::selectOrganization(kOrganization);
        // In place before the back end exists, because the back end fetches the balance without
        // being told to: one test simply waits for the 25 to arrive.
        service.reply("GET", kBalancePath, 200,
                      "{\"uuid\":\"" + kOrganization.toStdString() + "\",\"credit_balance\":25}");
        backend = std::make_unique<DataPurchaseBackend>(&provider);
    }
    void TearDown() override
    {
        // The back end goes first, while the service and the provider it points to are still
        // alive. The deployment values are set by free functions and not by the fixture's members,
        // so they are emptied for the tests that follow.
        backend.reset();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
        satellite_testing::setDeployment("AccountWebHost", QString());
    }

    // Members are destroyed in reverse order, so the back end, which was given the address of the
    // provider, never outlives it.
    tillora::testing::LoopbackSatelliteService service;
    StubProvider provider;
    std::unique_ptr<DataPurchaseBackend> backend;
};

} // namespace

TEST_F(DataPurchaseControllerTest, WithoutBackendItShowsNothingAndDoesNothing)
{
    DataPurchaseController controller;
    EXPECT_EQ(controller.cost(), 0);
    // -1 marks an unknown balance, since 0 would be a real one.
    EXPECT_EQ(controller.balance(), -1);
    // An unknown balance has to be treated apart: a bare comparison of cost 0 with balance -1
    // would report it as exceeded.
    EXPECT_FALSE(controller.balanceExceeded());
    EXPECT_EQ(controller.totalChargedArea(), 0.0);
    EXPECT_TRUE(controller.layerTypes().isEmpty());
    EXPECT_TRUE(controller.dataType().isEmpty());
    EXPECT_TRUE(controller.buyMoreUrl().isEmpty());
    EXPECT_EQ(controller.numberOfNdviLayers(), 0);
    // Nothing to compare here; the test passes if both calls return without a back end to use.
    controller.purchaseSatelliteData();
    controller.refreshBalance();
}

TEST_F(DataPurchaseControllerTest, FollowsTheBackendsCostBalanceAndPurchase)
{
    // Waits first, because a balance arriving after setBackend would add a signal and upset the
    // counts below.
    ASSERT_TRUE(satellite_testing::waitFor([&] { return backend->balance() == 25; }));
    backend->setCost(7);
    DataPurchaseController controller;
    QSignalSpy costs(&controller, &DataPurchaseController::costChanged);
    QSignalSpy balances(&controller, &DataPurchaseController::balanceChanged);
    QSignalSpy exceeded(&controller, &DataPurchaseController::balanceExceededChanged);
    QSignalSpy areas(&controller, &DataPurchaseController::areaChanged);
    controller.setBackend(backend.get());
    EXPECT_EQ(controller.cost(), 7);
    EXPECT_EQ(controller.balance(), 25);
    // Attaching a back end emits each of these signals once, whether or not the value differs:
    // balanceExceeded is announced although 7 against 25 leaves it false.
    EXPECT_EQ(costs.count(), 1);
    EXPECT_EQ(balances.count(), 1);
    EXPECT_EQ(exceeded.count(), 1);
    EXPECT_EQ(areas.count(), 1);
    controller.setBackend(backend.get()); // unchanged: nothing again
    EXPECT_EQ(costs.count(), 1);

    // One more than the balance of 25 tips the flag. The count of 2 is the signal from setBackend
    // plus this change.
    backend->setCost(26);
    EXPECT_EQ(controller.cost(), 26);
    EXPECT_TRUE(controller.balanceExceeded());
    EXPECT_EQ(exceeded.count(), 2);

    // The back end's purchaseSatelliteData is itself a signal, so the spy sees the controller's
    // call being passed on.
    QSignalSpy purchase(backend.get(), &DataPurchaseBackend::purchaseSatelliteData);
    controller.purchaseSatelliteData();
    EXPECT_EQ(purchase.count(), 1);

    // Prepares a new answer for the same path. The balance changes when the reply has arrived,
    // hence the wait; 30 then covers the cost of 26 and the flag drops.
    service.reply("GET", kBalancePath, 200, "{\"uuid\":\"" + kOrganization.toStdString() + "\",\"credit_balance\":30}");
    controller.refreshBalance();
    ASSERT_TRUE(satellite_testing::waitFor([&] { return controller.balance() == 30; }));
    EXPECT_FALSE(controller.balanceExceeded());

    // A deleted back end leaves the controller without one.
    backend.reset();
    EXPECT_EQ(controller.backend(), nullptr);
    EXPECT_EQ(controller.totalChargedArea(), 0.0);
}

TEST_F(DataPurchaseControllerTest, ChargedAreaUsesTheBufferedAreaOnlyForHighResolution)
{
    DataPurchaseController controller;
    controller.setBackend(backend.get());
    // The spies are made after setBackend, so the signals it emits are not part of the counts.
    QSignalSpy charged(&controller, &DataPurchaseController::totalChargedAreaChanged);
    QSignalSpy dataType(&controller, &DataPurchaseController::dataTypeChanged);
    backend->setNumberOfLayers(3);
    backend->setBufferedArea(1005000.0);
    struct Case {
        Resolution resolution;
        double area;
        bool bufferOn;
        double expected;
    };
    // Standard resolution ignores the switch: 3 layers of 5000 give 15000 either way. At high
    // resolution 5000 is replaced by the buffered area even with the switch off, giving 3015000,
    // while 2000000 stands and gives 6000000. The last row shows that the switch takes the
    // buffered area as it is, even when it is smaller than the plain one.
    const Case cases[] = {
        {Resolution::STANDARD, 5000.0, false, 3 * 5000.0},
        {Resolution::STANDARD, 5000.0, true, 3 * 5000.0},
        {Resolution::HIGH_RESOLUTION, 5000.0, false, 3 * 1005000.0}, // below the minimum: buffered
        {Resolution::HIGH_RESOLUTION, 2000000.0, false, 3 * 2000000.0},
        {Resolution::HIGH_RESOLUTION, 2000000.0, true, 3 * 1005000.0},
    };
    // The row order matters for the count after the loop: the switch goes off, on, off, off, on,
    // which from its initial off makes three changes, in rows two, three and five.
    for (const Case& c : cases) {
        backend->setResolution(c.resolution);
        backend->setArea(c.area);
        backend->setBufferOn(c.bufferOn);
        EXPECT_DOUBLE_EQ(controller.totalChargedArea(), c.expected) << int(c.resolution) << " " << c.area;
    }
    // Only the buffer switch announces a new charged area.
    EXPECT_EQ(charged.count(), 3);
    const int before = charged.count();
    backend->setArea(123.0);
    backend->setBufferedArea(456.0);
    backend->setNumberOfLayers(4);
    EXPECT_EQ(charged.count(), before);

    // A baseline, because the rows above have already switched the resolution. The last row left
    // it at high resolution, which the label below relies on. A new GSD range alters the text
    // without a signal; a new resolution emits one.
    const int types = dataType.count();
    backend->setGsdRange("0.3 m");
    EXPECT_EQ(dataType.count(), types);
    EXPECT_EQ(controller.dataType(), "High resolution (0.3 m)");
    EXPECT_TRUE(controller.isHighResolution());
    backend->setResolution(Resolution::STANDARD);
    EXPECT_EQ(dataType.count(), types + 1);
    EXPECT_EQ(controller.dataType(), "Standard (0.3 m)");
}

TEST_F(DataPurchaseControllerTest, LayerTypesAndCountsFollowTheImportMode)
{
    DataPurchaseController controller;
    controller.setBackend(backend.get());
    backend->setNumberOfLayers(2);
    struct Case {
        ImportMode mode;
        const char* types;
        int ndvi;
    };
    // The NDVI count equals the 2 layers just for BOTH; with NDVI alone it is 0. The RGB count
    // does not depend on the mode and stays 2 in all four rows.
    const Case cases[] = {{ImportMode::BOTH, "RGB, NDVI", 2}, {ImportMode::NDVI, "NDVI", 0}, {ImportMode::ORTHO, "RGB", 0},
                          {ImportMode::NONE, "", 0}};
    for (const Case& c : cases) {
        backend->setImportMode(c.mode);
        EXPECT_EQ(controller.layerTypes(), QString::fromLatin1(c.types));
        EXPECT_EQ(controller.numberOfNdviLayers(), c.ndvi);
        EXPECT_EQ(controller.numberOfRgbLayers(), 2);
    }
}

TEST_F(DataPurchaseControllerTest, TheBuyMorePageIsOfferedOnlyOverHttps)
{
    struct Case {
        const char* host;
        bool shown;
    };
    // The javascript row ends in // so that the path appended to it would become a script comment
    // and the address would still be well formed; what rules it out is its scheme.
    const Case cases[] = {{"https://account.example.org", true},
                          {"http://account.example.org", false},
                          {"javascript:alert(1)//", false},
                          {"file:///etc", false},
                          {"", false}};
    for (const Case& c : cases) {
        satellite_testing::setDeployment("AccountWebHost", QString::fromLatin1(c.host));
        // A new controller for each row, since setting the same back end again is ignored and
        // would not emit the signal counted below.
        DataPurchaseController controller;
        QSignalSpy changed(&controller, &DataPurchaseController::buyMoreUrlChanged);
        controller.setBackend(backend.get());
        // The signal comes with the back end even when the address stays empty.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(!controller.buyMoreUrl().isEmpty(), c.shown) << c.host;
        if (c.shown) {
            // The selected organization's id is part of the path, so the address depends on the
            // selection made in SetUp.
            EXPECT_EQ(controller.buyMoreUrl().toString(),
                      "https://account.example.org/organization/" + kOrganization +
                          "/credits/credit-balance?PROD_TYPE=tellan");
        }
    }
}
