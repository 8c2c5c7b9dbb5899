#include "export/logs/LogFileExport.h"

#include "core/FileService.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace logFileExporter {

namespace {

bool copyReplacing(const QString& source, const QString& destination)
{
    return fileService::copyFile(source, destination, fileService::ExistingFileHandling::OVERWRITE, {}) ==
           application::Result::SUCCESS;
}

} // namespace

int copyLogFiles(const QString& projectId, const QString& folder, const QString& logFolder,
                 const QString& applicationLogPath)
{
    qInfo().noquote() << "Gathering log files into " + folder;
    int failed = 0;
    const QString applicationCopy = folder + QStringLiteral("/applicationLog.log");
    if (QFileInfo::exists(applicationLogPath) && !copyReplacing(applicationLogPath, applicationCopy)) {
        qCritical().noquote() << "Could not copy application log file " + applicationLogPath + " to " + applicationCopy;
        failed = 1;
    }
    qInfo() << "Project log file copied for sharing. To see further log messages, please refer to the original file.";

    static const QRegularExpression wildcard(QStringLiteral("[*?\\[\\]]"));
    if (!fileService::isSingleSafeComponent(projectId) || projectId.contains(wildcard)) {
        qWarning().noquote() << "Not listing the logs of an unusable project id: " + projectId;
        return failed;
    }
    const QFileInfoList logs =
        QDir(logFolder).entryInfoList({projectId + QStringLiteral("*.log")}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& log : logs) {
        const QString destination = folder + QLatin1Char('/') + log.fileName();
        if (!copyReplacing(log.absoluteFilePath(), destination)) {
            ++failed;
            qCritical().noquote() << "Could not copy project log file " + log.absoluteFilePath() + " to " + destination;
        }
    }
    return failed;
}

} // namespace logFileExporter
