#include "tellan/controllers/ShareToCloudController.h"

#include "tellan/controllers/export/SizeEstimateRounding.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "cloud/services/ServiceAccessibilityChecker.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "login/LoginManager.h"
#include "login/SessionValidationService.h"
#include "utils/Log.h"
#include "zovuvov/ShareToCloudBackend.h"

#include <QDateTime>

using application::ImageLayerType;

namespace tellan::controllers {

namespace {

const char* kLog = "Share To Kwarelcloud: ";

ImageLayerType typeOf(QObject* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    return image ? image->imageLayerType() : ImageLayerType::INVALID;
}

QString nameOf(QObject* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    return image ? image->displayName() : QString();
}

} // namespace

ShareToCloudController::ShareToCloudController(QObject* parent)
    : QObject(parent), m_ortho(new CheckableItemModel(this)), m_dsm(new CheckableItemModel(this)),
      m_index(new CheckableItemModel(this)), m_annotation(new CheckableItemModel(this))
{
    connect(this, &ShareToCloudController::apiProviderChanged, this, &ShareToCloudController::initialize);
    connect(this, &ShareToCloudController::authProviderChanged, this, &ShareToCloudController::initialize);
    connect(this, &ShareToCloudController::selectedLayersChanged, this, [this] {
        if (m_estimator) {
            QList<AbstractLayer*> chosen;
            for (QObject* layer : selectedLayers())
                if (auto* abstract = qobject_cast<AbstractLayer*>(layer))
                    chosen << abstract;
            m_estimator->setLayers(chosen);
        }
        rebuildAnnotationLayers();
        updateEstimatedFileSize();
    });
    connect(this, &ShareToCloudController::scaleChanged, this, &ShareToCloudController::updateEstimatedFileSize);
}

ShareToCloudController::~ShareToCloudController() = default;

void ShareToCloudController::setApiProvider(cloud::interfaces::CloudAPIProviderInterface* value)
{
    if (m_apiProvider == value)
        return;
    m_apiProvider = value;
    emit apiProviderChanged();
}

void ShareToCloudController::setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* value)
{
    if (m_authProvider == value)
        return;
    m_authProvider = value;
    emit authProviderChanged();
}

void ShareToCloudController::setLoginController(login::LoginManager* value)
{
    if (m_loginController == value)
        return;
    m_loginController = value;
    emit loginControllerChanged();
}

void ShareToCloudController::setScale(application::exports::ImageScale value)
{
    if (m_scale == value)
        return;
    m_scale = value;
    emit scaleChanged();
}

void ShareToCloudController::setProjectName(const QString& value)
{
    const QString name = value.left(100);
    if (m_projectName == name)
        return;
    m_projectName = name;
    emit projectNameChanged();
}

void ShareToCloudController::setIsOnline(bool value)
{
    if (m_isOnline == value)
        return;
    m_isOnline = value;
    emit isOnlineChanged();
}

void ShareToCloudController::initialize()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !m_apiProvider || !m_authProvider)
        return;
    fillLayerModel(m_ortho, ImageLayerType::ORTHOMOSAIC);
    fillLayerModel(m_dsm, ImageLayerType::DSM);
    fillLayerModel(m_index, ImageLayerType::INDEX);
    rebuildAnnotationLayers();
    emit layersModelChanged();
    emit orthoLayersIndexChanged();
    emit dsmLayersIndexChanged();
    emit indexLayersIndexChanged();
    setDefaultProjectName();

    delete m_backend;
    m_backend = new ShareToCloudBackend(project, m_apiProvider, m_authProvider, this);
    connect(m_backend, &ShareToCloudBackend::shared, this, &ShareToCloudController::uploadFinished);
    m_estimator = m_backend->sizeEstimator();
    QList<AbstractLayer*> chosen;
    for (QObject* layer : selectedLayers())
        if (auto* abstract = qobject_cast<AbstractLayer*>(layer))
            chosen << abstract;
    m_estimator->setLayers(chosen);
    connect(m_estimator, &FileSizeEstimator::isReadyChanged, this, &ShareToCloudController::updateEstimatedFileSize);
    updateEstimatedFileSize();
    if (auto* checker = m_backend->accessibilityChecker()) {
        connect(checker, &cloud::services::ServiceAccessibilityChecker::isOnlineChanged, this,
                &ShareToCloudController::setIsOnline);
        setIsOnline(checker->isOnline());
    }
}

void ShareToCloudController::fillLayerModel(CheckableItemModel* model, ImageLayerType type)
{
    const auto project = ProjectService::instance()->currentProject();
    QList<CheckableItem> items{CheckableItem(tr("None"), false, QVariant(), true)};
    bool anyChecked = false;
    if (project && project->layersModel()) {
        LayersListModel* layers = project->layersModel();
        for (int row = 0; row < layers->rowCount(); ++row) {
            auto* image = qobject_cast<ImageLayer*>(layers->itemAt(row));
            if (!image || image->layerType() == application::LayerType::TARGETED_OPERATION ||
                image->imageLayerType() != type)
                continue;
            const bool selected = project->selectedLayer() == image;
            anyChecked = anyChecked || selected;
            items << CheckableItem(image->displayName(), selected, QVariant::fromValue<QObject*>(image), true);
        }
    }
    if (!anyChecked)
        items.first().setChecked(true);
    model->setItems(items);
}

