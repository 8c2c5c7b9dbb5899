/*
 * Appends the part of a log from a given offset on to a second log, framed by a header and an end
 * line, and returns the reason if that fails.
 */
#include "import/RunLogKeeping.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace import {

QString keepRunLog(const QString& runLog, qint64 from, const QString& keptLog, const QString& header, qint64 maxBytes)
{
    if (runLog.isEmpty() || keptLog.isEmpty())
        return QStringLiteral("no log file");
    const QFileInfo runInfo(runLog);
    if (!runInfo.isFile())
        return {};
    // Appending a log to itself would duplicate it; canonical paths also see through symbolic
    // links.
    if (QFileInfo(keptLog).exists() && runInfo.canonicalFilePath() == QFileInfo(keptLog).canonicalFilePath())
        return {};
    QFile in(runLog);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(runLog, in.errorString());
    const qint64 size = in.size();
    // An offset past the end, as after the log was truncated, falls back to the whole file.
    qint64 start = from >= 0 && from <= size ? from : 0;
    bool cut = false;
    // With 1000 bytes, from 200 and maxBytes 300, reading starts at 700.
    if (size - start > maxBytes) {
        start = size - maxBytes;
        cut = true;
    }
    if (!in.seek(start))
        return QStringLiteral("cannot read %1: %2").arg(runLog, in.errorString());
    QByteArray lines = in.readAll();
    if (cut) {
        // The cut may fall inside a line or a UTF-8 character, so everything up to the first line
        // break goes.
        const qsizetype lineEnd = lines.indexOf('\n');
        lines = lineEnd < 0 ? QByteArray() : lines.mid(lineEnd + 1);
    }
    if (!lines.isEmpty() && !lines.endsWith('\n'))
        lines.append('\n');
    QFile out(keptLog);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return QStringLiteral("cannot write %1: %2").arg(keptLog, out.errorString());
    QByteArray block = "---- " + header.toUtf8() + " (" + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() +
                       (cut ? ", its last part" : "") + ") ----\n" + lines + "---- end of the run's log ----\n";
    if (out.write(block) != block.size() || !out.flush())
        return QStringLiteral("cannot write %1: %2").arg(keptLog, out.errorString());
    return {};
}

} // namespace import
