/*
 * Maps an export target and format to one export type, and turns that type, a folder and the
 * user's names into the paths of the export. Everything hangs from exportRoot: the folder
 * functions add a sub-folder to it, the base-name functions supply the file name, and the path
 * functions join the two. prepareFolders and outputPaths each switch over the type again, so a new
 * type needs a look at every switch here, or it silently takes the default branch. Apart from
 * prepareFolders, which deletes and creates folders, the functions only compute strings and do not
 * touch the disk.
 */
#include "targeted_operations/entities/export/ExportTypes.h"

#include <QDir>
#include <QUuid>

#include <algorithm>

namespace tops::common {
namespace {

// The path builders here read the raw names through layer() and project(), which keeps separators
// typed by a user out of the paths.
QString layer(const ExportPaths& paths) { return safeNameComponent(paths.layerName); }
QString project(const ExportPaths& paths) { return safeNameComponent(paths.projectName); }
// Adds the slash unconditionally, so an empty folder yields a path at the file system's root: ""
// and "DJI" give "/DJI".
QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// mkpath creates missing parents too and succeeds when the folder already exists, so repeated
// calls for one path do no harm.
bool makeFolder(const QString& path) { return QDir().mkpath(path); }

} // namespace

// The numbers are cast without a check; a target outside the enum matches no case and reaches the
// last return. JOHNDEERE_UPLOAD is never returned from here, so code that wants it has to set it
// itself.
int exportType(int target, int format)
{
    const auto t = static_cast<ExportTarget>(target);
    const auto f = static_cast<ExportFormat>(format);
    switch (t) {
    case ExportTarget::DJI_T_SERIES: return f == ExportFormat::GEOTIFF ? DJI_GEOTIFF : DJI_SHAPEFILE;
    case ExportTarget::TOPXGUN:
        return f == ExportFormat::SHAPEFILE ? TOPXGUN_SHAPEFILE : f == ExportFormat::GEOTIFF ? TOPXGUN_GEOTIFF : DJI_SHAPEFILE;
    case ExportTarget::TALOS:
        return f == ExportFormat::SHAPEFILE ? TALOS_SHAPEFILE : f == ExportFormat::GEOTIFF ? TALOS_GEOTIFF : DJI_SHAPEFILE;
    case ExportTarget::GENERIC:
        switch (f) {
        case ExportFormat::SHAPEFILE: return GENERIC_SHAPEFILE;
        case ExportFormat::GEOTIFF: return GENERIC_GEOTIFF;
        case ExportFormat::ISOXML: return ISOXML;
        default: return DJI_SHAPEFILE;
        }
    // For HARDI, AMAZONE and HORSCH, a format other than ISOXML gives the target's own type and
    // not DJI_SHAPEFILE.
    case ExportTarget::HARDI: return f == ExportFormat::ISOXML ? ISOXML : HARDI_GEOTIFF;
    case ExportTarget::AMAZONE: return f == ExportFormat::ISOXML ? ISOXML : AMAZONE_SPOT_SPRAY;
    case ExportTarget::HORSCH: return f == ExportFormat::ISOXML ? HORSCH_ISOXML : HORSCH_SPOT_SPRAY;
    // The two targets differ only for KML, where their export roots have different names. With
    // JSON both give XAG_JSON and so share its layout.
    case ExportTarget::XAG:
    case ExportTarget::EAVISION:
        if (f == ExportFormat::KML)
            return t == ExportTarget::XAG ? XAG_KML : EAVISION_KML;
        return f == ExportFormat::JSON ? XAG_JSON : DJI_SHAPEFILE;
    // From here on the format is ignored, as each of these targets has a single type.
    case ExportTarget::AGRIFAC: return AGRIFAC_SHAPEFILE;
    case ExportTarget::HYLIO: return HYLIO_BOUNDARY;
    case ExportTarget::ABZ_INNOVATION: return ABZ_INNOVATION_SHAPEFILE;
    case ExportTarget::JOHNDEERE: return JOHNDEERE_SHAPEFILE;
    }
    return DJI_SHAPEFILE;
}

// Layer and project names come from the user and from imported projects: a name such as
// "../x" or "a/b" used as it stands would put the export (and prepareFolders' deletion of an
// earlier export root) outside the chosen folder.
QString safeNameComponent(const QString& name)
{
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    QString out;
    out.reserve(name.size());
    // Each refused character is replaced by exactly one "_", so the length stays the same: "a/b"
    // becomes "a_b" and "../x" becomes ".._x".
    for (const QChar c : name)
        out.append(c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) ? QChar(u'_') : c);
    // Tested after the replacement, on the whole name only. "." and ".." would name a folder
    // instead of a file; they become "_" and "__". The result is never empty, so a path built from
    // it cannot collapse to its parent folder.
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QString(out.size() == 0 ? 1 : out.size(), QChar(u'_'));
    return out;
}

