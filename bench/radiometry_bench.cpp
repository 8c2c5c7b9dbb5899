// Radiometric correction beside the same arithmetic in OpenCV calls, target detection beside
// OpenCV's QR finder, the sun position beside python3-ephem and the pattern zoom beside
// cv::resize. Run: build/bench/radiometry_bench --benchmark_min_time=0.2
#include "radiometry/CorrectionChain.h"
#include "radiometry/CorrectionModels.h"
#include "radiometry/MatrixZoom.h"
#include "radiometry/SensorInfoReader.h"
#include "radiometry/SkyModel.h"
#include "radiometry/SunPosition.h"
#include "reflectancetarget/Detection.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdio>
#include <memory>
#include <numbers>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

namespace {

// One image with everything both sides need: the library's input and the same calibration values
// unpacked for OpenCV. Empty bands mean that the shared data is absent, and benchmarks test this
// before using the rest.
struct Capture {
    RadiometricCorrectionInput input;
    Bands bands;
    double a1 = 0, a2 = 0, a3 = 0;
    std::vector<double> vignetting;
    double cx = 0, cy = 0;
};

// For example, capture 1 and band 4 give IMG_0001_4.tif. The capture number must have one digit,
// as the zeros before it are fixed. Returns an empty string if the file isn't there.
std::string bandPath(int capture, int band)
{
    const auto path = tillora::testing::sharedData("micasense_rededge/IMG_000" + std::to_string(capture) + "_" +
                                                   std::to_string(band) + ".tif");
    return path ? path->string() : std::string();
}

// Built once, on first use. The first call also initialises the image library, which is why the
// detection benchmarks call it and ignore the result.
const Capture& flightCapture()
{
    static const Capture capture = [] {
        kwarel::ioimage::initialize();
        Capture c;
        const std::string path = bandPath(1, 4);
        if (path.empty()) return c;
        const auto view = kwarel::ioimage::metadata::readMetadata(path);
        c.input.imageInfo.pixelType = 2;
        // The OpenCV side and the MP/s counters repeat this size as constants, so another image
        // means changing them as well.
        c.input.imageInfo.width = 1280;
        c.input.imageInfo.height = 960;
        c.input.imageInfo.bandCount = 1;
        BandInfo band;
        band.centralWavelength = 840;
        band.fwhm = 40;
        c.input.imageInfo.bands = {band};
        c.input.imageInfo.captureTime = 1508445730;
        c.input.imageInfo.hasCaptureTime = true;
        c.input.imageInfo.timeZoneState = 1;
        // Reads from the image info, so this comes after its fields are filled.
        c.input.sensorInfo = readSensorInfo(view, c.input.imageInfo, {});
        // Scales 16-bit values to 0 to 1, so 65535 becomes 1.0. BM_CorrectionOpenCV has to allow
        // for this scale in its constants.
        c.input.loadingTransformation = {1.0 / 65535, 0.0};
        c.bands = kwarel::ioimage::converters::readScaledBands(path, c.input.loadingTransformation);
        const auto calibration = view.get<std::vector<double>>("Xmp.MicaSense.RadiometricCalibration");
        // The tag must hold at least three values; the indexing doesn't check.
        c.a1 = calibration[0];
        c.a2 = calibration[1];
        c.a3 = calibration[2];
        // Works only for an image with the radial model; std::get throws if the variant holds
        // another.
        const auto& radial = std::get<RadialVignetting>(c.input.sensorInfo.vignetting);
        for (Eigen::Index k = 0; k < radial.coefficients.size(); ++k) c.vignetting.push_back(radial.coefficients[k]);
        c.cx = radial.centerX;
        c.cy = radial.centerY;
        return c;
    }();
    return capture;
}

// The same arithmetic with OpenCV: the vignetting polynomial over the pixel radius.
cv::Mat opencvVignetting(int width, int height, const std::vector<double>& c, double cx, double cy)
{
    cv::Mat xs(height, width, CV_32F), ys(height, width, CV_32F);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            xs.at<float>(y, x) = static_cast<float>(x - cx);
            ys.at<float>(y, x) = static_cast<float>(y - cy);
        }
    cv::Mat r;
    cv::magnitude(xs, ys, r);
    // Horner's scheme, starting from the highest coefficient. With three coefficients the map
    // holds c2, then c2 * r + c1, then (c2 * r + c1) * r + c0, with no power of r computed by
    // itself.
    cv::Mat v(height, width, CV_32F, cv::Scalar(c.back()));
    // The index is unsigned, so it is tested before it is lowered: the last pass runs with k = 0,
    // and a single coefficient gives no pass at all.
    for (size_t k = c.size() - 1; k-- > 0;) {
        cv::multiply(v, r, v);
        cv::add(v, cv::Scalar(c[k]), v);
    }
    return v;
}

