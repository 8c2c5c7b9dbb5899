#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

// Compiles a translation source with Qt's lrelease; false when the tool is missing or fails.
inline bool compileTranslation(const QString& folder, const QString& baseName, const QByteArray& tsText)
{
    const QString lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
    if (!QFile::exists(lrelease))
        return false;
    QDir().mkpath(folder);
    QFile ts(QDir(folder).filePath(baseName + ".ts"));
    if (!ts.open(QIODevice::WriteOnly))
        return false;
    ts.write(tsText);
    ts.close();
    QProcess process;
    process.start(lrelease, {"-silent", ts.fileName(), "-qm", QDir(folder).filePath(baseName + ".qm")});
    return process.waitForFinished(30000) && process.exitCode() == 0;
}
