#pragma once

#include "core/FileExtensionHelper.h"
#include "core/ResultWrapper.h"
#include "geometryio/Geometry.h"
#include "export/ExportEnums.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

// Boundaries, obstacles and annotations written as GeoJSON, KML or zipped shapefiles.
namespace exportUI::utils {

// The file kind a geometry format produces: SHAPEFILE gives ZIP (INVALID when not zipped, i.e.
// loose files), GEOJSON and KML their own kinds, any other value ZIP.
FileExtensionHelper::Extension geometryFormatToExtension(application::exports::GeometryFormat format,
                                                         bool zipped = true);
// The folder that holds the file.
QString directoryOfFile(const QString& filePath);

// Routes a list of features to the writer of the chosen format; the concrete controllers decide
// how a shapefile's layer is named. Runs on the caller's thread; never throws.
class GeometryController : public QObject {
    Q_OBJECT
public:
    explicit GeometryController(QObject* parent = nullptr);

    // Every record becomes one feature; each writer works on its own copy. A format outside the
    // enumeration writes nothing and gives FAILED with an empty message.
    FileOperationResult exportGeometries(const corv::geometry::GeometryGroup<>& geometries, const QString& filePath,
                                   application::exports::GeometryFormat format);

protected:
    virtual FileOperationResult exportShapefile(const QString& filePath,
                                                corv::geometry::GeometryGroup<> geometries) = 0;
};

} // namespace exportUI::utils

// The John Deere compatible shapefile: fields only, obstacles cut in as holes, four attributes.
namespace exportGeometry {

// Cuts every obstacle polygon that meets a polygon of the boundary (overlapping, touching, inside
// or around it) into that polygon as a hole (its outer ring; its own holes dropped). An obstacle
// that meets no polygon of the boundary is appended once, after the boundary's own polygons, as
// a polygon of its own. The kind becomes POLYGON for one part, else MULTIPOLYGON. False, with the
// boundary unchanged, when a ring cannot form a polygon.
bool addObstaclesAsJDInteriorShape(
    corv::geometry::Geometry<>& boundary,
    const std::vector<corv::geometry::GeometryPart<corv::coordinates::LatLng>>& obstacles);

// CLIENT_NAM, FARM_NAME, FIELD_NAME and POLYGONTYP "0"; every other attribute removed.
void setJohnDeereAttributes(corv::geometry::Geometry<>& boundary, const QString& clientName, const QString& farmName,
                            const QString& fieldName);

// The John Deere compatible features: one per boundary that has parts, in order, with every
// obstacle polygon cut in (or added beside it) and the four attributes. A boundary whose
// obstacles cannot be converted keeps its own shape (logged at ERROR).
corv::geometry::GeometryGroup<> johnDeereFeatures(const corv::geometry::GeometryGroup<>& boundaries,
                                                  const corv::geometry::GeometryGroup<>& obstacles,
                                                  const QString& clientName, const QString& farmName,
                                                  const QString& fieldName);

} // namespace exportGeometry
