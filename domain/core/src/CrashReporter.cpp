#include "core/CrashReporter.h"

#include "core/FileService.h"

#include "common/Product.h"
#include "common/utils/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxBreadcrumbs = 1000;
// The crash-report service's ingest address, a setting of the build; empty in builds without one.
#ifndef TILLORA_CRASH_REPORT_DSN
#define TILLORA_CRASH_REPORT_DSN ""
#endif
constexpr const char* kDataSourceName = TILLORA_CRASH_REPORT_DSN;
constexpr size_t kHeaderCapacity = 16384;
constexpr size_t kPathCapacity = 4096;

// Prepared outside the handler: a signal handler may only write what is already in memory.
char g_header[kHeaderCapacity];
std::atomic<size_t> g_headerSize{0};
char g_path[kPathCapacity];
std::atomic<bool> g_installed{false};
std::atomic<bool> g_debug{false};
// Per thread: a fault while this thread reports is passed on without reporting again.
thread_local bool t_reporting = false;
struct sigaction g_previous[sizeof(kFatalSignals) / sizeof(int)];
std::terminate_handler g_previousTerminate = nullptr;

void writeAll(int fd, const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written <= 0)
            return;
        text += written;
        size -= static_cast<size_t>(written);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// Writes the report now: the fatal-signal and terminate handlers call it.
void writeReport(const char* reason)
{
    if (t_reporting || g_path[0] == '\0')
        return;
    t_reporting = true;
    const int fd = ::open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    // Debug output: the report goes to standard error too.
    for (const int out : {fd, g_debug.load() ? STDERR_FILENO : -1}) {
        if (out < 0)
            continue;
        writeAll(out, g_header, g_headerSize.load());
        writeText(out, "reason: ");
        writeText(out, reason);
        writeText(out, "\nbacktrace:\n");
        ::backtrace_symbols_fd(frames, count, out);
    }
    if (fd >= 0)
        ::close(fd);
    t_reporting = false;
}

void onFatalSignal(int signal)
{
    writeReport(signal == SIGSEGV   ? "signal SIGSEGV"
                : signal == SIGABRT ? "signal SIGABRT"
                : signal == SIGBUS  ? "signal SIGBUS"
                : signal == SIGFPE  ? "signal SIGFPE"
                                    : "signal SIGILL");
    // Let the default action end the process (core dump and exit status stay as without us).
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTerminate()
{
    writeReport("std::terminate");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

std::string versionLiteralOf(const QString& versionString)
{
    const int paren = versionString.indexOf(QStringLiteral(" ("));
    return (paren < 0 ? versionString : versionString.left(paren)).toStdString();
}

std::string revisionOf(const QString& versionString)
{
    const int open = versionString.indexOf(QLatin1Char('('));
    const int close = versionString.lastIndexOf(QLatin1Char(')'));
    return open >= 0 && close > open ? versionString.mid(open + 1, close - open - 1).toStdString() : std::string();
}

} // namespace

CrashReporter::BuildKind CrashReporter::classifyVersion(const QString& versionLiteral)
{
    const QStringList parts = versionLiteral.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const bool dev = versionLiteral.contains(QLatin1String("dev"));
    BuildKind kind;
    kind.preRelease = dev || parts.size() > 1;
    kind.releaseCandidate = !dev && parts.size() == 2;
    return kind;
}

std::string CrashReporter::releaseNameFor(const QString& versionLiteral, const std::string& releasePrefix,
                                          const std::string& productName)
{
    if (classifyVersion(versionLiteral).preRelease)
        return "0.0.0-dev";
    const std::string prefix = releasePrefix.empty() ? QString::fromStdString(productName).toLower().toStdString()
                                                     : releasePrefix;
    return prefix + "-" + versionLiteral.toStdString();
}

std::string CrashReporter::ramTag(unsigned long long totalBytes) { return std::to_string(totalBytes >> 30) + "GB"; }

QString CrashReporter::reportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Sentry/");
}

