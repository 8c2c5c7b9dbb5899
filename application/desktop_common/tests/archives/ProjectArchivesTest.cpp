/*
 * Sends projects through export and import and checks what arrives in the store, the data folder,
 * the notices and the log. A typical test stores a project with the fixture, exports it, often
 * rebuilds or damages the archive with a small python script, and imports the result. Imports go
 * through a ProjectsIOBackend, which answers by signal, or straight through importArchive where
 * the exact error text matters. Tests of refusals take counts, listings or checksums first and
 * compare them afterwards, so a partial import shows up as a difference.
 */
#include "../ProjectsFixture.h"
#include "../ProjectsIOBackendTestAccess.h"

#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/OverlayController.h"
#include "testing/LogCapture.h"
#include "common/storage/VadudOravurov.h"
#include "desktop_common/models/ProjectsIOModel.h"
#include "kwproject/services/AnnotationService.h"
#include "mixpanel/MixpanelKeys.h"
#include "mixpanel/MixpanelService.h"

#include "utils/Log.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <sstream>

namespace {

// An annotation file's features as the import stores them: every feature has its attachment
// list, empty when it has none; a file without that list compares equal to its import.
QJsonArray annotationFeatures(const QString& path)
{
    QJsonArray features = QJsonDocument::fromJson(readAll(path)).object().value("features").toArray();
    for (qsizetype i = 0; i < features.size(); ++i) {
        QJsonObject feature = features[i].toObject();
        QJsonObject properties = feature.value("properties").toObject();
        // A missing value reads as an empty array here, so an absent list and an empty one both
        // end up without the key and compare equal.
        if (properties.value("attachmentPath").toArray().isEmpty())
            properties.remove("attachmentPath");
        // toObject() and toArray() return copies, so a change has to be written back level by
        // level: the properties into the feature, then the feature into the array.
        feature.insert("properties", properties);
        features[i] = feature;
    }
    return features;
}

} // namespace

TEST(ProjectArchiveNames, ExportFolderAndFileNames)
{
    // The application name is lowercased and single digits are padded: 14:03:09 on 1 May 2024
    // gives "2024-05-01-14-03-09", so the folders of one application sort by time.
    EXPECT_EQ(projectsIO::exportFolderName("Tillora", QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9))),
              "tillora-export-2024-05-01-14-03-09");
    QSet<QString> used;
    EXPECT_EQ(projectsIO::uniqueFileBase(used, "Field"), "Field");
    // Names are compared without regard to case but keep their own spelling. "field" collides with
    // "Field" and becomes "field (2)"; the next "Field" finds both the plain name and number 2
    // taken and becomes "Field (3)". On a file system that ignores case, the plain names would be
    // one file.
    EXPECT_EQ(projectsIO::uniqueFileBase(used, "field"), "field (2)");
    EXPECT_EQ(projectsIO::uniqueFileBase(used, "Field"), "Field (3)");
    // Parent steps, separators, a drive prefix and the empty name: each has to come out as one
    // usable path component, since the result is joined to the export folder.
    for (const char* hostile : {"../../x", "a/b", "..", "C:\\x", ""}) {
        const QString base = projectsIO::uniqueFileBase(used, hostile);
        EXPECT_TRUE(fileService::isSingleSafeComponent(base + ".kwf")) << hostile << " -> " << base.toStdString();
        EXPECT_FALSE(base.contains('/')) << hostile;
    }
}

// An imported project's name: read as a file name, then made unique among the stored projects.
TEST_F(ProjectArchivesTest, ImportedNamesAreFileBaseNamesUniqueInTheStore)
{
    struct Case {
        QStringList stored;
        QString wanted, expected;
    };
    // Folders and the part from the dot on are dropped, then a number is appended if the name is
    // taken. "Field 2.1" is read as "Field 2"; with "Field 2" already stored it becomes "Field 2
    // 2", because the number is added and not counted up. ".kwf" has nothing before its dot and
    // stays empty.
    for (const Case& c : {Case{{}, "Field 2.1", "Field 2"}, Case{{"Field 2"}, "Field 2.1", "Field 2 2"},
                          Case{{"A"}, "A", "A 2"}, Case{{}, "NoDot", "NoDot"},
                          Case{{}, "old/Field 2.1", "Field 2"}, Case{{}, "C:\\old\\Field.kwf", "Field"},
                          Case{{}, ".kwf", ""}}) {
        // The cases share one store. Projects left by the previous case would take names and
        // change this one's result.
        for (const auto& project : storage->projects())
            ASSERT_TRUE(storage->removeProject(project->uuid()));
        for (const QString& name : c.stored)
            storeProject(name, "x");
        EXPECT_EQ(ProjectsIOBackend::makeUniqueProjectName(c.wanted), c.expected) << c.wanted.toStdString();
    }
}

// Imports into the store the project came from, so original and copy exist side by side. That is
// the case in which reused ids or file names would overwrite the original.
TEST_F(ProjectArchivesTest, ExportedProjectImportsBackAsAnIdenticalSecondProject)
{
    QByteArray raster = "raster bytes", annotations = R"({"type":"FeatureCollection","features":[]})";
    // Real sample files are used where the machine has them, the short literals elsewhere. A
    // sample that already starts with a TIFF signature passes through mapImage unchanged.
    if (const auto ortho = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif"))
        raster = readAll(q(*ortho));
    if (const auto fields = tillora::testing::sharedData("fiboa_fields/de_nrw_example.geojson"))
        annotations = readAll(q(*fields));
    const QUuid original = storeProject("Field A", raster, annotations);
    const QUuid farm = groupEntities::getOrCreateGroupEntity(*storage, application::ProjectGroupType::FARM, "North");
    {
        auto project = storage->project(original);
        project->setFarmId(farm);
        ASSERT_TRUE(storage->saveProject(*project));
    }
    // The layer's field-insights report goes with it.
    data::storage::VadudOravurov report;
    report.setUuid(QUuid::createUuid());
    report.setLayerId(storage->project(original)->layers().first());
    report.setStatus("DONE");
    ASSERT_TRUE(storage->saveVadudOravurov(report));
    // No migration service and no overlay are given: export and import have to work without
    // either.
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {original});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    EXPECT_EQ(opened.size(), 1);
    // The folder path ends with a slash, for which QFileInfo::fileName() is empty; cleanPath takes
    // the slash off first.
    EXPECT_TRUE(QFileInfo(QDir::cleanPath(folder)).fileName().startsWith("tilloratest-export-")) << folder.toStdString();
    ASSERT_EQ(filesBelow(folder), QStringList{"Field A.kwz"}); // only the archive is left
    const QString archive = folder + "Field A.kwz";

    // Checked with python's zipfile: stored entries, document at the root, data under "Data/", 0644.
    const auto layer = storage->layer(storage->project(original)->layers().first());
    // An independent reader lists name, compression type and permissions of each entry. Type 0 is
    // zipfile's ZIP_STORED. The mode sits in the upper 16 bits of external_attr, and the mask
    // keeps the permission part: 0o100644 & 0o777 is 0o644.
    const auto check = tillora::testing::runCommandChecked(
        QString("python3 -c \"import zipfile,sys,json; z=zipfile.ZipFile(sys.argv[1]); "
                "print(json.dumps(sorted([[i.filename, i.compress_type, oct((i.external_attr>>16)&0o777)] for i in z.infolist()])))\" '%1'")
            .arg(archive)
            .toStdString());
    ASSERT_TRUE(check);
    const QJsonArray entries = QJsonDocument::fromJson(QByteArray::fromStdString(*check)).array();
    QStringList names;
    for (const QJsonValue& e : entries) {
        names << e[0].toString();
        EXPECT_EQ(e[1].toInt(), 0) << e[0].toString().toStdString();
        EXPECT_EQ(e[2].toString(), "0o644") << e[0].toString().toStdString();
    }
    EXPECT_TRUE(names.contains("Field A.kwf"));
    EXPECT_TRUE(names.contains("Data/" + layer->fileName()));
    EXPECT_TRUE(names.contains("Data/" + layer->annotationFileName()));
    if (tillora::testing::hasCommand("zipinfo")) {
        const std::string info = tillora::testing::runCommand("zipinfo '" + archive.toStdString() + "'");
        EXPECT_NE(info.find("-rw-r--r--"), std::string::npos) << info;
        EXPECT_NE(info.find("stor"), std::string::npos) << info;
    }

    const QUuid imported = importOne(backend, archive);
    ASSERT_FALSE(imported.isNull());
    EXPECT_NE(imported, original);
    const auto copy = storage->project(imported);
    ASSERT_TRUE(copy);
    // The original is still stored under "Field A", so the copy gets the number.
    EXPECT_EQ(copy->name(), "Field A 2");
    EXPECT_EQ(copy->farmId(), farm); // assignments travel as names
    QTemporaryDir unpack(root + "/u-XXXXXX");
    EXPECT_EQ(archiveDocument(archive, unpack.path())["farm"].toString(), "North");
    ASSERT_EQ(copy->layers().size(), 1);
    const auto copiedLayer = storage->layer(copy->layers().first());
    ASSERT_TRUE(copiedLayer);
    EXPECT_NE(copiedLayer->uuid(), layer->uuid());
    EXPECT_NE(copiedLayer->fileName(), layer->fileName());
    const QString data = ApplicationPaths::projectsDataPath();
    EXPECT_EQ(sha256(data + copiedLayer->fileName()), sha256(data + layer->fileName()));
    EXPECT_NE(copiedLayer->annotationFileName(), layer->annotationFileName());
    EXPECT_EQ(annotationFeatures(data + copiedLayer->annotationFileName()), annotationFeatures(data + layer->annotationFileName()));
    // The order of the reports is not fixed, so their layer ids are collected in a set. Two
    // reports and a set of two different ids together show one report per layer; two reports on
    // the same layer would leave a set of one.
    QSet<QUuid> reportLayers;
    const auto reports = storage->allVadudOravurov();
    for (const auto& stored : reports) {
        ASSERT_TRUE(stored);
        reportLayers << stored->layerId();
        EXPECT_EQ(stored->status(), "DONE");
    }
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(reportLayers, (QSet<QUuid>{layer->uuid(), copiedLayer->uuid()}));
    const auto copiedBoundary = storage->boundary(copy->boundary());
    ASSERT_TRUE(copiedBoundary);
    EXPECT_EQ(readAll(data + copiedBoundary->fileName()), annotations);
    // The original is untouched.
    EXPECT_EQ(readAll(data + layer->fileName()), mapImage(raster));
    EXPECT_EQ(storage->projects().size(), 2u);
}

