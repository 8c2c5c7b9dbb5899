/*
 * Gathers what a cloud upload needs and exposes it to QML: three image layer lists, an annotation
 * list, a scale and a project name. The chosen rows are not stored as numbers; the index getters
 * ask each list for its first ticked item, so the ticks in the models are the shared state. The
 * image choices decide what the annotation list offers, and its chosen layer decides the notice
 * texts. The API provider, authentication provider and login manager come from outside through
 * separate setters and are held by guarded pointers. QML starts an upload through
 * showTermsAndUpload, as upload itself is private.
 */
#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "export/ExportEnums.h"
#include "kwproject/models/ListModels.h"
#include "login/LoginManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Only pointers to these types appear below, so their names are enough. CheckableItemModel needs
// its full definition because the inline index getters call into it.
class AbstractLayer;
class FileSizeEstimator;
class ShareToCloudBackend;
class AnnotationItem;

namespace tellan::controllers {

// The share page's controller: the open project's orthomosaic, surface-model and index layers as
// three single-choice lists (one coordinate system for all), the chosen layers with annotations
// as a fourth, the approximate upload size at the chosen scale, a proposed cloud project name,
// notices about annotations that change on upload and the online state; starts the share after
// the usage terms and a valid session.
class ShareToCloudController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cloud::interfaces::CloudAPIProviderInterface* apiProvider READ apiProvider WRITE setApiProvider NOTIFY
                   apiProviderChanged REQUIRED)
    Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider WRITE setAuthProvider
                   NOTIFY authProviderChanged REQUIRED)
    Q_PROPERTY(login::LoginManager* loginController READ loginController WRITE setLoginController NOTIFY
                   loginControllerChanged REQUIRED)
    Q_PROPERTY(CheckableItemModel* orthoLayers READ orthoLayers NOTIFY layersModelChanged)
    Q_PROPERTY(CheckableItemModel* dsmLayers READ dsmLayers NOTIFY layersModelChanged)
    Q_PROPERTY(CheckableItemModel* indexLayers READ indexLayers NOTIFY layersModelChanged)
    Q_PROPERTY(CheckableItemModel* selectedLayersForAnnotation READ selectedLayersForAnnotation NOTIFY
                   selectedLayersForAnnotationChanged)
    Q_PROPERTY(int orthoLayersIndex READ orthoLayersIndex NOTIFY orthoLayersIndexChanged)
    Q_PROPERTY(int dsmLayersIndex READ dsmLayersIndex NOTIFY dsmLayersIndexChanged)
    Q_PROPERTY(int indexLayersIndex READ indexLayersIndex NOTIFY indexLayersIndexChanged)
    Q_PROPERTY(int annotationLayerIndex READ annotationLayerIndex NOTIFY annotationLayerIndexChanged)
    Q_PROPERTY(application::exports::ImageScale scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(qlonglong estimatedFileSize READ estimatedFileSize NOTIFY estimatedFileSizeChanged)
    Q_PROPERTY(QString projectName READ projectName WRITE setProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(bool isOnline READ isOnline WRITE setIsOnline NOTIFY isOnlineChanged)
    Q_PROPERTY(QString containsAnnotationHoles READ containsAnnotationHoles NOTIFY annotationLayerIndexChanged)
    Q_PROPERTY(QString containsTooBigAnnotation READ containsTooBigAnnotation NOTIFY annotationLayerIndexChanged)
    Q_PROPERTY(QString splitMultiShsapes READ splitMultiShsapes NOTIFY annotationLayerIndexChanged)
    Q_PROPERTY(QString multiShapeAttachments READ multiShapeAttachments NOTIFY annotationLayerIndexChanged)
    Q_PROPERTY(QString multipleAttachments READ multipleAttachments NOTIFY annotationLayerIndexChanged)

public:
    explicit ShareToCloudController(QObject* parent = nullptr);
    ~ShareToCloudController() override;

    // This getter and the two like it return null until the object is set, and again after it is
    // destroyed elsewhere.
    cloud::interfaces::CloudAPIProviderInterface* apiProvider() const { return m_apiProvider; }
    void setApiProvider(cloud::interfaces::CloudAPIProviderInterface* value);
    cloud::interfaces::AuthenticationProviderInterface* authProvider() const { return m_authProvider; }
    void setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* value);
    login::LoginManager* loginController() const { return m_loginController; }
    void setLoginController(login::LoginManager* value);

    CheckableItemModel* orthoLayers() const { return m_ortho; }
    CheckableItemModel* dsmLayers() const { return m_dsm; }
    CheckableItemModel* indexLayers() const { return m_index; }
    CheckableItemModel* selectedLayersForAnnotation() const { return m_annotation; }
    // Looked up from the ticks on every read. Changing a tick does not by itself refresh a QML
    // binding; the matching index signal has to be emitted as well.
    int orthoLayersIndex() const { return m_ortho->indexOfFirstCheckedItem(); }
    int dsmLayersIndex() const { return m_dsm->indexOfFirstCheckedItem(); }
    int indexLayersIndex() const { return m_index->indexOfFirstCheckedItem(); }
    // The one index getter that accepts a null list, for which it returns -1. The three above
    // dereference their model directly.
    int annotationLayerIndex() const { return m_annotation ? m_annotation->indexOfFirstCheckedItem() : -1; }
    application::exports::ImageScale scale() const { return m_scale; }
    void setScale(application::exports::ImageScale value);
    qlonglong estimatedFileSize() const { return m_estimatedFileSize; }
    QString projectName() const { return m_projectName; }
    void setProjectName(const QString& value);
    bool isOnline() const { return m_isOnline; }
    void setIsOnline(bool value);
    // The five notice texts share annotationLayerIndexChanged, so choosing another annotation
    // layer makes QML read all of them again. An edit to the annotations alone refreshes none of
    // them unless that signal is emitted too.
    QString containsAnnotationHoles() const;
    QString containsTooBigAnnotation() const;
    QString splitMultiShsapes() const;
    QString multiShapeAttachments() const;
    QString multipleAttachments() const;

    // One entry point serves the three image lists: QML passes the list it shows together with the
    // layer type, and the two must belong together.
    Q_INVOKABLE void setSelectedLayer(CheckableItemModel* model, int index, application::ImageLayerType type);
    Q_INVOKABLE void setSelectedLayerForAnnotation(int index);
    Q_INVOKABLE void showTermsAndUpload();

signals:
    void loginControllerChanged();
    void apiProviderChanged();
    // Serves all three image lists, so one emission makes QML read the three model pointers again.
    void layersModelChanged();
    // No property uses this as its notify signal, so it reaches only code that connects to it.
    void selectedLayersChanged();
    void selectedLayersForAnnotationChanged();
    void scaleChanged();
    void estimatedFileSizeChanged();
    void projectNameChanged();
    void isOnlineChanged();
    void orthoLayersIndexChanged();
    void dsmLayersIndexChanged();
    void indexLayersIndexChanged();
    void annotationLayerIndexChanged();
    // Carries the link as an argument because no property keeps it; a listener that connects later
    // cannot ask for it.
    void uploadFinished(QUrl cloudProjectLink);
    void authProviderChanged();

private:
    friend struct ShareToCloudControllerProbe;
    // The chosen image layers (ortho, DSM, index order) and the chosen annotation layer.
    QList<QObject*> selectedLayers() const;
    // Kept apart from the image layers because the annotation layer is picked from among the
    // layers already chosen there.
    QObject* selectedAnnotationLayer() const;
    // The three required objects are still null in the constructor and arrive one at a time, so
    // work that depends on them has to wait until they have been set.
    void initialize();
    void fillLayerModel(CheckableItemModel* model, application::ImageLayerType type);
    void rebuildAnnotationLayers();
    void setDefaultProjectName();
    void updateEstimatedFileSize();
    void upload();
    QList<AnnotationItem*> selectedAnnotations() const;
    QString layerWkt(QObject* layer) const;

    // The three services are observed, not owned. Each can vanish while the page is open, so test
    // the pointer before every use, also after waiting for a login or a reply.
    QPointer<cloud::interfaces::CloudAPIProviderInterface> m_apiProvider;
    QPointer<cloud::interfaces::AuthenticationProviderInterface> m_authProvider;
    QPointer<login::LoginManager> m_loginController;
    // A plain pointer, unlike the services above: it does not become null by itself when the
    // object is deleted.
    ShareToCloudBackend* m_backend = nullptr;
    // The list pointers have no initial value here, so the constructor must set all four before
    // any index getter runs.
    CheckableItemModel* m_ortho;
    CheckableItemModel* m_dsm;
    CheckableItemModel* m_index;
    CheckableItemModel* m_annotation;
    // The guard turns null when the estimator is destroyed, so a late use can be detected.
    QPointer<FileSizeEstimator> m_estimator;
    application::exports::ImageScale m_scale = application::exports::ImageScale::SCALE_100;
    // Needs 64 bits: an upload of 3 GiB is 3,221,225,472 bytes, above the 2,147,483,647 that a
    // 32-bit int can hold.
    qlonglong m_estimatedFileSize = 0;
    QString m_projectName;
    // Starts as online, so the page does not report a lost connection before setIsOnline is first
    // called.
    bool m_isOnline = true;
};

} // namespace tellan::controllers
