/*
 * Words the reason for missing overviews from the free space on the file's disk; the path overload
 * looks that space up and passes it to the other.
 */
#include "OverviewsOutcome.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace import {

namespace {
// Less than this counts as full, so the MB figure below is never 0.
constexpr qint64 kFullBelowBytes = 1024 * 1024;
}

QString overviewsFailureReason(const QString& fileName, qint64 bytesAvailable)
{
    QString reason = QStringLiteral("the overviews of %1 could not be written").arg(fileName);
    if (bytesAvailable < 0)
        return reason;
    if (bytesAvailable < kFullBelowBytes)
        return reason + QStringLiteral(": the disk that holds it is full");
    // Whole megabytes, rounded down: 5767168 bytes (5.5 MB) read as 5 MB.
    return reason + QStringLiteral(" (%1 MB free on the disk that holds it)").arg(bytesAvailable / (1024 * 1024));
}

QString overviewsFailureReason(const QString& path)
{
    const QFileInfo file(path);
    QStorageInfo disk(file.absolutePath());
    disk.refresh();
    // An unknown volume passes -1, which leaves the disk out of the text.
    return overviewsFailureReason(file.fileName(), disk.isValid() && disk.isReady() ? disk.bytesAvailable() : -1);
}

} // namespace import
