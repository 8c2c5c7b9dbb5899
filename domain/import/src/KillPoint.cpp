/*
 * Raises SIGKILL when the stage's Latin-1 bytes equal the environment variable, which is read
 * once, at the first call.
 */
#include "KillPoint.h"

#include <QByteArray>

#include <csignal>

namespace import {

void killIfRequestedAt(const QString& stage)
{
    static const QByteArray requested = qgetenv("TILLORA_TEST_KILL_AT");
    if (!requested.isEmpty() && stage.toLatin1() == requested)
        std::raise(SIGKILL);
}

} // namespace import
