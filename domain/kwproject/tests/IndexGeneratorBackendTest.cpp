// The index generator's lists: what a source's bands allow, what starts checked, the order of a
// run, and the index service's disk check and life cycle of its back ends.
#include "kwproject/models/ListModels.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "kwproject/services/indexes/IndexService.h"

#include "IndexTestSupport.h"
#include "testing/SharedData.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"

#include <QSignalSpy>

// Waits for the index service's background work, and its disk need, which only tests ask for.
struct IndexServiceTestAccess {
    // Forwards to the service so that tests can wait before they check what its background work
    // leaves behind.
    static void waitForWork(IndexService& service) { service.waitForWork(); }
    static qint64 neededBytes(qint64 sourceBytes) { return IndexService::neededBytes(sourceBytes); }
};


using index_testing::BandInfo;
using index_testing::BandType;

namespace {

// Adds a maker for the generator back end and a reader for its list to the shared project fixture.
class IndexGeneratorBackendTest : public index_testing::IndexProjectTest {
protected:
    std::unique_ptr<IndexGeneratorBackend> makeBackend()
    {
        return std::make_unique<IndexGeneratorBackend>(project->layersModel(), project->selectedLayer(),
                                                       project->imageManager());
    }
    // Returns the names in row order, either of the whole list or of the checked rows only, so one
    // reader serves both expectations.
    static QStringList rows(const IndexGeneratorBackend& backend, bool checkedOnly = false)
    {
        QStringList names;
        for (const CheckableItem& item : backend.availableIndicesModel()->items())
            if (!checkedOnly || item.checked)
                names.append(item.name);
        return names;
    }
};

} // namespace

// An index is listed only if the source has the bands for it. With near infrared, NDVI starts
// checked; with blue, green and red alone, the list shrinks to TGI and VARI and VARI takes that
// place. A single grey band allows nothing, and both lists are empty.
TEST_F(IndexGeneratorBackendTest, BandsDecideTheListAndWhatStartsChecked)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    const BandInfo blue(BandType::Blue), green(BandType::Green), red(BandType::Red), nir(BandType::Nir);
    struct Case {
        std::vector<BandInfo> bands;
        QStringList listed;
        QStringList checked;
    };
    const std::vector<Case> cases{
        {{blue, green, red, nir}, {"BNDVI", "GNDVI", "MCARI", "NDVI", "SIPI2", "TGI", "VARI"}, {"NDVI"}},
        {{blue, green, red}, {"TGI", "VARI"}, {"VARI"}},
        {{BandInfo(BandType::Gray)}, {}, {}},
    };
    for (const Case& c : cases) {
        addImageLayer(landsat, c.bands);
        // Built anew after each added layer, because the list under test belongs to the back end
        // made for that source.
        auto backend = makeBackend();
        layer_testing::ModelCheck check(backend->availableIndicesModel());
        EXPECT_EQ(rows(*backend), c.listed);
        EXPECT_EQ(rows(*backend, true), c.checked);
    }
}

TEST_F(IndexGeneratorBackendTest, RunOrderIsTheLastCheckedRowFirst)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    addImageLayer(landsat, index_testing::landsatBands());
    auto backend = makeBackend();
    const QStringList listed = rows(*backend);
    // indexOf returns -1 for a missing name, so the names are checked before their positions are
    // used as rows.
    ASSERT_TRUE(listed.contains("NDMI") && listed.contains("VARI") && listed.contains("GNDVI"));
    backend->setAvaliableIndexChecked(static_cast<int>(listed.indexOf("GNDVI")), true);
    backend->setAvaliableIndexChecked(static_cast<int>(listed.indexOf("VARI")), true);
    // NDVI is checked from the start, and the two calls above add GNDVI and VARI, which makes 3.
    EXPECT_EQ(backend->checkedIndexCount(), 3);
    EXPECT_EQ(backend->selectedIndexTypes(), (std::vector<int>{2, 0, 7}));
    // The order comes from the rows, not from the order of checking. The rows run GNDVI, NDVI,
    // VARI, so last first gives VARI, NDVI, GNDVI, although NDVI was checked before the others.
    EXPECT_EQ(backend->selectedIndexNames(), (QStringList{"VARI", "NDVI", "GNDVI"}));

    // An index past the rows changes nothing.
    backend->setAvaliableIndexChecked(backend->availableIndicesModel()->rowCount(), false);
    EXPECT_EQ(backend->checkedIndexCount(), 3);
}

TEST(IndexServiceDiskTest, NeedIsAFifthOfTheSourcesPlusTheReserve)
{
    // A fifth of 6000000000 is 1200000000, and adding the reserve of 5368706120 gives 6568706120.
    // The LL suffix keeps the product in 64 bits.
    EXPECT_EQ(IndexServiceTestAccess::neededBytes(3LL * 2000000000LL), 6568706120LL);
    // Without any source bytes the reserve alone is still required.
    EXPECT_EQ(IndexServiceTestAccess::neededBytes(0), 5368706120LL);
    EXPECT_EQ(IndexServiceTestAccess::neededBytes(1), 5368706121LL); // rounded up
}

// The project state drives the service: entering INDEX creates a generator, leaving it drops the
// generator, and the calculator and the generator replace each other. The pending event of each
// follows the same cycle.
TEST_F(IndexGeneratorBackendTest, ServiceOwnsOneBackEndAtATime)
{
    TILLORA_REQUIRE_SHARED_DATA(landsat, "satellite/L7_ETMs.tif");
    addImageLayer(landsat, index_testing::landsatBands());
    IndexService service;
    QSignalSpy generatorChanged(&service, &IndexService::indexGeneratorBackendChanged);
    project->setProjectState(application::ProjectState::INDEX);
    ASSERT_NE(service.indexGeneratorBackend(), nullptr);
    EXPECT_EQ(generatorChanged.count(), 1);
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::INDEX_GENERATION));
    // A QPointer turns null when its object is destroyed, so it can tell later whether the back
    // end is really gone and not merely released by the service.
    QPointer<IndexGeneratorBackend> first = service.indexGeneratorBackend();

    project->setProjectState(application::ProjectState::DEFAULT);
    EXPECT_EQ(service.indexGeneratorBackend(), nullptr);
    // The getter is already null at this point, but destruction and the end of the pending event
    // are checked only after the background work has finished.
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::INDEX_GENERATION));

    project->setProjectState(application::ProjectState::INDEX);
    ASSERT_NE(service.indexGeneratorBackend(), nullptr);
    // Besides creating the calculator, this call drops the generator and moves the project to the
    // INDEX_CALCULATOR state itself; the test does not set that state.
    service.initIndexCalculatorBackend();
    EXPECT_EQ(service.indexGeneratorBackend(), nullptr);
    ASSERT_NE(service.indexCalculatorBackend(), nullptr);
    EXPECT_EQ(project->projectState(), application::ProjectState::INDEX_CALCULATOR);
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::CUSTOM_INDEX_GENERATION));

    // Entering the generator removes the calculator; the calculator's screen shows no more.
    project->setProjectState(application::ProjectState::INDEX);
    EXPECT_EQ(service.indexCalculatorBackend(), nullptr);
    EXPECT_NE(service.indexGeneratorBackend(), nullptr);
    // As with the generator, the calculator's pending event is checked only once the service has
    // no work left.
    IndexServiceTestAccess::waitForWork(service);
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::CUSTOM_INDEX_GENERATION));
}
