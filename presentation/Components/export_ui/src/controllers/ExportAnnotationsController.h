#pragma once

#include "export/ExportEnums.h"
#include "export/geometry/GeometryExport.h"
#include "kwproject/models/ListModels.h"

#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AbstractLayer;
class AbstractLayerWithImage;
class LayersListModel;

namespace exportUI::controllers {

// The annotations export screen's controller: a list of the project's layers with items, the
// chosen layer's annotations as a check list (all checked at first), the map following the
// choices, and the checked annotations written to one GeoJSON, KML or zipped shapefile ("areas").
class ExportAnnotationsController : public exportUI::utils::GeometryController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckableItemModel* annotationsModel READ annotationsModel NOTIFY annotationsModelChanged)
    Q_PROPERTY(CheckableItemModel* layers READ layers NOTIFY layersChanged)
public:
    explicit ExportAnnotationsController(QObject* parent = nullptr);
    ~ExportAnnotationsController() override;

    CheckableItemModel* annotationsModel() const { return annotations; }
    CheckableItemModel* layers() const { return layerList; }

    Q_INVOKABLE void setSelectedLayer(int index);
    Q_INVOKABLE void checkForExport(const QVariant& val);
    Q_INVOKABLE void doExport(const QUrl& destinationPath, application::exports::GeometryFormat format);

signals:
    void annotationsModelChanged();
    void layersChanged();

protected:
    FileOperationResult exportShapefile(const QString& filePath, corv::geometry::GeometryGroup<> geometries) override;

private:
    // The checked layer, or null.
    AbstractLayerWithImage* checkedLayer() const;
    QList<QUuid> checkedAnnotationIds() const;
    void listFirstOrthomosaic(LayersListModel* model);
    void onLayerChanged(AbstractLayer* layer);
    void recentre();

    CheckableItemModel* annotations;
    CheckableItemModel* layerList;
};

} // namespace exportUI::controllers