// On a store that holds none of its groups (another machine, or the groups deleted since), the
// imported project keeps its farm and client: they are made from the names the archive carries;
// an archive's project is named by its document, whatever the archive's file is called.
TEST_F(ProjectArchivesTest, FarmAndClientTravelToAStoreWithoutThem)
{
    using application::ProjectGroupType;
    const QUuid original = storeProject("Field B");
    {
        auto project = storage->project(original);
        project->setFarmId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::FARM, "North"));
        project->setClientId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::CLIENT, "Acme & Sons"));
        ASSERT_TRUE(storage->saveProject(*project));
    }
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {original});
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const QString archive = folder + "bb.kwz";
    // The file name no longer matches the project name, so a name taken from the file would show
    // as "bb" in the check below.
    ASSERT_TRUE(QFile::rename(folder + "Field B.kwz", archive));

    // The groups are removed after the export, which leaves the names inside the archive as the
    // one place they can be rebuilt from.
    ASSERT_TRUE(groupEntities::removeGroupEntity(*storage, ProjectGroupType::FARM, "North"));
    ASSERT_TRUE(groupEntities::removeGroupEntity(*storage, ProjectGroupType::CLIENT, "Acme & Sons"));
    const QUuid imported = importOne(backend, archive);
    ASSERT_FALSE(imported.isNull());
    const auto copy = storage->project(imported);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Field B 2");
    EXPECT_EQ(groupEntities::name(*storage, ProjectGroupType::FARM, copy->farmId()), "North");
    EXPECT_EQ(groupEntities::name(*storage, ProjectGroupType::CLIENT, copy->clientId()), "Acme & Sons");
    // No company was assigned before the export, so none may appear on the copy.
    EXPECT_TRUE(copy->companyId().isNull());
    // A second import finds the groups made by the first instead of making them again.
    const QUuid again = importOne(backend, archive);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(storage->project(again)->farmId(), copy->farmId());
    EXPECT_EQ(groupEntities::groupEntityNames(*storage, ProjectGroupType::FARM), QStringList{"North"});
}

// A layer derived from another of the project names its source by the imported source's new id;
// a source outside the project is none after the import.
TEST_F(ProjectArchivesTest, DerivedLayersKeepTheirSourceAcrossAnArchive)
{
    const QUuid original = storeProject("Field B");
    auto project = storage->project(original);
    const QUuid source = project->layers().first();
    // Each layer record is saved at once, but its id is added only to the project object held
    // here; the project has to be saved after the last call. No raster is written for these
    // layers, so the import also has to accept image layers whose file is absent.
    auto derivedLayer = [&](const QUuid& from) {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        layer.setFileName(fileService::layerFileName(application::LayerType::IMAGE, layer.uuid()));
        layer.setSourceLayerUuid(from);
        EXPECT_TRUE(storage->saveLayer(layer));
        project->addLayer(layer.uuid());
        return layer.uuid();
    };
    derivedLayer(source);
    // A random id that belongs to no layer of the project stands for a source outside it.
    derivedLayer(QUuid::createUuid());
    ASSERT_TRUE(storage->saveProject(*project));

    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {original});
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const QUuid imported = importOne(backend, folder + "Field B.kwz");
    ASSERT_FALSE(imported.isNull());
    // The import keeps the order of the layers, so the index tells them apart: 0 is the source, 1
    // the layer derived from it, 2 the layer whose source lies outside the project.
    const QList<QUuid> copies = storage->project(imported)->layers();
    ASSERT_EQ(copies.size(), 3);
    EXPECT_TRUE(storage->layer(copies[0])->sourceLayerUuid().isNull());
    EXPECT_EQ(storage->layer(copies[1])->sourceLayerUuid(), copies[0]);
    EXPECT_TRUE(storage->layer(copies[2])->sourceLayerUuid().isNull());
}

// Annotation file naming attachments by the given stored paths, one point feature.
QByteArray annotationsWithAttachments(const QStringList& paths)
{
    // Two parallel lists: entry i of attachmentName is the shown name of the file at entry i of
    // attachmentPath. For "../outside.jpg" the shown name is just "outside.jpg", while the stored
    // path keeps its parent step.
    QJsonArray names, stored;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
        stored << path;
    }
    const QJsonObject feature{{"type", "Feature"},
                              {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{7.1, 51.2}}}},
                              {"properties", QJsonObject{{"attachmentName", names}, {"attachmentPath", stored}}}};
    return QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", QJsonArray{feature}}}).toJson();
}

// Follows attachments through three stages: the export packs just the plain names, the import
// restores them under new names, and a rebuilt archive with escaping paths imports without writing
// outside its folders.
TEST_F(ProjectArchivesTest, AnnotationAttachmentsTravelWithTheProjectAndOnlySafeNamesCount)
{
    const QString data = ApplicationPaths::projectsDataPath();
    const QString photo = "ann_att_" + uuidToString(QUuid::createUuid()) + ".jpg";
    const QString note = "ann_att_" + uuidToString(QUuid::createUuid()) + ".txt";
    const QByteArray photoBytes = "\xff\xd8 photo bytes", noteBytes = "note";
    writeBytes(data + photo, photoBytes);
    writeBytes(data + note, noteBytes);
    writeBytes(data + "../outside.jpg", "outside"); // named by the file, never packed
    // Two plain names next to a parent path, an absolute path and a resource URL. The file behind
    // "../outside.jpg" really exists, so its absence from the archive is due to its path and not
    // to a missing file.
    const QUuid original = storeProject(
        "Notes", "raster",
        annotationsWithAttachments({photo, note, "../outside.jpg", root + "/abs.jpg", "qrc:/icons/pin.png"}));

    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString archive = exportProjects(backend, {original}) + "Notes.kwz";
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const archiveService::ArchiveListing listing = archiveService::listFiles(archive);
    EXPECT_TRUE(listing.files.contains("Data/" + photo));
    EXPECT_TRUE(listing.files.contains("Data/" + note));
    for (const QString& entry : listing.files)
        EXPECT_FALSE(entry.contains("outside") || entry.contains("abs.jpg") || entry.contains("pin.png"))
            << entry.toStdString();

    // Imported where the attachments are gone (another machine): they come back byte for byte.
    const auto missingData = [&] {
        // A fresh groups object for each call keeps one description from leaning on the previous
        // one.
        projectsIO::ProjectsIOModel::GroupEntries groups;
        return projectsIO::ProjectsIOModel::describeProject(*storage->project(original), groups)
            .value("hasMissingItems")
            .toBool();
    };
    EXPECT_FALSE(missingData());
    // With the source files deleted, the bytes compared below can only have come out of the
    // archive.
    ASSERT_TRUE(QFile::remove(data + photo));
    ASSERT_TRUE(QFile::remove(data + note));
    EXPECT_TRUE(missingData()); // a picture is gone
    const QUuid imported = importOne(backend, archive);
    ASSERT_FALSE(imported.isNull());
    const auto copiedLayer = storage->layer(storage->project(imported)->layers().first());
    // The two files, under new names of the import's own; the unsafe names resolve to nothing.
    const auto attachments =
        AnnotationService::instance()->listAttachments(data + copiedLayer->annotationFileName(), nullptr, 0).attachments;
    // Five paths went in and two come back; the three unsafe ones are not offered as attachments.
    ASSERT_EQ(attachments.size(), 2);
    QList<QByteArray> copiedBytes;
    for (const auto& attachment : attachments) {
        EXPECT_TRUE(fileService::isSingleSafeComponent(attachment.second)) << attachment.second.toStdString();
        EXPECT_NE(attachment.second, photo);
        EXPECT_NE(attachment.second, note);
        copiedBytes << readAll(data + attachment.second);
    }
    // This also fixes the order: photo first, then note, as in the annotation file.
    EXPECT_EQ(copiedBytes, (QList<QByteArray>{photoBytes, noteBytes}));

    // An attachment already here is left as it is; an archive naming one outside writes nothing there.
    writeBytes(data + note, "kept");
    QTemporaryDir unpack(root + "/u-XXXXXX");
    // The real document is reused, so its records are valid and the import gets as far as the
    // attachments. What is crafted is the annotation file and the entries around it.
    QJsonObject document = archiveDocument(archive, unpack.path());
    const QString annotationFile = document["layers"].toArray()[0].toObject()["annotationFileName"].toString();
    pythonZip(root + "/hostile.kwz",
              {QJsonArray{"P.kwf", QString::fromUtf8(QJsonDocument(document).toJson())},
               QJsonArray{"Data/" + annotationFile,
                          QString::fromUtf8(annotationsWithAttachments({note, "../../evil3.jpg", "sub/../../evil4.jpg"}))},
               QJsonArray{"Data/" + note, "from archive"}, QJsonArray{"Data/../../evil3.jpg", "x"},
               QJsonArray{"Data/sub/../../evil4.jpg", "x"}});
    // Escaping attachment paths do not refuse the project. They are skipped and the rest is
    // imported, which is why the checks that follow look for stray files.
    EXPECT_FALSE(importOne(backend, root + "/hostile.kwz").isNull());
    EXPECT_EQ(readAll(data + note), "kept");
    // The parent steps can be resolved from the unpacking folder or from the data folder, so the
    // places such a file could land in are probed one by one, including the folder above the
    // test's root.
    for (const char* escaped : {"/evil3.jpg", "/evil4.jpg", "/projects/evil3.jpg", "/projects/evil4.jpg"})
        EXPECT_FALSE(QFileInfo::exists(root + escaped)) << escaped;
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(root).absolutePath() + "/evil3.jpg"));
}

