/*
 * Keeps one process-wide callback in an atomic, so a thread may replace it while another is
 * logging.
 */
#include "Logging.h"

#include <atomic>

namespace processing {
namespace {
std::atomic<KwcLoggerCallback> g_logger{nullptr};
}

void setLoggerCallback(KwcLoggerCallback callback) { g_logger = callback; }
KwcLoggerCallback loggerCallback() { return g_logger; }

void logMessage(int level, const std::string& text)
{
    // Loaded once, so the pointer tested is the pointer called even if the slot is cleared
    // meanwhile.
    if (KwcLoggerCallback cb = g_logger.load()) cb(level, text.c_str());
}

} // namespace processing
