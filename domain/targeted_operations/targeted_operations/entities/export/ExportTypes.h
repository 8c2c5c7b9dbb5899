#pragma once

#include "targeted_operations/TOpsCommon.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Export types of a prescription export (a target and a format of TOpsCommon.h) and the folder and
// file layout shared by the export service, the export page, every writer and the John Deere upload.
namespace tops::common {

// Stored as a plain int in the export input and the paths record.
enum ExportType : int {
    DJI_SHAPEFILE = 0,
    DJI_GEOTIFF = 1,
    TOPXGUN_SHAPEFILE = 2,
    TOPXGUN_GEOTIFF = 3,
    TALOS_SHAPEFILE = 4,
    TALOS_GEOTIFF = 5,
    GENERIC_SHAPEFILE = 6,
    GENERIC_GEOTIFF = 7,
    ISOXML = 8,
    HARDI_GEOTIFF = 9,
    XAG_KML = 10,
    XAG_JSON = 11,
    JOHNDEERE_UPLOAD = 12,
    JOHNDEERE_SHAPEFILE = 13,
    AMAZONE_SPOT_SPRAY = 14,
    HORSCH_SPOT_SPRAY = 15,
    HORSCH_ISOXML = 16,
    AGRIFAC_SHAPEFILE = 17,
    HYLIO_BOUNDARY = 18,
    EAVISION_KML = 19,
    ABZ_INNOVATION_SHAPEFILE = 20,
};

// The export type of a target and format; pairs without a type of their own give DJI_SHAPEFILE.
int exportType(int target, int format);

// Where one writer (or one check) puts the export of a type.
struct ExportPaths {
    int type = DJI_SHAPEFILE;
    QString folder;      // the folder that holds the export root
    QString projectName; // raw names: the builders turn them into safe file-name components
    QString layerName;

    // Gets the export root ready (prepareFolders below).
    bool createFolders() const;
};

// A name used as one plain file-name component: separators, control characters and the
// characters Windows refuses become "_", as do "." and ".."; an empty name becomes "_".
QString safeNameComponent(const QString& name);

// Whether a name the user typed for a prescription file matches "^[\S\d.,\-_ ]+$": not empty,
// and no white space (tab, line feed, vertical tab, form feed, carriage return) other than the
// plain space. A character scan, not a pattern engine: the name is the user's text.
bool matchesPrescriptionNamePattern(const QString& name);

QString exportRoot(const ExportPaths& paths);
QString rxFolder(const ExportPaths& paths);
QString shapeFileFolder(const ExportPaths& paths);
QString rootChildPath(const ExportPaths& paths, const QString& name);
QString boundaryBaseName(const ExportPaths& paths);
QString rxBaseName(const QString& text);
QString boundaryFolder(const ExportPaths& paths);
QString prescriptionFolder(const ExportPaths& paths);
QString prescriptionBaseName(const ExportPaths& paths);

QString boundaryShapefilePath(const ExportPaths& paths);
QString prescriptionShapefilePath(const ExportPaths& paths);
QString geotiffPath(const ExportPaths& paths);
QString worldFilePath(const ExportPaths& paths);
QString rxGeotiffName(const QString& text);
QString rxWorldFileName(const QString& text);
QString uniqueTifPath(const QString& folderPath);
QString hylioGeoJsonPath(const ExportPaths& paths, const QString& prefix);
QString horschZipPath(const ExportPaths& paths);
QString isoxmlZipPath(const ExportPaths& paths);
QString xagJsonPath(const ExportPaths& paths);
QString boundaryKmlPath(const ExportPaths& paths);

// Deletes the export root inside paths.folder with its content, makes it again and makes the
// type's sub-folders. Refuses (false) an empty folder: nothing is deleted outside it.
bool prepareFolders(const ExportPaths& paths);
inline bool ExportPaths::createFolders() const { return prepareFolders(*this); }

// The files an export of the type produces, for the check for files that would be replaced.
QStringList outputPaths(const ExportPaths& paths);
// The deepest folder that holds every file of outputPaths: where the user finds the export.
QString outputFolder(const ExportPaths& paths);

} // namespace tops::common

namespace tops::entities {
// The John Deere upload's name for the paths record (its createFolders prepares the upload folder).
using TOpsExportPaths = tops::common::ExportPaths;
} // namespace tops::entities
