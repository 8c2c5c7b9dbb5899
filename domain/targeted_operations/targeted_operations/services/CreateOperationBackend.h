#pragma once

#include "kwproject/services/MultiStateBackend.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/services/OperationLayerCreation.h"

#include "kwproject/models/VisualGeometryFactory.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

class AbstractLayer;
class LayerItem;
class AnnotationCombinedModel;
class AnnotationModel;
class CheckableItemModel;
class OperationLayer;
class Workflow;
class WorkflowTask;

namespace tops::services {

class TOperationBackend;
class MixpanelEventGenerator;

// What the zonation settings controller reports of a finished zonation. The controller's own
// ZonationParam lives in the presentation library, which links this one: the back end takes the
// same values in this struct, as including the controller here would make a link cycle.
struct ZonationParameters {
    int numberOfZones = 0;
    int binGenerationMode = 0;
    int indexCellMode = 0;
    int mergeCells = 0;
    int exclusionPercentage = 0;
};

// The back end of the wizard that creates an operation layer: the filling type, the steps for
// each (base layer and boundaries, annotations, unit and name, grid, and for a zonation the
// histogram, exclusion and zonation steps), the creation of the layer right after the base layer
// was chosen, and its removal when the wizard is left before the end.
class CreateOperationBackend : public MultiStateBackend {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_MOC_INCLUDE("targeted_operations/services/TOperationBackend.h")
    Q_MOC_INCLUDE("kwproject/entities/Project.h")
    Q_MOC_INCLUDE("kwproject/models/ListModels.h")
    Q_PROPERTY(bool zonationSettingsVisible READ zonationSettingsVisible NOTIFY zonationSettingsVisibleChanged)
    Q_PROPERTY(bool slideOutBoxCollapsed MEMBER m_slideOutBoxCollapsed NOTIFY slideOutBoxCollapsedChanged)
    Q_PROPERTY(bool slideOutBoxActive MEMBER m_slideOutBoxActive NOTIFY slideOutBoxActiveChanged)
    Q_PROPERTY(bool gridVisible READ gridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(bool sprayAreaVisible READ sprayAreaVisible WRITE setSpayAreaVisible NOTIFY sprayAreaVisibleChanged)
    Q_PROPERTY(bool boundariesAndObstaclesVisible READ boundariesAndObstaclesVisible WRITE
                   setBoundariesAndObstaclesVisible NOTIFY boundariesAndObstaclesVisibleChanged)
public:
    using PageState = tops::common::CreateOperationPageState;
    using FillingType = tops::common::OperationFillingType;

    explicit CreateOperationBackend(QObject* parent = nullptr);
    ~CreateOperationBackend() override;

    bool zonationSettingsVisible() const { return m_zonationSettingsVisible; }
    bool gridVisible() const { return m_gridVisible; }
    bool sprayAreaVisible() const { return m_sprayAreaVisible; }
    bool boundariesAndObstaclesVisible() const { return m_boundariesAndObstaclesVisible; }
    bool slideOutBoxCollapsed() const { return m_slideOutBoxCollapsed; }
    bool slideOutBoxActive() const { return m_slideOutBoxActive; }

    void setOperationBackend(tops::services::TOperationBackend* backend);
    TOperationBackend* tOperationBackend() const { return m_operationBackend; }
    void setFillingType(FillingType type);
    OperationLayer* operationLayer() const;
    void setNumberOfZones(int count);
    void setZonationParameters(const ZonationParameters& parameters);
    // The zonation settings controller's names for setZonationParameters and resetSlideOutBox.
    void setZonationParam(const ZonationParameters& parameters) { setZonationParameters(parameters); }
    void resetSlideOutBox();
    void resetZonationPanel() { resetSlideOutBox(); }

    // The annotations step: copies of the chosen source layer's annotations (lines left out), one
    // check box each; the checked copies become the new layer's spray areas when the step is left.
    CheckableItemModel* annotationsModel() const { return m_annotationsModel; }
    void setSourceLayerForAnnotations(int index);

    Q_INVOKABLE void setSpayAreaVisible(bool visible);
    Q_INVOKABLE void setBoundariesAndObstaclesVisible(bool visible);
    Q_INVOKABLE void setPrescriptionUnit(int unit);
    Q_INVOKABLE void showFullGrid();
    Q_INVOKABLE void showFinalGrid();

signals:
    void backendChanged();
    void annotationsModelChanged();
    void sprayAreaVisibleChanged();
    void boundariesAndObstaclesVisibleChanged();
    void gridVisibleChanged();
    void zonationSettingsVisibleChanged();
    void precalculateZonationTriggered();
    void isPreviewNeededChanged();
    void slideOutBoxCollapsedChanged();
    void slideOutBoxActiveChanged();
    void goToNextStateChanged();
    void calculationSucceeded();
    void creationFailed();

public:
    int stateIndex() const override;
    int currentState() const override { return static_cast<int>(m_state); }
    int totalStates() const override { return stepCount(m_fillingType); }

public slots:
    void goToNextState() override;
    bool canGoToNextState() const override;
    void exitMode() override;

private:
    // Tests look at the zonation parameters, the captured features and the annotation copies.
    friend struct CreateOperationBackendTestAccess;
    const ZonationParameters& zonationParameters() const { return m_zonationParameters; }
    // The features of the boundaries and obstacles copied into the new layer.
    const QList<corv::geometry::Geometry<>>& capturedGeometries() const { return m_capturedGeometries; }
    // The copies of the source layer's annotations behind the checklist.
    AnnotationModel* annotationCopies() const { return m_annotationCopies; }
    // The step sequence's length for a filling type (0 for an unknown one).
    static int stepCount(FillingType type);
    void setState(PageState state);
    void setGridVisible(bool visible);
    void setZonationSettingsVisible(bool visible);
    void setSlideOutBox(bool collapsed, bool active);
    void startWorkflow(const QString& message, std::function<bool(WorkflowTask&)> body,
                       void (CreateOperationBackend::*finished)());
    // The creation task's work: the layer over the base with copies of the chosen boundaries and
    // obstacles, whose features go to `capturedGeometries`; the layer is the task's result. False,
    // with the reason logged, when no layer was made.
    bool createOperationLayer(QObject* baseLayer, const QList<LayerItem*>& items,
                              QList<corv::geometry::Geometry<>>& capturedGeometries, bool zonation, WorkflowTask* task);
    void onCreationFinished();
    void addLayerAndExit();
    void onAddLayerFinished();
    void cleanUp();
    void restoreTopsGeometries();
    void initCreateGeometriesModels();
    void onAnnotationCheckedChanged(const QVariant& sourceObject, bool checked);
    void moveCheckedAnnotationsIntoLayer();
    bool isPreviewed(const LayerItem* item) const;

    QPointer<TOperationBackend> m_operationBackend;
    std::unique_ptr<MixpanelEventGenerator> m_analytics;
    ZonationParameters m_zonationParameters;
    QList<corv::geometry::Geometry<>> m_capturedGeometries;
    QPointer<AbstractLayer> m_createdLayer;
    AbstractLayer* m_createdLayerRaw = nullptr; // handed over by the creation task
    bool m_gridVisible = true;
    bool m_zonationSettingsVisible = false;
    bool m_slideOutBoxCollapsed = true;
    bool m_slideOutBoxActive = false;
    bool m_layerKept = false;
    PageState m_state = PageState::OPERATE_OPTION_SELECTION;
    FillingType m_fillingType = FillingType::MANUAL;
    // The three models have no parent; the destructor deletes them.
    CheckableItemModel* m_annotationsModel = nullptr;
    AnnotationModel* m_annotationCopies = nullptr;
    AnnotationCombinedModel* m_combinedModel = nullptr;
    QSet<QUuid> m_checkedAnnotations;
    QElapsedTimer m_gridSetupTimer;
    double m_gridSetupSeconds = 0.0;
    bool m_sprayAreaVisible = true;
    bool m_boundariesAndObstaclesVisible = true;
    std::unique_ptr<Workflow> m_workflow;
};

} // namespace tops::services
