#pragma once

#include "export/ExportEnums.h"
#include "export/geometry/GeometryExport.h"
#include "kwproject/models/ListModels.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tellan::controllers {

class BoundariesObstaclesController;

// The boundaries export screen's controller: the checked boundaries and obstacles of the
// project's boundary layer written to one GeoJSON, KML or zipped shapefile, also in the John
// Deere form (fields only, obstacles cut in as holes, client, farm and field names). The map
// highlights the selected boundary while it exists.
class ExportBoundariesController : public exportUI::utils::GeometryController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckableItemModel* boundariesModel READ boundariesModel NOTIFY modelsChanged)
    Q_PROPERTY(CheckableItemModel* obstaclesModel READ obstaclesModel NOTIFY modelsChanged)
public:
    explicit ExportBoundariesController(QObject* parent = nullptr);
    ~ExportBoundariesController() override;

    CheckableItemModel* boundariesModel() const;
    CheckableItemModel* obstaclesModel() const;

    Q_INVOKABLE void doExport(const QUrl& destinationPath, application::exports::GeometryFormat geometryFormat,
                              application::exports::ShapefileFormat shapefileFormat =
                                  application::exports::ShapefileFormat::REGULAR);

signals:
    void modelsChanged();

protected:
    // The shapefile's layer is named after the file's base name.
    FileOperationResult exportShapefile(const QString& filePath, corv::geometry::GeometryGroup<> geometries) override;

private:
    std::unique_ptr<BoundariesObstaclesController> selectionController;
};

} // namespace tellan::controllers