QString CrashReporter::reportPath()
{
    return reportFolder() + QStringLiteral("crash-%1.txt").arg(QCoreApplication::applicationPid());
}

CrashReporter::CrashReporter(const CrashReporterConfig& config)
    : m_environment(config.environment), m_debug(config.debug)
{
    const Product* product = Product::instance();
    const QString versionString = product ? product->fullVersion() : QCoreApplication::applicationVersion();
    const QString literal = QString::fromStdString(versionLiteralOf(versionString));
    const BuildKind kind = classifyVersion(literal);
    m_release = releaseNameFor(literal, config.releasePrefix, product ? product->name().toStdString() : config.environment);
    m_debug = m_debug || kind.preRelease;

    // A report holds paths and the program's state: the folder is the user's alone.
    fileService::makePrivatePath(reportFolder());
    const QByteArray path = QFile::encodeName(reportPath());
    std::strncpy(g_path, path.constData(), kPathCapacity - 1);
    m_dataSourceName = kDataSourceName;
    g_debug = m_debug;
    m_maxBreadcrumbs = kMaxBreadcrumbs;
    const QString handler = QCoreApplication::applicationDirPath() + QStringLiteral("/crashpad_handler.exe");
    if (QFile::exists(handler))
        m_handlerPath = handler.toStdString();

    if (!g_installed.exchange(true)) {
        for (size_t i = 0; i < sizeof(kFatalSignals) / sizeof(int); ++i) {
            struct sigaction action {};
            action.sa_handler = &onFatalSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            sigaction(kFatalSignals[i], &action, &g_previous[i]);
        }
        g_previousTerminate = std::set_terminate(&onTerminate);
    }

    setTag("commit", revisionOf(versionString));
    setTag("devbuild", kind.preRelease ? "yes" : "no");
    setTag("rcbuild", kind.releaseCandidate ? "yes" : "no");
    setTag("qt", QT_VERSION_STR);
    const std::string cpu = common::utils::SystemInfo::cpuDescription().toStdString();
    setTag("CPU", cpu);
    setTag("RAM", ramTag(common::utils::SystemInfo::totalPhysicalMemory()));
    setExtra("CPU", cpu);
}

CrashReporter::~CrashReporter()
{
    if (g_installed.exchange(false)) {
        for (size_t i = 0; i < sizeof(kFatalSignals) / sizeof(int); ++i)
            sigaction(kFatalSignals[i], &g_previous[i], nullptr);
        std::set_terminate(g_previousTerminate);
    }
}

void CrashReporter::setApplicationId(const std::string& id) { setTag("application.id", id); }

void CrashReporter::setGraphicsCardTags()
{
    const common::utils::GraphicsCardInfo info = common::utils::SystemInfo::graphicsCardInfo();
    setExtra("GPU", common::utils::SystemInfo::graphicsCardDescription(info).toStdString());
    setTag("gpu.renderer", info.renderer.toStdString());
    setTag("gpu.vendor", info.vendor.toStdString());
    setTag("gpu.opengl", info.version.toStdString());
}

void CrashReporter::setTag(const std::string& key, const std::string& value)
{
    m_tags[key] = value;
    refreshReportHeader();
}

void CrashReporter::setExtra(const std::string& key, const std::string& value)
{
    m_extras[key] = value;
    refreshReportHeader();
}

void CrashReporter::refreshReportHeader()
{
    std::string header = "release: " + m_release + "\nenvironment: " + m_environment + "\ndsn: " + m_dataSourceName +
                         "\nmax breadcrumbs: " + std::to_string(m_maxBreadcrumbs) + "\n";
    if (!m_handlerPath.empty())
        header += "handler: " + m_handlerPath + "\n";
    for (const auto& [key, value] : m_tags)
        header += "tag " + key + ": " + value + "\n";
    for (const auto& [key, value] : m_extras)
        header += "extra " + key + ": " + value + "\n";
    const size_t size = std::min(header.size(), kHeaderCapacity);
    g_headerSize = 0;
    std::memcpy(g_header, header.data(), size);
    g_headerSize = size;
}

