#pragma once

#include <QString>

namespace import {

// Appends the lines the log at `runLog` received from byte `from` on (all of it when the file is
// now shorter, as after a rotation) to the log at `keptLog`, under a header line; at most the last
// `maxBytes` of them, starting at a line. Nothing happens when both paths name the same file or
// the run's log is absent. Returns why it failed, empty on success.
QString keepRunLog(const QString& runLog, qint64 from, const QString& keptLog, const QString& header,
                   qint64 maxBytes = 4 * 1024 * 1024);

} // namespace import
