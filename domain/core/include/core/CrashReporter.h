#pragma once

#include <QString>

#include <map>
#include <string>

struct CrashReporterConfig {
    // The product name.
    std::string environment;
    // First part of the release name; the product name in lower case when empty.
    std::string releasePrefix;
    bool debug = false;
};

// Crash reporting for the run. The crash-report service's SDK and its handler executable are not
// part of this build, nor are the Windows exception filters they work with; in their place this
// class installs handlers for fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and
// std::terminate that write a report (data source name, release, environment, tags, extra values,
// a backtrace) into the "Sentry" folder of the application data location, so that a crash still
// leaves its cause behind. Nothing is sent anywhere, so there is nothing to close at exit. One
// instance per process, made early at start-up and destroyed at exit (which restores the previous
// handlers).
class CrashReporter {
public:
    explicit CrashReporter(const CrashReporterConfig& config);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    void setApplicationId(const std::string& id);
    void setApplicationIdTag(const std::string& id) { setApplicationId(id); }
    void setGraphicsCardTags();

private:
    // The reporter's tests read its release, tags and report folder.
    friend struct CrashReporterProbe;

    struct BuildKind {
        bool preRelease = false;
        bool releaseCandidate = false;
    };

    static QString reportFolder();
    // The report file a crash of this process writes.
    static QString reportPath();
    // "dev" anywhere, or a "-" suffix, makes a pre-release; exactly one suffix without "dev" a
    // release candidate.
    static BuildKind classifyVersion(const QString& versionLiteral);
    static std::string releaseNameFor(const QString& versionLiteral, const std::string& releasePrefix,
                                      const std::string& productName);
    static std::string ramTag(unsigned long long totalBytes);

    void setTag(const std::string& key, const std::string& value);
    void setExtra(const std::string& key, const std::string& value);
    void refreshReportHeader();

    std::string m_dataSourceName;
    std::string m_release;
    std::string m_environment;
    bool m_debug = false;
    int m_maxBreadcrumbs = 0;
    // "crashpad_handler.exe" beside the program, when it is there.
    std::string m_handlerPath;
    std::map<std::string, std::string> m_tags;
    std::map<std::string, std::string> m_extras;
};