// Exports three projects whose names compete for a file name or contain a path, and checks that
// each still gets one archive inside the export folder.
TEST_F(ProjectArchivesTest, ProjectsWithOneNameGetArchivesOfTheirOwnAndNamesStayInsideTheFolder)
{
    const QUuid a = storeProject("Same", "first");
    // Differs from the first name in case alone, so it has to be told apart as if it were the same
    // name.
    const QUuid b = storeProject("same", "second");
    const QUuid hostile = storeProject("../../x", "third");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {a, b, hostile});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const QStringList files = filesBelow(folder);
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    EXPECT_TRUE(files.contains("Same.kwz"));
    EXPECT_TRUE(files.contains("same (2).kwz"));
    // Nothing was written beside the export folder or above it.
    EXPECT_EQ(QDir(root + "/out").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(root + "/x.kwz"));
    // Each archive carries its own project.
    for (const QString& file : files) {
        // A new folder for each archive, so a document unpacked earlier cannot be read in place of
        // this one.
        QTemporaryDir unpack(root + "/u-XXXXXX");
        const QJsonObject document = archiveDocument(folder + file, unpack.path());
        EXPECT_FALSE(document.isEmpty()) << file.toStdString();
    }
    QTemporaryDir unpack(root + "/u-XXXXXX");
    // The number belongs to the archive's file name; the document inside keeps the project's own
    // name.
    EXPECT_EQ(archiveDocument(folder + "same (2).kwz", unpack.path())["name"].toString(), "same");

    // A second export gets a folder of its own even within the same second.
    const QString second = exportProjects(backend, {a});
    // The first export just finished, so a folder name built from the time alone could be the same
    // again. The count that follows shows that the second export added nothing to the first
    // folder.
    EXPECT_NE(second, folder);
    EXPECT_EQ(filesBelow(folder).size(), 3);
}

TEST_F(ProjectArchivesTest, CancelledExportRemovesItsFolderOnly)
{
    // 8 << 20 is 8,388,608 bytes, which gives the export real copying to do. keep.txt is there
    // before the export starts and must survive the cleaning up.
    const QUuid a = storeProject("A", QByteArray(8 << 20, 'x'));
    writeBytes(root + "/out/keep.txt", "mine");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    QSignalSpy spy(&backend, &ProjectsIOBackend::exportFinished);
    // Both spies are connected before the export starts. The progress request is counted without
    // running the event loop, so it has to be sent within the exportProjects call.
    QSignalSpy started(ProgressService::instance(), &ProgressService::requestStartProgress);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"), selection({a}), false);
    EXPECT_EQ(started.count(), 1);
    // The user confirms the cancel question of the progress bar.
    emit ProgressService::instance()->progressCancelled();
    // The event loop has not run since the export started, so the end has to be delivered here,
    // after the cancel.
    ASSERT_TRUE(spy.wait(20000));
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::CANCELLED);
    // Deleted in the background after the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)); }, 10000));
    EXPECT_EQ(readAll(root + "/out/keep.txt"), "mine");
}

