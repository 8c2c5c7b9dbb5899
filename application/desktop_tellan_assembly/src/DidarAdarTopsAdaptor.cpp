#include "DidarAdarTopsAdaptor.h"

#include "core/ApplicationPaths.h"
#include "didar_adar/DidarAdarBackend.h"
#include "geometryio/TileTrimmer.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "targeted_operations/entities/OperationLayer.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cmath>

namespace application {

DidarAdarTopsInput DidarAdarTopsInput::of(const didar_adar::DidarAdarBackend& backend, std::weak_ptr<Project> project)
{
    const didar_adar::MagicToolOperationData data = backend.operationData();
    DidarAdarTopsInput input;
    input.project = std::move(project);
    input.sourceLayerId = data.sourceLayerId;
    input.layerName = data.exportItemTitle;
    input.items = tops::services::operationItemCopies(data.boundaryItems);
    input.trimGeometry = data.trimGeometry;
    if (data.predictions)
        input.predictionsImage = data.predictions->copy();
    input.gridSettings = std::make_shared<data::storage::GridSettings>();
    if (data.gridSettings)
        input.gridSettings->copyFrom(*data.gridSettings);
    input.prescriptionUnit = data.prescriptionUnit;
    return input;
}

corv::geoimage::GeoImageTransform DidarAdarTopsAdaptor::operationTransform(const std::string& imagePath,
                                                                         const corv::geoimage::GeoImageTransform& own,
                                                                         const corv::geometry::GeometryGroup<>& trim)
{
    if (trim.empty())
        return own;
    const corv::geoimage::GeoImageTransform trimmed = corv::geometryio::trimmedGeoImageTransform(imagePath, trim);
    const Eigen::Matrix3d matrix = trimmed.matrix();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (std::abs(matrix(row, col)) > 1e-12)
                return trimmed;
    CORV_LOG(corv::log::Warning) << "DidarAdarTopsAdaptor: trimmed transform is zero matrix, falling back to original transform";
    return own;
}

QString DidarAdarTopsAdaptor::writeZoneGrid(const QUuid& layerId, const QImage& predictions)
{
    const QString name = zoneGridFileName(layerId);
    QImage zones(predictions.size(), QImage::Format_Grayscale8);
    const QImage source = predictions.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = zones.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = static_cast<uchar>(qRed(in[x]));
    }
    zones.save(ApplicationPaths::projectsDataPath() + name);
    return name;
}

bool DidarAdarTopsAdaptor::convert(DidarAdarTopsInput input, WorkflowTask& task)
{
    const std::shared_ptr<Project> project = input.project.lock();
    if (!project)
        return false;
    auto* source = qobject_cast<ImageLayer*>(project->layer(input.sourceLayerId));
    if (!source)
        return false;
    const auto images = project->imageManager();
    AbstractLayer* layer = tops::services::createOperationLayerOver(*source, input.layerName, images,
                                                                    [&task] { return task.isCanceled(); });
    if (!layer)
        return false;
    if (layer->layerItemsController())
        tops::services::addOperationItems(*layer, input.items);
    auto* operation = qobject_cast<OperationLayer*>(layer);
    if (!operation) {
        delete layer;
        return false;
    }
    if (const auto image = images ? images->geoTiffImage(operation->id()) : nullptr)
        operation->setGeoImageInfo(
            operationTransform(image->sourcePath().toStdString(), image->geoImageTransform(), input.trimGeometry));
    auto& settings = operation->record().targetedOperationsSettings();
    settings.setZonesGridFileName(writeZoneGrid(operation->id(), input.predictionsImage));
    if (input.gridSettings)
        operation->setGridSettings(*input.gridSettings);
    operation->record().setModificationDate(QDateTime::currentDateTimeUtc());
    if (auto* zones = operation->zoneDataModel())
        zones->setPrescriptionUnit(static_cast<tops::common::PrescriptionUnit>(input.prescriptionUnit));
    task.setResult<AbstractLayer*>(operation);
    operation->moveToThread(QCoreApplication::instance()->thread());
    return true;
}

} // namespace application