void BM_Correction(benchmark::State& state)
{
    const auto& capture = flightCapture();
    if (capture.bands.empty()) return state.SkipWithError("shared data absent");
    // The benchmark argument is cast straight to the enum, so the Arg values at the registration
    // depend on its numbering.
    const auto type = static_cast<CorrectionType>(state.range(0));
    // A copy, because the shared capture is const and the sky model pointer is set below.
    auto input = capture.input;
    // Declared outside the branch because the input keeps a bare pointer into it, which must stay
    // valid through the loop.
    SkyModelResult sky;
    if (type == CorrectionType::SkySensorWithoutAngle) {
        PhotogrammetryInfo photo;
        sky = createSkyModel({{input.sensorInfo, input.imageInfo, photo}}, {}, 0.1, type, SkyModelKind::DirectMeasurement);
        input.skyModel = sky.model.get();
    }
    for (auto _ : state) {
        // The correction works in place, so each pass needs fresh bands; otherwise it would
        // correct its own result. The OpenCV side clones its band for the same reason, so both pay
        // for a copy.
        Bands bands = capture.bands;
        applyRadiometricCorrection(input, type, bands);
        benchmark::DoNotOptimize(bands[0].data());
    }
    // 1280 x 960 = 1,228,800 pixels, or 1.2288 megapixels a pass. The rate flag divides the total
    // by the elapsed time.
    state.counters["MP/s"] = benchmark::Counter(1.2288 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CorrectionOpenCV(benchmark::State& state)
{
    const auto& capture = flightCapture();
    if (capture.bands.empty()) return state.SkipWithError("shared data absent");
    const auto& s = capture.input.sensorInfo;
    const bool sky = state.range(0) == 2;
    for (auto _ : state) {
        // Only a header over the capture's pixels, read row by row. The const_cast is there
        // because cv::Mat takes a plain pointer; nothing writes through it, as the work is done on
        // the clone.
        cv::Mat band(960, 1280, CV_32F, const_cast<float*>(capture.bands[0].data()));
        cv::Mat work = band.clone();
        // Computed anew in each pass, so the cost of the map is included.
        const cv::Mat v = opencvVignetting(1280, 960, capture.vignetting, capture.cx, capture.cy);
        // The offset is given in raw 16-bit units and brought to the loaded scale: 4800 / 65535 is
        // about 0.073.
        cv::subtract(work, cv::Scalar(4800.0 / 65535), work);
        cv::divide(work, v, work);
        cv::Mat rows(960, 1, CV_32F);
        for (int y = 0; y < 960; ++y) {
            // The factor depends on the row alone, so 960 values are enough and are repeated
            // across the columns. In row 0 the terms with y vanish and t is the exposure time.
            const double t = s.exposureTime + capture.a2 * y - capture.a3 * s.exposureTime * y;
            // The factor 65535 undoes the scaling done on loading. For argument 2 the constant
            // 0.41 is folded into the row factor, so it adds no further pass over the image.
            rows.at<float>(y) = static_cast<float>(65535.0 * capture.a1 / (s.iso / 100.0 * t * 65536.0) / (sky ? 0.41 : 1.0));
        }
        cv::multiply(work, cv::repeat(rows, 1, 1280), work);
        benchmark::DoNotOptimize(work.data);
    }
    state.counters["MP/s"] = benchmark::Counter(1.2288 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_VignettingMap(benchmark::State& state)
{
    const auto& capture = flightCapture();
    if (capture.bands.empty()) return state.SkipWithError("shared data absent");
    // Created once, so the loop times only compute().
    const auto model = createVignettingModel(capture.input.sensorInfo, capture.input.imageInfo, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(model->compute().data());
}

void BM_VignettingMapOpenCV(benchmark::State& state)
{
    const auto& capture = flightCapture();
    if (capture.bands.empty()) return state.SkipWithError("shared data absent");
    for (auto _ : state)
        benchmark::DoNotOptimize(opencvVignetting(1280, 960, capture.vignetting, capture.cx, capture.cy).data);
}

// Band 4 of capture 0 as 8-bit grey, or an empty matrix if the file is absent. The image library
// must have been initialised before, which callers do through flightCapture().
kwarel::reflectancetarget::GreyImage panelGrey()
{
    const std::string path = bandPath(0, 4);
    if (path.empty()) return {};
    const auto image = kwarel::ioimage::readers::readImage({path, 0});
    const auto parameters = kwarel::ioimage::converters::defaultPixelRangeAndWeights(image->properties());
    // Rounding comes before the cast, which would cut off the fraction: 127.6 becomes 128 and not
    // 127.
    return kwarel::ioimage::converters::toLuminance(*image, parameters, true).array().round().cast<uint8_t>().matrix();
}

void BM_DetectTarget(benchmark::State& state)
{
    flightCapture();
    const auto grey = panelGrey();
    if (grey.size() == 0) return state.SkipWithError("shared data absent");
    kwarel::SensorDescription sensor;
    sensor.width = 1280;
    sensor.height = 960;
    kwarel::camera::PerspectiveParameters p;
    // Given in pixels; the principal point lies a few pixels from the image centre at 640, 480.
    p.focal = 1451.8;
    p.cx = 648.8;
    p.cy = 487.2;
    sensor.sensorParameters = p;
    for (auto _ : state)
        benchmark::DoNotOptimize(kwarel::reflectancetarget::detectTarget(sensor, kwarel::camera::GlobalShutterParameters{}, grey));
}

// The two marker searches inside detection, to show where its time goes.
void BM_FindQrCodes(benchmark::State& state)
{
    flightCapture();
    const auto grey = panelGrey();
    if (grey.size() == 0) return state.SkipWithError("shared data absent");
    for (auto _ : state) benchmark::DoNotOptimize(kwarel::reflectancetarget::findQrCodes(grey));
}

void BM_FindArucoMarkers(benchmark::State& state)
{
    flightCapture();
    const auto grey = panelGrey();
    if (grey.size() == 0) return state.SkipWithError("shared data absent");
    for (auto _ : state) benchmark::DoNotOptimize(kwarel::reflectancetarget::findArucoMarkers(grey));
}

void BM_DetectTargetOpenCVQr(benchmark::State& state)
{
    flightCapture();
    const auto grey = panelGrey();
    if (grey.size() == 0) return state.SkipWithError("shared data absent");
    // Shares the memory of grey, which therefore has to outlive it.
    const cv::Mat view(960, 1280, CV_8UC1, const_cast<uint8_t*>(grey.data()));
    cv::QRCodeDetector detector;
    for (auto _ : state) {
        std::vector<cv::Point2f> corners;
        // detect only locates the code and does not decode its content.
        benchmark::DoNotOptimize(detector.detect(view, corners));
    }
}

void BM_SunPosition(benchmark::State& state)
{
    // The library takes radians, so the degrees are converted here. The Python command uses the
    // same place in degrees.
    const Location place{36.576096 * std::numbers::pi / 180, -119.4352689 * std::numbers::pi / 180};
    int64_t t = 1508445639;
    // The time moves on by one second with each call, so no two calls get the same input.
    for (auto _ : state) benchmark::DoNotOptimize(sunPosition(t++, place));
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The ephemeris of Debian's python3-ephem, timed by Python itself over 20000 calls.
void BM_SunPositionPythonEphem(benchmark::State& state)
{
    // The clock runs inside the script, around the loop only, so starting Python and importing the
    // module don't lower the rate. Each step adds i / 86400 of a day, which is one second, as in
    // BM_SunPosition.
    const char* command =
        "/usr/bin/python3 -c \"import ephem,time\n"
        "o=ephem.Observer(); o.lat='36.576096'; o.lon='-119.4352689'; o.pressure=1010; o.temp=15\n"
        "s=ephem.Sun(); n=20000; t0=time.perf_counter()\n"
        "for i in range(n):\n o.date=43027.36+i/86400.0; s.compute(o); s.az; s.alt\n"
        "print(n/(time.perf_counter()-t0))\" 2>/dev/null";
    double rate = 0;
    for (auto _ : state) {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
        // Error output is discarded, so a missing Python or module prints no number, fscanf finds
        // nothing and the benchmark is skipped.
        if (!pipe || std::fscanf(pipe.get(), "%lf", &rate) != 1) return state.SkipWithError("python3-ephem absent");
    }
    // Already in calls per second, so it is set without the rate flag.
    state.counters["calls/s"] = rate;
}

void BM_ZoomMatrix(benchmark::State& state)
{
    const Matrix<double> pattern = Matrix<double>::Random(6, 8);
    // The factor 160 takes 6 x 8 to 960 x 1280, the size the OpenCV side asks for.
    for (auto _ : state) benchmark::DoNotOptimize(zoomMatrix(pattern, 160).data());
}

void BM_ZoomMatrixOpenCV(benchmark::State& state)
{
    cv::Mat pattern(6, 8, CV_64F);
    cv::randu(pattern, -1, 1);
    for (auto _ : state) {
        cv::Mat out;
        // cv::Size takes the width first, unlike the matrix above, which takes rows first.
        cv::resize(pattern, out, cv::Size(1280, 960), 0, 0, cv::INTER_CUBIC);
        benchmark::DoNotOptimize(out.data);
    }
}

} // namespace

BENCHMARK(BM_Correction)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// The arguments must match those of BM_Correction for the two to be compared line by line.
BENCHMARK(BM_CorrectionOpenCV)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VignettingMap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VignettingMapOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetectTarget)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindQrCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindArucoMarkers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetectTargetOpenCVQr)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SunPosition)->UseRealTime();
// One pass is enough, as the script averages over 20,000 calls itself. The time shown includes
// Python's start; the counter is the figure to compare.
BENCHMARK(BM_SunPositionPythonEphem)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZoomMatrixOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