bool matchesPrescriptionNamePattern(const QString& name)
{
    // none_of is true for an empty range, hence the separate test for an empty name.
    return !name.isEmpty() && std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() >= u'\t' && c.unicode() <= u'\r';
    });
}

// prepareFolders deletes this folder, so types that share a name here replace each other's export:
// a DJI shapefile export and a DJI GeoTIFF export into the same folder both use "DJI".
QString exportRoot(const ExportPaths& paths)
{
    QString name;
    switch (paths.type) {
    case DJI_SHAPEFILE:
    case DJI_GEOTIFF: name = QStringLiteral("DJI"); break;
    case TOPXGUN_SHAPEFILE:
    case TOPXGUN_GEOTIFF: name = QStringLiteral("TOPXGUN"); break;
    case TALOS_SHAPEFILE:
    case TALOS_GEOTIFF: name = QStringLiteral("TALOS"); break;
    case XAG_JSON:
    case ABZ_INNOVATION_SHAPEFILE: name = layer(paths); break;
    case AMAZONE_SPOT_SPRAY: name = QStringLiteral("SpotSprayKarte"); break;
    case HORSCH_SPOT_SPRAY:
    case HORSCH_ISOXML: name = QStringLiteral("HORSCH"); break;
    case EAVISION_KML: name = QStringLiteral("EAVISION"); break;
    // The project name is the root for the types not listed, among them the generic ones, ISOXML
    // and both John Deere types.
    default: name = project(paths); break;
    }
    return join(paths.folder, name);
}

QString rxFolder(const ExportPaths& paths) { return join(exportRoot(paths), QStringLiteral("Rx")); }
QString shapeFileFolder(const ExportPaths& paths) { return join(exportRoot(paths), QStringLiteral("ShapeFile")); }
QString rootChildPath(const ExportPaths& paths, const QString& name) { return join(exportRoot(paths), name); }
QString boundaryBaseName(const ExportPaths& paths) { return layer(paths) + QStringLiteral("_Boundary"); }
// Uses the text as it stands. Callers in this file pass layer(paths), which has already been made
// a valid name component.
QString rxBaseName(const QString& text) { return text + QStringLiteral("_Rx"); }

QString boundaryFolder(const ExportPaths& paths)
{
    switch (paths.type) {
    case GENERIC_SHAPEFILE:
    case GENERIC_GEOTIFF:
    case AGRIFAC_SHAPEFILE: return join(exportRoot(paths), QStringLiteral("Boundary"));
    case XAG_KML:
    case XAG_JSON:
    case HYLIO_BOUNDARY:
    case EAVISION_KML: return exportRoot(paths);
    // Boundary and rates each get a folder named like the file in it. With layer "L" the boundary
    // is L/L_Boundary/L_Boundary.shp and the rates are L/L_Rx/L_Rx.shp.
    case ABZ_INNOVATION_SHAPEFILE: return join(exportRoot(paths), boundaryBaseName(paths));
    default: return shapeFileFolder(paths);
    }
}

