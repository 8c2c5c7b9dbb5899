#include "ReaderImpl.h"

#include "utils/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace corv::imageio {

namespace {

enum class SampleResult { Complete, Stopped, ReadFailed };

template <class T>
bool opaque(T alpha);
template <>
bool opaque<std::uint8_t>(std::uint8_t a) { return a >= 128; }
template <>
bool opaque<std::uint16_t>(std::uint16_t a) { return a >= 32768; }
template <>
// Opaque above 2^30, as the validity masks read a 32-bit Alpha band: with 2^30 itself counted
// opaque here, a pixel the masks leave out would still enter the band's statistics.
bool opaque<std::int32_t>(std::int32_t a) { return a > 1073741824; }
template <>
bool opaque<float>(float a) { return a > 127.5f; }

// Visits the selected pixels of every s-th block of `band` (row-major), with the Alpha band and
// the no-data value excluding pixels.
template <class T, class Accumulate>
SampleResult sampleBlocks(GDALRasterBandH band, GDALRasterBandH alpha, std::optional<double> noData,
                          std::int64_t step, const ProgressCallback& progress, Accumulate&& accumulate)
{
    int bw = 0;
    int bh = 0;
    GDALGetBlockSize(band, &bw, &bh);
    const std::int64_t X = GDALGetRasterBandXSize(band);
    const std::int64_t Y = GDALGetRasterBandYSize(band);
    if (bw <= 0 || bh <= 0)
        return SampleResult::ReadFailed;
    const std::int64_t nx = (X + bw - 1) / bw;
    const std::int64_t ny = (Y + bh - 1) / bh;
    const std::int64_t total = nx * ny;
    std::int64_t s = step;
    if (s < 1) {
        s = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(std::sqrt(static_cast<double>(total)))));
        if (s == nx && nx > 1)
            s += 1;
    }
    std::vector<T> values(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
    std::vector<T> alphas(alpha ? values.size() : 0);
    for (std::int64_t k = 0; k < total; k += s) {
        if (progress && !progress(static_cast<float>(k) / static_cast<float>(total)))
            return SampleResult::Stopped;
        const int x = static_cast<int>(k % nx);
        const int y = static_cast<int>(k / nx);
        if (GDALReadBlock(band, x, y, values.data()) != CE_None)
            return SampleResult::ReadFailed;
        if (alpha && GDALReadBlock(alpha, x, y, alphas.data()) != CE_None)
            return SampleResult::ReadFailed;
        int validX = 0;
        int validY = 0;
        GDALGetActualBlockSize(band, x, y, &validX, &validY);
        for (int r = 0; r < validY; ++r) {
            for (int c = 0; c < validX; ++c) {
                const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(c);
                const T v = values[i];
                if (alpha && !opaque<T>(alphas[i]))
                    continue;
                if (noData && static_cast<double>(v) == *noData)
                    continue;
                if constexpr (std::is_same_v<T, float>)
                    if (!std::isfinite(v))
                        continue;
                accumulate(static_cast<double>(v));
            }
        }
    }
    return SampleResult::Complete;
}

struct Bands {
    GDALRasterBandH band = nullptr;
    GDALRasterBandH alpha = nullptr;
};

template <class F>
auto dispatch(int pixelType, F&& f)
{
    switch (pixelType) {
    case image::UInt8: return f(std::uint8_t{});
    case image::UInt16: return f(std::uint16_t{});
    case image::Int32: return f(std::int32_t{});
    default: return f(float{});
    }
}

} // namespace

namespace stats_detail {

Bands bandsOf(GDALDatasetH dataset, const std::vector<image::BandInfo>& metadataInfos, std::uint64_t band,
              std::optional<std::uint32_t> level)
{
    Bands b;
    b.band = GDALGetRasterBand(dataset, static_cast<int>(band + 1));
    const std::size_t alphaIndex = image::bandIndexOfType(metadataInfos, image::BandType::Alpha);
    if (alphaIndex < static_cast<std::size_t>(GDALGetRasterCount(dataset)))
        b.alpha = GDALGetRasterBand(dataset, static_cast<int>(alphaIndex + 1));
    if (level) {
        b.band = b.band ? GDALGetOverview(b.band, static_cast<int>(*level)) : nullptr;
        b.alpha = b.alpha ? GDALGetOverview(b.alpha, static_cast<int>(*level)) : nullptr;
    }
    return b;
}

} // namespace stats_detail

