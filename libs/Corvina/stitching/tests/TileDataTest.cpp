/*
 * Checks how the area a camera covers in a tile is recorded, merged and pruned, and how a tile's
 * record changes owner. A footprint grows its row and column bounds with each update and keeps the
 * pixel whose projection lies nearest the image centre. Worker threads fill maps of their own and
 * merge them into one shared table; in the tests, reset then clears the nearest pixel and
 * removeEmpty drops entries that hold nothing. The last test moves a filled record out, back, and
 * onto itself.
 */
#include "stitching/TileData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

using namespace corv;
using namespace corv::stitching;

namespace {

// Both values are exact in float, so the centre adds no rounding to the expected distances.
const Eigen::Vector2f kCentre(100.0f, 200.0f);

// A projection at the given distance east of the image centre (NaN: not finite).
Eigen::Vector2d pointAt(double distance)
{
    // A distance of 5 gives (105, 200), exactly 5 from kCentre. For NaN both coordinates become
    // NaN, since 100 + NaN is NaN too.
    return {100.0 + distance, std::isnan(distance) ? distance : 200.0};
}

// Compares with a default-constructed footprint member by member, so an entry that has bounds but
// no nearest pixel does not count as empty.
bool isEmpty(const TileFootprint& f)
{
    const TileFootprint e;
    return f.minCol == e.minCol && f.minRow == e.minRow && f.maxCol == e.maxCol && f.maxRow == e.maxRow &&
           f.nearestDistance == e.nearestDistance && f.nearestRow == e.nearestRow && f.nearestCol == e.nearestCol;
}

} // namespace

