/*
 * Answers questions about the processor, memory, graphics driver and operating system by asking
 * corv::utils, Qt and, for the machine identifier, two files. Only the graphics path keeps a
 * result: graphicsCardInfo runs acquireGraphicsCardInfo once, which opens a temporary OpenGL
 * context, and the strings it returns can be joined for display or checked against the built-in
 * driver list. The other queries ask their source again at each call.
 */
#include "common/utils/SystemInfo.h"
#include "utils/SystemInfoParts.h"

#include "utils/Log.h"
#include "utils/Memory.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QWindow>

#include <array>

namespace common::utils::SystemInfo {
namespace {

const std::array<GraphicsCardInfo, 3>& outdatedDrivers()
{
    // An entry covers one exact build, because all three strings must match: for HD Graphics 630,
    // build 22.20.16.4749 is listed and 22.20.16.4836 is not.
    static const std::array<GraphicsCardInfo, 3> list{{
        {"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749"},
        {"Intel", "Intel(R) HD Graphics P630", "4.5.0 - Build 22.20.16.4836"},
        {"Intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4836"},
    }};
    return list;
}

QString glString(QOpenGLFunctions* gl, unsigned int name)
{
    // Needs a current context. glGetString returns null on failure, which becomes an empty string
    // here; fromLatin1 copies the text, so the result outlives the context.
    const auto* text = reinterpret_cast<const char*>(gl->glGetString(name));
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace

QString cpuDescription()
{
    const corv::utils::CpuInfo info = corv::utils::getCpuInfo();
    return QStringLiteral("%1, cpus=%2, threads=%3")
        .arg(QString::fromStdString(info.name))
        .arg(info.packages)
        .arg(info.threads);
}

int cpuCount() { return static_cast<int>(corv::utils::getCpuInfo().packages); }

int threadCount() { return static_cast<int>(corv::utils::getCpuInfo().threads); }

std::uint64_t availablePhysicalMemory() { return corv::utils::getMemoryStatus().availablePhysical; }

std::uint64_t totalPhysicalMemory() { return corv::utils::getMemoryStatus().totalPhysical; }

GraphicsCardInfo acquireGraphicsCardInfo()
{
    if (!qGuiApp || QGuiApplication::topLevelWindows().isEmpty())
        return {};
    CORV_LOG(corv::log::Notice) << "Acquiring graphics card information start ...";
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create()) {
        CORV_LOG(corv::log::Error)
            << "Failed to acquire graphics card information (QOpenGLContext::create() returned false)";
        return {};
    }
    if (!context.makeCurrent(&surface)) {
        CORV_LOG(corv::log::Error)
            << "Failed to acquire graphics card information (QOpenGLContext::makeCurrent() returned false)";
        return {};
    }
    QOpenGLFunctions* gl = context.functions();
    GraphicsCardInfo info{glString(gl, GL_VENDOR), glString(gl, GL_RENDERER), glString(gl, GL_VERSION)};
    CORV_LOG(corv::log::Notice) << "Acquired graphics card information: " << "Vendor: " << info.vendor.toStdString()
                                << " Renderer: " << info.renderer.toStdString()
                                << " Version: " << info.version.toStdString();
    context.doneCurrent();
    return info;
}

GraphicsCardInfo graphicsCardInfo()
{
    // Initialised by the first call and never again, so an empty result, from a call made before
    // any window exists or from a failed context, also stays for the rest of the process.
    static const GraphicsCardInfo info = acquireGraphicsCardInfo();
    return info;
}

QString graphicsCardDescription(const GraphicsCardInfo& info)
{
    return info.vendor + QLatin1Char(' ') + info.renderer + QLatin1Char(' ') + info.version;
}

bool isOutdatedGraphicsDriver(const GraphicsCardInfo& info)
{
    for (const GraphicsCardInfo& entry : outdatedDrivers())
        if (entry == info)
            return true;
    return false;
}

QString cpuArchitecture() { return QSysInfo::currentCpuArchitecture(); }

QLocale::Language systemLanguage() { return QLocale::system().language(); }

QString machineIdentifier()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QString id = QString::fromLatin1(file.readAll()).trimmed();
            // A file that cannot be opened, or that holds only whitespace, passes the search on to
            // the next path.
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QString operatingSystemNameFor(const QString& productType, const QString& productName, int buildNumber)
{
    // The platform reports Windows 11 as Windows 10; its build numbers start at 22000.
    if (productType == QStringLiteral("windows") && buildNumber >= 22000)
        return QStringLiteral("Windows 11");
    return productName;
}

QString operatingSystemName()
{
    // On Windows the micro version is the build number: 22631 gives "Windows 11", while 19045
    // falls through to Qt's own product name. Elsewhere the product type is not "windows", so the
    // number has no effect.
    return operatingSystemNameFor(QSysInfo::productType(), QSysInfo::prettyProductName(),
                                  QOperatingSystemVersion::current().microVersion());
}

} // namespace common::utils::SystemInfo