QList<QObject*> ShareToCloudController::selectedLayers() const
{
    QList<QObject*> layers;
    for (CheckableItemModel* model : {m_ortho, m_dsm, m_index}) {
        const int row = model->indexOfFirstCheckedItem();
        if (row > 0)
            if (QObject* layer = model->itemObjectAt(row))
                layers << layer;
    }
    return layers;
}

QObject* ShareToCloudController::selectedAnnotationLayer() const
{
    const int row = annotationLayerIndex();
    return row >= 0 ? m_annotation->itemObjectAt(row) : nullptr;
}

QString ShareToCloudController::layerWkt(QObject* layer) const
{
    const auto project = ProjectService::instance()->currentProject();
    auto* image = qobject_cast<ImageLayer*>(layer);
    if (!project || !image || !project->imageManager())
        return {};
    const auto tiff = project->imageManager()->geoTiffImage(image->id());
    return tiff ? QString::fromStdString(tiff->crs()) : QString();
}

void ShareToCloudController::setSelectedLayer(CheckableItemModel* model, int index, ImageLayerType type)
{
    if (!model)
        return;
    if (type != ImageLayerType::ORTHOMOSAIC && type != ImageLayerType::DSM && type != ImageLayerType::INDEX) {
        model->setItemExclusivelyChecked(index);
        return;
    }
    if (index != 0) {
        QObject* candidate = model->itemObjectAt(index);
        const QString wkt = layerWkt(candidate);
        const ImageLayerType candidateType = typeOf(candidate);
        for (QObject* selected : selectedLayers()) {
            // A chosen layer of the same type is replaced by the candidate, so it is not compared.
            if (typeOf(selected) == candidateType || layerWkt(selected) == wkt)
                continue;
            CORV_LOG(1) << kLog << "Cannot upload layers with different CRS." << " Selected layer :"
                        << nameOf(selected).toStdString() << " " << layerWkt(selected).toStdString() << " Rejected layer"
                        << nameOf(candidate).toStdString() << " " << wkt.toStdString();
            NotificationService::instance()->notify(notification::Type::MESSAGE,
                                                    notification::Code::WARNING_LAYERS_WITH_DIFFERENT_CRS);
            model->setItemExclusivelyChecked(0);
            // The size and the annotation list follow the fallback to "None" too.
            emit selectedLayersChanged();
            emit orthoLayersIndexChanged();
            emit dsmLayersIndexChanged();
            emit indexLayersIndexChanged();
            return;
        }
    }
    model->setItemExclusivelyChecked(index);
    QList<CheckableItemModel*> order{model};
    for (CheckableItemModel* other : {m_ortho, m_dsm, m_index})
        if (other != model)
            order << other;
    QUuid id;
    for (CheckableItemModel* candidate : order) {
        const int row = candidate->indexOfFirstCheckedItem();
        if (row > 0) {
            if (auto* layer = qobject_cast<AbstractLayer*>(candidate->itemObjectAt(row)))
                id = layer->id();
            break;
        }
    }
    // A null id (every list at "None") clears the map's selection.
    if (const auto project = ProjectService::instance()->currentProject())
        project->selectAndCenterLayer(id);
    emit selectedLayersChanged();
    if (type == ImageLayerType::ORTHOMOSAIC)
        emit orthoLayersIndexChanged();
    else if (type == ImageLayerType::DSM)
        emit dsmLayersIndexChanged();
    else
        emit indexLayersIndexChanged();
}

void ShareToCloudController::setSelectedLayerForAnnotation(int index)
{
    if (!m_annotation || index == m_annotation->indexOfFirstCheckedItem())
        return;
    m_annotation->setItemExclusivelyChecked(index);
    emit annotationLayerIndexChanged();
}

void ShareToCloudController::rebuildAnnotationLayers()
{
    QList<CheckableItem> items;
    for (QObject* layer : selectedLayers()) {
        auto* abstract = qobject_cast<AbstractLayer*>(layer);
        auto* model = abstract && abstract->hasLayerItems() ? qobject_cast<AnnotationModel*>(abstract->annotationModel())
                                                            : nullptr;
        if (!model)
            continue;
        for (AnnotationItem* item : model->annotationItems()) {
            if (item && item->geometry()) {
                items << CheckableItem(abstract->displayName(), false, QVariant::fromValue<QObject*>(layer), true);
                break;
            }
            CORV_LOG(2) << kLog << "Found invalid annotation " << (item ? item->id().toString().toStdString() : "");
        }
    }
    items << CheckableItem(tr("None"), true, QVariant(), true);
    m_annotation->setItems(items);
    emit annotationLayerIndexChanged();
    emit selectedLayersForAnnotationChanged();
}

