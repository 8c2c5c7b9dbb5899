/*
 * Sums the per-slot histograms of camera counts for one tile and writes them to the debug log. Bin
 * k holds how many pixels had k cameras found and how many had k cameras used. The log gets one
 * line per non-empty bin, then a summary derived from the same totals.
 */
#include "stitching/cameraSelectionDiagnostic.h"

#include "utils/Log.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace corv::stitching {

void logCameraSelectionStats(const std::vector<CameraSelectionCounts>& slots, std::int64_t rowOffset,
                             std::int64_t colOffset)
{
    // The first filled histogram sets the expected bin count. If no slot has one, nothing is
    // logged.
    const CameraSelectionCounts* first = nullptr;
    for (const auto& slot : slots)
        if (!slot.histogram.empty()) {
            first = &slot;
            break;
        }
    if (first == nullptr)
        return;
    CameraSelectionCounts total;
    total.histogram.resize(first->histogram.size());
    for (const auto& slot : slots) {
        // An empty slot is left out entirely, its holes included; filled slots must agree in size
        // or the sum would mix bins.
        if (slot.histogram.empty())
            continue;
        if (slot.histogram.size() != total.histogram.size())
            throw std::logic_error("size mismatch: first operand has length " + std::to_string(total.histogram.size()) +
                                   " vs second " + std::to_string(slot.histogram.size()));
        for (std::size_t k = 0; k < total.histogram.size(); ++k) {
            total.histogram[k].found += slot.histogram[k].found;
            total.histogram[k].selected += slot.histogram[k].selected;
        }
        total.holes += slot.holes;
    }
    CORV_LOG(log::Debug) << "In mapping of tile at (" << rowOffset << ", " << colOffset << ")";
    const auto& bins = total.histogram;
    std::uint64_t succeeded = 0, useful = 0;
    for (std::size_t k = 1; k < bins.size(); ++k) {
        succeeded += bins[k].found;
        useful += bins[k].selected;
    }
    const std::uint64_t failed = bins[0].found;
    // Pixels without any used camera include those where none was found, so these are taken off.
    // With 25 unused and 10 not found, 15 had cameras that were of no use. The subtraction is
    // unsigned and relies on selected being at least found in bin 0.
    const std::uint64_t useless = bins[0].selected - bins[0].found;
    const std::uint64_t processed = succeeded + failed;
    auto pct = [&](std::uint64_t v) {
        // Percentages refer to all processed pixels; a tile without any reports 0 instead of
        // dividing by zero.
        return processed == 0 ? 0.0f : static_cast<float>(v) * 100.0f / static_cast<float>(processed);
    };
    for (std::size_t k = 0; k < bins.size(); ++k) {
        if (bins[k].found + bins[k].selected == 0)
            continue;
        std::ostringstream line;
        // The last bin is worded "at least" for the finder, as it stands for that count and above.
        line << std::fixed << std::setprecision(2) << "Finder returned " << (k + 1 < bins.size() ? "exactly" : "at least")
             << " " << k << " cameras on " << bins[k].found << " px (" << pct(bins[k].found)
             << "%); Blender used exactly " << k << " cameras on " << bins[k].selected << " px ("
             << pct(bins[k].selected) << "%)";
        if (k == 0)
            line << " (occluded/useless cameras)";
        CORV_LOG(log::Debug) << line.str();
    }
    std::ostringstream summary;
    auto row = [&](const char* label, std::uint64_t value, bool withPercentage) {
        summary << std::left << std::setw(32) << label << std::right << std::setw(12) << value;
        if (withPercentage)
            summary << ' ' << std::setw(6) << std::fixed << std::setprecision(2) << pct(value) << "%";
        summary << "\n";
    };
    summary << "Camera selection summary:\n" << "Px count where CameraFinder...\n";
    row("succeeded: ", succeeded, true);
    row("failed: ", failed, true);
    row("returned useful results: ", useful, true);
    row("returned useless results: ", useless, true);
    summary << "\n";
    row("Total processed px count: ", processed, false);
    row("Px with holes in ground model: ", total.holes, false);
    CORV_LOG(log::Debug) << summary.str();
}

} // namespace corv::stitching
