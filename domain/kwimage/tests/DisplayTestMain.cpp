// One Qt application object for the whole test program: image objects, workers and providers
// need an event loop and the GUI thread.
#include "DisplayTestSupport.h"

#include "qtgenerics/services/BackgroundService.h"
#include "testing/Command.h"

#include <QGuiApplication>

#include <gdal.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
        // static and not locals of SetUp().
        static int argc = 1;
        static char name[] = "kwimage_display_tests";
        static char* argv[] = {name, nullptr};
        GDALAllRegister(); // the application does this at start-up
        // If an application object already exists, app stays null and the delete in TearDown()
        // does nothing.
        if (!QCoreApplication::instance())
            app = new QGuiApplication(argc, argv);
    }

    void TearDown() override
    {
        // Worker threads of the images end before the application object goes.
        auto* background = qtgenerics::services::BackgroundService::instance();
        background->stop();
        // waitFor() keeps the event loop turning for up to 10 s while the stopped service still
        // reports running work.
        display_testing::waitFor([background] { return !background->hasRunningWork(); }, 10000);
        delete app;
        app = nullptr;
    }

private:
    QGuiApplication* app = nullptr;
};

// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest owns the object and deletes it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

namespace display_testing {

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing events, even with a limit of 0.
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

std::filesystem::path copyFixture(const std::filesystem::path& source, const std::filesystem::path& folder)
{
    const auto target = folder / source.filename();
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    return target;
}

std::optional<std::vector<double>> gdalWindow(const std::filesystem::path& file, int band, long xoff, long yoff,
                                              long xsize, long ysize, long bufx, long bufy)
{
    // Without the interpreter there is no reference to compare with. Callers take nullopt as a
    // reason to skip, not to fail.
    if (!tillora::testing::hasCommand("/usr/bin/python3"))
        return std::nullopt;
    char script[1024];
    std::snprintf(script, sizeof script,
                  "/usr/bin/python3 -c \"from osgeo import gdal; d=gdal.Open('%s'); "
                  "a=d.GetRasterBand(%d).ReadAsArray(%ld,%ld,%ld,%ld,buf_xsize=%ld,buf_ysize=%ld,"
                  "resample_alg=gdal.GRIORA_Average); print(' '.join(repr(float(v)) for v in a.flatten()))\"",
                  file.c_str(), band, xoff, yoff, xsize, ysize, bufx, bufy);
    // The script prints the averaged window flattened row by row, so the value at (y, x) is at y *
    // bufx + x.
    const auto out = tillora::testing::runCommandChecked(script);
    if (!out)
        return std::nullopt;
    std::vector<double> values;
    std::istringstream in(*out);
    double v;
    while (in >> v)
        values.push_back(v);
    return values;
}

} // namespace display_testing