TEST_F(ProjectArchivesTest, HostileArchivesAreRefusedAndNothingLeavesTheFolders)
{
    const QUuid stored = storeProject("Kept", "kept");
    const QString data = ApplicationPaths::projectsDataPath();
    // Contents are kept and not just names, so a file overwritten by one of the archives below is
    // noticed as well as an added one.
    QMap<QString, QByteArray> dataBefore;
    for (const QString& file : filesBelow(data))
        dataBefore.insert(file, readAll(data + file));
    // A valid document from a real export, reused inside the hostile archives.
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {stored});
    QTemporaryDir unpack(root + "/u-XXXXXX");
    QJsonObject document = archiveDocument(folder + "Kept.kwz", unpack.path());
    ASSERT_FALSE(document.isEmpty());
    const QString kwf = QString::fromUtf8(QJsonDocument(document).toJson());
    // A copy of the valid document that differs in one field, the layer's file name. Json values
    // are copies, so the edit goes back through the layer and the array into the document.
    QJsonObject outside = document;
    QJsonArray layers = outside["layers"].toArray();
    QJsonObject layer = layers[0].toObject();
    layer["fileName"] = "../../escaped.tif";
    layers[0] = layer;
    outside["layers"] = layers;
    const QString outsideKwf = QString::fromUtf8(QJsonDocument(outside).toJson());

    struct Case {
        const char* name;
        QJsonArray entries;
        bool imports;
    };
    // Two kinds of case. Unsafe entries that the document does not name are left out and the
    // project is imported; a missing, doubled, linked or unreadable document, or one that names a
    // file outside, refuses the archive. "documentNamingOutside" also carries the entry for that
    // path, so the refusal is not just for a missing file.
    const QList<Case> cases = {
        {"dotdot", {QJsonArray{"P.kwf", kwf}, QJsonArray{"../evil.txt", "x"}, QJsonArray{"Data/../../evil2.txt", "x"}}, true},
        {"absolute", {QJsonArray{"P.kwf", kwf}, QJsonArray{root + "/abs.txt", "x"}}, true},
        {"symlink", {QJsonArray{"P.kwf", kwf}, QJsonArray{"Data/link", "/etc/passwd", "symlink"}}, true},
        // Two documents at the root leave the project undecided: refused, not guessed.
        {"twoDocuments", {QJsonArray{"P.kwf", kwf}, QJsonArray{"Q.kwf", "not json"}}, false},
        {"noDocument", QJsonArray{QJsonArray{"Data/a.tif", "x"}}, false},
        {"documentInFolder", QJsonArray{QJsonArray{"sub/P.kwf", kwf}}, false},
        {"symlinkDocument", QJsonArray{QJsonArray{"P.kwf", "/etc/passwd", "symlink"}}, false},
        {"documentNamingOutside", {QJsonArray{"P.kwf", outsideKwf}, QJsonArray{"Data/../../escaped.tif", "x"}}, false},
        {"notJson", QJsonArray{QJsonArray{"P.kwf", "not json"}}, false},
    };
    QStringList messages;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &backend,
                     [&messages](const NotificationDataPtr& shown) { messages << shown->message; });
    for (const Case& c : cases) {
        const QString archive = root + "/hostile/" + c.name + ".kwz";
        QDir().mkpath(root + "/hostile");
        pythonZip(archive, c.entries);
        const size_t before = storage->projects().size();
        messages.clear();
        // A new capture for each case: the text searched below holds this archive's lines and not
        // those of an earlier one.
        const tillora::testing::LogCapture log(int(corv::log::Warning));
        const QUuid id = importOne(backend, archive);
        EXPECT_EQ(!id.isNull(), c.imports) << c.name;
        EXPECT_EQ(storage->projects().size(), before + (c.imports ? 1 : 0)) << c.name;
        if (!c.imports) {
            EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED) << c.name;
            // The pattern is anchored at both ends, so the notification must be this text and
            // nothing more, and it must appear once.
            EXPECT_EQ(messages.filter(QRegularExpression("^R0174: Project import failed$")).size(), 1)
                << c.name << ": " << messages.join(" | ").toStdString();
            // The log says why, not only that it failed.
            const std::string why = "import failed for " + QFileInfo(archive).fileName().toStdString() + ": ";
            const size_t at = log.text().find(why);
            ASSERT_NE(at, std::string::npos) << c.name << ": " << log.text();
            // The difference is the length of what follows the prefix on the same line. Fewer than
            // 10 characters would mean a line without a real reason.
            EXPECT_GE(log.text().find('\n', at) - at - why.size(), 10u) << c.name << ": " << log.text();
        }
    }
    // Nothing outside the projects and temporary folders; the stored project's files unchanged.
    for (const char* escaped : {"/evil.txt", "/evil2.txt", "/abs.txt", "/escaped.tif", "/projects/escaped.tif"})
        EXPECT_FALSE(QFileInfo::exists(root + escaped)) << escaped;
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(root).absolutePath() + "/evil.txt"));
    const auto kept = storage->project(stored);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name(), "Kept");
    // Archives that imported have added files of their own, so the old files are compared one by
    // one instead of comparing the two listings.
    for (auto it = dataBefore.cbegin(); it != dataBefore.cend(); ++it)
        EXPECT_EQ(readAll(data + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(readAll(data + storage->layer(kept->layers().first())->fileName()), mapImage("kept"));
    // The listing includes links to files, so an entry unpacked as a link would show up here.
    for (const QString& file : filesBelow(data))
        EXPECT_FALSE(QFileInfo(data + file).isSymLink()) << file.toStdString();
}

// A layer file that would not load with its project fails the import now, with the load's own
// reason, and nothing is stored: a raster cut to 100 bytes, one of random bytes, one whose entry
// is a symbolic link. A sound copy imports, its raster read by gdalinfo; the entries the import
// left out as unsafe are named, with why, in the notice of a project that was imported.
TEST_F(ProjectArchivesTest, LayerFilesThatWouldNotLoadFailTheImportWithWhy)
{
    const QUuid stored = storeProject("Field", "field");
    {
        auto layer = storage->layer(storage->project(stored)->layers().first());
        // The reason expected below quotes this display name, so the two texts have to change
        // together.
        layer->setDisplayName("Surface model");
        ASSERT_TRUE(storage->saveLayer(*layer));
    }
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {stored});
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const QString script = root + "/damage.py";
    // Copies the exported archive entry by entry and changes one thing by mode. "cut", "random"
    // and "symlink" replace the raster itself; "extras" and "shadow" leave the original entries as
    // they are and add others after them. The random generator has a fixed seed, so each run gets
    // the same bytes.
    writeBytes(script, R"(import random, sys, zipfile
source, out, mode, root = sys.argv[1:5]
with zipfile.ZipFile(source) as a, zipfile.ZipFile(out, "w") as z:
    for info in a.infolist():
        data = a.read(info)
        if info.filename.endswith(".tif"):
            if mode == "cut":
                data = data[:100]
            elif mode == "random":
                data = random.Random(7).randbytes(len(data))
            elif mode == "symlink":
                link = zipfile.ZipInfo(info.filename)
                link.external_attr = 0o120777 << 16
                z.writestr(link, "/etc/passwd")
                continue
        z.writestr(info, data)
    if mode == "extras":
        z.writestr("../evil.txt", "x")
        z.writestr(root + "/abs.txt", "x")
        link = zipfile.ZipInfo("Data/link")
        link.external_attr = 0o120777 << 16
        z.writestr(link, "/etc/passwd")
    if mode == "shadow":
        for info in a.infolist():
            if info.filename.endswith(".tif"):
                z.writestr("Other/" + info.filename, random.Random(7).randbytes(64))
)");
    // The archive is named after its mode, which is where the "extras.kwz" in the expected notice
    // comes from.
    auto damaged = [&](const char* mode) {
        const QString archive = root + "/" + mode + ".kwz";
        EXPECT_TRUE(tillora::testing::runCommandChecked(
            QString("python3 '%1' '%2' '%3' '%4' '%5'").arg(script, folder + "Field.kwz", archive, mode, root).toStdString()));
        return archive;
    };
    // Two separate channels: messages collects the notifications, where a failure shows, and
    // notices the text shown for a project that was imported with entries left out.
    QStringList messages, notices;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &backend,
                     [&messages](const NotificationDataPtr& shown) { messages << shown->message; });
    QObject::connect(NotificationService::instance(), &NotificationService::noticeShown, &backend,
                     [&notices](const QString& text) { notices << text; });

    struct Case {
        const char* mode;
        QString why;
    };
    // Only the fixed part of each reason is given, because the file name that follows is made from
    // a new id in each run.
    const QList<Case> cases = {
        {"cut", "the project's layers cannot be read: Layer 'Surface model': its file "},
        {"random", "the project's layers cannot be read: Layer 'Surface model': its file "},
        {"symlink", "is a symbolic link in the archive: it was left out"},
    };
    const QString data = ApplicationPaths::projectsDataPath();
    // Taken once before the loop: none of the damaged archives may add or remove a file, so the
    // same listing holds after each case.
    const QStringList dataBefore = filesBelow(data);
    for (const Case& c : cases) {
        const size_t before = storage->projects().size();
        messages.clear();
        notices.clear();
        const QString archive = damaged(c.mode);
        const tillora::testing::LogCapture log(int(corv::log::Warning));
        EXPECT_TRUE(importOne(backend, archive).isNull()) << c.mode;
        EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED) << c.mode;
        EXPECT_EQ(storage->projects().size(), before) << c.mode;
        EXPECT_EQ(filesBelow(data), dataBefore) << c.mode;
        EXPECT_TRUE(notices.isEmpty()) << c.mode << ": " << notices.join(" | ").toStdString();
        // The notification is the plain failure; the log line of the archive says why.
        EXPECT_EQ(messages.filter("R0174"), QStringList{"R0174: Project import failed"}) << c.mode << ": " << messages.join(" | ").toStdString();
        const std::string prefix = "import failed for " + QFileInfo(archive).fileName().toStdString() + ": ";
        const size_t at = log.text().find(prefix);
        ASSERT_NE(at, std::string::npos) << c.mode << ": " << log.text();
        // Cuts out this archive's own log line, from the prefix to the line end, so that a
        // matching word elsewhere in the log cannot satisfy the checks.
        const QString failed = QString::fromStdString(log.text().substr(at, log.text().find('\n', at) - at));
        EXPECT_TRUE(failed.contains(c.why)) << c.mode << ": " << failed.toStdString();
        if (QString(c.mode) != "symlink")
            EXPECT_TRUE(failed.contains(" is damaged: it cannot be read as a map image"))
                << c.mode << ": " << failed.toStdString();
        else // the entry is named once, in the reason
            EXPECT_EQ(failed.count("Data/"), 1) << failed.toStdString();
    }

    // The sound copy with unsafe entries beside: imported, its raster a map image to GDAL, and the
    // entries left out named with why.
    messages.clear();
    notices.clear();
    const QUuid imported = importOne(backend, damaged("extras"));
    ASSERT_FALSE(imported.isNull()) << messages.join(" | ").toStdString();
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const QString raster = data + storage->layer(storage->project(imported)->layers().first())->fileName();
    // gdal_create made the picture 4 x 4 pixels, so this size shows that GDAL can open the
    // imported raster in spite of the marker bytes appended to it.
    const auto info = tillora::testing::runCommandChecked(("gdalinfo '" + raster + "'").toStdString());
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Size is 4, 4"), std::string::npos) << *info;
    ASSERT_EQ(notices.size(), 1) << notices.join(" | ").toStdString();
    const QString notice = notices.first();
    EXPECT_TRUE(notice.startsWith("Imported; extras.kwz: entries left out: ")) << notice.toStdString();
    for (const QString& entry : {QString("../evil.txt (a path that leads out of its folder)"),
                                 QString("Data/link (a symbolic link)")})
        EXPECT_TRUE(notice.contains(entry)) << notice.toStdString();
    // The entry's name contains the temporary root, which differs from run to run, so just its
    // tail is compared.
    EXPECT_TRUE(notice.contains("abs.txt (an absolute path)")) << notice.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + "/abs.txt"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(root).absolutePath() + "/evil.txt"));

    // An entry that merely ends with a data file's path ("Other/Data/<file>") is not the file: the
    // project's own entry is taken.
    const QUuid shadowed = importOne(backend, damaged("shadow"));
    // The added entry holds 64 random bytes under "Other/Data/". Had it been taken for the layer's
    // file, the import would have failed as in the "random" case.
    ASSERT_FALSE(shadowed.isNull()) << messages.join(" | ").toStdString();
    const QString own = data + storage->layer(storage->project(shadowed)->layers().first())->fileName();
    const auto ownInfo = tillora::testing::runCommandChecked(("gdalinfo '" + own + "'").toStdString());
    ASSERT_TRUE(ownInfo);
    EXPECT_NE(ownInfo->find("Size is 4, 4"), std::string::npos) << *ownInfo;
}

// A project document that cannot be read says why: nested too deep (100,000 levels), damaged
// JSON, or JSON that holds no project; nothing is stored.
TEST_F(ProjectArchivesTest, UnreadableProjectDocumentsSayWhy)
{
    // Well-formed JSON that is refused for its depth alone: 100,000 openings of 5 characters, a 1
    // and 100,000 closing braces, 600,001 characters in all.
    const QString deep = QString("{\"a\":").repeated(100000) + "1" + QString("}").repeated(100000);
    struct Case {
        const char* name;
        QString document;
        QString error;
    };
    // The first two texts end just before the byte position, which the test leaves open. "cut"
    // stops inside the layers array and so is reported as an unterminated array; "array" is valid
    // JSON but its top level is not an object.
    const QList<Case> cases = {
        {"deep", deep, "faulty kwf file in archive: the project document P.kwf cannot be read: it is nested too deep (at byte "},
        {"cut", "{\"name\": \"Field\", \"layers\": [", "faulty kwf file in archive: the project document P.kwf cannot be read: it is damaged: unterminated array (at "
                "byte "},
        {"array", "[1, 2]", "faulty kwf file in archive: the project document P.kwf holds no project"},
    };
    for (const Case& c : cases) {
        const QString archive = root + "/" + c.name + ".kwz";
        pythonZip(archive, QJsonArray{QJsonArray{"P.kwf", c.document}});
        const size_t before = storage->projects().size();
        QTemporaryDir unpack(root + "/u-XXXXXX");
        archiveService::OperationProgressInfo progress([](float) { return true; });
        // Called directly and not through the back end, because the result carries the full error
        // text for this one archive.
        const projectsIO::ImportResult result = projectsIO::importArchive(*storage, archive, unpack.path(), {}, progress);
        // The store may still be writing; waiting first makes the count below describe its final
        // state.
        storage->waitForPendingWrites();
        EXPECT_TRUE(result.projectId.isNull()) << c.name;
        EXPECT_TRUE(result.error.startsWith(c.error)) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(storage->projects().size(), before) << c.name;
    }
}

