/*
 * Checks how a blender's type code and layer count, together with the mapping parameters, become
 * the mapping mode, the candidate count and the length of the candidate buffers. A blender with a
 * forced type code reaches the branch for unknown codes, while a real linear blender feeds the
 * sizing checks. The resulting configurations then go, with a camera finder, into the candidate
 * buffers, whose length must follow both.
 */
#include "stitching/CameraMappingSetup.h"

#include <gtest/gtest.h>

using namespace corv::stitching;

namespace {
// A blender that reports any type code.
class OddBlender final : public Blender<std::uint8_t> {
public:
    explicit OddBlender(int type) : Blender<std::uint8_t>(2, 1, 1), type_(type) {}
    // The cast lets through a number that has no enumerator, such as 7, which no ordinary blender
    // would report.
    BlenderType blenderType() const override { return static_cast<BlenderType>(type_); }
    std::size_t layerCount() const override { return 2; }
    void computePixelWeights(std::size_t, std::size_t, const std::vector<double>&, const std::vector<double>&,
                             const std::vector<double>&) override
    {
    }
    void blend(const std::vector<corv::image::Image<std::uint8_t>>&, corv::image::Image<std::uint8_t>&) override {}

private:
    int type_;
};
} // namespace

TEST(CameraMappingSetup, ModesByBlenderType)
{
    EXPECT_EQ(mappingModeOf(3), 2);
    for (int type : {0, 1, 2, 4})
        EXPECT_EQ(mappingModeOf(type), 1);
    // A hand-written try block is used because the message is compared as well as the type.
    // ADD_FAILURE does not leave the test, so the last check still runs.
    try {
        CameraMappingConfig<std::uint8_t>(nullptr, OddBlender(7), true, MappingParameters{});
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown BlenderType with value: 7 encountered during mapping.");
    }
    // With the flag off, the same code 7 is not refused and the mode stays 0.
    EXPECT_EQ(CameraMappingConfig<std::uint8_t>(nullptr, OddBlender(7), false, MappingParameters{}).mappingMode, 0);
}

TEST(CameraMappingSetup, CandidateCountsAndRequestSizes)
{
    const BlenderLinear<std::uint8_t> blender(1, 1);
    const CameraMappingConfig<std::uint8_t> unset(nullptr, blender, true, MappingParameters{});
    EXPECT_EQ(unset.candidateCount, 2u);
    // An unconfigured count of 2 becomes 20 for an axial search and 6 for an axial facade search.
    // Without the axial flag it stays 2.
    EXPECT_EQ(candidateCameraCount(2, false, true, false), 20u);
    EXPECT_EQ(candidateCameraCount(2, false, true, true), 6u);
    EXPECT_EQ(candidateCameraCount(2, false, false, false), 2u);
    const CameraMappingConfig<std::uint8_t> five(nullptr, blender, true, MappingParameters{5, false});
    EXPECT_EQ(five.candidateCount, 5u);
    EXPECT_TRUE(five.candidatesConfigured);
    EXPECT_FALSE(unset.candidatesConfigured);
    // configured below the layer count: the layers win
    EXPECT_EQ(CameraMappingConfig<std::uint8_t>(nullptr, blender, true, MappingParameters{1, false}).candidateCount, 2u);
    // A configured count passes through unchanged for all four flag combinations, so neither 20
    // nor 6 replaces the 5.
    for (const bool axial : {false, true})
        for (const bool facade : {false, true})
            EXPECT_EQ(candidateCameraCount(5, true, axial, facade), 5u);
    EXPECT_EQ(five.statistics[9], 0u);
}

TEST(CameraMappingSetup, CandidateBuffersHoldOneFinderRequest)
{
    const BlenderLinear<std::uint8_t> blender(1, 1); // two layers
    const CameraMappingConfig<std::uint8_t> unset(nullptr, blender, true, MappingParameters{});
    const CameraMappingConfig<std::uint8_t> five(nullptr, blender, true, MappingParameters{5, false});
    const AxialCameraFinder dense({}, false);
    const AxialCameraFinder facade({}, true);
    const TwoDTreeCameraFinder twoD({});
    const std::uint64_t index = 0;
    FootprintMap footprints;
    struct Case {
        const AxialCameraFinder* axial;
        const CameraMappingConfig<std::uint8_t>* config;
        std::size_t length;
    };
    for (const auto& c : {Case{&dense, &unset, 20}, Case{&facade, &unset, 6}, Case{&dense, &five, 5},
                          Case{&facade, &five, 5}}) {
        const CameraCandidateBuffer<std::uint8_t, DsmGroundModel, AxialCameraFinder> buffer(
            {3, 4}, &index, &footprints, c.axial, c.config, true);
        EXPECT_EQ(buffer.candidates.size(), c.length);
        // One sum covers both members of the last entry, which must start out as zero.
        EXPECT_EQ(buffer.candidates.back().first + buffer.candidates.back().second, 0u);
        EXPECT_EQ(buffer.offsets.second, 4u);
        EXPECT_TRUE(buffer.lookup.empty());
        // The ground model does not change the length. Over a mesh, the lookup and the tail start
        // out null.
        const CameraCandidateBuffer<std::uint8_t, MeshGroundModel, AxialCameraFinder> overMesh(
            {3, 4}, &index, &footprints, c.axial, c.config, true);
        EXPECT_EQ(overMesh.candidates.size(), c.length);
        EXPECT_FALSE(overMesh.lookup);
        EXPECT_EQ(overMesh.tail, nullptr);
    }
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's arguments. This finder adds no minimum of its own, so the two layers give 2.
    EXPECT_EQ((CameraCandidateBuffer<std::uint8_t, DsmGroundModel, TwoDTreeCameraFinder>({0, 0}, &index, &footprints,
                                                                                         &twoD, &unset, true)
                   .candidates.size()),
              2u);
    EXPECT_EQ((CameraCandidateBuffer<std::uint8_t, MeshGroundModel, TwoDTreeCameraFinder>({0, 0}, &index, &footprints,
                                                                                          &twoD, &five, true)
                   .candidates.size()),
              5u);
    // With the last argument false no candidates are allocated, although the same finder and
    // configuration give 20 above.
    EXPECT_TRUE((CameraCandidateBuffer<std::uint8_t, DsmGroundModel, AxialCameraFinder>({0, 0}, &index, &footprints,
                                                                                        &dense, &unset, false)
                     .candidates.empty()));
}