void ShareToCloudController::setDefaultProjectName()
{
    QString text = QDateTime::currentDateTime().toString(Qt::ISODate);
    text.replace(QLatin1Char('T'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char('-'));
    if (const auto project = ProjectService::instance()->currentProject())
        text += QLatin1Char(' ') + project->name();
    else
        CORV_LOG(2) << kLog << "Cannot find project! Initialized project name will not contain project name.";
    setProjectName(text.left(100));
}

void ShareToCloudController::updateEstimatedFileSize()
{
    if (!ProjectService::instance()->currentProject() || !m_estimator || !m_estimator->isReady())
        return;
    const double divisor = application::exports::scaleDivisor(m_scale);
    qint64 sum = 0;
    for (QObject* layer : selectedLayers())
        if (auto* image = qobject_cast<ImageLayer*>(layer))
            sum = static_cast<qint64>(static_cast<double>(sum) +
                                      m_estimator->estimatedLayerSize(image->id(), divisor,
                                                                      image->imageLayerType() == ImageLayerType::ORTHOMOSAIC,
                                                                      false));
    const qint64 rounded = roundedSizeEstimate(sum);
    if (rounded == m_estimatedFileSize)
        return;
    m_estimatedFileSize = rounded;
    emit estimatedFileSizeChanged();
}

QList<AnnotationItem*> ShareToCloudController::selectedAnnotations() const
{
    auto* layer = qobject_cast<AbstractLayer*>(selectedAnnotationLayer());
    auto* model = layer ? qobject_cast<AnnotationModel*>(layer->annotationModel()) : nullptr;
    return model ? model->annotationItems() : QList<AnnotationItem*>{};
}

QString ShareToCloudController::containsAnnotationHoles() const
{
    int count = 0;
    for (AnnotationItem* item : selectedAnnotations())
        if (item->geometry() && item->geometry()->hasHoles())
            ++count;
    return count > 0 ? tr("The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by "
                          "KWARELcloud and will be removed during upload.",
                          nullptr, count)
                     : QString();
}

QString ShareToCloudController::containsTooBigAnnotation() const
{
    for (AnnotationItem* item : selectedAnnotations()) {
        if (!item->geometry())
            continue;
        const auto feature = item->toFeature(true);
        if ((feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON) && helpers::annotation::isTooBig(feature))
            return tr("At least one annotation was excluded because polygons with more than 1000 vertices are "
                      "not yet supported by KWARELcloud.");
    }
    return {};
}

QString ShareToCloudController::splitMultiShsapes() const
{
    int count = 0;
    for (AnnotationItem* item : selectedAnnotations())
        if (item->type() == application::GeometryType::MULTIPOINT || item->type() == application::GeometryType::MULTIPOLYGON)
            ++count;
    return count > 0 ? tr("The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not "
                          "yet supported by KWARELcloud and will be split into single shapes during upload.",
                          nullptr, count)
                     : QString();
}

QString ShareToCloudController::multiShapeAttachments() const
{
    int count = 0;
    for (AnnotationItem* item : selectedAnnotations())
        if ((item->type() == application::GeometryType::MULTIPOINT ||
             item->type() == application::GeometryType::MULTIPOLYGON) &&
            item->numberOfAttachments() > 0)
            ++count;
    return count > 0 ? tr("The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments "
                          "will only be applied to one of the resulting single shapes.",
                          nullptr, count)
                     : QString();
}

QString ShareToCloudController::multipleAttachments() const
{
    for (AnnotationItem* item : selectedAnnotations())
        if (item->numberOfAttachments() > 1)
            return tr("KWARELcloud does not support multiple image attachments per annotation. Only the first image will "
                      "be uploaded for one or more annotations.");
    return {};
}

void ShareToCloudController::showTermsAndUpload()
{
    bool showTerms = false;
    for (QObject* layer : selectedLayers())
        showTerms = showTerms || exportHelpers::requiresUsageTerms(layer);
    QPointer<ShareToCloudController> guard(this);
    exportHelpers::runAfterTermsAccepted(showTerms, [guard] {
        if (guard)
            guard->upload();
    });
}

void ShareToCloudController::upload()
{
    if (!m_authProvider || !m_loginController || !m_backend)
        return;
    QPointer<ShareToCloudController> guard(this);
    login::services::SessionValidationService::ensureValidSession(this, m_authProvider, m_loginController, [guard] {
        if (!guard || !guard->m_backend)
            return;
        CORV_LOG(3) << kLog << "Starting upload to Kwarelcloud";
        guard->m_backend->share(guard->m_scale, guard->m_projectName, guard->selectedLayers(),
                                guard->selectedAnnotationLayer());
    });
}

} // namespace tellan::controllers
