#include "bundle/SolverLogging.h"

#include "utils/Log.h"

#include <glog/logging.h>

#include <mutex>
#include <string>

namespace corv::bundle {

namespace {

// The solver's lines at one level below its own: its warnings (a linear solver failure the
// solver recovers from by a smaller step) are the solver's business, not the user's.
class ProgramLogSink : public google::LogSink {
public:
    void send(google::LogSeverity severity, const char*, const char* base_filename, int line,
              const google::LogMessageTime&, const char* message, size_t length) override
    {
        const std::string text = "Solver (" + std::string(base_filename) + ":" + std::to_string(line) +
                                 "): " + std::string(message, length);
        if (severity >= google::GLOG_ERROR)
            CORV_LOG(corv::log::Warning) << text;
        else if (severity == google::GLOG_WARNING)
            CORV_LOG(corv::log::Info) << text;
        else
            CORV_LOG(corv::log::Debug) << text;
    }
};

} // namespace

void routeSolverLogging()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FLAGS_logtostderr = false;
        FLAGS_alsologtostderr = false;
        FLAGS_stderrthreshold = google::GLOG_FATAL;
        if (!google::IsGoogleLoggingInitialized())
            google::InitGoogleLogging("tillora-solver");
        // No log files of its own.
        for (google::LogSeverity severity = google::GLOG_INFO; severity < google::NUM_SEVERITIES; ++severity)
            google::SetLogDestination(severity, "");
        static ProgramLogSink sink;
        google::AddLogSink(&sink);
    });
}

} // namespace corv::bundle