// An archive whose layer file would expand far beyond the archive (a few hundred kilobytes of
// deflated zeros) is refused with that reason, not as a store that failed; nothing is stored.
TEST_F(ProjectArchivesTest, ArchiveExpandingBeyondItsSizeIsRefusedWithWhy)
{
    const QUuid stored = storeProject("Kept", "kept");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {stored});
    QTemporaryDir unpack(root + "/u-XXXXXX");
    const QJsonObject document = archiveDocument(folder + "Kept.kwz", unpack.path());
    ASSERT_FALSE(document.isEmpty());
    // The entry name is looked up in the real archive, so the oversized content sits exactly where
    // the document expects the layer's file.
    QString raster;
    for (const QString& entry : archiveService::listFiles(folder + "Kept.kwz").files)
        if (entry.endsWith(".tif"))
            raster = entry;
    ASSERT_FALSE(raster.isEmpty());
    writeBytes(root + "/P.kwf", QJsonDocument(document).toJson(QJsonDocument::Compact));
    const QString script = root + "/bomb.py";
    // bytes(100 << 20) is 100 MiB of zeros. Deflate shrinks such data about a thousandfold, to
    // roughly 100 KB.
    writeBytes(script, R"(import sys, zipfile
out, document, raster = sys.argv[1], sys.argv[2], sys.argv[3]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    z.write(document, "P.kwf")
    z.writestr(raster, bytes(100 << 20))
)");
    const QString archive = root + "/bomb.kwz";
    ASSERT_TRUE(tillora::testing::runCommandChecked(
        QString("python3 '%1' '%2' '%3' '%4'").arg(script, archive, root + "/P.kwf", raster).toStdString()));
    // Makes sure the archive itself is small, so that what is refused is the expansion and not the
    // size of the archive.
    ASSERT_LT(QFileInfo(archive).size(), 1 << 20);
    const size_t before = storage->projects().size();
    QTemporaryDir unpackHere(root + "/u-XXXXXX");
    archiveService::OperationProgressInfo progress([](float) { return true; });
    const projectsIO::ImportResult result = projectsIO::importArchive(*storage, archive, unpackHere.path(), {}, progress);
    storage->waitForPendingWrites();
    EXPECT_TRUE(result.projectId.isNull());
    // The content is above both figures in the message: 100 MiB is more than 64 MiB, and 200 times
    // an archive of roughly 100 KB is only about 20 MB.
    EXPECT_EQ(result.error, "the archive's files would expand to more than 64.0 MiB, 200 times the archive's size: it is "
                            "damaged or not a project archive");
    EXPECT_EQ(storage->projects().size(), before);
}

// The project's picture comes along as the new project's own; the raster is taken from its entry
// to its place (nothing of it is left in the temporary folders); the log says what happened to
// each archive, and an archive without a picture still imports.
TEST_F(ProjectArchivesTest, PictureAndRasterTravelAndTheLogNamesEachArchive)
{
    const QString data = ApplicationPaths::projectsDataPath();
    const QUuid original = storeProject("Pictured", "raster of the field");
    const QByteArray picture = "\x89PNG picture of the field";
    // The picture is found by a file name built from the project's id. The copy has another id, so
    // the import has to write the picture under a new name.
    writeBytes(data + ApplicationPaths::projectSnapshotFileName(uuidToString(original)), picture);
    const QUuid bare = storeProject("Bare", "bare raster");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {original, bare});
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);

    // The log is sent into a local stream at debug level for the five imports. Until the stream is
    // taken out again the checks are EXPECTs: an ASSERT would leave the test with the logger still
    // pointing at a destroyed stream.
    std::ostringstream logged;
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(int(corv::log::Debug));
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&logged);
    const QUuid imported = importOne(backend, folder + "Pictured.kwz");
    const QUuid importedBare = importOne(backend, folder + "Bare.kwz");
    // The next three archives fail for different reasons: no document, a document that is not
    // JSON, and two documents. Each reason is looked for in the log further down.
    pythonZip(root + "/empty.kwz", QJsonArray{QJsonArray{"Data/a.txt", "x"}});
    EXPECT_TRUE(importOne(backend, root + "/empty.kwz").isNull());
    pythonZip(root + "/faulty.kwz", QJsonArray{QJsonArray{"P.kwf", "not json"}});
    EXPECT_TRUE(importOne(backend, root + "/faulty.kwz").isNull());
    // Two documents at the root leave the project undecided: refused, as the listing refuses it.
    pythonZip(root + "/two.kwz", QJsonArray{QJsonArray{"P.kwf", "{}"}, QJsonArray{"Q.kwf", "{}"}});
    EXPECT_TRUE(importOne(backend, root + "/two.kwz").isNull());
    // The stream and the level are process-wide, so they are put back before the first ASSERT that
    // can end the test.
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    const std::string log = logged.str();

    ASSERT_FALSE(imported.isNull());
    ASSERT_FALSE(importedBare.isNull());
    EXPECT_EQ(readAll(data + ApplicationPaths::projectSnapshotFileName(uuidToString(imported))), picture);
    // The archive without a picture must not leave an empty or borrowed one for its project.
    EXPECT_FALSE(QFileInfo::exists(data + ApplicationPaths::projectSnapshotFileName(uuidToString(importedBare))));
    const auto layer = storage->layer(storage->project(imported)->layers().first());
    EXPECT_EQ(readAll(data + layer->fileName()), mapImage("raster of the field"));
    EXPECT_NE(log.find("Using temp folder: "), std::string::npos) << log;
    // Looked for under one archive and excluded for the other: the message has to depend on the
    // archive and not appear for each import.
    EXPECT_NE(log.find("no snapshot found for " + (folder + "Bare.kwz").toStdString()), std::string::npos) << log;
    EXPECT_EQ(log.find("no snapshot found for " + (folder + "Pictured.kwz").toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("no kwf file in archive " + (root + "/empty.kwz").toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("faulty kwf file in archive " + (root + "/faulty.kwz").toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find("import failed for two.kwz: several kwf files at the archive's root"), std::string::npos) << log;
    // Nothing unpacked is left behind: the operation's folder goes with its contents.
    const QStringList leftovers = QDir(QFileInfo(ApplicationPaths::systemTempPath()).absolutePath())
                                      .entryList({QFileInfo(ApplicationPaths::systemTempPath()).fileName() + "-import-*"},
                                                 QDir::Dirs | QDir::Hidden);
    // The pattern matches siblings of the temporary path whose names begin with its name and
    // "-import-". Hidden folders are included so that none is overlooked.
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(", ").toStdString();
}

TEST_F(ProjectArchivesTest, ArchivesSharingABaseNameImportTheirOwnDocuments)
{
    const QUuid a = storeProject("Alpha", "alpha");
    const QUuid b = storeProject("Beta", "beta");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {a, b});
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    QDir().mkpath(root + "/one");
    QDir().mkpath(root + "/two");
    // Two kinds of clash. "Field 2.1" and "Field 2.2" have the same base name once the part after
    // the dot is dropped, and the copies in "one" and "two" share their whole file name. Unpacking
    // by either name would let one archive's document be read for another.
    ASSERT_TRUE(QFile::copy(folder + "Alpha.kwz", root + "/one/Field 2.1.kwz"));
    ASSERT_TRUE(QFile::copy(folder + "Beta.kwz", root + "/one/Field 2.2.kwz"));
    ASSERT_TRUE(QFile::copy(folder + "Beta.kwz", root + "/two/Field 2.1.kwz"));
    const tillora::testing::LogCapture log(int(corv::log::Debug));
    importSelection(backend, {root + "/one/Field 2.1.kwz", root + "/one/Field 2.2.kwz", root + "/two/Field 2.1.kwz"});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    // Each archive in a fresh folder of its own, never in one named after the shared base name.
    QSet<QString> folders;
    // With the multiline option $ matches at each line end, so the group captures the rest of one
    // log line: the folder that archive was unpacked in.
    const QRegularExpression unpacking(QStringLiteral("unpacking Field 2\\.[12]\\.kwz in (.*)$"),
                                       QRegularExpression::MultilineOption);
    for (auto it = unpacking.globalMatch(QString::fromStdString(log.text())); it.hasNext();) {
        const QString used = it.next().captured(1).trimmed();
        EXPECT_FALSE(used.endsWith(QStringLiteral("/Field 2"))) << used.toStdString();
        folders.insert(used);
    }
    // A set counts a reused folder once, so three entries for three archives mean that none was
    // shared.
    EXPECT_EQ(folders.size(), 3) << log.text();
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::importedProjects(backend).size(), 3);
    QStringList contents;
    for (const auto& imported : projectsIO::ProjectsIOBackendTestAccess::importedProjects(backend)) {
        const auto project = storage->project(imported.id);
        ASSERT_TRUE(project);
        contents << readAll(ApplicationPaths::projectsDataPath() + storage->layer(project->layers().first())->fileName());
    }
    // The imported projects come in the order of the selection. Beta appears twice because its
    // archive was selected from two folders, and each copy carries its own content.
    EXPECT_EQ(contents, (QStringList{mapImage("alpha"), mapImage("beta"), mapImage("beta")}));
}

TEST_F(ProjectArchivesTest, ProjectWhoseMigrationFailsIsRemovedAndCountsAsFailed)
{
    const QUuid a = storeProject("Alpha", "alpha");
    const QUuid b = storeProject("Beta", "beta");
    // The exporter has no migration service, so the failing migrator is met by the imports alone.
    ProjectsIOBackend exporter(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(exporter, {a, b});

    auto failing = std::make_shared<migration::services::MigrationService>();
    failing->addMigrator(std::make_shared<FailingMigrator>(true));
    ProjectsIOBackend backend(failing, nullptr, nullptr);
    EXPECT_TRUE(importOne(backend, folder + "Alpha.kwz").isNull());
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED);
    EXPECT_EQ(storage->projects().size(), 2u);
    // Each project made by storeProject has three files: raster, annotations and boundary. Two
    // projects make 6, so the failed import has left no file behind.
    EXPECT_EQ(filesBelow(ApplicationPaths::projectsDataPath()).size(), 6); // the two stored projects' files

    importSelection(backend, {folder + "Alpha.kwz", root + "/missing.kwz"});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED);
    // One archive fails in its migration and the other does not exist; both count as failed. With
    // nothing imported the result is FAILED and not INCOMPLETE.
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::failedImports(backend).size(), 2);
    EXPECT_EQ(storage->projects().size(), 2u);

    auto passing = std::make_shared<migration::services::MigrationService>();
    // Built with false, this migrator reports success in spite of its class name.
    passing->addMigrator(std::make_shared<FailingMigrator>(false));
    OverlayController overlay;
    ProjectsIOBackend good(passing, &overlay, nullptr);
    importSelection(good, {folder + "Alpha.kwz", root + "/missing.kwz", folder + "Beta.kwz"});
    // Two of the three archives are imported and one is missing, and this mixture is what
    // INCOMPLETE stands for. The dialog then lists just the missing one, by its path.
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(good), Result::INCOMPLETE);
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST);
    EXPECT_EQ(overlay.dialogProperties().value("projectsList").toStringList(), QStringList{root + "/missing.kwz"});
    EXPECT_EQ(overlay.dialogProperties().value("title").toString(), "Import errors");
    EXPECT_EQ(overlay.dialogProperties().value("subtitle").toString(),
              "The following projects encountered errors during import:");
    // The two originals and the two imports.
    EXPECT_EQ(storage->projects().size(), 4u);
    // Files that could not even be listed are named as files.
    overlay.showDialog(application::OverlayControllerDialog::NONE);
    // The dialog was set to NONE just before, so finding it open again shows that this call opened
    // it. The subtitle speaks of project files here, where the one above spoke of projects.
    good.showListingErrors({root + "/unreadable.kwz"});
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST);
    EXPECT_EQ(overlay.dialogProperties().value("subtitle").toString(),
              "The following project files encountered errors during import:");
    EXPECT_EQ(overlay.dialogProperties().value("projectsList").toStringList(), QStringList{root + "/unreadable.kwz"});
}


