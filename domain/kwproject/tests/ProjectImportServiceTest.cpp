// Legacy project folders brought into the storage: new records with new ids, data files and
// their side files copied under new names (checked with sha256sum), the log, snapshot and exports
// moved, the legacy folder left alone (import) or emptied (migrate), the disk-space check, the
// failures that stop an import, cancellation, and names that try to leave the legacy folder.
#include "kwproject/services/project/ProjectImportService.h"

#include "LayerTestSupport.h"

#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/StorageProvider.h"
#include "kwproject/helpers/ProjectGroups.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

// The free-space probe and the reserve, which only the tests set and read.
struct ProjectImportServiceTestAccess {
    // Taken from the service itself, so the space test computes its limit from the value the
    // service uses and keeps working when the reserve changes.
    static constexpr qint64 kSpaceReserve = ProjectImportService::kSpaceReserve;
    // The probe may be replaced as often as needed on one service; the space test swaps it between
    // two checks to move the free space by a single byte.
    static void setSpaceProbe(ProjectImportService& service, ProjectImportService::SpaceProbe probe)
    {
        service.setSpaceProbe(std::move(probe));
    }
    static bool checkSpaceForMigration(const ProjectImportService& service, const QString& folder)
    {
        return service.checkSpaceForMigration(folder);
    }
};