std::pair<double, double> TiffReader::minMax(std::uint64_t band, const ProgressCallback& progress, std::int64_t step,
                                             std::optional<std::uint32_t> overviewLevel, bool* complete)
{
    auto& d = *impl_;
    if (complete)
        *complete = false;
    if (band >= static_cast<std::uint64_t>(GDALGetRasterCount(d.dataset)))
        return {0.0, 0.0};
    const auto bands = stats_detail::bandsOf(d.dataset, metadataBandInfos(), band, overviewLevel);
    if (!bands.band)
        return {0.0, 0.0};
    const int type = pixelType();
    const auto noData = usableNoData(bands.band, type);
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    auto accumulate = [&](double v) {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    };
    const SampleResult result = dispatch(type, [&](auto tag) {
        using T = decltype(tag);
        return sampleBlocks<T>(bands.band, bands.alpha, noData, step, progress, accumulate);
    });
    // A block that cannot be read gives the empty range: the range of the blocks read before it
    // would be shown and used as the band's whole range (a legend or colour stretch cut short).
    if (result == SampleResult::ReadFailed)
        return {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    if (complete)
        *complete = result == SampleResult::Complete;
    return {lo, hi};
}

std::pair<double, double> TiffReader::minMax(std::uint64_t band, const ProgressCallback& progress)
{
    return minMax(band, progress, 1, std::nullopt);
}

std::pair<double, double> TiffReader::sampledMinMax(std::uint64_t band, const ProgressCallback& progress)
{
    return minMax(band, progress, 0, std::nullopt);
}


namespace {

// `bandRange` gives the band's (min, max) over sampled or every block, and whether it ran to its end.
template <class BandRange>
CountHistogram histogramImpl(TiffReader& reader, GDALDatasetH dataset, std::uint64_t band, bool clampOutOfRange,
                             const ProgressCallback& progress, std::optional<std::uint32_t> level, bool sampledRange,
                             bool everyBlock, bool& complete, const BandRange& bandRange)
{
    complete = false;
    const int type = reader.pixelType();
    double lo = 0.0;
    double hi = 0.0;
    std::size_t n = 0;
    switch (type) {
    case image::UInt8: lo = -0.5; hi = 255.5; n = 256; break;
    case image::UInt16: lo = -0.5; hi = 65535.5; n = 8192; break;
    case image::Float32:
    case image::Int32: {
        bool rangeComplete = false;
        const auto range = bandRange(sampledRange, &rangeComplete);
        if (!rangeComplete)
            return {};
        lo = range.first;
        hi = range.second;
        n = 8192;
        break;
    }
    default: return {};
    }
    if (band >= static_cast<std::uint64_t>(GDALGetRasterCount(dataset)) || lo == hi || n == 0)
        return {};
    const auto bands = stats_detail::bandsOf(dataset, reader.metadataBandInfos(), band, level);
    if (!bands.band)
        return {};
    CountHistogram h;
    h.min = lo;
    h.max = hi;
    h.buckets.assign(n, 0);
    const double scale = static_cast<double>(n) / (hi - lo);
    const auto last = static_cast<std::int64_t>(n) - 1;
    auto accumulate = [&](double v) {
        auto b = static_cast<std::int64_t>(std::floor((v - lo) * scale));
        // The band maximum itself belongs to the last bucket: floor((max - min) * n / (max - min))
        // is n, which would leave the pixels at the band's maximum out of its own histogram.
        if (b > last && v <= hi)
            b = last;
        if (b >= 0 && b <= last)
            ++h.buckets[static_cast<std::size_t>(b)];
        else if (b > last && clampOutOfRange)
            ++h.buckets.back();
        else if (b < 0 && clampOutOfRange)
            ++h.buckets.front();
    };
    const auto noData = usableNoData(bands.band, type);
    const SampleResult result = dispatch(type, [&](auto tag) {
        using T = decltype(tag);
        return sampleBlocks<T>(bands.band, bands.alpha, noData, everyBlock ? 1 : 0, progress, accumulate);
    });
    // A block that cannot be read gives the empty histogram: the counts of the blocks before it
    // carry no completeness mark for the caller and would be taken as the whole band's.
    if (result == SampleResult::ReadFailed) {
        CORV_LOG(corv::log::Error) << "Cannot read the blocks of band " << band << " of " << reader.path();
        return {};
    }
    complete = result == SampleResult::Complete;
    return h;
}

} // namespace

CountHistogram TiffReader::histogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress)
{
    return cachedHistogram(band, clampOutOfRange, progress, std::nullopt, true);
}

CountHistogram TiffReader::histogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress,
                                     std::optional<std::uint32_t> overviewLevel)
{
    return cachedHistogram(band, clampOutOfRange, progress, overviewLevel, false);
}

CountHistogram TiffReader::completeHistogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress)
{
    return cachedHistogram(band, clampOutOfRange, progress, std::nullopt, false, true);
}

CountHistogram TiffReader::cachedHistogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress,
                                           std::optional<std::uint32_t> overviewLevel, bool sampledRange,
                                           bool everyBlock)
{
    auto& d = *impl_;
    if (!d.histogramCache) {
        const std::string sidePath = d.path + ".aux.json";
        try {
            d.histogramCache = AuxJsonParser::open(sidePath);
        } catch (const std::exception& e) {
            // A damaged side file would otherwise make every histogram of the layer throw, so the
            // layer could never be opened again; it is only a cache, rebuilt and replaced on save.
            CORV_LOG(corv::log::Warning) << "Ignoring unreadable histogram file " << sidePath << ": " << e.what();
            d.histogramCache = AuxJsonParser::openEmpty(sidePath);
        }
    }
    auto cached = d.histogramCache->histogram(band);
    if (!cached.buckets.empty())
        return cached;
    bool complete = false;
    const auto bandRange = [&](bool sampled, bool* rangeComplete) {
        return minMax(band, {}, sampled ? 0 : 1, overviewLevel, rangeComplete);
    };
    auto h = histogramImpl(*this, d.dataset, band, clampOutOfRange, progress, overviewLevel, sampledRange, everyBlock,
                           complete, bandRange);
    if (complete && !h.buckets.empty())
        d.histogramCache->setHistogram(band, h);
    return h;
}

} // namespace corv::imageio
