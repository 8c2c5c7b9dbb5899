/*
 * Tests the graphics, operating system, processor, memory and machine queries of SystemInfo.
 * Functions that take their input as arguments are checked against fixed tables, while those that
 * ask the running machine are compared with files under /proc and /etc, or just for a plausible
 * form. Where such a file cannot be opened, the comparison is left out.
 */
#include "common/utils/SystemInfo.h"
#include "../src/utils/SystemInfoParts.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace common::utils;

TEST(SystemInfo, OutdatedDriverListMatchesExactly)
{
    struct Case {
        GraphicsCardInfo info;
        bool outdated;
    };
    // Renderer and version decide together: build 4836 is outdated with the 530 but not with the
    // 630, which is listed with 4749. The lower-case vendor shows that case counts, and an empty
    // record is never outdated.
    const Case cases[] = {
        {{"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4836"}, false},
        {{"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749"}, true},
        {{"Intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4836"}, true},
        {{"intel", "Intel(R) HD Graphics 530", "4.5.0 - Build 22.20.16.4836"}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemInfo::isOutdatedGraphicsDriver(c.info), c.outdated) << c.info.renderer.toStdString();
}

TEST(SystemInfo, GraphicsDescription)
{
    EXPECT_EQ(SystemInfo::graphicsCardDescription({"V", "R", "1.0"}), QStringLiteral("V R 1.0"));
    // Nothing acquired: the three empty texts, joined the same way.
    EXPECT_EQ(SystemInfo::graphicsCardDescription({}), QStringLiteral("  "));
}

TEST(SystemInfo, WithoutWindowNoContextIsTriedAndTheEmptyAnswerIsCached)
{
    EXPECT_EQ(SystemInfo::graphicsCardInfo(), GraphicsCardInfo());
    EXPECT_EQ(SystemInfo::graphicsCardInfo(), GraphicsCardInfo());
}

TEST(SystemInfo, OperatingSystemName)
{
    // The text says Windows 10 in both calls, so the build number decides: 22631 becomes Windows
    // 11, 19045 keeps its text.
    EXPECT_EQ(SystemInfo::operatingSystemNameFor("windows", "Windows 10 Version 22H2", 22631), "Windows 11");
    EXPECT_EQ(SystemInfo::operatingSystemNameFor("windows", "Windows 10 Version 22H2", 19045),
              "Windows 10 Version 22H2");
    EXPECT_EQ(SystemInfo::operatingSystemNameFor("debian", "Debian GNU/Linux 12 (bookworm)", 0),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_FALSE(SystemInfo::operatingSystemName().isEmpty());
}

TEST(SystemInfo, ProcessorAndMemoryAgreeWithProc)
{
    const QString description = SystemInfo::cpuDescription();
    EXPECT_TRUE(QRegularExpression(R"(^.+, cpus=\d+, threads=\d+$)").match(description).hasMatch())
        << description.toStdString();
    EXPECT_GE(SystemInfo::threadCount(), 1);
    QFile meminfo("/proc/meminfo");
    if (!meminfo.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no /proc/meminfo";
    std::uint64_t totalKiB = 0;
    // "MemTotal:" has nine characters; what follows is a padded number and its unit, so "MemTotal:
    // 16384000 kB" yields 16384000.
    for (const QByteArray& line : meminfo.readAll().split('\n'))
        if (line.startsWith("MemTotal:"))
            totalKiB = line.mid(9).trimmed().split(' ').first().toULongLong();
    // The file counts in units of 1024 bytes, the function in bytes.
    EXPECT_EQ(SystemInfo::totalPhysicalMemory(), totalKiB * 1024);
    EXPECT_GT(SystemInfo::availablePhysicalMemory(), 0u);
    EXPECT_LE(SystemInfo::availablePhysicalMemory(), SystemInfo::totalPhysicalMemory());
}

TEST(SystemInfo, MachineIdentifierAndArchitecture)
{
    QFile id("/etc/machine-id");
    if (id.open(QIODevice::ReadOnly)) {
        // The file ends in a newline, which the identifier must not contain.
        EXPECT_EQ(SystemInfo::machineIdentifier(), QString::fromLatin1(id.readAll()).trimmed());
    }
    EXPECT_FALSE(SystemInfo::cpuArchitecture().isEmpty());
}
