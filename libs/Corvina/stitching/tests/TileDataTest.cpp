#include "stitching/TileData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

using namespace corv;
using namespace corv::stitching;

TEST(TileFootprint, RecordsBoundsAndNearestPixel)
{
    TileFootprint f;
    EXPECT_TRUE(f.empty());
    f.record(10, 20, 5.0);
    f.record(12, 15, std::numeric_limits<double>::quiet_NaN()); // bounds only
    f.record(11, 30, 3.0);
    EXPECT_EQ(f.minCol, 15);
    EXPECT_EQ(f.maxCol, 30);
    EXPECT_EQ(f.minRow, 10);
    EXPECT_EQ(f.maxRow, 12);
    EXPECT_DOUBLE_EQ(f.nearestDistance, 3.0);
    EXPECT_EQ(f.nearestRow, 11);
    EXPECT_EQ(f.nearestCol, 30);
}

TEST(TileFootprint, UpdateMeasuresFromTheImageCentre)
{
    TileFootprint f;
    f.update(5, 6, {103, 204}, {100.0f, 200.0f}); // 5 px from the centre
    f.update(7, 8, {96, 197}, {100.0f, 200.0f});  // also 5 px: the first stays
    f.update(1, 9, {NAN, 1}, {100.0f, 200.0f});   // bounds only
    EXPECT_DOUBLE_EQ(f.nearestDistance, 5.0);
    EXPECT_EQ(f.nearestRow, 5);
    EXPECT_EQ(f.nearestCol, 6);
    EXPECT_EQ(f.minRow, 1);
    EXPECT_EQ(f.maxCol, 9);
}

TEST(CameraTileFootprints, MergesFromWorkersAndDropsOnlyEmptyEntries)
{
    CameraTileFootprints table;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&table, w] {
            FootprintMap partial;
            partial[1].record(w, w, 10.0 - w);
            partial[2]; // an empty entry
            table.merge(partial);
        });
    for (auto& w : workers)
        w.join();
    table.reset();
    table.removeEmpty();
    const auto map = table.take();
    ASSERT_EQ(map.size(), 1u); // camera 2 stayed empty; camera 1 keeps its bounds with nearest -1
    const auto& f = map.at(1);
    EXPECT_EQ(f.minRow, 0);
    EXPECT_EQ(f.maxRow, 3);
    EXPECT_EQ(f.nearestRow, -1);
    EXPECT_FALSE(f.empty());
    EXPECT_TRUE(table.snapshot().empty());
}

TEST(TileData, MovesOwnershipAndLeavesAnEmptySource)
{
    const surface::Mesh mesh;
    TileData<std::uint8_t, MeshGroundModel> record;
    record.tileIndex = 3;
    record.tileInfo = {0, 0, 2, 2};
    record.groundModel = std::make_unique<MeshGroundModel>(&mesh, nullptr, OrthoPlane{}, record.tileInfo);
    record.blender = std::make_unique<BlenderNadirsRobust<std::uint8_t>>(2, 2, 3, 1);
    record.layerCameras.assign(3, CameraIndexPlane::Constant(2, 2, -1));
    record.groundModelCache.faceHint = 9;
    record.status = Status::Cancelled;

    TileData<std::uint8_t, MeshGroundModel> moved(std::move(record));
    EXPECT_EQ(moved.tileIndex, 3u);
    EXPECT_TRUE(moved.hasGround());
    EXPECT_EQ(moved.blender->blenderType(), BlenderType::NadirsRobust);
    EXPECT_EQ(moved.groundModelCache.faceHint, 9u);
    EXPECT_EQ(moved.status, Status::Cancelled);
    EXPECT_FALSE(record.groundModel);
    EXPECT_FALSE(record.blender);
    EXPECT_TRUE(record.layerCameras.empty());

    record = std::move(moved); // the emptied source can be assigned again
    EXPECT_TRUE(record.blender);

    // Assigned to itself, a record keeps its lists, maps and owners.
    record.layerImages.resize(2);
    record.footprints[7].record(1, 2, 3.0);
    record.cameraGsd[7] = {0.05};
    auto& same = record;
    record = std::move(same);
    EXPECT_EQ(record.tileIndex, 3u);
    EXPECT_TRUE(record.blender);
    EXPECT_TRUE(record.hasGround());
    EXPECT_EQ(record.layerCameras.size(), 3u);
    EXPECT_EQ(record.layerImages.size(), 2u);
    EXPECT_EQ(record.footprints.size(), 1u);
    EXPECT_EQ(record.cameraGsd.size(), 1u);
    EXPECT_EQ(record.groundModelCache.faceHint, 9u);
    TileData<float, DsmGroundModel> withoutGround;
    EXPECT_FALSE(withoutGround.hasGround());
}
