// Capture assembly over many synthetic image entries, and the pixel hash of image identifiers.
#include "cameracreation/CaptureAssembly.h"
#include "cameracreation/CaptureFinalisation.h"

#include <benchmark/benchmark.h>
#include <xxhash.h>

#include <vector>

using namespace kwarel::cameracreation;

namespace {

// Five-band rig captures with locations in a geographic system, one trigger per second.
std::vector<ImageCaptureEntry> rigEntries(int64_t count)
{
    std::vector<ImageCaptureEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        ImageCaptureEntry e;
        // Integer division puts five consecutive images on one trigger: i = 12 gives trigger 2
        // and, through i % 5, camera 2.
        const uint64_t trigger = static_cast<uint64_t>(i / 5);
        e.captureUid = 1000 + trigger;
        // The multiplier spreads the identifiers and the added 1 keeps the first from being zero:
        // 1, 7920, 15839.
        e.image.imageUid = static_cast<uint64_t>(i) * 7919 + 1;
        e.image.cameraModelId = static_cast<uint64_t>(i % 5);
        e.image.rigCameraIndex = static_cast<uint64_t>(i % 5);
        e.rigCameraIndex = e.image.rigCameraIndex;
        e.kind = CaptureKind::rig;
        // Camera 3 is the reference, so each complete group of five has exactly one. The
        // registered counts are multiples of 5, which leaves no partial capture at the end.
        e.isReferenceCamera = i % 5 == 3;
        e.sensorSignature = {static_cast<int>(i % 5), 1228800};
        e.time = CaptureTime{1.5e9 + static_cast<double>(trigger), Timezone::UTC};
        Location l;
        l.x = 46.0 + 1e-6 * static_cast<double>(trigger);
        l.y = 7.0;
        l.z = 400;
        l.crs = "arbitrary";
        l.horizontalCrsOrigin = l.verticalCrsOrigin = 1;
        e.location = l;
        e.image.description.path = "IMG_" + std::to_string(i) + ".tif";
        entries.push_back(std::move(e));
    }
    return entries;
}

void assembleAndFinalise(benchmark::State& state)
{
    // The entries are built before timing starts and are const, so each iteration assembles the
    // same input.
    const auto entries = rigEntries(state.range(0));
    for (auto _ : state) {
        auto result = assembleCaptures(entries);
        // The grouping needs the assembled result, and the split needs the groups. The last step
        // goes back to result for signatures, captures and references, so result has to live
        // through all three.
        auto positions = splitRigGroups(groupCapturesBySensors(result));
        auto finished = finalizeCaptures(positions.consistent, positions.inconsistent, result.sensorSignatureBySensor,
                                         result.captures,
                                         result.processingReferenceByCapture);
        benchmark::DoNotOptimize(finished);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(assembleAndFinalise)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The hash over the decoded pixels of a 9 MP RGB image (decoding excluded).
void pixelIdentifierHash(benchmark::State& state)
{
    std::vector<uint8_t> pixels(3000 * 3000 * 3);
    // The cast keeps the low byte, so i = 9 gives 279 - 256 = 23. As 31 is odd, the pattern runs
    // through all 256 byte values before it repeats.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31);
    // The hash result goes to DoNotOptimize; otherwise the compiler could drop the call as unused.
    for (auto _ : state) benchmark::DoNotOptimize(XXH3_64bits(pixels.data(), pixels.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
}
BENCHMARK(pixelIdentifierHash)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