namespace {

using Status = ProjectImportService::ProjectImportStatus;
using Mode = ProjectImportService::ImportMode;

// The outcome of a test's own copy, as the import service reads it.
ResultWrapper copied(bool ok)
{
    return ResultWrapper::withResult(ok ? application::Result::SUCCESS : application::Result::FAILED);
}

// Creates the parent folders as needed and truncates an existing file, so a second call for the
// same path replaces the old contents. A short write counts as a failure.
bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that is missing or cannot be opened reads as empty. Comparing the result with a non-empty
// literal therefore also proves that the file exists.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sha256sum's digest of a file (the tool, not our code).
QString sha256sum(const QString& path)
{
    QProcess process;
    process.start("sha256sum", {path});
    if (!process.waitForFinished(10000))
        return {};
    // The tool prints the digest, then spaces and the path; cutting at the first space leaves the
    // 64 hex digits. If the tool cannot be started or takes over ten seconds, the result is empty.
    return QString::fromLatin1(process.readAllStandardOutput()).section(' ', 0, 0);
}

// Ids are written without braces in the legacy JSON, in the id handed to the service and in the
// stored file names, so all comparisons go through this form.
QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

// The legacy ids are fixed, so the tests can tell an id carried over from the legacy file from a
// newly made one.
const QUuid kOrtho("{6f1c1d2e-0000-4000-8000-00000000aa01}");
const QUuid kIndex("{6f1c1d2e-0000-4000-8000-00000000aa02}");
const QUuid kTwin("{6f1c1d2e-0000-4000-8000-00000000aa03}");
const QUuid kBoundary("{6f1c1d2e-0000-4000-8000-00000000bb01}");
const QUuid kBorder("{6f1c1d2e-0000-4000-8000-00000000bb02}");
// Belongs to no record of the legacy project; it stands for a source layer that the import cannot
// find.
const QUuid kElsewhere("{6f1c1d2e-0000-4000-8000-00000000cc99}");

// Builds layer, boundary and border records alike, since the legacy file gives all three the same
// four keys. Callers add further keys to the returned object.
QJsonObject layer(const QUuid& id, const QString& name, const QString& file, int type)
{
    return QJsonObject{{"uuid", text(id)}, {"displayName", name}, {"fileName", file}, {"layerType", type}};
}

// Each test builds a legacy folder on disk, runs one import service on it and then looks at the
// storage, the data folder and what remains of the legacy folder.
class ProjectImportServiceTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        // The legacy path is built from the base fixture's root, so the base set-up comes first.
        ProjectFolderTest::SetUp();
        legacy = root + "/legacy/Old field";
        newId = QUuid::createUuid();
    }

    // A legacy project: an orthomosaic with its overview, an index layer made from it with a
    // custom formula, a second record naming the same file, a boundary and a border, a farm, the
    // log, an export, the snapshot and a lock file.
    QString makeLegacyProject(QJsonObject extra = {})
    {
        // The raster, overview and index files hold short distinct texts instead of images, so a
        // file copied under the wrong name shows up when the bytes are compared.
        write(legacy + "/Data/ortho.tif", "raster bytes");
        write(legacy + "/Data/ortho.tif.ovr", "overview bytes");
        write(legacy + "/Data/field.geojson", R"({"type":"FeatureCollection","features":[]})");
        write(legacy + "/Data/border.geojson", R"({"type":"FeatureCollection","features":[]})");
        write(legacy + "/Data/ndvi.tif", "index bytes");
        write(legacy + "/Log/logfile.log", "log lines");
        write(legacy + "/Export/report.pdf", "pdf");
        write(legacy + "/snapshot.png", "png");
        write(legacy + "/project.lock", "");
        QJsonObject index = layer(kIndex, "NDVI", "ndvi.tif", 0);
        // Points at the orthomosaic by its legacy id. The import has to translate this to the new
        // id, or the stored index would refer to a layer that does not exist.
        index.insert("sourceLayerUuid", text(kOrtho));
        index.insert("imageType", 1);
        index.insert("imageIndexName", "Vigour");
        index.insert("imageIndexFormula", "(N-R)/(N+R)");
        // Names the same file as the orthomosaic but has an id of its own, and its source lies
        // outside the project. One record thus covers both the shared file and the unknown source.
        QJsonObject twin = layer(kTwin, "Copy", "ortho.tif", 0);
        twin.insert("sourceLayerUuid", text(kElsewhere));
        // Inside this function the name root means the JSON object and hides the fixture's root
        // folder, so paths here are built from legacy.
        QJsonObject root{{"version", 20},
                         {"uuid", text(QUuid::createUuid())},
                         {"name", "Old field"},
                         {"farm", "North farm"},
                         {"layers", QJsonArray{layer(kOrtho, "Ortho", "ortho.tif", 0), index, twin}},
                         {"boundaries", layer(kBoundary, "Field", "field.geojson", -1)},
                         {"borders", QJsonArray{layer(kBorder, "Border", "border.geojson", 2)}}};
        // Inserting an existing key replaces its whole value: an extra "layers" array takes the
        // place of all three layers, and an extra "version" of 32 replaces 20. The files written
        // above stay on disk either way.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            root.insert(it.key(), it.value());
        // The project file carries the name of its folder and is the only .kwf file in it.
        // MigrateLeavesAFolderThatIsNotTheProjectsOwn adds a second one to change that.
        const QString file = legacy + "/Old field.kwf";
        write(file, QJsonDocument(root).toJson());
        return file;
    }

    // Builds the service with the values newId and mode have at this moment, so a test that wants
    // another id must set it before the call. The default copy captures the fixture, so the
    // service must not outlive the test.
    std::unique_ptr<ProjectImportService> service(Mode mode, ProjectImportService::CopyFunction copy = {})
    {
        // An empty function means the default copy, which lets callers that only care about the
        // mode leave the argument out.
        if (!copy)
            copy = [this](const QString& source, const QString& destination, auto, const auto&) {
                ++copies;
                // A missing source succeeds and copies nothing, while QFile::copy refuses an
                // existing destination. Copying one file twice to the same new name would
                // therefore fail the import and not go unnoticed.
                return copied(!QFileInfo::exists(source) || QFile::copy(source, destination));
            };
        auto result = std::make_unique<ProjectImportService>(ApplicationPaths::projectLocation(), "Old field",
                                                              text(newId), mode, std::move(copy));
        // Reports 2^40 bytes (1 TiB) free, so the result does not depend on the disk of the
        // machine running the tests. A test of the space check sets its own probe afterwards.
        ProjectImportServiceTestAccess::setSpaceProbe(*result, [](const QString&) { return qint64(1) << 40; });
        return result;
    }

    // Searches by display name because the import gives each record a new id. It looks through the
    // whole storage, not one project, and returns the first match or null, so the names within a
    // test must be distinct.
    std::shared_ptr<data::storage::Layer> storedLayer(const QString& displayName) const
    {
        for (const auto& record : StorageProvider::storage()->layers())
            if (record->displayName() == displayName)
                return record;
        return nullptr;
    }

    QString legacy;
    // Handed to the service as the id of the new project, which makes it the key for finding the
    // project in the storage and the prefix of its snapshot and log file names.
    QUuid newId;
    int copies = 0;
};

} // namespace