// The bounds start reversed, minimum at the largest value and maximum at the lowest, so an
// ordinary first pixel replaces both. The nearest distance starts at the largest double for the
// same reason, and -1 marks that no pixel has been recorded.
TEST(TileFootprint, StartsEmpty)
{
    const TileFootprint f;
    EXPECT_EQ(f.minCol, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(f.minRow, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(f.maxCol, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(f.maxRow, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(f.nearestDistance, std::numeric_limits<double>::max());
    EXPECT_EQ(f.nearestRow, -1);
    EXPECT_EQ(f.nearestCol, -1);
}

TEST(TileFootprint, RecordsBoundsAndNearestPixel)
{
    TileFootprint f;
    f.update(10, 20, pointAt(5.0), kCentre);
    f.update(12, 15, pointAt(std::numeric_limits<double>::quiet_NaN()), kCentre); // bounds only
    f.update(11, 30, pointAt(3.0), kCentre);
    // Column 15 comes only from the update with the NaN projection, so this shows that such a
    // pixel still widens the bounds.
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
    // The offsets from the centre are (3, 4) here and (-4, -3) in the next update. Both have
    // length 5, so only a strictly smaller distance may replace the recorded pixel.
    f.update(5, 6, {103, 204}, kCentre); // 5 px from the centre
    f.update(7, 8, {96, 197}, kCentre);  // also 5 px: the first stays
    f.update(1, 9, {NAN, 1}, kCentre);   // bounds only
    f.update(2, 2, {1, INFINITY}, kCentre); // bounds only
    EXPECT_DOUBLE_EQ(f.nearestDistance, 5.0);
    EXPECT_EQ(f.nearestRow, 5);
    EXPECT_EQ(f.nearestCol, 6);
    // The extremes checked here come from the two non-finite updates: row 1 and column 9 from the
    // third, column 2 from the fourth.
    EXPECT_EQ(f.minRow, 1);
    EXPECT_EQ(f.minCol, 2);
    EXPECT_EQ(f.maxCol, 9);
}

TEST(CameraTileFootprints, MergesFromWorkersAndDropsOnlyEmptyEntries)
{
    CameraTileFootprints table;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&table, w] {
            // Each worker fills a map of its own without locking. The merge calls may overlap and
            // nothing here guards them, so the table has to do its own locking.
            FootprintMap partial;
            // Workers 0 to 3 record distances 10, 9, 8 and 7, so worker 3 with row 3 must win in
            // whatever order the merges happen.
            partial[1].update(w, w, pointAt(10.0 - w), kCentre);
            partial[2]; // an empty entry
            table.merge(partial);
        });
    // The table is read directly below, without a lock, so the workers must have ended first.
    for (auto& w : workers)
        w.join();
    ASSERT_EQ(table.footprints.size(), 2u);
    EXPECT_NEAR(table.footprints.at(1).nearestDistance, 7.0, 1e-12); // the smallest distance wins
    EXPECT_EQ(table.footprints.at(1).nearestRow, 3);
    // Reset comes first, so the removal is tested on an entry whose nearest pixel is gone but
    // whose bounds remain.
    table.reset();
    table.removeEmpty();
    const auto& map = table.footprints;
    ASSERT_EQ(map.size(), 1u); // camera 2 stayed empty; camera 1 keeps its bounds with nearest -1
    const auto& f = map.at(1);
    EXPECT_EQ(f.minRow, 0);
    EXPECT_EQ(f.maxRow, 3);
    EXPECT_EQ(f.nearestRow, -1);
    EXPECT_EQ(f.nearestCol, -1);
    EXPECT_EQ(f.nearestDistance, std::numeric_limits<double>::max());
    EXPECT_FALSE(isEmpty(f));
}

TEST(CameraTileFootprints, MergeMovesNewCamerasAndCombinesKnownOnes)
{
    CameraTileFootprints table;
    FootprintMap first;
    first[1].update(4, 4, pointAt(2.0), kCentre);
    first[2].update(9, 1, pointAt(6.0), kCentre);
    table.merge(first);
    EXPECT_TRUE(first.empty()); // both cameras were new: moved out of the worker's map

    FootprintMap second;
    second[2].update(3, 7, pointAt(1.0), kCentre); // same camera, nearer
    second[3].update(5, 5, pointAt(4.0), kCentre); // new camera
    table.merge(second);
    EXPECT_EQ(second.size(), 1u); // the known camera stays behind, combined into the table
    EXPECT_TRUE(second.contains(2));
    ASSERT_EQ(table.footprints.size(), 3u);
    const auto& two = table.footprints.at(2);
    EXPECT_EQ(two.minRow, 3);
    EXPECT_EQ(two.maxRow, 9);
    EXPECT_EQ(two.minCol, 1);
    EXPECT_EQ(two.maxCol, 7);
    // Distance and pixel have to change together: 1.0 beats 6.0, so the nearest pixel becomes (3,
    // 7), while the bounds cover both updates.
    EXPECT_DOUBLE_EQ(two.nearestDistance, 1.0);
    EXPECT_EQ(two.nearestRow, 3);
    EXPECT_EQ(two.nearestCol, 7);

    FootprintMap farther;
    farther[1].update(0, 0, pointAt(8.0), kCentre); // farther: the table keeps its nearest pixel
    table.merge(farther);
    EXPECT_DOUBLE_EQ(table.footprints.at(1).nearestDistance, 2.0);
    EXPECT_EQ(table.footprints.at(1).nearestRow, 4);
    // A pixel that loses on distance still widens the bounds: the first row goes from 4 to 0.
    EXPECT_EQ(table.footprints.at(1).minRow, 0);
}

TEST(CameraTileFootprints, RemoveEmptyKeepsEntriesDifferingInAnyMember)
{
    CameraTileFootprints table;
    // Indexing alone creates a default footprint. Key 0 is the one entry that removeEmpty has to
    // drop.
    table.footprints[0];
    // Each turn changes one of the seven members and stores the result under keys 1 to 7. A
    // removal test that looked at the bounds alone would wrongly drop the last three.
    for (int member = 0; member < 7; ++member) {
        TileFootprint f;
        switch (member) {
        case 0: f.minCol = 1; break;
        case 1: f.minRow = 1; break;
        case 2: f.maxCol = 1; break;
        case 3: f.maxRow = 1; break;
        case 4: f.nearestDistance = 1.0; break;
        case 5: f.nearestRow = 1; break;
        default: f.nearestCol = 1; break;
        }
        table.footprints[member + 1] = f;
    }
    table.removeEmpty();
    EXPECT_EQ(table.footprints.size(), 7u);
    EXPECT_FALSE(table.footprints.contains(0));
}

TEST(TileData, MovesOwnershipAndLeavesAnEmptySource)
{
    // The ground model is given this mesh's address. Declared before the record, the mesh is
    // destroyed after it.
    const surface::Mesh mesh;
    TileData<std::uint8_t, MeshGroundModel> record;
    record.index = 3;
    record.tileInfo = {0, 0, 2, 2};
    record.groundModel = std::make_unique<MeshGroundModel>(&mesh, nullptr, OrthoPlane{}, record.tileInfo);
    record.blender = std::make_unique<BlenderNadirsRobust<std::uint8_t>>(2, 2, 3, 1);
    record.layerCameras.assign(3, CameraIndexPlane::Constant(2, 2, -1));
    record.groundModelCache.faceHint = 9;
    record.status = Status::Cancelled;

    TileData<std::uint8_t, MeshGroundModel> moved(std::move(record));
    EXPECT_EQ(moved.index, 3u);
    EXPECT_TRUE(moved.groundModel);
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
    record.footprints[7].update(1, 2, pointAt(3.0), kCentre);
    record.cameraGsd[7] = {0.05};
    // The reference names the same object, so the next line is a true self-move without spelling
    // record twice, which compilers may warn about.
    auto& same = record;
    // The standard does not promise that a vector or map moved onto itself keeps its contents, so
    // the checks below depend on how TileData's own assignment treats this case.
    record = std::move(same);
    EXPECT_EQ(record.index, 3u);
    EXPECT_TRUE(record.blender);
    EXPECT_TRUE(record.groundModel);
    EXPECT_EQ(record.layerCameras.size(), 3u);
    EXPECT_EQ(record.layerImages.size(), 2u);
    EXPECT_EQ(record.footprints.size(), 1u);
    EXPECT_EQ(record.cameraGsd.size(), 1u);
    EXPECT_EQ(record.groundModelCache.faceHint, 9u);
    TileData<float, DsmGroundModel> withoutGround;
    EXPECT_FALSE(withoutGround.groundModel);
}