QString prescriptionFolder(const ExportPaths& paths)
{
    switch (paths.type) {
    case DJI_SHAPEFILE:
    case DJI_GEOTIFF:
    case TOPXGUN_SHAPEFILE:
    case TOPXGUN_GEOTIFF:
    case TALOS_SHAPEFILE:
    case TALOS_GEOTIFF: return shapeFileFolder(paths);
    case GENERIC_GEOTIFF:
    case HARDI_GEOTIFF:
    case XAG_KML:
    case AMAZONE_SPOT_SPRAY: return exportRoot(paths);
    case HORSCH_SPOT_SPRAY: return join(exportRoot(paths), QStringLiteral("HorschSpotSpray"));
    case ABZ_INNOVATION_SHAPEFILE: return join(exportRoot(paths), rxBaseName(layer(paths)));
    default: return rxFolder(paths);
    }
}

// For the DJI, TOPXGUN and TALOS types the rate file takes the boundary's name and folder, so
// prescriptionShapefilePath and boundaryShapefilePath are the same path. Writing both files for
// one such export would overwrite the first.
QString prescriptionBaseName(const ExportPaths& paths)
{
    switch (paths.type) {
    case DJI_SHAPEFILE:
    case DJI_GEOTIFF:
    case TOPXGUN_SHAPEFILE:
    case TOPXGUN_GEOTIFF:
    case TALOS_SHAPEFILE:
    case TALOS_GEOTIFF:
    case XAG_KML: return boundaryBaseName(paths);
    case GENERIC_GEOTIFF:
    case HARDI_GEOTIFF:
    case AMAZONE_SPOT_SPRAY: return QStringLiteral("SpotSprayKarte");
    case JOHNDEERE_UPLOAD: return project(paths);
    case HORSCH_SPOT_SPRAY: return QStringLiteral("HorschSpotSpray");
    default: return rxBaseName(layer(paths));
    }
}

QString boundaryShapefilePath(const ExportPaths& paths)
{
    return join(boundaryFolder(paths), boundaryBaseName(paths) + QStringLiteral(".shp"));
}
QString prescriptionShapefilePath(const ExportPaths& paths)
{
    return join(prescriptionFolder(paths), prescriptionBaseName(paths) + QStringLiteral(".shp"));
}
QString geotiffPath(const ExportPaths& paths) { return join(rxFolder(paths), rxGeotiffName(layer(paths))); }
// Same folder and base name as geotiffPath, because GIS software finds a world file by the name of
// its image.
QString worldFilePath(const ExportPaths& paths) { return join(rxFolder(paths), rxWorldFileName(layer(paths))); }
QString rxGeotiffName(const QString& text) { return rxBaseName(text) + QStringLiteral(".tif"); }
QString rxWorldFileName(const QString& text) { return rxBaseName(text) + QStringLiteral(".tfw"); }
QString uniqueTifPath(const QString& folderPath)
{
    // A new random UUID on each call, so keep the returned path; a second call names another file.
    return join(folderPath, QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".tif"));
}
QString hylioGeoJsonPath(const ExportPaths& paths, const QString& prefix)
{
    return join(exportRoot(paths), prefix + layer(paths) + QStringLiteral(".geojson"));
}
// Placed beside the HorschSpotSpray folder of prescriptionFolder, not inside it.
QString horschZipPath(const ExportPaths& paths) { return join(exportRoot(paths), QStringLiteral("HorschSpotSpray.zip")); }
QString isoxmlZipPath(const ExportPaths& paths) { return join(exportRoot(paths), layer(paths) + QStringLiteral(".zip")); }
QString xagJsonPath(const ExportPaths& paths)
{
    return join(boundaryFolder(paths), layer(paths) + QStringLiteral("_Prescription.json"));
}
QString boundaryKmlPath(const ExportPaths& paths)
{
    return join(boundaryFolder(paths), boundaryBaseName(paths) + QStringLiteral(".kml"));
}

