/*
 * Exports a layer as XYZ points and keeps an estimate of the output up to date. A change of the
 * checked layers or the grid spacing, or a ready signal from the generator, leads to
 * updateEstimate(), which reads the coordinate system from the first checked file and asks the
 * generator for point and byte counts. The spacing is held in the user's length unit and turned
 * into metres on its way to the generator. doExport() gives the same generator the project's
 * selected layer.
 */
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
    // Holds what the user sees, not metres: 2 m becomes about 6.56 with imperial units.
    m_gsd = inUserUnit(2.0);
    m_generator = std::make_unique<XYZGenerator>();
    connect(m_generator.get(), &XYZGenerator::finished, this, &ExportXYZController::exportFinished);
    connect(m_generator.get(), &XYZGenerator::ready, this, &ExportXYZController::updateEstimate);
    connect(this, &ExportXYZController::gsdChanged, this, &ExportXYZController::updateEstimate);
}

ExportXYZController::~ExportXYZController() = default;

void ExportXYZController::classBegin()
{
    // The cast gives null when the extended QML object is not a layer selector; setLayerSelector()
    // then stores the null and connects nothing.
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void ExportXYZController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    m_extension = value;
    if (!m_extension)
        return;
    // Offers DSM image layers only; for other layer classes the cast is null and the type is not
    // read.
    m_extension->setLayerFilter([](const AbstractLayer* layer) {
        const auto* image = qobject_cast<const ImageLayer*>(layer);
        return image && image->imageLayerType() == application::ImageLayerType::DSM;
    });
    m_extension->connectToProject();
    connect(m_extension, &commonUI::utils::LayerSelector::completedChanged, this, &ExportXYZController::updateEstimate);
    connect(m_extension->layersCheckableModel(), &CheckableItemModel::itemCheckedChanged, this,
            &ExportXYZController::updateEstimate);
    // The connections above report later changes only, so the layers already checked are estimated
    // here once.
    updateEstimate();
}

double ExportXYZController::maxGSD() const { return inUserUnit(10.0); }
double ExportXYZController::minGSD() const { return inUserUnit(0.5); }

double ExportXYZController::gsdInMetres() const
{
    // Reverses inUserUnit(): a spacing shown as 6.56 ft goes to the generator as about 2 m.
    return imperial() ? MeasurementSystemHelper::feetToMeters(m_gsd) : m_gsd;
}

void ExportXYZController::setSelectedCRS(CRS value)
{
    if (m_selectedCRS == value)
        return;
    m_selectedCRS = value;
    emit selectedCRSChanged();
}

void ExportXYZController::setGsd(double value)
{
    // The comparison is relative, so rounding noise from a feet conversion neither emits the
    // signal nor starts another estimate.
    if (qFuzzyCompare(m_gsd, value))
        return;
    m_gsd = value;
    emit gsdChanged();
}

QString ExportXYZController::estimatedNumberOfPoints() const
{
    return tr("about %1").arg(QLocale().toString(m_estimatedPoints));
}

QString ExportXYZController::estimatedFileSize() const
{
    // Estimates below 100 bytes, including the 0 left by an unreadable layer, are shown as 100.
    return helpers::approximateDataSize(static_cast<qint64>(std::max(m_estimatedBytes, 100.0)), 1);
}

void ExportXYZController::updateEstimate()
{
    // The generator and spacing signals are connected in the constructor and can arrive before a
    // selector is set.
    if (!m_extension)
        return;
    const QList<AbstractLayer*> checked = m_extension->checkedLayers(false);
    if (checked.isEmpty())
        return;
    const QString path = ApplicationPaths::projectsDataPath() + checked.first()->fileName();
    try {
        corv::imageio::GeoTiffRegionReader reader(path.toStdString());
        const corv::coordinates::Coordinates system(reader.transform().crs());
        m_crsName = QString::fromStdString(system.name());
        m_crsCodeDigits = QString::number(system.epsgCode());
    } catch (const std::exception& e) {
        // An unreadable layer shows no system and no estimate.
        m_crsName.clear();
        m_crsCodeDigits.clear();
        m_estimatedPoints = 0;
        m_estimatedBytes = 0.0;
        emit estimatedOutputChanged();
        return;
    }
    // Reached only when the file could be opened and its system read, so the generator is not
    // asked about an unreadable layer.
    const XYZGenerator::OutputEstimate estimate = m_generator->estimateOutput(path, gsdInMetres());
    m_estimatedPoints = estimate.points;
    m_estimatedBytes = estimate.bytes;
    emit estimatedOutputChanged();
}

void ExportXYZController::doExport(QUrl fileUrl)
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
    if (!layer)
        return;
    XYZGenerator::Settings settings;
    settings.layerPath = ApplicationPaths::projectsDataPath() + layer->fileName();
    settings.outputFolder = fileUrl.toLocalFile();
    settings.fileBaseName = project->name();
    settings.projected = m_selectedCRS == CRS::Projected;
    settings.gsd = gsdInMetres();
    // The outcome is not returned here: it arrives through the generator's finished signal, passed
    // on as exportFinished.
    m_generator->run(std::move(settings));
}
