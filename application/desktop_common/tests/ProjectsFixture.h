/*
 * Gives the project tests a private world: a projects folder and JSON store below a temporary
 * root, and helpers that fill them and run exports and imports to their end. SetUp points the
 * process-wide settings, storage provider and URL opener at this fixture, and TearDown has to
 * point them away again because they outlive it. storeProject writes the data files and then the
 * records that name them. The export and import helpers turn the back end's signals into plain
 * return values, so a test reads as a sequence of calls.
 */
#pragma once
#include "ProjectsIOBackendTestAccess.h"

// Shared fixture of the archive, model and controller tests: a projects location and a JSON
// store in a temporary folder, stored projects with data files, and the export/import calls.
#include "desktop_common/archives/ProjectsIOBackend.h"

#include "dashboard/GroupEntities.h"
#include "dashboard/ProjectItem.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/ArchiveService.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "migration/MigrationService.h"

#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"

#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using application::Result;
using data::storage::Boundary;
using data::storage::Layer;
using data::storage::Project;
using data::storage::uuidToString;
using projectsIO::ProjectsIOBackend;

namespace {

[[maybe_unused]] QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

[[maybe_unused]] QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE works only in a function returning void and leaves just this helper: after a failed
// open the test is marked as failed but goes on.
[[maybe_unused]] void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A layer file that loads as a map image: a small georeferenced picture (4 x 4 pixels, three
// bands, WGS 84) as gdal_create writes it, followed by `marker`, which tells the files apart; a
// marker that is a TIFF itself (a real orthomosaic) stays as it is.
[[maybe_unused]] QByteArray mapImage(const QByteArray& marker)
{
    // The length 4 is given because the signatures contain a zero byte, at which a plain C string
    // would end.
    if (marker.startsWith(QByteArray("II*\0", 4)) || marker.startsWith(QByteArray("MM\0*", 4)))
        return marker;
    // A static initialised by a lambda: gdal_create runs at the first call, and later calls reuse
    // the bytes read then.
    static const QByteArray picture = [] {
        QTemporaryDir folder;
        const QString path = folder.path() + "/picture.tif";
        EXPECT_TRUE(tillora::testing::runCommandChecked(
            ("gdal_create -q -of GTiff -outsize 4 4 -bands 3 -ot Byte -burn 90 -a_srs EPSG:4326 "
             "-a_ullr 10 50 10.0001 49.9999 '" + path + "'").toStdString()));
        return readAll(path);
    }();
    return picture + marker;
}

// The project document of an archive: its first root ".kwf" in name order, unpacked into the
// folder and read; empty when there is none.
[[maybe_unused]] QJsonObject archiveDocument(const QString& archive, const QString& unpackFolder)
{
    QStringList roots;
    for (const QString& name : archiveService::listFiles(archive).files)
        if (!name.contains('/') && name.endsWith(".kwf"))
            roots << name;
    if (roots.isEmpty())
        return {};
    // Sorting makes the choice independent of the order of the archive's entries when several root
    // documents exist.
    roots.sort();
    const QString target = unpackFolder + "/" + roots.first();
    archiveService::OperationProgressInfo info([](float) { return true; });
    if (archiveService::extractFiles(unpackFolder, archive, info, roots.first(), target) != Result::SUCCESS)
        return {};
    return QJsonDocument::fromJson(readAll(target)).object();
}

[[maybe_unused]] QByteArray sha256(const QString& path) { return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256).toHex(); }

// Every file below the folder, relative to it.
[[maybe_unused]] QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order; sorted lists can be compared with == before and after an
    // operation.
    files.sort();
    return files;
}

// Answers each migration with a fixed outcome. Built with false it is a migrator that succeeds, so
// one class serves both branches.
class FailingMigrator : public common::interfaces::migration::MigratorImplInterface {
public:
    explicit FailingMigrator(bool fail) : m_fail(fail) {}
    int id() const override { return 13; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid) override
    {
        // The answer comes from the event loop, not from inside the call. The lambda copies `done`
        // and the flag, so it does not depend on this object still existing, and with `parent` as
        // context the answer is dropped if the parent is destroyed first.
        QTimer::singleShot(0, parent, [done, fail = m_fail] { done(!fail); });
    }

private:
    bool m_fail;
};

class ProjectArchivesTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        root = q(tempDir.path());
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        // The data path follows the projects location, so the location has to be set before the
        // folder is made.
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(root + "/db/"));
        StorageProvider::setStorage(storage);
        // Records the URL instead of opening it on the desktop. The lambda holds `this`, which is
        // why TearDown has to replace it before the fixture goes.
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        fileService::setUrlOpener({});
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
    }

    // A stored project with an image layer (a map image ending with `raster`, and an annotation
    // file) and a boundary file.
    QUuid storeProject(const QString& name, const QByteArray& raster = "raster", const QByteArray& annotations = "{}",
                       const QString& layerFile = {})
    {
        Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        // A caller that passes layerFile gets a record with exactly that name and no raster
        // written for it; otherwise the name is derived from the layer's id and the raster is
        // created below.
        layer.setFileName(layerFile.isEmpty() ? fileService::layerFileName(application::LayerType::IMAGE, layer.uuid())
                                              : layerFile);
        layer.setAnnotationFileName("ann_" + uuidToString(QUuid::createUuid()) + ".geojson");
        if (layerFile.isEmpty())
            writeBytes(ApplicationPaths::projectsDataPath() + layer.fileName(), mapImage(raster));
        writeBytes(ApplicationPaths::projectsDataPath() + layer.annotationFileName(), annotations);
        EXPECT_TRUE(storage->saveLayer(layer));
        Boundary boundary;
        boundary.setUuid(QUuid::createUuid());
        boundary.setFileName(fileService::boundaryFileName(boundary.uuid(), "geojson"));
        // The boundary file gets the same bytes as the annotation file, so a test can compare the
        // imported boundary with the annotations it passed in.
        writeBytes(ApplicationPaths::projectsDataPath() + boundary.fileName(), annotations);
        EXPECT_TRUE(storage->saveBoundary(boundary));
        Project project;
        project.setUuid(QUuid::createUuid());
        project.setName(name);
        project.addLayer(layer.uuid());
        project.setBoundary(boundary.uuid());
        EXPECT_TRUE(storage->saveProject(project));
        return project.uuid();
    }

    QVariantList selection(const QList<QUuid>& ids)
    {
        QVariantList list;
        // The project is dereferenced for its name, so the ids must belong to projects that are in
        // the store.
        for (const QUuid& id : ids)
            list << QVariantHash{{"projectId", id}, {"projectName", storage->project(id)->name()}};
        return list;
    }

    QString exportProjects(ProjectsIOBackend& backend, const QList<QUuid>& ids, bool excludeData = false)
    {
        // The spy exists before the call, so an end signalled during the call is counted too.
        QSignalSpy spy(&backend, &ProjectsIOBackend::exportFinished);
        backend.exportProjects(QUrl::fromLocalFile(root + "/out"), selection(ids), excludeData);
        // wait() waits for a further signal. Without the count check first, an export that had
        // already ended would run into the 20 second limit.
        EXPECT_TRUE(spy.count() == 1 || spy.wait(20000));
        // Callers append a file name directly to this path, so they rely on its closing slash.
        return projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend);
    }

    QUuid importOne(ProjectsIOBackend& backend, const QString& archive)
    {
        QSignalSpy spy(&backend, &ProjectsIOBackend::importOneFinished);
        backend.importProject(archive);
        EXPECT_TRUE(spy.count() == 1 || spy.wait(20000));
        // A null id stands for a failed import, and also for a signal that did not arrive in time.
        return spy.isEmpty() ? QUuid() : spy.first().first().toUuid();
    }

    void importSelection(ProjectsIOBackend& backend, const QStringList& archives)
    {
        QVariantList entries;
        for (const QString& archive : archives)
            entries << QVariantHash{{"projectPath", archive}, {"projectName", QString()}, {"excludeData", false},
                                    {"diskSizeNumeric", QFileInfo(archive).size()}};
        QSignalSpy spy(&backend, &ProjectsIOBackend::importFinished);
        backend.importSelectedProjects(entries);
        EXPECT_TRUE(spy.count() == 1 || spy.wait(20000));
    }

    // Writes a zip with python3's zipfile: entries [name, text] or [name, text, "symlink"].
    void pythonZip(const QString& path, const QJsonArray& entries)
    {
        const QString script = root + "/zip.py";
        // The upper 16 bits of external_attr hold the Unix mode: 0o120777 marks a symbolic link,
        // whose text is its target, and 0o100644 a regular file. zipfile keeps names such as
        // "../x" as given, which lets a test place paths in an archive that an ordinary packer
        // would not produce.
        writeBytes(script, R"(import json, sys, zipfile
out, spec = sys.argv[1], json.load(open(sys.argv[2]))
with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
    for e in spec:
        info = zipfile.ZipInfo(e[0])
        info.external_attr = ((0o120777 if len(e) > 2 else 0o100644) << 16)
        z.writestr(info, e[1])
)");
        writeBytes(root + "/spec.json", QJsonDocument(entries).toJson());
        ASSERT_TRUE(tillora::testing::runCommandChecked(
            QString("python3 '%1' '%2' '%3'").arg(script, path, root + "/spec.json").toStdString()));
    }

    QString root;
    json_storage::JsonStorage* storage = nullptr;
    QList<QUrl> opened;
};

} // namespace
