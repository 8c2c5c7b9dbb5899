/*
 * Pins down how band names, wavelengths and widths turn into band types and back into names. The
 * tests cover reading a name, building band infos from metadata lists, writing them back in a
 * chosen order, and forming keys and unique names. Each test builds its own input, so they do not
 * depend on one another.
 */
#include "image/BandNaming.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::image;
using B = BandType;

namespace {

// The band lists of the metadata record, as the raster I/O keeps them.
struct BandLists {
    // The functions under test accept this local struct, so they work with a record type that has
    // these three members. A position in one list means the same band in the others.
    std::vector<std::string> bandNames;
    std::vector<std::int32_t> centralWavelengths;
    std::vector<std::int32_t> wavelengthFwhms;
};

} // namespace

// Names match without regard to case, but not with a trailing space: "Red edge " is no known name.
// An unmatched name becomes Custom if it has a wavelength and Unknown if that is 0 or NaN. The
// name "Custom" itself does not give the type Custom.
TEST(BandNamingTest, TypeFromName)
{
    struct Case {
        std::string name;
        double wavelength;
        BandType type;
    };
    const std::vector<Case> cases = {
        {"nir", 0, B::Nir},          {"IR", 0, B::Nir},          {"RED EDGE", 0, B::RedEdge},
        {"rededge", 0, B::RedEdge},  {"lwir", 0, B::ThermalIr},  {"Thermal IR", 0, B::ThermalIr},
        {"Panchro", 0, B::Panchromatic}, {"dsm", 0, B::Dsm},     {"swir", 0, B::Swir},
        {"Index", 0, B::Index},      {"Red edge ", 717, B::Custom}, {"Red edge ", 0, B::Unknown},
        {"Custom", 0, B::Unknown},   {"Unknown", 550, B::Custom}, {"x", std::nan(""), B::Unknown},
        {"Alpha", 0, B::Alpha},      {"gray", 0, B::Gray},       {"garbage", 0, B::Garbage},
    };
    // The quotes in the message make a trailing space visible when a case fails.
    for (const auto& c : cases)
        EXPECT_EQ(bandTypeFromName(c.name, c.wavelength), c.type) << "'" << c.name << "'";
}

TEST(BandNamingTest, NarrowBands)
{
    // A width up to and including 40 is narrow and 41 is not. A width of 0 means none is given and
    // leaves the plain type, and NIR stays Nir at a width of 20.
    EXPECT_EQ(bandTypeFromName("Red", 668, 14), B::RedNarrow);
    EXPECT_EQ(bandTypeFromName("Red", 668, 40), B::RedNarrow);
    EXPECT_EQ(bandTypeFromName("Red", 668, 41), B::Red);
    EXPECT_EQ(bandTypeFromName("Red", 668, 0), B::Red);
    EXPECT_EQ(bandTypeFromName("NIR", 840, 20), B::Nir);
    EXPECT_EQ(bandTypeFromNameAndWidth("green", 560, 27), B::GreenNarrow);
    EXPECT_EQ(bandTypeFromName("Blue", 475, 20), B::BlueNarrow);
}

TEST(BandNamingTest, InfosFromLists)
{
    BandLists lists{{"Blue", "Green", "Red", "Red edge", "NIR"}, {475, 560, 668}, {}};
    const auto infos = bandInfosFromMetadata(lists);
    // An ASSERT, because the loop below would read past the end of a shorter result.
    ASSERT_EQ(infos.size(), 5u);
    const std::vector<BandType> types = {B::Blue, B::Green, B::Red, B::RedEdge, B::Nir};
    // The wavelength list is shorter than the name list, and the bands without an entry get 0. The
    // names set the number of bands, so wavelengths without names give none.
    const std::vector<std::int32_t> wavelengths = {475, 560, 668, 0, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(infos[i].type, types[i]);
        EXPECT_EQ(infos[i].centralWavelength, wavelengths[i]);
        EXPECT_EQ(infos[i].name, lists.bandNames[i]);
    }
    EXPECT_TRUE(bandInfosFromLists({}, {1, 2}, {}).empty());
}