TEST_F(ProjectImportServiceTest, ImportBringsRecordsAndFilesAndLeavesTheLegacyFolder)
{
    const QString file = makeLegacyProject();
    auto import = service(Mode::Import);
    ASSERT_EQ(import->importLocalProject(file, false), Status::Success);

    auto storage = StorageProvider::storage();
    const auto project = storage->project(newId);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name(), "Old field");
    // The three are Ortho, NDVI and Copy; the boundary and the border are kept apart from the
    // layers and checked further down.
    ASSERT_EQ(project->layers().size(), 3);
    const auto ortho = storedLayer("Ortho");
    const auto index = storedLayer("NDVI");
    const auto twin = storedLayer("Copy");
    ASSERT_TRUE(ortho && index && twin);
    // The list is compared in order: the layers keep the sequence they have in the legacy file.
    EXPECT_EQ(project->layers(), (QList<QUuid>{ortho->uuid(), index->uuid(), twin->uuid()}));
    EXPECT_NE(ortho->uuid(), kOrtho);

    // New names made from the new ids; the overview beside its raster; the same bytes.
    EXPECT_EQ(ortho->fileName(), "img_" + text(ortho->uuid()) + ".tif");
    // Two failed runs of the tool would both give an empty string and compare equal. Checking the
    // length first makes sure that the comparisons below rest on real digests.
    ASSERT_EQ(sha256sum(legacy + "/Data/ortho.tif").size(), 64);
    EXPECT_EQ(sha256sum(data + ortho->fileName()), sha256sum(legacy + "/Data/ortho.tif"));
    EXPECT_EQ(sha256sum(data + ortho->fileName() + ".ovr"), sha256sum(legacy + "/Data/ortho.tif.ovr"));
    // Two records of one file: copied once, both name it.
    EXPECT_EQ(twin->fileName(), ortho->fileName());
    // Sources within the project follow their layer; others become null.
    EXPECT_EQ(index->sourceLayerUuid(), ortho->uuid());
    EXPECT_TRUE(twin->sourceLayerUuid().isNull());
    // The custom index is stored once under its name.
    int formulas = 0;
    // Each matching record adds one, so both a formula that was not stored (0) and one stored
    // twice (2) fail the check.
    for (const auto& formula : storage->indexFormulas())
        formulas += formula->displayName() == "Vigour" && formula->formula() == "(N-R)/(N+R)";
    EXPECT_EQ(formulas, 1);

    // The boundary of type -1 becomes a boundary file that keeps its suffix; the border too.
    const auto boundary = storage->boundary(project->boundary());
    ASSERT_TRUE(boundary);
    // The legacy name "field.geojson" is dropped except for its suffix; the rest is built from the
    // boundary's new id, in the way the raster's name is.
    EXPECT_EQ(boundary->fileName(), "bdr_" + text(boundary->uuid()) + ".geojson");
    EXPECT_EQ(read(data + boundary->fileName()), read(legacy + "/Data/field.geojson"));
    ASSERT_EQ(project->borders().size(), 1);
    EXPECT_TRUE(storage->boundary(project->borders().first()));

    // The farm named in the file exists and the project refers to it.
    EXPECT_FALSE(project->farmId().isNull());
    EXPECT_EQ(helpers::projectGroups::projectGroupItemName(application::ProjectGroupType::FARM, project->farmId()), "North farm");

    // Snapshot copied, log and exports moved, everything else left where it was.
    EXPECT_EQ(read(data + text(newId) + "_snapshot.png"), "png");
    EXPECT_EQ(read(ApplicationPaths::projectLogPath(ApplicationPaths::projectLocation()) + text(newId) + "_logfile.log"),
              "log lines");
    // Exports go into a folder named after the project, unlike the log and the snapshot, whose
    // names begin with its id.
    EXPECT_EQ(read(ApplicationPaths::projectExportPath(ApplicationPaths::projectLocation()) + "Old field/report.pdf"), "pdf");
    EXPECT_FALSE(QFile::exists(legacy + "/Log/logfile.log"));
    EXPECT_FALSE(QFile::exists(legacy + "/Export"));
    for (const char* kept : {"/Old field.kwf", "/Data/ortho.tif", "/Data/ortho.tif.ovr", "/snapshot.png", "/project.lock"})
        EXPECT_TRUE(QFile::exists(legacy + kept)) << kept;
    // In Import mode no legacy file is put down for deletion, whereas a migration lists the data
    // files here.
    EXPECT_TRUE(import->itemsToDelete.isEmpty());
}