// Must run before any writer, and after a check of outputPaths for existing files, since the
// earlier export is gone once this returns true.
bool prepareFolders(const ExportPaths& paths)
{
    // Without a folder the export root would be "/DJI", "/HORSCH", ... and the removal below would
    // delete a folder at the file system's root.
    if (paths.folder.isEmpty())
        return false;
    const QString root = exportRoot(paths);
    // Emptying the root first keeps files of an earlier layer or type from mixing with the new
    // export.
    QDir(root).removeRecursively();
    if (!makeFolder(root))
        return false;
    auto both = [](const QString& a, const QString& b) { return makeFolder(a) && makeFolder(b); };
    // The folders made here have to cover those in outputPaths. For the GeoTIFF types of DJI,
    // TOPXGUN and TALOS, prescriptionFolder is also where the boundary goes.
    switch (paths.type) {
    case DJI_GEOTIFF:
    case TOPXGUN_GEOTIFF:
    case TALOS_GEOTIFF: return both(prescriptionFolder(paths), rxFolder(paths));
    case GENERIC_SHAPEFILE:
    case AGRIFAC_SHAPEFILE:
    case ABZ_INNOVATION_SHAPEFILE: return both(prescriptionFolder(paths), boundaryFolder(paths));
    case GENERIC_GEOTIFF: return both(rxFolder(paths), boundaryFolder(paths));
    // These types put their result straight into the root, which exists by now.
    case ISOXML:
    case AMAZONE_SPOT_SPRAY:
    case HORSCH_ISOXML: return true;
    case HARDI_GEOTIFF: return makeFolder(rxFolder(paths));
    case XAG_KML:
    case XAG_JSON:
    case HYLIO_BOUNDARY:
    case EAVISION_KML: return makeFolder(root);
    default: return makeFolder(prescriptionFolder(paths));
    }
}

QStringList outputPaths(const ExportPaths& paths)
{
    switch (paths.type) {
    case DJI_GEOTIFF:
    case TOPXGUN_GEOTIFF:
    case TALOS_GEOTIFF: return {geotiffPath(paths), worldFilePath(paths), boundaryShapefilePath(paths)};
    case GENERIC_SHAPEFILE:
    case AGRIFAC_SHAPEFILE:
    case ABZ_INNOVATION_SHAPEFILE: return {prescriptionShapefilePath(paths), boundaryShapefilePath(paths)};
    case GENERIC_GEOTIFF: return {geotiffPath(paths), boundaryShapefilePath(paths)};
    case ISOXML:
    case HORSCH_ISOXML: return {isoxmlZipPath(paths)};
    case HARDI_GEOTIFF: return {geotiffPath(paths)};
    case XAG_KML:
    case EAVISION_KML: return {boundaryKmlPath(paths)};
    case XAG_JSON: return {boundaryKmlPath(paths), xagJsonPath(paths)};
    case AMAZONE_SPOT_SPRAY: return {rootChildPath(paths, QStringLiteral("SpotSprayKarte.shp"))};
    case HORSCH_SPOT_SPRAY: return {horschZipPath(paths)};
    case HYLIO_BOUNDARY: return {hylioGeoJsonPath(paths, {})};
    default: return {prescriptionShapefilePath(paths)};
    }
}

// Compares the files' folders part by part. For GENERIC_GEOTIFF with folder "/out", project "P"
// and layer "L", the files lie in /out/P/Rx and /out/P/Boundary, so the result is /out/P.
// HARDI_GEOTIFF has one file, and its own folder /out/P/Rx is returned.
QString outputFolder(const ExportPaths& paths)
{
    QStringList common;
    bool first = true;
    for (const QString& path : outputPaths(paths)) {
        // cleanPath removes doubled slashes that would otherwise appear as empty parts. Whole
        // parts are compared, so "Rx" and "Rx2" do not count as a shared beginning.
        QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'));
        parts.removeLast();
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        qsizetype same = 0;
        while (same < common.size() && same < parts.size() && common[same] == parts[same])
            ++same;
        common = common.mid(0, same);
    }
    if (first || common.isEmpty())
        return QDir::cleanPath(paths.folder);
    // An absolute path splits into an empty first part, so when only the root is shared the join
    // gives an empty string, which stands for "/".
    const QString folder = common.join(QLatin1Char('/'));
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

} // namespace tops::common