TEST(BandNamingTest, WriteOrder)
{
    std::vector<BandInfo> infos;
    for (int i = 0; i < 5; ++i)
        infos.emplace_back(B::Custom, 500 + i, 10, std::string(1, 'b').append(std::to_string(i)));
    BandLists lists;
    // An order with three entries for five bands is ignored, and the bands keep their own order.
    writeBandInfosToMetadata(infos, {2, 1, 0}, lists, true);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"b0", "b1", "b2", "b3", "b4"}));
    writeBandInfosToMetadata(infos, {4, 3, 2, 1, 0}, lists, true);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"b4", "b3", "b2", "b1", "b0"}));
    EXPECT_EQ(lists.centralWavelengths, (std::vector<std::int32_t>{504, 503, 502, 501, 500}));
    try {
        // The bad index 5 is met at the third entry, after b0 and b1 were written, so the lists
        // are left partly filled.
        writeBandInfosToMetadata(infos, {0, 1, 5, 3, 4}, lists, true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Out of range in band id");
    }
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"b0", "b1"}));
}

TEST(BandNamingTest, WriteWavelengthsAndKnownTypes)
{
    BandLists lists;
    // The narrow variant is written under its plain name, and Alpha may lack a wavelength without
    // affecting the others.
    writeBandInfosToMetadata({{B::RedNarrow, 668, 14}, {B::Green, 560, 27}, {B::Alpha}}, {}, lists, true);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"Red", "Green", "Alpha"}));
    EXPECT_EQ(lists.centralWavelengths, (std::vector<std::int32_t>{668, 560, 0}));
    EXPECT_EQ(lists.wavelengthFwhms, (std::vector<std::int32_t>{14, 27, 0}));
    // Here a band other than Alpha has no wavelength, and both number lists stay empty, although
    // Red has its values.
    writeBandInfosToMetadata({{B::Red, 668, 14}, {B::Nir}}, {}, lists, true);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"Red", "NIR"}));
    EXPECT_TRUE(lists.centralWavelengths.empty());
    EXPECT_TRUE(lists.wavelengthFwhms.empty());
    // With the last argument true, one Garbage band empties the whole name list; with false, its
    // name is written.
    writeBandInfosToMetadata({{B::Red}, {B::Garbage}}, {}, lists, true);
    EXPECT_TRUE(lists.bandNames.empty());
    writeBandInfosToMetadata({{B::Red}, {B::Garbage}}, {}, lists, false);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"Red", "Garbage"}));
    // A Custom band without a name of its own is written as "Custom".
    writeBandInfosToMetadata({{B::Custom, 720, 10, ""}, {B::Custom, 800, 10, "Band B"}}, {}, lists, true);
    EXPECT_EQ(lists.bandNames, (std::vector<std::string>{"Custom", "Band B"}));
}

TEST(BandNamingTest, BandKeys)
{
    // With a wavelength, the key is built from wavelength and width. The Custom bands without one
    // use their name, or the type's name if that is empty.
    EXPECT_EQ(bandKey({B::RedEdge, 717, 12, ""}), "nm_717_12");
    EXPECT_EQ(bandKey({B::Custom, 0, 0, "Band A"}), "Band A");
    EXPECT_EQ(bandKey({B::Custom, 0, 0, ""}), "Custom");
    // The identity of a known type ignores the stored name "x".
    EXPECT_EQ(bandIdentity({B::Nir, 0, 0, "x"}), "NIR");
}

