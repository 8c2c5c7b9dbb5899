/*
 * Test helpers that point the program's settings at a loopback satellite service, store an
 * organization, wait for asynchronous results and run Python snippets. The settings go through one
 * shared instance and no helper here restores the former values, so a test sees what an earlier
 * one left until it sets its own.
 */
#pragma once

#include "cloud/entities/Organization.h"
#include "common/helpers/SettingsBase.h"
#include "testing/Command.h"
#include "testing/LoopbackSatelliteService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QThread>

#include <functional>
#include <string>

namespace satellite_testing {

// The condition is tested before the deadline, so one that already holds gives true even with 0
// milliseconds.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Queued calls and network replies for this thread are delivered only here; merely
        // sleeping would keep the condition from changing.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

inline void setDeployment(const QString& key, const QVariant& value)
{
    common::helpers::CommonSettings::instance()->setValue(QStringLiteral("Deployment"), key, value);
}

inline void setStaging(bool on)
{
    common::helpers::CommonSettings::instance()->setValue(QStringLiteral("Development"), QStringLiteral("StagingServers"),
                                                          on);
}

// Points the satellite-data service setting at the loopback service (and clears the rest).
inline void useService(const tillora::testing::LoopbackSatelliteService& service)
{
    setDeployment("SatelliteDataHost", QString::fromStdString(service.baseUrl()));
    setDeployment("SatelliteDataHostStaging", QString());
    setStaging(false);
}

inline void selectOrganization(const QString& uuid, const QString& name = QStringLiteral("Green Acres"))
{
    cloud::entities::Organization(QJsonObject{{"uuid", uuid}, {"company_name", name}}).saveToSettings();
}

inline std::string python() { return "/usr/bin/python3"; }

// Runs a Python snippet (numpy and GDAL available); its standard output.
inline std::string runPython(const std::string& code)
{
    // Each single quote closes the shell's quoted string, adds an escaped quote and reopens it, so
    // Python receives the code unchanged.
    std::string quoted;
    for (char c : code)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // Error output is merged in, so a Python traceback appears in the returned text.
    return tillora::testing::runCommand(python() + " -c '" + quoted + "' 2>&1");
}

} // namespace satellite_testing