// Deletes the raster of one of two projects and checks that just that project's dashboard entry
// reports missing data.
TEST_F(ProjectArchivesTest, DashboardEntriesLearnOfMissingDataFiles)
{
    const QUuid complete = storeProject("Complete");
    const QUuid broken = storeProject("Broken");
    QFile::remove(ApplicationPaths::projectsDataPath() + storage->layer(storage->project(broken)->layers().first())->fileName());
    ProjectItem completeItem("Complete", uuidToString(complete), {}, {}, {}, {}, 0, 0, application::ProjectVersion::V31);
    ProjectItem brokenItem("Broken", uuidToString(broken), {}, {}, {}, {}, 0, 0, application::ProjectVersion::V31);
    // The spy is connected after the entry is built. This works because the answer is delivered
    // later through the event loop, which first runs in the wait below.
    QSignalSpy changed(&brokenItem, &ProjectItem::hasUnavailableDataItemsChanged);
    EXPECT_TRUE(changed.wait(5000));
    EXPECT_TRUE(brokenItem.hasUnavailableDataItems());
    // No change signal is expected for the complete entry, so there is nothing to wait for. The
    // short pause gives a wrong answer time to arrive.
    QTest::qWait(50);
    EXPECT_FALSE(completeItem.hasUnavailableDataItems());
}

// The check runs on the background service's pool: while every thread of that pool is held, no
// answer arrives; once they are free, the entry of the project with a missing file learns of it.
TEST_F(ProjectArchivesTest, DashboardEntriesAreCheckedOnTheBackgroundPool)
{
    const QUuid broken = storeProject("Broken");
    QFile::remove(ApplicationPaths::projectsDataPath() + storage->layer(storage->project(broken)->layers().first())->fileName());
    QThreadPool* pool = qtgenerics::services::BackgroundService::instance()->threadPool.data();
    ASSERT_NE(pool, nullptr);
    // Two gates: each job releases `entered` once when it runs and then blocks on `release`, so
    // the test can tell when the pool is full and can decide when it becomes free.
    QSemaphore entered, release;
    const int threads = pool->maxThreadCount();
    // One blocking job for each thread the pool may have. With one fewer, the entry's check could
    // still run and the test would show nothing.
    for (int i = 0; i < threads; ++i)
        (void)QtConcurrent::run(pool, [&] {
            entered.release();
            release.acquire();
        });
    // Succeeds once each of the jobs has started, so from here on no thread is free for the check
    // of the new entry.
    ASSERT_TRUE(entered.tryAcquire(threads, 5000));
    ProjectItem item("Broken", uuidToString(broken), {}, {}, {}, {}, 0, 0, application::ProjectVersion::V31);
    QSignalSpy changed(&item, &ProjectItem::hasUnavailableDataItemsChanged);
    QTest::qWait(100);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(item.hasUnavailableDataItems());
    // One permit for each job; with fewer, some would stay blocked and waitForDone would not
    // return.
    release.release(threads);
    EXPECT_TRUE(changed.count() > 0 || changed.wait(5000));
    EXPECT_TRUE(item.hasUnavailableDataItems());
    // The jobs use the two local semaphores by reference, so they must have ended before the test
    // returns.
    pool->waitForDone();
}

// The dashboard's entries ask the project service: an empty image layer needs no raster, and a
// layer written by a newer program counts as data this one cannot show.
TEST_F(ProjectArchivesTest, DashboardEntriesAskTheProjectServiceAboutMissingData)
{
    // Changes the first layer of a stored project through a callback and saves it, so each case
    // below states just its own difference.
    const auto editLayer = [&](const QUuid& project, const std::function<void(Layer&)>& edit) {
        auto layer = storage->layer(storage->project(project)->layers().first());
        edit(*layer);
        ASSERT_TRUE(storage->saveLayer(*layer));
    };
    const QUuid blank = storeProject("Blank");
    editLayer(blank, [&](Layer& layer) {
        // The type is set and the raster deleted. The same deletion makes an ordinary image layer
        // count as missing, so the type alone has to account for the other answer.
        layer.setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
        QFile::remove(ApplicationPaths::projectsDataPath() + layer.fileName());
    });
    const QUuid newer = storeProject("Newer");
    // The raster of this project stays in place, so one version above the current one is the
    // single reason left for reporting it.
    editLayer(newer, [](Layer& layer) { layer.setVersion(static_cast<int>(application::ProjectVersion::CURRENT) + 1); });
    // Confirms that saving kept the higher version. If the store had lowered it, the case below
    // would test an ordinary layer.
    ASSERT_GT(storage->layer(storage->project(newer)->layers().first())->version(),
              static_cast<int>(application::ProjectVersion::CURRENT));
    struct Case {
        QUuid id;
        bool missing;
    };
    // The third id belongs to no stored project; such an entry has to stay without the mark.
    for (const Case& c : {Case{blank, false}, Case{newer, true}, Case{QUuid::createUuid(), false}}) {
        SCOPED_TRACE(uuidToString(c.id).toStdString());
        ProjectItem item("Entry", uuidToString(c.id), {}, {}, {}, {}, 0, 0, application::ProjectVersion::V31);
        QSignalSpy changed(&item, &ProjectItem::hasUnavailableDataItemsChanged);
        // A change can be waited for, its absence cannot: those entries get 100 ms in which a
        // wrong signal could arrive.
        if (c.missing)
            EXPECT_TRUE(changed.wait(5000));
        else
            QTest::qWait(100);
        EXPECT_EQ(item.hasUnavailableDataItems(), c.missing);
    }
}

namespace {

// Calls the hook on its second project, then lets the migration succeed.
class HookMigrator : public common::interfaces::migration::MigratorImplInterface {
public:
    // Empty until a test sets it. Calling an empty std::function throws, hence the check before
    // the call.
    std::function<void()> onSecond;
    int calls = 0;
    int id() const override { return 13; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid) override
    {
        // Counts before comparing, so the hook runs at the start of the second migration, before
        // that migration has been answered.
        if (++calls == 2 && onSecond)
            onSecond();
        QTimer::singleShot(0, parent, [done] { done(true); });
    }
};

} // namespace

// Cancels an import of two archives in the middle of the second migration. Project records, data
// files and log files of both have to go, although the first project had already passed its
// migration.
TEST_F(ProjectArchivesTest, CancelledSelectionImportRemovesWhatItStoredAndAnEmptyOneFails)
{
    const QUuid a = storeProject("Alpha", "alpha");
    const QUuid b = storeProject("Beta", "beta");
    ProjectsIOBackend exporter(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(exporter, {a, b});
    const QStringList dataBefore = filesBelow(ApplicationPaths::projectsDataPath());

    auto service = std::make_shared<migration::services::MigrationService>();
    auto migrator = std::make_shared<HookMigrator>();
    service->addMigrator(migrator);
    ProjectsIOBackend backend(service, nullptr, nullptr);
    // The user confirms the cancel question of the progress bar during the second migration, when
    // each imported project has written a log of its own.
    QStringList logs;
    // Set after the back end is built because the lambda looks into it. The service shares
    // ownership of the migrator, so a hook set now still takes effect.
    migrator->onSecond = [&] {
        for (const auto& imported : projectsIO::ProjectsIOBackendTestAccess::importedProjects(backend)) {
            logs << ApplicationPaths::projectLogFilePath(uuidToString(imported.id));
            writeBytes(logs.last(), "log");
        }
        // Sent from inside the migrate call, so the cancel reaches the back end while the answer
        // for the second project is still outstanding.
        emit ProgressService::instance()->progressCancelled();
    };
    importSelection(backend, {folder + "Alpha.kwz", folder + "Beta.kwz"});
    EXPECT_EQ(migrator->calls, 2);
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::CANCELLED);
    EXPECT_EQ(storage->projects().size(), 2u);
    // The whole listing is compared and not just the number of files, so a leftover cannot hide
    // behind a lost original.
    EXPECT_EQ(filesBelow(ApplicationPaths::projectsDataPath()), dataBefore);
    // Two logs show that both projects were registered as imported at the moment of the cancel;
    // otherwise the check below would cover less than it seems to.
    ASSERT_EQ(logs.size(), 2);
    for (const QString& log : std::as_const(logs))
        EXPECT_FALSE(QFileInfo::exists(log)) << log.toStdString();

    // An empty selection still has to end with a signal and counts as FAILED, as does a path at
    // which no archive exists.
    importSelection(backend, {});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED);
    EXPECT_TRUE(importOne(backend, root + "/not-an-archive.kwz").isNull());
}

