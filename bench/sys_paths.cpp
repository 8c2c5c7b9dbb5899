// Path normalisation runs for every image, layer and side-file name the engine handles.
#include "sys/file/FileUri.h"
#include "sys/file/Path.h"

#include <benchmark/benchmark.h>

#include <string>

namespace file = kwarel::sys::file;

// Times path normalisation, path joining with extension lookup, and file URI parsing on fixed
// inputs. The inputs are built before each timing loop, so making them is not measured, and
// DoNotOptimize keeps the unused results from being dropped.
static void toPathTypicalImage(benchmark::State& state)
{
    const std::string text = "/home/user/projects/field 12/images/./DJI_0042_MS_NIR.TIF";
    for (auto _ : state)
        benchmark::DoNotOptimize(file::toPath(text));
}
BENCHMARK(toPathTypicalImage);

static void toPathWindowsTextWithDotDots(benchmark::State& state)
{
    // Two parent steps have to be resolved here, project\.. and ndvi\.., besides the drive letter
    // and the backslashes.
    const std::string text = "C:\\Users\\u\\Documents\\project\\..\\project\\layers\\ndvi\\..\\ndvi.tif";
    for (auto _ : state)
        benchmark::DoNotOptimize(file::toPath(text));
}
BENCHMARK(toPathWindowsTextWithDotDots);

static void joinAndExtension(benchmark::State& state)
{
    const file::Path base = file::toPath("/data/project/layers");
    const file::Path name = file::toPath("orthomosaic_rgb.tif");
    for (auto _ : state) {
        const file::Path joined = file::joinPath(base, name);
        benchmark::DoNotOptimize(file::extension(joined));
    }
}
BENCHMARK(joinAndExtension);

static void parseFileUriWithPage(benchmark::State& state)
{
    // Covers a drive letter, two %20 escapes and a page fragment in one input.
    const std::string uri = "file:///C:/My%20Data/report%20final.pdf#page=12";
    for (auto _ : state)
        benchmark::DoNotOptimize(file::parseFileUri(uri));
}
BENCHMARK(parseFileUriWithPage);
BENCHMARK_MAIN();
