/*
 * Checks that per-worker camera counts are merged into one logged summary per tile. Pixels are
 * recorded into separate slots, a slot without a histogram is passed over, and slots with
 * histograms must agree in length. The diagnostic class owns one slot per worker and must log the
 * same text as a direct call on equal slots.
 */
#include "stitching/cameraSelectionDiagnostic.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace corv::stitching;

namespace {

// Three bins stand for 0, 1 and at least 2 cameras.
CameraSelectionCounts histogramOf(std::size_t bins)
{
    CameraSelectionCounts h;
    h.histogram.resize(bins);
    return h;
}

} // namespace

TEST(CameraSelectionStats, MergesSlotsAndLogsTheSummary)
{
    auto a = histogramOf(3);
    auto b = histogramOf(3);
    // Four pixels are recorded, but the one flagged as a hole stays out of the percentages, so 1
    // of 3 gives 33.33%. The blender used no camera on (2, 0) and (0, 0), which gives 2 of 3.
    a.record(2, 1, false);
    a.record(2, 0, false);
    b.record(0, 0, false);
    b.record(0, 0, true);
    LogCapture log(corv::log::Debug);
    logCameraSelectionStats({a, CameraSelectionCounts{}, b}, 256, 512);
    const std::string text = log.text();
    EXPECT_NE(text.find("In mapping of tile at (256, 512)"), std::string::npos);
    EXPECT_NE(text.find("Finder returned exactly 0 cameras on 1 px (33.33%); Blender used exactly 0 cameras on 2 px "
                        "(66.67%) (occluded/useless cameras)"),
              std::string::npos);
    EXPECT_NE(text.find("Finder returned at least 2 cameras on 2 px (66.67%); Blender used exactly 2 cameras on 0 px "
                        "(0.00%)"),
              std::string::npos);
    // label in 32 columns, value in 12, percentage in 6
    auto row = [](std::string label, const std::string& value, const std::string& tail) {
        // The value may have at most 12 characters, because the padding length is an unsigned
        // difference.
        label.resize(32, ' ');
        return label + std::string(12 - value.size(), ' ') + value + tail;
    };
    EXPECT_NE(text.find(row("succeeded: ", "2", "  66.67%\n")), std::string::npos);
    EXPECT_NE(text.find(row("returned useless results: ", "1", "  33.33%\n")), std::string::npos);
    EXPECT_NE(text.find(row("Px with holes in ground model: ", "1", "\n")), std::string::npos);
}

TEST(CameraSelectionStats, EmptySlotsLogNothingAndLengthsMustAgree)
{
    LogCapture log(corv::log::Debug);
    logCameraSelectionStats({CameraSelectionCounts{}, CameraSelectionCounts{}}, 0, 0);
    EXPECT_TRUE(log.text().empty());
    try {
        logCameraSelectionStats({histogramOf(5), histogramOf(6)}, 0, 0);
        FAIL() << "mismatched histograms were merged";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "size mismatch: first operand has length 5 vs second 6");
    }
    // The length check must come before any output, so a failed merge leaves no partial summary.
    EXPECT_TRUE(log.text().empty());
}

TEST(CameraSelectionStats, DiagnosticReportsItsWorkersSlots)
{
    CameraSelectionDiagnostic diagnostic(3);
    for (std::size_t w = 0; w < 3; ++w)
        EXPECT_TRUE(diagnostic.slot(w).histogram.empty());
    // Three workers own slots 0 to 2, so 3 is the first index refused.
    EXPECT_THROW(diagnostic.slot(3), std::out_of_range);
    {
        LogCapture log(corv::log::Debug);
        diagnostic.report(0, 0); // nothing recorded: nothing logged
        EXPECT_TRUE(log.text().empty());
    }
    // Slots start without bins, so the histogram must be sized before anything is recorded.
    diagnostic.slot(2) = histogramOf(3);
    diagnostic.slot(2).record(1, 1, false);
    LogCapture log(corv::log::Debug);
    diagnostic.report(7, 9);
    const std::string reported = log.text();
    EXPECT_NE(reported.find("In mapping of tile at (7, 9)"), std::string::npos);
    LogCapture direct(corv::log::Debug);
    std::vector<CameraSelectionCounts> slots(3);
    // Copying the slot after the report also shows that reporting leaves the counts in place.
    slots[2] = diagnostic.slot(2);
    logCameraSelectionStats(slots, 7, 9);
    EXPECT_EQ(direct.text(), reported);
}