// The legacy folder is gone after each case; what differs is whether a backup appears. Locks and
// empty folders are dropped, so the first case leaves no backup. A stray notes.txt, or an overview
// that was copied but not listed for deletion, is kept, so the other two cases each leave exactly
// one backup folder.
TEST_F(ProjectImportServiceTest, MigrateEmptiesTheLegacyFolderOrBacksUpWhatIsLeft)
{
    struct Case {
        const char* name;
        bool strayFile;
        bool overview;
    };
    for (const Case& c : {Case{"only locks and empty folders left", false, false}, Case{"a stray file left", true, false},
                          Case{"a copied side file left", false, true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one root, so the legacy folder and earlier backups are cleared first;
        // otherwise the backup count of one case would include that of the case before.
        QDir(root + "/legacy").removeRecursively();
        QDir(root + "/projects/backup_migrated_projects").removeRecursively();
        // The storage keeps the projects of earlier cases. With a fresh id, the lookup below can
        // only find the project of this case.
        newId = QUuid::createUuid();
        const QString file = makeLegacyProject();
        // makeLegacyProject writes the overview each time, so cases without one remove it again
        // before the import runs.
        if (!c.overview)
            QFile::remove(legacy + "/Data/ortho.tif.ovr");
        QDir().mkpath(legacy + "/Empty");
        if (c.strayFile)
            write(legacy + "/notes.txt", "mine");
        auto import = service(Mode::Migrate);
        ASSERT_EQ(import->importLocalProject(file, false), Status::Success);
        EXPECT_TRUE(StorageProvider::storage()->project(newId));
        EXPECT_FALSE(QFileInfo::exists(legacy));
        // The data files are listed for deletion, the side files copied beside them are not.
        EXPECT_TRUE(import->itemsToDelete.contains(legacy + "/Data/ortho.tif"));
        EXPECT_FALSE(import->itemsToDelete.contains(legacy + "/Data/ortho.tif.ovr"));
        const QStringList backups = QDir(root + "/projects/backup_migrated_projects").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (c.strayFile || c.overview) {
            ASSERT_EQ(backups.size(), 1);
            EXPECT_TRUE(backups.first().startsWith("Old field_"));
            // Windows does not allow a colon in file names, so whatever follows "Old field_" must
            // do without one.
            EXPECT_FALSE(backups.first().contains(':'));
            const QString kept = root + "/projects/backup_migrated_projects/" + backups.first();
            if (c.strayFile)
                EXPECT_EQ(read(kept + "/notes.txt"), "mine");
            if (c.overview)
                EXPECT_EQ(read(kept + "/Data/ortho.tif.ovr"), "overview bytes");
            // The backup holds only what was left over: the raster already lives in the data
            // folder and was deleted, not moved along.
            EXPECT_FALSE(QFileInfo::exists(kept + "/Data/ortho.tif"));
        } else {
            EXPECT_TRUE(backups.isEmpty());
        }
    }
}

TEST_F(ProjectImportServiceTest, FailuresBeforeAnyRecordLeaveTheStoreAlone)
{
    struct Case {
        const char* name;
        // Runs inside the loop, after the legacy folder has been cleared. Files written while the
        // table is being built would be deleted before the import saw them.
        std::function<QString()> prepare;
        Status expected;
    };
    const Case cases[] = {
        {"not JSON", [&] { write(legacy + "/Bad.kwf", "{ not json"); return legacy + "/Bad.kwf"; }, Status::Failed},
        {"newer version", [&] { return makeLegacyProject({{"version", 32}}); }, Status::Failed},
        {"a data file that cannot be copied",
         [&] { return makeLegacyProject(); },
         Status::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root + "/legacy").removeRecursively();
        // Counted anew for each case and compared afterwards, so the check holds whatever the
        // storage already contains.
        const size_t projectsBefore = StorageProvider::storage()->projects().size();
        const QString file = c.prepare();
        // Looks at the destination, whose suffix is kept from the source. An overview ends in
        // ".tif.ovr" and not in ".tif", so its copy would still succeed; only the raster itself is
        // refused.
        auto copy = [](const QString& source, const QString& destination, auto, const auto&) {
            // The copy of a raster fails (as on a full disk).
            return copied(!destination.endsWith(".tif") &&
                          (!QFileInfo::exists(source) || QFile::copy(source, destination)));
        };
        // An empty CopyFunction makes service() use its default copy. Both branches are spelled
        // out as CopyFunction because a lambda and an empty function share no common type for the
        // conditional.
        auto import = service(Mode::Migrate, std::string(c.name) == "a data file that cannot be copied"
                                                 ? ProjectImportService::CopyFunction(copy)
                                                 : ProjectImportService::CopyFunction());
        // Run in Migrate mode because that is the mode that deletes: a failed migration must leave
        // the project file where it was.
        EXPECT_EQ(import->importLocalProject(file, false), c.expected);
        EXPECT_EQ(StorageProvider::storage()->projects().size(), projectsBefore);
        EXPECT_TRUE(QFile::exists(file));  // nothing of the legacy folder deleted
    }
    // A project without a version migrates.
    QDir(root + "/legacy").removeRecursively();
    // Besides the version, this file has no id, farm, boundary or border and its layer list is
    // empty, so none of these may be required by the import.
    QJsonObject noVersion{{"name", "x"}, {"layers", QJsonArray{}}};
    write(legacy + "/Plain.kwf", QJsonDocument(noVersion).toJson());
    EXPECT_EQ(service(Mode::Import)->importLocalProject(legacy + "/Plain.kwf", false), Status::Success);
}

TEST_F(ProjectImportServiceTest, SpaceCheckCountsHiddenAndNestedFilesAgainstTheReserve)
{
    write(legacy + "/Old field.kwf", "{}");
    write(legacy + "/.hidden", "12345");
    write(legacy + "/Data/deep/x.bin", "1234567890");
    write(root + "/legacy/outside.bin", QByteArray(1000, 'x'));  // beside the folder: not counted
    // The "{}" of the project file gives 2 bytes, the hidden file 5 and the nested one 10, 17 in
    // all. Missing the hidden file would give 12 and missing the nested one 7, and either would
    // let the check pass too early.
    const qint64 size = 2 + 5 + 10;
    const qint64 required = size + ProjectImportServiceTestAccess::kSpaceReserve;
    auto import = service(Mode::Import);
    // Exactly 17 bytes plus the reserve is still too little. One byte more, set below, is enough,
    // so the comparison is strict and the two probes fix the limit to the byte.
    ProjectImportServiceTestAccess::setSpaceProbe(*import, [required](const QString&) { return required; });
    EXPECT_FALSE(ProjectImportServiceTestAccess::checkSpaceForMigration(*import, legacy));
    // The whole import, in Import mode too, reports the shortage with a status of its own instead
    // of the general Failed.
    EXPECT_EQ(import->importLocalProject(legacy + "/Old field.kwf", false), Status::NotEnoughSpace);
    ProjectImportServiceTestAccess::setSpaceProbe(*import, [required](const QString&) { return required + 1; });
    EXPECT_TRUE(ProjectImportServiceTestAccess::checkSpaceForMigration(*import, legacy));
}

TEST_F(ProjectImportServiceTest, CancelDuringTheFilesStoresNoProject)
{
    const QString file = makeLegacyProject();
    // The copy function needs the service, and the service is built from the copy function. The
    // pointer breaks this circle: it is captured by reference and filled in below, before the
    // import makes its first copy.
    ProjectImportService* running = nullptr;
    auto import = service(Mode::Migrate, [&](const QString& source, const QString& destination, auto, const auto&) {
        running->canceled = true;  // the user cancels while the first file is copied
        // The copy itself is still carried out and reports its true result, so the Canceled status
        // comes from the flag and not from a failed copy.
        return copied(QFile::copy(source, destination));
    });
    running = import.get();
    EXPECT_EQ(import->importLocalProject(file, true), Status::Canceled);
    EXPECT_FALSE(StorageProvider::storage()->project(newId));
    // Although this is a migration, the source raster survives, because cancelling comes before
    // the legacy files are deleted.
    EXPECT_TRUE(QFile::exists(legacy + "/Data/ortho.tif"));
}

TEST_F(ProjectImportServiceTest, NamesLeavingTheLegacyFolderAreNeitherCopiedNorDeleted)
{
    write(root + "/legacy/secret.tif", "not the project's");
    write(root + "/outside/zones.png", "grid");
    // Data files are looked up in "Old field/Data", so two steps up lead from there to the folder
    // holding "Old field", and the name resolves to the existing legacy/secret.tif. A missing
    // target would prove nothing.
    QJsonObject escaping = layer(QUuid::createUuid(), "Escape", "../../secret.tif", 0);
    // Three steps up from the data folder reach root, so this names the existing
    // outside/zones.png. It covers file names held in a layer's settings besides the layer's own.
    escaping.insert("targetedOperationsSettings", QJsonObject{{"zonesGridFileName", "../../../outside/zones.png"}});
    // Joined to the data folder, an empty file name gives the folder itself, so such a record must
    // lead neither to a copy nor to a deletion of the whole folder.
    const QString file = makeLegacyProject({{"layers", QJsonArray{escaping, layer(QUuid::createUuid(), "Empty", "", 0)}}});
    auto import = service(Mode::Migrate);
    // Names that lead outside are skipped and do not stop the import; the rest of the project is
    // still brought in.
    ASSERT_EQ(import->importLocalProject(file, false), Status::Success);
    EXPECT_EQ(read(root + "/legacy/secret.tif"), "not the project's");
    EXPECT_EQ(read(root + "/outside/zones.png"), "grid");
    // The new file names are not known here, so the bytes of each file in the data folder are
    // compared instead.
    for (const QString& name : dataFiles())
        EXPECT_NE(read(data + name), "not the project's") << name.toStdString();
    // The slash at the end matters: without it a neighbouring folder such as "Old field 2" would
    // pass as lying inside the legacy folder.
    for (const QString& item : import->itemsToDelete)
        EXPECT_TRUE(item.startsWith(legacy + "/")) << item.toStdString();
}

// The copy the projects service hands the import: never over an existing file, a missing source
// copies nothing, a folder is copied as a tree.
TEST_F(ProjectImportServiceTest, ApplicationCopyNeverOverwrites)
{
    // The default copy in service() follows the same three rules for single files, so the other
    // tests stand in for the real copy only as long as this one holds.
    const auto copyWithoutOverwriting = [](const QString& source, const QString& destination) {
        return fileService::copyFile(source, destination, fileService::ExistingFileHandling::FAIL, {});
    };
    write(root + "/a.bin", "first");
    write(root + "/b.bin", "second");
    write(root + "/tree/sub/c.bin", "third");
    EXPECT_EQ(copyWithoutOverwriting(root + "/a.bin", root + "/copy.bin").result,
              application::Result::SUCCESS);
    EXPECT_EQ(read(root + "/copy.bin"), "first");
    // The second copy aims at a file that now exists. It must fail and leave the first one's
    // bytes, which the next line confirms.
    EXPECT_EQ(copyWithoutOverwriting(root + "/b.bin", root + "/copy.bin").result,
              application::Result::FAILED);
    EXPECT_EQ(read(root + "/copy.bin"), "first");
    // A missing source counts as success, so a caller may ask for side files that a raster does
    // not have. No empty file may appear at the destination either.
    EXPECT_EQ(copyWithoutOverwriting(root + "/missing.bin", root + "/none.bin").result,
              application::Result::SUCCESS);
    EXPECT_FALSE(QFile::exists(root + "/none.bin"));
    // The destination folder does not exist yet; the copy creates it together with the nested
    // "sub" folder.
    EXPECT_EQ(copyWithoutOverwriting(root + "/tree", root + "/tree2").result,
              application::Result::SUCCESS);
    EXPECT_EQ(read(root + "/tree2/sub/c.bin"), "third");
}

// A legacy project file lying in a folder that is not its own (here: beside another project file)
// is migrated, but the folder and everything else in it stay.
TEST_F(ProjectImportServiceTest, MigrateLeavesAFolderThatIsNotTheProjectsOwn)
{
    const QString file = makeLegacyProject();
    // A second project file is what makes the folder no longer the project's own.
    write(legacy + "/Other field.kwf", "{}");
    write(legacy + "/notes.txt", "mine");
    auto import = service(Mode::Migrate);
    ASSERT_EQ(import->importLocalProject(file, false), Status::Success);
    EXPECT_TRUE(StorageProvider::storage()->project(newId));
    EXPECT_TRUE(QFileInfo::exists(legacy + "/Other field.kwf"));
    // In a folder of the project's own, the same stray file would have been moved to the backup;
    // here it stays in place and no backup folder is made.
    EXPECT_EQ(read(legacy + "/notes.txt"), "mine");
    EXPECT_FALSE(QFileInfo::exists(root + "/projects/backup_migrated_projects"));
    // The home folder does not become a project's own folder just because a project file lies in
    // it. Otherwise a migration could clear it.
    EXPECT_FALSE(ProjectImportService::isProjectsOwnFolder(QDir::homePath() + "/x.kwf", ".kwf"));
}

// A legacy zones folder becomes a zipped shapefile whose polygon layer is named after the file.
TEST_F(ProjectImportServiceTest, LegacyZonesFolderBecomesAZipNamedAfterItsFile)
{
    const QUuid zonesId = QUuid::createUuid();
    // Written outside the legacy folder, since it only feeds the conversion below. The polygon is
    // a triangle whose first point is repeated to close the ring.
    write(root + "/zones.geojson",
          R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"zone":1},)"
          R"("geometry":{"type":"Polygon","coordinates":[[[9.5,55.5],[9.6,55.5],[9.6,55.6],[9.5,55.5]]]}}]})");
    // The legacy form is a folder of shapefile parts, so the folder is made first and ogr2ogr
    // fills it.
    QDir().mkpath(legacy + "/Data/zones");
    QProcess ogr2ogr;
    ogr2ogr.start("ogr2ogr", {"-f", "ESRI Shapefile", legacy + "/Data/zones", root + "/zones.geojson"});
    ASSERT_TRUE(ogr2ogr.waitForFinished(60000));
    ASSERT_EQ(ogr2ogr.exitCode(), 0) << ogr2ogr.readAllStandardError().toStdString();
    // The record's file name is "zones", a folder and not a file. makeLegacyProject only adds
    // files, so the folder filled above is still there for the import.
    const QString file = makeLegacyProject({{"layers", QJsonArray{layer(zonesId, "Zones", "zones", 1)}}});
    auto import = service(Mode::Import);
    ASSERT_EQ(import->importLocalProject(file, false), Status::Success);
    const auto zones = storedLayer("Zones");
    ASSERT_TRUE(zones);
    ASSERT_TRUE(zones->fileName().endsWith(".zip")) << zones->fileName().toStdString();
    QProcess ogrinfo;
    // The /vsizip/ prefix lets GDAL read the shapefile inside the archive without unpacking it,
    // which also proves that the zip can be opened as a data set.
    ogrinfo.start("ogrinfo", {"-ro", "-q", "/vsizip/" + ApplicationPaths::projectsDataPath() + zones->fileName()});
    ASSERT_TRUE(ogrinfo.waitForFinished(60000));
    const QString layers = QString::fromUtf8(ogrinfo.readAllStandardOutput());
    // Everything before the first dot, so "abc.zip" gives "abc"; the layer inside has to carry
    // exactly this name.
    const QString baseName = zones->fileName().section('.', 0, 0);
    // ogrinfo lists each layer as its number, its name and the geometry type in brackets.
    // Including " (" in the search makes the whole name match, not just its beginning.
    EXPECT_TRUE(layers.contains("1: " + baseName + " (")) << layers.toStdString();
    EXPECT_FALSE(layers.contains("zonation")) << layers.toStdString();
}