// Crafted archives that would bloat the store (a compressed document of 100,000 layer records, one
// 60 MB text, more layers or a longer text than any project holds) are refused before anything is
// stored, with the reason; the store's files keep their size.
TEST_F(ProjectArchivesTest, ArchivesThatWouldBloatTheStoreAreRefusedBeforeAnythingIsStored)
{
    const QUuid stored = storeProject("Kept", "kept");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {stored});
    QTemporaryDir unpack(root + "/u-XXXXXX");
    const QJsonObject document = archiveDocument(folder + "Kept.kwz", unpack.path());
    ASSERT_FALSE(document.isEmpty());
    // A record from a real export, so the crafted documents are valid in each field and can be
    // refused for their size alone.
    const QJsonObject layer = document["layers"].toArray().first().toObject();
    auto withLayers = [&](int count) {
        QJsonObject copy = document;
        QJsonArray layers;
        for (int i = 0; i < count; ++i)
            layers.append(layer);
        copy["layers"] = layers;
        return QJsonDocument(copy).toJson(QJsonDocument::Compact);
    };
    // Processing options nested `depth` deep in every layer: a small document, but the store
    // indents every level of it.
    auto withDeepOptions = [&](int count, int depth) {
        QJsonObject copy = document;
        // Built from the inside out: a depth of 2 gives {"o":{"o":"x"}}. In compact form a level
        // costs 6 bytes, so 100 layers with 1000 levels come to about 600 KB. Written with
        // indentation, the size grows with the square of the depth, because each level is indented
        // further than the one around it.
        QJsonValue nested = QStringLiteral("x");
        for (int i = 0; i < depth; ++i)
            nested = QJsonObject{{QStringLiteral("o"), nested}};
        QJsonObject deep = layer;
        deep["processingOptions"] = nested;
        QJsonArray layers;
        for (int i = 0; i < count; ++i)
            layers.append(deep);
        copy["layers"] = layers;
        return QJsonDocument(copy).toJson(QJsonDocument::Compact);
    };
    auto withDescription = [&](qsizetype length) {
        QJsonObject copy = document;
        copy["description"] = QString(length, QLatin1Char('a'));
        return QJsonDocument(copy).toJson(QJsonDocument::Compact);
    };
    // Python's zipfile writes the archives as another tool would, deflated or stored.
    const QString script = root + "/deflate.py";
    // Unlike pythonZip, this takes the document from a file and the compression method as an
    // argument; method 'deflated' is what turns a large document into a small archive.
    writeBytes(script, R"(import sys, zipfile
out, document, method = sys.argv[1], sys.argv[2], sys.argv[3]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED if method == "deflated" else zipfile.ZIP_STORED) as z:
    z.write(document, "P.kwf")
)");
    // A null reason means that the archive has to import. Otherwise the error must begin with the
    // text.
    struct Case {
        const char* name;
        QByteArray kwf;
        const char* method;
        const char* reason;
    };
    // Documents that are huge when unpacked stand next to ones just past a single limit: 1001
    // layers where 1000 are allowed, and a description of 70,000 characters. The last two cases
    // stay within the limits and show that several layers or some nesting are not refused as such.
    const Case cases[] = {
        {"manyLayers", withLayers(100000), "deflated", "the project document is too large"},
        {"hugeText", withDescription(60 << 20), "deflated", "the project document is too large"},
        {"layersOverTheLimit", withLayers(1001), "stored", "the project has 1001 layers (at most 1000 are imported)"},
        {"longText", withDescription(70000), "stored", "a text of the project is too long: description"},
        {"deepOptions", withDeepOptions(100, 1000), "deflated", "the project would take more than "},
        {"withinTheLimits", withLayers(3), "deflated", nullptr},
        {"someNesting", withDeepOptions(3, 20), "deflated", nullptr},
    };
    const QString store = root + "/db/";
    for (const Case& c : cases) {
        // One file is reused for the documents, so each case has to write it again before its
        // archive is packed.
        writeBytes(root + "/P.kwf", c.kwf);
        const QString archive = root + "/" + c.name + ".kwz";
        ASSERT_TRUE(tillora::testing::runCommandChecked(
            QString("python3 '%1' '%2' '%3' %4").arg(script, archive, root + "/P.kwf", c.method).toStdString()));
        // Pending writes would change the files later on. The sizes are taken once the store has
        // settled, so that any growth afterwards belongs to this import.
        storage->waitForPendingWrites();
        const qint64 layersBefore = QFileInfo(store + "layers.json").size();
        const qint64 projectsBefore = QFileInfo(store + "projects.json").size();
        const size_t before = storage->projects().size();
        QTemporaryDir unpackHere(root + "/u-XXXXXX");
        archiveService::OperationProgressInfo progress([](float) { return true; });
        const projectsIO::ImportResult result = projectsIO::importArchive(*storage, archive, unpackHere.path(), {}, progress);
        storage->waitForPendingWrites();
        if (!c.reason) {
            EXPECT_FALSE(result.projectId.isNull()) << c.name << ": " << result.error.toStdString();
            EXPECT_EQ(storage->projects().size(), before + 1);
            continue;
        }
        EXPECT_TRUE(result.projectId.isNull()) << c.name;
        // Compared as a prefix, because some reasons go on with figures that the test does not
        // fix.
        EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(storage->projects().size(), before) << c.name;
        // The number of projects alone would miss layer records written before the refusal, so the
        // store's files are measured as well.
        EXPECT_EQ(QFileInfo(store + "layers.json").size(), layersBefore) << c.name;
        EXPECT_EQ(QFileInfo(store + "projects.json").size(), projectsBefore) << c.name;
        if (QByteArray(c.method) == "deflated") {
            // A check of the archive's own size would let these through: less than 1 MiB on disk
            // stands for a far larger document.
            EXPECT_LT(QFileInfo(archive).size(), 1 << 20) << c.name << ": the crafted archive is small";
        }
    }
}

namespace {

// A layer record's fields with the names the import gives anew (ids and data file names) taken
// out; what is left must come back exactly.
QJsonObject comparableFields(QJsonObject record)
{
    // These four are expected to differ after an import. The source id is not lost to the test: it
    // is checked at its end through the new ids.
    for (const char* renamed : {"uuid", "fileName", "annotationFileName", "sourceLayerUuid"})
        record.remove(renamed);
    QJsonObject settings = record.value("targetedOperationsSettings").toObject();
    settings.remove("zonesGridFileName");
    // The settings are put back even when the record had none. Both sides of a comparison go
    // through this function, so an added empty object does not make them differ.
    record.insert("targetedOperationsSettings", settings);
    return record;
}

// An items file's features without the stored attachment paths, which the import renames.
QByteArray featuresWithoutPaths(const QString& path)
{
    QJsonArray features = annotationFeatures(path);
    for (qsizetype i = 0; i < features.size(); ++i) {
        QJsonObject feature = features[i].toObject();
        QJsonObject properties = feature.value("properties").toObject();
        // The names shown to the user, under attachmentName, stay in the comparison; only the
        // stored paths are taken out.
        properties.remove("attachmentPath");
        feature.insert("properties", properties);
        features[i] = feature;
    }
    return QJsonDocument(features).toJson();
}

} // namespace

