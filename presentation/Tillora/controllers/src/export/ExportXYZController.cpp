#include "tellan/controllers/export/ExportXYZController.h"

#include "coordinates/Coordinates.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "export/xyz/XyzGenerator.h"
#include "imageio/RegionReader.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/LocalizationService.h"

#include <QLocale>
#include <QQmlEngine>

#include <exception>

namespace {

bool imperial()
{
    return LocalizationService::measurementSystem() == application::MeasurementSystem::IMPERIAL;
}

// Metres in the user's length unit.
double inUserUnit(double metres) { return imperial() ? MeasurementSystemHelper::metersToFeet(metres) : metres; }

} // namespace

ExportXYZController::ExportXYZController(QObject* parent) : QObject(parent)
{
    gsdValue = inUserUnit(2.0);
    xyz = std::make_unique<XYZGenerator>();
    connect(xyz.get(), &XYZGenerator::finished, this, &ExportXYZController::exportFinished);
    connect(xyz.get(), &XYZGenerator::ready, this, &ExportXYZController::updateEstimate);
    connect(this, &ExportXYZController::gsdChanged, this, &ExportXYZController::updateEstimate);
}

ExportXYZController::~ExportXYZController() = default;

void ExportXYZController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void ExportXYZController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    selector = value;
    if (!selector)
        return;
    selector->setLayerFilter([](const AbstractLayer* layer) {
        const auto* image = qobject_cast<const ImageLayer*>(layer);
        return image && image->imageLayerType() == application::ImageLayerType::DSM;
    });
    selector->connectToProject();
    connect(selector, &commonUI::utils::LayerSelector::completedChanged, this, &ExportXYZController::updateEstimate);
    connect(selector->layersCheckableModel(), &CheckableItemModel::itemCheckedChanged, this,
            &ExportXYZController::updateEstimate);
    updateEstimate();
}

double ExportXYZController::maxGSD() const { return inUserUnit(10.0); }
double ExportXYZController::minGSD() const { return inUserUnit(0.5); }

double ExportXYZController::gsdInMetres() const
{
    return imperial() ? MeasurementSystemHelper::feetToMeters(gsdValue) : gsdValue;
}

void ExportXYZController::setSelectedCRS(CRS value)
{
    if (crs == value)
        return;
    crs = value;
    emit selectedCRSChanged();
}

void ExportXYZController::setGsd(double value)
{
    if (qFuzzyCompare(gsdValue, value))
        return;
    gsdValue = value;
    emit gsdChanged();
}

QString ExportXYZController::estimatedNumberOfPoints() const
{
    return tr("about %1").arg(QLocale().toString(points));
}

QString ExportXYZController::estimatedFileSize() const
{
    return helpers::approximateDataSize(static_cast<qint64>(std::max(bytes, 100.0)), 1);
}

void ExportXYZController::updateEstimate()
{
    if (!selector)
        return;
    const QList<AbstractLayer*> checked = selector->checkedLayers(false);
    if (checked.isEmpty())
        return;
    const QString path = ApplicationPaths::projectsDataPath() + checked.first()->fileName();
    try {
        corv::imageio::GeoTiffRegionReader reader(path.toStdString());
        const corv::coordinates::Coordinates system(reader.transform().crs());
        crsName = QString::fromStdString(system.name());
        crsCode = QString::number(system.epsgCode());
    } catch (const std::exception& e) {
        // An unreadable layer shows no system and no estimate.
        crsName.clear();
        crsCode.clear();
        points = 0;
        bytes = 0.0;
        emit estimatedOutputChanged();
        return;
    }
    const XYZGenerator::OutputEstimate estimate = xyz->estimateOutput(path, gsdInMetres());
    points = estimate.points;
    bytes = estimate.bytes;
    emit estimatedOutputChanged();
}

void ExportXYZController::doExport(const QUrl& fileUrl)
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
    if (!layer)
        return;
    XYZGenerator::Settings settings;
    settings.layerPath = ApplicationPaths::projectsDataPath() + layer->fileName();
    settings.outputFolder = fileUrl.toLocalFile();
    settings.fileBaseName = project->name();
    settings.projected = crs == CRS::Projected;
    settings.gsd = gsdInMetres();
    xyz->run(std::move(settings));
}
