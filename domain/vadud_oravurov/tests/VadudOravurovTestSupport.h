#pragma once

#include "TestProduct.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/SandboxedHome.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <QDir>
#include <QProcess>

#include <gdal_priv.h>

#include <iostream>
#include <optional>
#include <sstream>

namespace vadud_test {

// A database (and, on request, an empty open project) in a private folder.
struct Database {
    tillora::testing::TempDir root;
    std::shared_ptr<json_storage::JsonStorage> storage;

    Database()
    {
        static tillora::testing::SandboxedHome home;
        GDALAllRegister();
        if (!Product::instance())
            Product::setInstance(std::make_unique<TestProduct>());
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(root.path().string()));
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        auto* raw = new json_storage::JsonStorage(1);
        StorageProvider::setStorage(raw);
        raw->open(dbFolder());
        storage = std::dynamic_pointer_cast<json_storage::JsonStorage>(StorageProvider::storage());
    }
    ~Database() { StorageProvider::setStorage(nullptr); }
    QString dbFolder() const { return QString::fromStdString((root.path() / "DB").string()) + "/"; }
};

struct OpenProject : Database {
    std::shared_ptr<Project> project;
    explicit OpenProject(const ProjectDependencies& dependencies = {})
    {
        ProjectService::instance()->setCurrentProject(
            Project::createEmptyProject(QUuid::createUuid(), "Farm", dependencies));
        project = ProjectService::instance()->currentProject();
    }
    ~OpenProject()
    {
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
    }
};

class LogCapture {
public:
    LogCapture() : previous(corv::utils::logLevel())
    {
        corv::utils::setLogLevel(5);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&stream);
    }
    ~LogCapture()
    {
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(previous);
    }
    bool contains(const std::string& needle) const { return stream.str().find(needle) != std::string::npos; }
    std::string text() const { return stream.str(); }

private:
    int previous;
    std::ostringstream stream;
};

// Standard output of the system's Python 3 running the script with the arguments; nothing when
// Python (or a module the script imports) is missing.
inline std::optional<QString> python(const QString& script, const QStringList& arguments = {})
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::cerr << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace vadud_test
