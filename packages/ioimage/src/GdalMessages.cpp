#include "ioimage/gdal/GdalMessages.h"

#include "utils/Log.h"

#include <cpl_error.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace kwarel::ioimage::gdal {
namespace {

// GDAL's own handler prints raw on stderr, where a headless run on a full disk gave the user
// "TIFFWriteDirectoryTagData:IO error writing tag data" instead of the program's own failure
// text. A full disk fails every strip written: a repeat is logged once, then at each tenfold count.
void CPL_STDCALL logGdalMessage(CPLErr level, CPLErrorNum number, const char* message)
{
    if (level == CE_Debug)
        return;
    static std::mutex mutex;
    static std::string last;
    static std::uint64_t repeats = 0;
    const std::string text = message ? message : "";
    std::uint64_t count = 1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (text == last) {
            count = ++repeats;
        } else {
            last = text;
            repeats = 1;
        }
    }
    bool power = count == 1;
    for (std::uint64_t p = 10; !power && p <= count; p *= 10)
        power = p == count;
    if (!power)
        return;
    const char* kind = level == CE_Warning ? "warning" : "error";
    const std::string repeated = count > 1 ? " (" + std::to_string(count) + " times)" : std::string();
    if (level == CE_Warning)
        CORV_LOG(corv::log::Info) << "GDAL " << kind << " " << number << ": " << text << repeated;
    else
        CORV_LOG(corv::log::Warning) << "GDAL " << kind << " " << number << ": " << text << repeated;
}

} // namespace

void routeGdalMessagesToLog() { CPLSetErrorHandler(logGdalMessage); }

} // namespace kwarel::ioimage::gdal
