#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwimage/ShaderTextureImageProvider.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>
#include <memory>

class AbstractLayer;
class Project;

namespace tops::services {

class CreateOperationBackend;
class TOperationBackend;
struct TOperationTestAccess;

// Follows one open project (custom property "tOperationService"): keeps the operation back end of
// the operation layer in the left map (`backend`), the one of the right map in the comparison view
// (`comparisonModeBackend`, the same object when both maps show one layer) and the creation back
// end while the project is in the targeted-operation state.
class TOperationService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_MOC_INCLUDE("targeted_operations/services/TOperationBackend.h")
    Q_MOC_INCLUDE("targeted_operations/services/CreateOperationBackend.h")
    Q_MOC_INCLUDE("kwproject/models/AbstractLayer.h")
    Q_PROPERTY(tops::services::TOperationBackend* backend READ backend NOTIFY backendChanged)
    Q_PROPERTY(tops::services::TOperationBackend* comparisonModeBackend READ comparisonModeBackend WRITE
                   setComparisonModeBackend NOTIFY comparisonModeBackendChanged)
    Q_PROPERTY(tops::services::CreateOperationBackend* createOperationBackend READ createOperationBackend NOTIFY
                   createOperationBackendChanged)
public:
    // Follows the project that is current in the project service when it is made.
    explicit TOperationService(corv::image::ShaderTextureImageProvider& provider);
    ~TOperationService() override;

    TOperationBackend* backend() const;
    TOperationBackend* comparisonModeBackend() const;
    void setComparisonModeBackend(TOperationBackend* value);
    CreateOperationBackend* createOperationBackend() const { return m_createOperationBackend; }

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void onSelectedLayerChanged(AbstractLayer* layer);
    void onRightMapSelectedLayerChanged(AbstractLayer* layer);

signals:
    void backendChanged();
    void comparisonModeBackendChanged();
    void createOperationBackendChanged();

private:
    friend struct TOperationTestAccess;
    // Makes the creation back end; tests count the back ends it makes. Unset: a new one.
    using CreationBackendFactory = std::function<CreateOperationBackend*(const std::shared_ptr<Project>& project)>;
    static void setCreationBackendFactory(CreationBackendFactory factory);

    void dropBackend();
    void replaceComparisonModeBackend(TOperationBackend* value);
    void handBackendToCreation();
    TOperationBackend* makeBackend(AbstractLayer* layer);

    QPointer<TOperationBackend> m_backend;
    QPointer<TOperationBackend> m_comparisonModeBackend;
    CreateOperationBackend* m_createOperationBackend = nullptr;
    corv::image::ShaderTextureImageProvider& m_provider;
    std::weak_ptr<Project> m_project;
};

} // namespace tops::services
