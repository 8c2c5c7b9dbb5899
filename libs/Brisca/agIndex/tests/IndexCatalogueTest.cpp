/*
 * Checks which index kinds availableIndexTypes reports for a set of bands, from a table of band
 * sets, excluded kinds and expected kinds.
 */
#include "agIndex/IndexCatalogue.h"

#include <gtest/gtest.h>

using namespace corv;
using image::BandType;

TEST(IndexCatalogue, KindsFollowTheBandsPresent)
{
    struct Case {
        std::vector<BandType> bands;
        // Kinds to leave out of the answer. Red, Green and Blue alone keep 2 and 3 once the
        // single-band kinds are excluded.
        std::vector<std::int32_t> excluded;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {{BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}, {}, {2, 3, 13, 14, 15}},
        {{BandType::Red, BandType::Green, BandType::Blue}, agIndex::singleBandIndexTypes(), {2, 3}},
        {{BandType::Blue, BandType::Green, BandType::Red, BandType::Nir, BandType::RedEdge},
         agIndex::singleBandIndexTypes(),
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // Narrow-band multispectral cameras count for the broad colour bands.
        {{BandType::RedNarrow, BandType::Nir}, agIndex::singleBandIndexTypes(), {0}},
        {{BandType::Nir, BandType::Swir, BandType::ThermalIr}, {}, {9, 10, 11, 16}},
        {{BandType::Dsm}, {}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<image::BandInfo> infos(c.bands.begin(), c.bands.end());
        // Vector equality also compares order, so the kinds must come back ascending whatever the
        // order of the bands.
        EXPECT_EQ(agIndex::availableIndexTypes(infos, c.excluded), c.expected);
    }
}
