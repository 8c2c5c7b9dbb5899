#include "imageio/Overviews.h"
#include "imageio/FilledCells.h"
#include "OverviewFactors.h"

#include "ioimage/gdal/GdalScopes.h"
#include "ioimage/gdal/GdalSetup.h"

#include "sys/file/FileSystem.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>

#include <chrono>
#include <cmath>
#include <fstream>

namespace corv::imageio {

namespace {

std::mutex& processBuildMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool exists(const std::string& path) { return kwarel::sys::file::exists(kwarel::sys::file::toPath(path)); }

// The overview test without the record's lock, for buildOverviews, which already holds it.
bool hasOverviewsUnlocked(const DatasetOverviews& record)
{
    if (exists(record.path + ".ovr.lock"))
        return false;
    // A record whose raster is not open has no levels to test: GDAL would count its bands as none
    // and so answer "has overviews", and the build would be skipped.
    if (!record.dataset)
        return false;
    const int count = GDALGetRasterCount(record.dataset);
    for (int b = 1; b <= count; ++b)
        if (GDALGetOverviewCount(GDALGetRasterBand(record.dataset, b)) < 1)
            return false;
    return true;
}

} // namespace

int gdalProgressAdapter(double complete, const char*, void* userData)
{
    auto* callback = static_cast<const ProgressCallback*>(userData);
    if (!callback || !*callback)
        return 1;
    return (*callback)(static_cast<float>(complete)) ? 1 : 0;
}

std::vector<int> overviewFactors(long long height, long long width)
{
    const double pixels = static_cast<double>(height) * static_cast<double>(width);
    const int n = static_cast<int>(0.5 * std::log2(pixels * 0.000001 + 1.0));
    std::vector<int> factors;
    int f = 2;
    for (int i = 0; i <= n; ++i, f *= 2)
        factors.push_back(f);
    return factors;
}

bool hasOverviews(DatasetOverviews& record)
{
    std::lock_guard lock(record.mutex);
    return hasOverviewsUnlocked(record);
}

void removeOverviews(DatasetOverviews& record)
{
    if (record.dataset)
        GDALBuildOverviews(record.dataset, "AVERAGE", 0, nullptr, 0, nullptr, GDALDummyProgress, nullptr);
    utils::removeFile(record.path + ".ovr");
}

std::string createOverviewsLock(const std::string& path)
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string token = std::to_string(seconds);
    std::ofstream out(path + ".ovr.lock", std::ios::binary | std::ios::trunc);
    if (!out)
        return {};
    out << token;
    out.close();
    if (!out)
        return {};
    return token;
}

bool releaseOverviewsLock(const std::string& path, const std::string& token)
{
    const std::string marker = path + ".ovr.lock";
    std::ifstream in(marker, std::ios::binary);
    if (!in) {
        CORV_LOG(corv::log::Error) << "Couldn't open overviews lock file for " << path;
        return false;
    }
    std::string word;
    in >> word;
    in.close();
    if (word == token) {
        utils::removeFile(marker);
        return true;
    }
    CORV_LOG(corv::log::Error) << "Unexpected content in lock file for " << path;
    return false;
}

bool buildOverviews(DatasetOverviews& record, const ProgressCallback& progress, bool force,
                    const std::string& resampling)
{
    std::lock_guard recordLock(record.mutex);
    if (!force && hasOverviewsUnlocked(record)) {
        if (progress)
            progress(1.0f);
        return true;
    }
    std::lock_guard buildLock(processBuildMutex());
    const std::string token = createOverviewsLock(record.path);
    if (token.empty()) {
        CORV_LOG(corv::log::Error) << "Couldn't create overviews lock file for " << record.path;
        return false;
    }

    GDALDatasetH ovr = nullptr;
    const std::string ovrPath = record.path + ".ovr";
    if (exists(record.path + ".ovr1") && utils::renameFile(record.path + ".ovr1", ovrPath)) {
        CORV_LOG(corv::log::Info) << "Using precreated ovr1 file";
        ovr = GDALOpen(ovrPath.c_str(), GA_Update);
        if (!ovr)
            CORV_LOG(corv::log::Error) << "Problems opening " << ovrPath << " in update mode";
    }
    if (!ovr)
        removeOverviews(record);
    GDALDatasetH target = ovr ? ovr : record.dataset;

    // For this build only: set process-wide, GDAL's multithreaded decoding would read every later
    // file too, failing on band-interleaved multi-band files and dropping libtiff's reasons for damaged ones.
    const kwarel::ioimage::gdal::ScopedConfigOption threads("GDAL_NUM_THREADS", "ALL_CPUS");
    // GDAL writes the levels of a multi-band file band by band otherwise, and its multithreaded
    // decoding of such a file fails on the extra samples ("Bad value 4 for ExtraSamples").
    const kwarel::ioimage::gdal::ScopedConfigOption interleave("INTERLEAVE_OVERVIEW", "PIXEL");
    GDALRasterBandH first = GDALGetRasterCount(target) > 0 ? GDALGetRasterBand(target, 1) : nullptr;
    const long long h = first ? GDALGetRasterBandYSize(first) : 0;
    const long long w = first ? GDALGetRasterBandXSize(first) : 0;
    std::vector<int> factors = overviewFactors(h, w);
    const std::string method = resampling.empty() ? std::string("AVERAGE") : resampling;
    CORV_LOG(corv::log::Info) << "Creating " << factors.size() << " overviews for " << record.path
                              << (resampling.empty() ? std::string() : " (" + resampling + ")");
    ProgressCallback callback = progress;
    CPLErr err = CE_None;
    {
        // A surface model that marks its filled cells has its levels built a second time over all its
        // heights: GDAL averages over the mask's measured cells only, so the map's reduced reads
        // would otherwise show every filled cell as a hole.
        const bool overHeights = target == record.dataset && marksFilledCells(record.dataset);
        if (overHeights && progress)
            callback = [&progress](float done) { return progress(0.5f * done); };
        err = GDALBuildOverviews(target, method.c_str(), static_cast<int>(factors.size()), factors.data(), 0, nullptr,
                                 gdalProgressAdapter, &callback);
        if (err == CE_None && overHeights) {
            if (progress)
                callback = [&progress](float done) { return progress(0.5f + 0.5f * done); };
            err = regenerateOverviewsOverHeights(record.dataset, method, gdalProgressAdapter, &callback) ? CE_None
                                                                                                          : CE_Failure;
        }
        if (ovr)
            GDALClose(ovr);
    }
    if (err == CE_None) {
        if (releaseOverviewsLock(record.path, token))
            return true;
        removeOverviews(record);
        return false;
    }
    CORV_LOG(corv::log::Error) << "Couldn't create overviews for " << record.path;
    removeOverviews(record);
    return false;
}

} // namespace corv::imageio
