/*
 * Checks how an export type is chosen, which files and folders it yields and how those folders are
 * prepared on disk. A target and a format select a type; the type then determines the paths
 * together with the chosen folder, the project name and the layer name held in an ExportPaths
 * value. The expected trees are tables under the made-up folder /d, while tests that create or
 * empty folders work in a QTemporaryDir.
 */
#include "targeted_operations/entities/export/ExportTypes.h"

#include "core/FileService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tops::common;

namespace {

// Project and layer get different short names so that an expected path shows which of the two it
// uses: ISOXML gives Proj/L.zip, while XAG_JSON puts its files in a folder L.
ExportPaths pathsOf(int type, const QString& folder = QStringLiteral("/d"))
{
    return {type, folder, QStringLiteral("Proj"), QStringLiteral("L")};
}

// Cuts a fixed three characters off each path, so it fits only paths under the default folder /d
// of pathsOf; with a longer folder the rest of its name would stay in the result.
QStringList relative(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << p.mid(3); // without "/d/"
    return out;
}

} // namespace

TEST(ExportTypes, TargetAndFormatGiveTheType)
{
    struct Case {
        ExportTarget target;
        ExportFormat format;
        int type;
    };
    // Some rows pair a target with a format it has no type of its own for, which pins the
    // fallback: XAG with GEOTIFF ends at DJI_SHAPEFILE, whereas HARDI with SHAPEFILE ends at
    // HARDI_GEOTIFF.
    const Case cases[] = {
        {ExportTarget::DJI_T_SERIES, ExportFormat::KML, DJI_SHAPEFILE},
        {ExportTarget::DJI_T_SERIES, ExportFormat::GEOTIFF, DJI_GEOTIFF},
        {ExportTarget::TOPXGUN, ExportFormat::SHAPEFILE, TOPXGUN_SHAPEFILE},
        {ExportTarget::TOPXGUN, ExportFormat::JSON, DJI_SHAPEFILE},
        {ExportTarget::TALOS, ExportFormat::GEOTIFF, TALOS_GEOTIFF},
        {ExportTarget::GENERIC, ExportFormat::ISOXML, ISOXML},
        {ExportTarget::GENERIC, ExportFormat::KML, DJI_SHAPEFILE},
        {ExportTarget::HARDI, ExportFormat::SHAPEFILE, HARDI_GEOTIFF},
        {ExportTarget::HARDI, ExportFormat::ISOXML, ISOXML},
        {ExportTarget::AMAZONE, ExportFormat::ISOXML, ISOXML},
        {ExportTarget::AMAZONE, ExportFormat::KML, AMAZONE_SPOT_SPRAY},
        {ExportTarget::HORSCH, ExportFormat::ISOXML, HORSCH_ISOXML},
        {ExportTarget::HORSCH, ExportFormat::GEOTIFF, HORSCH_SPOT_SPRAY},
        {ExportTarget::XAG, ExportFormat::KML, XAG_KML},
        {ExportTarget::XAG, ExportFormat::JSON, XAG_JSON},
        {ExportTarget::XAG, ExportFormat::GEOTIFF, DJI_SHAPEFILE},
        {ExportTarget::EAVISION, ExportFormat::KML, EAVISION_KML},
        {ExportTarget::EAVISION, ExportFormat::JSON, XAG_JSON},
        {ExportTarget::AGRIFAC, ExportFormat::GEOTIFF, AGRIFAC_SHAPEFILE},
        {ExportTarget::HYLIO, ExportFormat::SHAPEFILE, HYLIO_BOUNDARY},
        {ExportTarget::ABZ_INNOVATION, ExportFormat::KML, ABZ_INNOVATION_SHAPEFILE},
        {ExportTarget::JOHNDEERE, ExportFormat::ISOXML, JOHNDEERE_SHAPEFILE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportType(static_cast<int>(c.target), static_cast<int>(c.format)), c.type)
            << static_cast<int>(c.target) << "/" << static_cast<int>(c.format);
}

TEST(ExportTypes, OutputTreesOfEveryType)
{
    // The lists are compared element by element, so their order counts too: for DJI_GEOTIFF the
    // raster, its .tfw and then the boundary. A shapefile is listed by its .shp alone, although
    // the format also needs .shx and .dbf files beside it.
    const std::map<int, QStringList> expected = {
        {DJI_SHAPEFILE, {"DJI/ShapeFile/L_Boundary.shp"}},
        {DJI_GEOTIFF, {"DJI/Rx/L_Rx.tif", "DJI/Rx/L_Rx.tfw", "DJI/ShapeFile/L_Boundary.shp"}},
        {TOPXGUN_SHAPEFILE, {"TOPXGUN/ShapeFile/L_Boundary.shp"}},
        {TALOS_GEOTIFF, {"TALOS/Rx/L_Rx.tif", "TALOS/Rx/L_Rx.tfw", "TALOS/ShapeFile/L_Boundary.shp"}},
        {GENERIC_SHAPEFILE, {"Proj/Rx/L_Rx.shp", "Proj/Boundary/L_Boundary.shp"}},
        {AGRIFAC_SHAPEFILE, {"Proj/Rx/L_Rx.shp", "Proj/Boundary/L_Boundary.shp"}},
        {GENERIC_GEOTIFF, {"Proj/Rx/L_Rx.tif", "Proj/Boundary/L_Boundary.shp"}},
        {ISOXML, {"Proj/L.zip"}},
        {HARDI_GEOTIFF, {"Proj/Rx/L_Rx.tif"}},
        {XAG_KML, {"Proj/L_Boundary.kml"}},
        {XAG_JSON, {"L/L_Boundary.kml", "L/L_Prescription.json"}},
        {JOHNDEERE_UPLOAD, {"Proj/Rx/Proj.shp"}},
        {JOHNDEERE_SHAPEFILE, {"Proj/Rx/L_Rx.shp"}},
        {AMAZONE_SPOT_SPRAY, {"SpotSprayKarte/SpotSprayKarte.shp"}},
        {HORSCH_SPOT_SPRAY, {"HORSCH/HorschSpotSpray.zip"}},
        {HORSCH_ISOXML, {"HORSCH/L.zip"}},
        {HYLIO_BOUNDARY, {"Proj/L.geojson"}},
        {EAVISION_KML, {"EAVISION/L_Boundary.kml"}},
        {ABZ_INNOVATION_SHAPEFILE, {"L/L_Rx/L_Rx.shp", "L/L_Boundary/L_Boundary.shp"}},
    };
    for (const auto& [type, paths] : expected)
        EXPECT_EQ(relative(outputPaths(pathsOf(type))), paths) << type;
}

// The folder the finished export names: the one that holds all its files, not the folder chosen.
TEST(ExportTypes, OutputFolderHoldsEveryFileOfTheExport)
{
    // DJI_GEOTIFF writes into DJI/Rx and DJI/ShapeFile, so the folder named is their parent
    // /d/DJI; DJI_SHAPEFILE lists a single file and names the deeper folder that holds it.
    const std::map<int, QString> expected = {
        {DJI_SHAPEFILE, "/d/DJI/ShapeFile"},   {DJI_GEOTIFF, "/d/DJI"},
        {GENERIC_SHAPEFILE, "/d/Proj"},        {GENERIC_GEOTIFF, "/d/Proj"},
        {HARDI_GEOTIFF, "/d/Proj/Rx"},         {JOHNDEERE_SHAPEFILE, "/d/Proj/Rx"},
        {ISOXML, "/d/Proj"},                   {XAG_JSON, "/d/L"},
        {AMAZONE_SPOT_SPRAY, "/d/SpotSprayKarte"}, {ABZ_INNOVATION_SHAPEFILE, "/d/L"},
    };
    for (const auto& [type, folder] : expected)
        EXPECT_EQ(outputFolder(pathsOf(type)), folder) << type;
    EXPECT_EQ(outputFolder(pathsOf(JOHNDEERE_SHAPEFILE, QStringLiteral("/d/"))), QStringLiteral("/d/Proj/Rx"));
}

TEST(ExportTypes, PrepareFoldersEmptiesAnEarlierRootAndMakesTheSubFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ExportPaths p = pathsOf(GENERIC_SHAPEFILE, dir.path());
    ASSERT_TRUE(QDir().mkpath(exportRoot(p) + "/old"));
    QFile stale(exportRoot(p) + "/old/stale.txt");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Lies next to the export root, not in it: emptying must stop at the root, since the chosen
    // folder may hold other files of the user.
    QFile beside(dir.path() + "/beside.txt");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();

    ASSERT_TRUE(prepareFolders(p));
    EXPECT_FALSE(QFile::exists(exportRoot(p) + "/old"));
    EXPECT_TRUE(QDir(dir.path() + "/Proj/Rx").exists());
    EXPECT_TRUE(QDir(dir.path() + "/Proj/Boundary").exists());
    EXPECT_TRUE(QFile::exists(dir.path() + "/beside.txt"));

    // For this type boundary and prescription share one folder, so preparing must also succeed
    // when both paths are the same.
    const ExportPaths dji = pathsOf(DJI_SHAPEFILE, dir.path());
    EXPECT_EQ(boundaryFolder(dji), prescriptionFolder(dji));
    ASSERT_TRUE(prepareFolders(dji));
    EXPECT_TRUE(QDir(dir.path() + "/DJI/ShapeFile").exists());
}

TEST(ExportTypes, PrepareFoldersRefusesAnEmptyFolder)
{
    // Preparing deletes what an earlier export left, so without a chosen folder it has to refuse
    // rather than work on a place nobody picked.
    EXPECT_FALSE(prepareFolders(pathsOf(ISOXML, QString())));
}

// Project and layer names become folder and file names: each must stay one plain component so
// that the export root is neither the temporary folder's parent nor a folder outside it.
TEST(ExportTypes, NamesBecomeOneSafeComponent)
{
    const QString names[] = {"..", ".", "", "a/b", "..\\x", "c:d", "tab\there", "q?*<>|\""};
    for (const QString& name : names) {
        const QString safe = safeNameComponent(name);
        EXPECT_TRUE(fileService::isSingleSafeComponent(safe)) << name.toStdString() << " -> " << safe.toStdString();
        EXPECT_FALSE(safe.contains('/') || safe.contains('\\') || safe.contains(':')) << safe.toStdString();
    }
    EXPECT_EQ(safeNameComponent("Feld Nord 2026"), "Feld Nord 2026");
    EXPECT_EQ(safeNameComponent("Äcker..alt"), "Äcker..alt");

    QTemporaryDir dir;
    // Both names would climb out of the folder if taken literally. The project .. becomes __, and
    // ../../evil becomes .._.._evil: its dots may stay because without slashes they no longer form
    // a component of their own.
    ExportPaths p{ISOXML, dir.path() + "/tmp", "..", "../../evil"};
    EXPECT_EQ(exportRoot(p), dir.path() + "/tmp/__");
    EXPECT_EQ(isoxmlZipPath(p), dir.path() + "/tmp/__/.._.._evil.zip");
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/tmp"));
    ASSERT_TRUE(prepareFolders(p));
    EXPECT_TRUE(QDir(dir.path() + "/tmp").exists()) << "the temporary folder itself stays";
}
