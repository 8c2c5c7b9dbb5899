#pragma once

// A fresh user for a run of the built program: home, settings, data and runtime folders of its
// own, the environment that points the program at them, and readers of what it left there.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace programtest {

struct Sandbox {
    QTemporaryDir dir;
    Sandbox()
    {
        for (const char* sub : {"config", "data", "runtime"})
            QDir(dir.path()).mkpath(sub);
        QFile::setPermissions(dir.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    QString settingsFile() const { return path("config/Kwarel/Tillora.conf"); }
    QString lockFile() const { return path("data/Kwarel/Tillora/Tillora.lock"); }
    QString logFile() const { return path("data/Kwarel/Tillora/Log/applicationLog.log"); }
    // The sizes of the application log and of the projects' own logs (an open project logs to its
    // own file), so that what a run adds can be read.
    QHash<QString, qint64> logSizes() const
    {
        QHash<QString, qint64> sizes;
        for (const QFileInfo& file : QDir(path("data/Kwarel/Tillora/Log")).entryInfoList({"*.log"}, QDir::Files))
            sizes.insert(file.absoluteFilePath(), file.size());
        return sizes;
    }
    // What the logs hold beyond the given sizes, the application log first.
    QByteArray logsSince(const QHash<QString, qint64>& sizes = {}) const
    {
        QByteArray text;
        QFileInfoList files = QDir(path("data/Kwarel/Tillora/Log")).entryInfoList({"*.log"}, QDir::Files);
        std::stable_partition(files.begin(), files.end(), [](const QFileInfo& f) { return f.fileName() == "applicationLog.log"; });
        for (const QFileInfo& info : files) {
            QFile file(info.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly) && file.seek(sizes.value(info.absoluteFilePath(), 0)))
                text += file.readAll();
        }
        return text;
    }
    void setAccountHost(const std::string& url) const
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue("Deployment/AccountHost", QString::fromStdString(url));
    }
    QProcessEnvironment extra;
    // The runtime folder of the run's login session; the sandbox's own when empty.
    QString runtimeFolder;
    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_RUNTIME_DIR", runtimeFolder.isEmpty() ? path("runtime") : runtimeFolder);
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        if (!display)
            env.remove("DISPLAY");
        return env;
    }
    // The records of one file of the local user's store by id (records are stored base64-encoded).
    QHash<QString, QJsonObject> storedRecords(const QString& file) const
    {
        QHash<QString, QJsonObject> records;
        QFile store(path("data/Kwarel/Tillora/DBS/local/DB/" + file));
        if (!store.open(QIODevice::ReadOnly))
            return records;
        for (const QJsonValue& entry : QJsonDocument::fromJson(store.readAll()).array()) {
            const QJsonObject element = entry.toObject();
            for (auto it = element.constBegin(); it != element.constEnd(); ++it)
                records.insert(it.key(), QJsonDocument::fromJson(QByteArray::fromBase64(it.value().toString().toLatin1())).object());
        }
        return records;
    }
    // The names of the projects in the local user's store.
    QStringList storedProjectNames() const
    {
        QStringList names;
        for (const QJsonObject& project : storedRecords("projects.json"))
            names << project.value("name").toString();
        return names;
    }
    int storedProjects() const
    {
        return int(QDir(path("Tillora/Data")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }
};

} // namespace programtest
