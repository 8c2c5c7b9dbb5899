// GDAL's own messages (libtiff's through it) reach the program's log, never stderr: a full disk
// while overviews are written, a damaged strip table, a file that is not there.
#include "ioimage/gdal/GdalMessages.h"

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <cpl_error.h>
#include <gdal.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Everything written to file descriptor 2 while it lives.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(2))
    {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(file_);
    }
    std::string text()
    {
        restore();
        std::string all;
        std::rewind(file_);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            all.append(buffer, n);
        return all;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace

TEST(GdalMessages, GoToTheLogOnceEachNeverToStderr)
{
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Info);
    kwarel::ioimage::gdal::routeGdalMessagesToLog();
    std::string err;
    {
        StderrCapture capture;
        for (int i = 0; i < 59; ++i)
            CPLError(CE_Failure, CPLE_FileIO, "_tiffWriteProc:No space left on device");
        CPLError(CE_Warning, CPLE_AppDefined,
                 "TIFFReadDirectory:Bogus \"StripByteCounts\" field, ignoring and calculating from imagelength");
        // A real open of a layer file that is not there.
        EXPECT_EQ(GDALOpen("/no/such/folder/layer.tif", GA_ReadOnly), nullptr);
        err = capture.text();
    }
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    EXPECT_EQ(err, "") << "stderr holds no library line";
    const std::string text = log.str();
    EXPECT_EQ(count(text, "No space left on device"), 2u) << text; // the first, and at the tenth
    EXPECT_EQ(count(text, "No space left on device (10 times)"), 1u) << text;
    EXPECT_EQ(count(text, "Bogus \"StripByteCounts\""), 1u) << text;
    EXPECT_NE(text.find("/no/such/folder/layer.tif"), std::string::npos) << text;
}