TEST(BandNamingTest, NormalizedNamesAndPrefixes)
{
    // Known names get a fixed short form. In others, letters become lower case and a run of other
    // characters becomes one underscore, so the double space in "Red  Edge!" keeps it from
    // matching "Red edge". The two bytes of the non-ASCII letter also give a single underscore.
    const std::vector<std::pair<std::string, std::string>> normalized = {
        {"Red edge", "rededge"}, {"Thermal IR", "thermal"}, {"NIR 2", "nir_2"},
        {"Red  Edge!", "red_edge_"}, {"__A", "_a"}, {"Blau\xC3\xBC", "blau_"}, {"", ""}};
    for (const auto& [in, out] : normalized)
        EXPECT_EQ(normalizeBandName(in), out) << in;
    EXPECT_EQ(bandNamePrefix("Red edge-717"), "rededge");
    EXPECT_EQ(bandNamePrefix("Red"), "red");
    // Nothing stands before the leading underscore, so the prefix is empty.
    EXPECT_EQ(bandNamePrefix("_nir"), "");
}

TEST(BandNamingTest, UniqueNames)
{
    // Bands of the same type are told apart by wavelength, and by width as well if the wavelengths
    // are equal. The flag switches to lower case and underscores.
    EXPECT_EQ(uniqueBandNames({{B::Blue, 444, 28}, {B::Blue, 475, 32}}, false),
              (std::vector<std::string>{"Blue-444", "Blue-475"}));
    EXPECT_EQ(uniqueBandNames({{B::Blue, 444, 28}, {B::Blue, 475, 32}}, true),
              (std::vector<std::string>{"blue_444", "blue_475"}));
    EXPECT_EQ(uniqueBandNames({{B::Red, 650, 16}, {B::Red, 650, 40}}, false),
              (std::vector<std::string>{"Red-650-16", "Red-650-40"}));
    // These names already contain their wavelengths, so nothing is appended.
    EXPECT_EQ(uniqueBandNames({{B::Custom, 720, 0, "Band 720"}, {B::Custom, 840, 0, "Band 840"}}, false),
              (std::vector<std::string>{"Band 720", "Band 840"}));
    EXPECT_EQ(uniqueBandNames({{B::Red}, {B::RedEdge}}, false), (std::vector<std::string>{"Red", "Red edge"}));
    EXPECT_EQ(uniqueBandNames({{B::Red}, {B::Green}, {B::Blue}, {B::Alpha}}, false),
              (std::vector<std::string>{"Red", "Green", "Blue", "Alpha"}));
    // Red and RedNarrow share a name, so both get a suffix, and the missing wavelength is written
    // as 0. The single Nir needs none.
    EXPECT_EQ(bandNames({{B::Red}, {B::RedNarrow, 668, 14}, {B::Nir}}, true),
              (std::vector<std::string>{"red_0", "red_668", "nir"}));
    // "Band 1720" does not contain 720 as a number of its own.
    EXPECT_EQ(bandDisplayNames({{B::Custom, 720, 0, "Band 1720"}, {B::Custom, 840, 0, "Band"}}, false),
              (std::vector<std::string>{"Band 1720-720", "Band-840"}));
}

// A file without band descriptions: each band is named by its position, never "Unknown-0".
TEST(BandNamingTest, BandsOfUnknownKindAreNamedByTheirNumber)
{
    // The seven entries are identical, so neither wavelength nor width could separate them; the
    // position, counted from 1, does.
    const std::vector<BandInfo> unknown(7, BandInfo{B::Unknown});
    EXPECT_EQ(uniqueBandNames(unknown, false),
              (std::vector<std::string>{"Band 1", "Band 2", "Band 3", "Band 4", "Band 5", "Band 6", "Band 7"}));
    EXPECT_EQ(uniqueBandNames(unknown, true),
              (std::vector<std::string>{"band_1", "band_2", "band_3", "band_4", "band_5", "band_6", "band_7"}));
    // Known bands keep their names; the numbers are the bands' positions.
    EXPECT_EQ(uniqueBandNames({{B::Red}, {B::Unknown}, {B::Nir}, {B::Unknown}, {B::Alpha}}, true),
              (std::vector<std::string>{"red", "band_2", "nir", "band_4", "alpha"}));
}
