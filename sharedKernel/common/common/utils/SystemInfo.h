#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace common::utils {

// OpenGL vendor, renderer and version of the machine's default implementation; all empty when
// they could not be acquired.
struct GraphicsCardInfo {
    QString vendor;
    QString renderer;
    QString version;
    bool operator==(const GraphicsCardInfo&) const = default;
};

// Facts about the machine, for crash tags, analytics, time estimates and start-up checks.
namespace SystemInfo {

// "<processor name>, cpus=<packages>, threads=<hardware threads>"; the name is "unknown cpu" when
// it cannot be read.
QString cpuDescription();
int cpuCount();
int threadCount();
// The time estimate's names for the processor packages and the logical processors.
inline int processorPackageCount() { return cpuCount(); }
inline int logicalProcessorCount() { return threadCount(); }
// Bytes.
std::uint64_t availablePhysicalMemory();
std::uint64_t totalPhysicalMemory();

// Acquired once per process from an off-screen OpenGL context (first call on the GUI thread,
// after a top-level window exists); later calls copy the cached strings.
GraphicsCardInfo graphicsCardInfo();
// Vendor, renderer and version joined by single blanks (two blanks when nothing could be acquired).
QString graphicsCardDescription(const GraphicsCardInfo& info);
// True for a driver on the list of drivers known to misbehave (exact, case-sensitive match).
bool isOutdatedGraphicsDriver(const GraphicsCardInfo& info);
inline bool isUnsupportedGraphicsDriver(const GraphicsCardInfo& info) { return isOutdatedGraphicsDriver(info); }

QString cpuArchitecture();
QLocale::Language systemLanguage();
// The machine's identifier (/etc/machine-id here); empty when it cannot be read.
QString machineIdentifier();
QString operatingSystemName();

} // namespace SystemInfo
} // namespace common::utils