// A project with every kind of layer goes through an archive into a fresh home: every file its
// records name (rasters and their side files, the operation layer's zone grid, the items file and
// its attached photo, the boundary, the thumbnail) comes back byte for byte, and every record
// field but the new names is the same.
TEST_F(ProjectArchivesTest, EveryFileAProjectNamesTravelsToAFreshHome)
{
    const QString data = ApplicationPaths::projectsDataPath();
    const QString photo = "ann_att_" + uuidToString(QUuid::createUuid()) + ".jpg";
    writeBytes(data + photo, "\xff\xd8 a photo of the weeds");
    const QUuid original = storeProject("Every layer", "orthomosaic bytes", annotationsWithAttachments({photo}));
    auto project = storage->project(original);
    const QUuid orthoId = project->layers().first();
    {
        auto ortho = storage->layer(orthoId);
        ortho->setDisplayName("Orthomosaic");
        ortho->setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
        ASSERT_TRUE(storage->saveLayer(*ortho));
        // A side file that no record names: it belongs to the raster through its name, the
        // raster's file name followed by ".aux.xml". The import therefore has to rename it
        // together with the raster.
        writeBytes(data + ortho->fileName() + ".aux.xml", "<PAMDataset/>");
    }
    auto addLayer = [&](const QString& name, application::LayerType type, application::ImageLayerType image,
                        const std::function<void(Layer&)>& fill) {
        Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setDisplayName(name);
        layer.setLayerType(static_cast<int>(type));
        layer.setImageType(static_cast<int>(image));
        layer.setFileName(fileService::layerFileName(application::LayerType::IMAGE, layer.uuid()));
        writeBytes(data + layer.fileName(), mapImage((name + " raster").toUtf8()));
        // The callback runs after the default raster is written and before the record is saved, so
        // it can change fields and still have them stored. The project object collects the ids and
        // is saved once after the last layer.
        fill(layer);
        EXPECT_TRUE(storage->saveLayer(layer));
        project->addLayer(layer.uuid());
        return layer.uuid();
    };
    using application::ImageLayerType;
    using application::LayerType;
    // Its annotations hidden: the user's choice travels with it.
    addLayer("Surface model", LayerType::IMAGE, ImageLayerType::DSM, [](Layer& l) {
        l.setColorMapRange(330.5, 332.25);
        l.setAnnotationDisplayState(static_cast<int>(application::AnnotationDisplayState::INVISIBLE));
    });
    addLayer("NDVI", LayerType::IMAGE, ImageLayerType::INDEX, [&](Layer& l) {
        // Refers to the orthomosaic by its present id; after the import it has to be the id of the
        // imported orthomosaic.
        l.setSourceLayerUuid(orthoId);
        l.setImageIndexName("NDVI");
        l.setImageIndexFormula("(NIR-R)/(NIR+R)");
    });
    addLayer("Vegetation spray", LayerType::TARGETED_OPERATION, ImageLayerType::DSM, [&](Layer& l) {
        // A reference, so the calls below change the layer's own settings, which are saved after
        // the callback returns.
        auto& settings = l.targetedOperationsSettings();
        settings.gridSettings().setCellSize(1.0);
        settings.setPrescriptionRates({{0, 0.001}, {1, 0.002}});
        settings.setZonesOpacity(0.6);
        const QString grid = "tops_zgf_" + l.uuid().toString(QUuid::WithoutBraces) + ".png";
        settings.setZonesGridFileName(grid);
        QImage zones(16, 16, QImage::Format_Grayscale8);
        zones.fill(251);
        // Covers x from 2 to 11 and y from 3 to 8: rows 3 to 5 get 1, rows 6 to 8 get 2, and the
        // rest keeps 251. With several values in the picture, a grid that was made anew or left
        // blank would have another checksum.
        for (int y = 3; y < 9; ++y)
            for (int x = 2; x < 12; ++x)
                zones.scanLine(y)[x] = uchar(y < 6 ? 1 : 2); // brushed cells
        ASSERT_TRUE(zones.save(data + grid, "PNG"));
    });
    addLayer("Basemap", LayerType::IMAGE, ImageLayerType::ORTHOMOSAIC,
             [](Layer& l) { l.basemapOptions().setBasemapSource("satellite"); });
    ASSERT_TRUE(storage->saveProject(*project));
    writeBytes(data + ApplicationPaths::projectSnapshotFileName(uuidToString(original)), "thumbnail");

    // What the records name, read before the export.
    struct Named {
        // What has to survive for one layer: its comparable fields, and one checksum for each file
        // that exists for it. A part that is absent has no key, which the later checks use to tell
        // "none" from "changed".
        QJsonObject fields;
        QMap<QString, QByteArray> checksums; // by the file's part: "data", "side", "grid", "items", "photo"
    };
    // Keyed by display name, because ids and file names are new after the import and the display
    // name is the one label that stays.
    QMap<QString, Named> before;
    for (const QUuid& id : project->layers()) {
        const auto layer = storage->layer(id);
        Named named{comparableFields(layer->toJson()), {}};
        named.checksums["data"] = sha256(data + layer->fileName());
        if (QFileInfo::exists(data + layer->fileName() + ".aux.xml"))
            named.checksums["side"] = sha256(data + layer->fileName() + ".aux.xml");
        if (const QString grid = layer->targetedOperationsSettings().zonesGridFileName(); !grid.isEmpty())
            named.checksums["grid"] = sha256(data + grid);
        if (!layer->annotationFileName().isEmpty()) {
            // For the items the features themselves are kept and not a checksum of the file, since
            // the import rewrites the attachment paths inside it.
            named.checksums["items"] = featuresWithoutPaths(data + layer->annotationFileName());
            for (const auto& a : AnnotationService::instance()->listAttachments(data + layer->annotationFileName(), nullptr, 0).attachments)
                named.checksums["photo"] = sha256(data + a.second);
        }
        before.insert(layer->displayName(), named);
    }
    // Five layers with different display names. Two equal names would overwrite each other in the
    // map and one layer would go unchecked.
    ASSERT_EQ(before.size(), 5);
    ASSERT_TRUE(before["Orthomosaic"].checksums.contains("photo"));
    ASSERT_EQ(before["Surface model"].fields.value("annotationDisplayState").toInt(),
              static_cast<int>(application::AnnotationDisplayState::INVISIBLE));
    const QByteArray boundaryChecksum = sha256(data + storage->boundary(project->boundary())->fileName());

    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString archive = exportProjects(backend, {original}) + "Every layer.kwz";
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    const archiveService::ArchiveListing listing = archiveService::listFiles(archive);
    // Index 3 in the order of adding: orthomosaic, surface model, NDVI, vegetation spray, basemap.
    const auto operation = storage->layer(project->layers()[3]);
    EXPECT_TRUE(listing.files.contains("Data/" + operation->targetedOperationsSettings().zonesGridFileName()))
        << "the operation layer's zone grid is in the archive";

    // A fresh home: another projects location and an empty store.
    StorageProvider::setStorage(nullptr);
    ApplicationSettings::instance()->setProjectsLocation(root + "/fresh/projects");
    QDir().mkpath(ApplicationPaths::projectsDataPath());
    auto* fresh = new json_storage::JsonStorage(0);
    ASSERT_TRUE(fresh->open(root + "/fresh/db/"));
    StorageProvider::setStorage(fresh);
    // The fixture's pointer has to follow the provider; the checks below would otherwise still
    // read the old store.
    storage = fresh;
    const QString freshData = ApplicationPaths::projectsDataPath();
    // The old data folder still holds the original files. If both paths were the same, the
    // comparisons below would prove nothing about the import.
    ASSERT_NE(freshData, data);

    const QUuid imported = importOne(backend, archive);
    ASSERT_FALSE(imported.isNull());
    const auto copy = storage->project(imported);
    ASSERT_TRUE(copy);
    // No number is added here: the fresh store holds no project of that name.
    EXPECT_EQ(copy->name(), "Every layer");
    ASSERT_EQ(copy->layers().size(), 5);
    QMap<QString, QUuid> copiedIds;
    for (const QUuid& id : copy->layers()) {
        const auto layer = storage->layer(id);
        ASSERT_TRUE(layer);
        copiedIds.insert(layer->displayName(), id);
        const Named& was = before.value(layer->displayName());
        SCOPED_TRACE(layer->displayName().toStdString());
        // The comparison covers whole records, so a new field that the archive does not carry is
        // noticed once a layer here has it set.
        EXPECT_EQ(comparableFields(layer->toJson()), was.fields);
        EXPECT_EQ(sha256(freshData + layer->fileName()), was.checksums["data"]);
        if (was.checksums.contains("side")) {
            EXPECT_EQ(sha256(freshData + layer->fileName() + ".aux.xml"), was.checksums["side"]);
        }
        const QString grid = layer->targetedOperationsSettings().zonesGridFileName();
        // Holds in both directions: a layer with a grid must still have one, and a layer without
        // one must not gain it.
        EXPECT_EQ(grid.isEmpty(), !was.checksums.contains("grid"));
        if (!grid.isEmpty()) {
            ASSERT_TRUE(QFileInfo(freshData + grid).isFile()) << grid.toStdString();
            EXPECT_EQ(sha256(freshData + grid), was.checksums["grid"]);
        }
        if (was.checksums.contains("items")) {
            EXPECT_EQ(featuresWithoutPaths(freshData + layer->annotationFileName()), was.checksums["items"]);
            const auto attachments =
                AnnotationService::instance()->listAttachments(freshData + layer->annotationFileName(), nullptr, 0).attachments;
            ASSERT_EQ(attachments.size(), 1);
            EXPECT_EQ(sha256(freshData + attachments.first().second), was.checksums["photo"]);
        }
    }
    // The new ids are looked up by display name, which shows that the reference points at the
    // imported orthomosaic and not at the old id.
    EXPECT_EQ(storage->layer(copiedIds["NDVI"])->sourceLayerUuid(), copiedIds["Orthomosaic"]);
    EXPECT_EQ(sha256(freshData + storage->boundary(copy->boundary())->fileName()), boundaryChecksum);
    EXPECT_EQ(readAll(freshData + ApplicationPaths::projectSnapshotFileName(uuidToString(imported))), "thumbnail");
    const QStringList notImported = filesBelow(freshData).filter(QRegularExpression("^tops_zgf_"));
    // Exactly one grid file: the operation layer's own. A second would mean that the archive's
    // copy had also been unpacked under its former name.
    EXPECT_EQ(notImported.size(), 1) << notImported.join(", ").toStdString();
}

// An archive imported on its own (from the command line) has no listing: the import sends its own
// analytics event, with the archive as the one project listed, selected and processed; a failed
// one is sent too, with nothing processed.
TEST_F(ProjectArchivesTest, ImportOfOneArchiveSendsItsOwnAnalyticsEvent)
{
    using application::mixpanel::keyText;
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const QUuid a = storeProject("Alpha", "alpha");
    ProjectsIOBackend exporter(nullptr, nullptr, nullptr);
    const QString archive = exportProjects(exporter, {a}) + "Alpha.kwz";
    const qint64 size = QFileInfo(archive).size();
    ASSERT_GT(size, 0);
    {
        QFile text(root + "/not-an-archive.kwz");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // These 10 bytes are the size expected for the failing case below, so the text and that
        // number have to change together.
        text.write("plain text");
    }
    struct Case {
        QString archive;
        qint64 size;
        int processed;
        const char* result;
    };
    // The same back end handles both cases in turn, so the second event must not carry figures
    // over from the first.
    const Case cases[] = {{archive, size, 1, "SUCCESS"}, {root + "/not-an-archive.kwz", 10, 0, "FAILED"}};
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        // A new spy for each case, so the single event demanded below belongs to this import.
        QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
        // Both sides are tied together: an id comes back exactly when one project is expected to
        // have been processed.
        EXPECT_EQ(importOne(backend, c.archive).isNull(), c.processed == 0);
        QList<QMultiMap<QString, QVariant>> imports;
        for (const QList<QVariant>& event : sent)
            if (event.at(0).toString() == keyText(MixpanelEventType::PROJECTS_IMPORT))
                imports << event.at(1).value<QMultiMap<QString, QVariant>>();
        ASSERT_EQ(imports.size(), 1);
        const auto& properties = imports.first();
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_LISTED)).toInt(), 1);
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_SELECTED)).toInt(), 1);
        // Listed and selected are both this one archive, so the two sizes are its size on disk,
        // for the failed import as well.
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::SIZE_OF_PROJECTS_LISTED)).toLongLong(), c.size);
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::SIZE_OF_PROJECTS_SELECTED)).toLongLong(), c.size);
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED)).toInt(), c.processed);
        EXPECT_EQ(properties.value(keyText(MixpanelProperty::PROJECTS_OPERATION_RESULT)).toString(), c.result);
    }
}
