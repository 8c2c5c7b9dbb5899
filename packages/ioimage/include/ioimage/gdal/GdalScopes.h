#pragma once

#include <cpl_error.h>

#include <optional>
#include <string>

namespace kwarel::ioimage::gdal {

// Sets a GDAL configuration option for the calling thread only and puts the previous value back
// on destruction. Options that GDAL reads when a dataset is opened (such as "GDAL_NUM_THREADS")
// must be set before the open.
class ScopedConfigOption {
public:
    ScopedConfigOption(const std::string& name, const std::string& value);
    ~ScopedConfigOption();
    ScopedConfigOption(const ScopedConfigOption&) = delete;
    ScopedConfigOption& operator=(const ScopedConfigOption&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Keeps the first error GDAL reports on this thread while it lives, and keeps GDAL's messages off
// stderr: the first is the one that says why (libtiff's "Read error at scanline ...; got 3698
// bytes, expected 7680"), the later ones only repeat it. A stop asked through a progress callback
// is told apart from a failure.
class FirstGdalError {
public:
    FirstGdalError()
    {
        CPLPushErrorHandlerEx(&FirstGdalError::handle, this);
        CPLErrorReset();
    }
    ~FirstGdalError() { CPLPopErrorHandler(); }
    FirstGdalError(const FirstGdalError&) = delete;
    FirstGdalError& operator=(const FirstGdalError&) = delete;
    // The first failure's message ("" when none; a stop that was asked for is none).
    const std::string& message() const { return first_; }
    bool interrupted() const { return interrupted_; }

private:
    static void CPL_STDCALL handle(CPLErr level, CPLErrorNum number, const char* message)
    {
        auto* self = static_cast<FirstGdalError*>(CPLGetErrorHandlerUserData());
        if (!self || level < CE_Failure)
            return;
        if (number == CPLE_UserInterrupt)
            self->interrupted_ = true;
        else if (self->first_.empty() && message)
            self->first_ = message;
    }
    std::string first_;
    bool interrupted_ = false;
};

} // namespace kwarel::ioimage::gdal
