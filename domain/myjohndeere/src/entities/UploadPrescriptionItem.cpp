#include "myjohndeere/entities/UploadEntries.h"

#include "core/FileService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "myjohndeere/services/ShapefileGenerator.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/entities/export/ExportTypes.h"
#include "targeted_operations/entities/export/LayerSnapshot.h"
#include "targeted_operations/entities/export/TOpsExportData.h"
#include "kwimage/GridDefinition.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "utils/Archive.h"
#include "utils/Log.h"


namespace myjohndeere::entities {

namespace {
const char* kLog = "JohnDeere UploadPrescriptionItem: ";

tops::entities::TOpsExportPaths exportPaths(const QString& folder, const QString& name, const QString& layerName)
{
    return {tops::common::JOHNDEERE_UPLOAD, folder, name, layerName};
}
} // namespace

UploadPrescriptionItem::UploadPrescriptionItem(QString organizationId, QUuid fieldId, QObject* parent)
    : AbstractUploadLayer(std::move(organizationId), fieldId, parent)
{
    connect(this, &AbstractUploadLayer::layerChanged, this, &UploadPrescriptionItem::onLayerChanged);
}

UploadPrescriptionItem::~UploadPrescriptionItem()
{
    if (m_tOpsBackend)
        m_tOpsBackend->cancelEditing();
    m_shapefileData.reset();
    m_shapefileGenerator.reset();
}

OperationLayer* UploadPrescriptionItem::operationLayer() const { return m_operationLayer.data(); }
tops::services::TOperationBackend* UploadPrescriptionItem::tOpsBackend() const { return m_tOpsBackend.data(); }

void UploadPrescriptionItem::setTOpsBackend(tops::services::TOperationBackend* backend)
{
    if (m_tOpsBackend)
        return;
    m_tOpsBackend = backend;
    emit tOpsBackendChanged();
}

void UploadPrescriptionItem::setShapefileName(const QString& name)
{
    if (m_shapefileName == name)
        return;
    m_shapefileName = name;
    emit shapefileNameChanged();
}

QString UploadPrescriptionItem::invalidChars() { return QStringLiteral("\\<>{}[]();:\"'`|~!@#$?*%^&+="); }

bool UploadPrescriptionItem::isValidShapefileName(const QString& name)
{
    const QString refused = invalidChars();
    for (const QChar c : name)
        if (refused.contains(c))
            return false;
    // "^[\S\d.,\-_ ]+$", checked by a scan: the name is the user's text.
    if (!tops::common::matchesPrescriptionNamePattern(name))
        return false;
    // The name also names a folder below the upload folder that is removed and made again: "/",
    // "a/b", "." or ".." would reach outside it (removing the upload folder, a folder above it or
    // a nested one the user never chose), so only one plain path component passes.
    return fileService::isSingleSafeComponent(name);
}

bool UploadPrescriptionItem::validShapefileName() const { return isValidShapefileName(m_shapefileName); }

void UploadPrescriptionItem::onLayerChanged()
{
    auto* operation = qobject_cast<OperationLayer*>(layer());
    if (!operation) {
        CORV_LOG(corv::log::Error) << kLog << "can't convert ImageLayer to OperationLayer!";
        return;
    }
    m_tOpsBackend = nullptr;
    m_operationLayer = operation;
    emit operationLayerChanged();
    initZoneDataModel();
}

void UploadPrescriptionItem::initZoneDataModel()
{
    if (!m_operationLayer) {
        CORV_LOG(corv::log::Error) << kLog << "can't find ImageLayer!";
        return;
    }
    if (m_zoneDataModel)
        m_zoneDataModel->deleteLater();
    m_zoneDataModel = new tops::entities::ZoneDataModel(
        m_operationLayer->prescriptionRates(), static_cast<application::ColorMode>(m_operationLayer->gridColorset()),
        m_operationLayer->prescriptionRateUnit(),
        m_operationLayer->imageLayerType() == application::ImageLayerType::DSM, this);
    emit zoneDataModelChanged();
}

void UploadPrescriptionItem::gridPreview()
{
    if (!m_tOpsBackend || !m_tOpsBackend->zonesGridImageManager())
        return;
    const auto grid = m_tOpsBackend->gridDefinition();
    if (!grid)
        return;
    // Resampled, not set anew (the manager ignores the definition it already holds): a grid set
    // through updateGridDefinition starts with every cell empty, so previewing another cell size
    // would upload a prescription without its zones.
    m_tOpsBackend->zonesGridImageManager()->resampleZoneImage(grid);
}

bool UploadPrescriptionItem::createExportFolders()
{
    // The name becomes a folder that is removed and made again: only one plain component.
    if (!validShapefileName() || tempFilePath().isEmpty())
        return false;
    return exportPaths(tempFilePath(), m_shapefileName, m_operationLayer ? m_operationLayer->displayName() : QString())
        .createFolders();
}

void UploadPrescriptionItem::createShapefileData()
{
    if (!m_operationLayer)
        return;
    std::shared_ptr<QImage> zones = m_tOpsBackend ? m_tOpsBackend->zonesGridImage() : nullptr;
    std::shared_ptr<const corv::image::GridDefinition> grid = m_tOpsBackend ? m_tOpsBackend->gridDefinition() : nullptr;
    setShapefileData(std::make_unique<tops::entities::TOpsExportData>(
        m_shapefileName, m_operationLayer.data(), m_zoneDataModel, std::move(zones), std::move(grid),
        tops::common::JOHNDEERE_UPLOAD, tempFilePath(), tops::entities::ExportOptions{false, true}, 0.0, QString(),
        QString(), QString(), QString(), tops::entities::snapshotOfLayer(m_operationLayer.data(), m_zoneDataModel)));
}

void UploadPrescriptionItem::setShapefileData(std::unique_ptr<tops::entities::TOpsExportData> data)
{
    m_shapefileGenerator.reset();
    m_shapefileData = std::move(data);
}

void UploadPrescriptionItem::createShapefileGenerator()
{
    m_shapefileGenerator.reset();
    if (m_shapefileData)
        m_shapefileGenerator = std::make_shared<services::ShapefileGenerator>(m_shapefileData.get());
}

void UploadPrescriptionItem::setGeneratorOutputFolder()
{
    if (m_shapefileGenerator)
        m_shapefileGenerator->setOutputFolder(tempFilePath());
}

bool UploadPrescriptionItem::writeAndCompressShapefile(WorkflowTask& task)
{
    if (!m_shapefileGenerator || !m_shapefileGenerator->writeShapefile(task)) {
        CORV_LOG(corv::log::Error) << kLog << "failed to write Shapefile.";
        return false;
    }
    const QString folder = tempFilePath() + m_shapefileName;
    const QString archive = folder + QStringLiteral(".zip");
    const bool zipped = corv::utils::zipDirectory(folder.toStdString(), archive.toStdString());
    if (zipped)
        setTempFilePath(archive);
    return zipped;
}

} // namespace myjohndeere::entities
