#pragma once

#include "common/Version.h"
#include "common/storage/TargetedOperationsSettings.h"
#include "image/Matrix.h"
#include "kwimage/GridDefinition.h"
#include "kwimage/GridRenderBackend.h"
#include "kwimage/GridSetupHandler.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/MultiStateBackend.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <functional>
#include <memory>
#include <unordered_map>

class GeoTiffImage;
class Workflow;
class WorkflowTask;

namespace corv::didaradar {
struct DidarAdarFeatures;
}

namespace didar_adar {

namespace enums {
Q_NAMESPACE
// QML always writes the enumeration name between namespace and key.
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
// The steps of the magic tool.
enum class MagicToolState : int {
    LAYER_SELECTION = 0,
    GRID_SETUP = 1,
    SEARCH_TERM = 2,
    LABEL_SELECTION = 3,
    CLEAN_UP = 4,
    UNIT_SELECTION = 5,
    SAVE_RESULT = 6,
    CONVERT = 7,
    EXIT_TOOL = 8
};
Q_ENUM_NS(MagicToolState)
// What the magic tool's result becomes in the project.
enum class MagicToolExportType : int { AREA_ANNOTATION = 0, BOUNDARY = 1, OBSTACLE = 2, OPERATION = 3 };
Q_ENUM_NS(MagicToolExportType)
} // namespace enums

// One user label as QML sees it: the grid cell (x = column, y = row) and whether it is wanted.
struct QmlGridLabel {
    Q_GADGET
    Q_PROPERTY(QPoint cellCoord MEMBER cellCoord CONSTANT)
    Q_PROPERTY(bool isPositive MEMBER isPositive CONSTANT)
public:
    QPoint cellCoord;
    bool isPositive = false;
};

// An opt-in recorded with an older version than this must be renewed.
inline const common::Version LAST_VADI_DURA_OPT_IN_APP_VERSION_REQUIRING_NEW_OPT_IN{2, 13, 0};
// Application versions that start with this are development builds.
inline const QString kDevelopmentVersionPrefix = QStringLiteral("0.0.0");

// What the targeted-operation adaptor turns into an operation layer. The pointers stay valid
// while the back end lives.
struct MagicToolOperationData {
    QPointer<Project> project;
    QUuid sourceLayerId;
    QString exportItemTitle;
    QList<QObject*> boundaryItems;
    const QList<MultiStateBackend::BoundaryGeometry>* boundaryGeometries = nullptr;
    const QImage* predictions = nullptr;
    const data::storage::GridSettings* gridSettings = nullptr;
    int prescriptionUnit = 0;
    // The outlines of the chosen boundaries: the polygons the run is restricted to.
    corv::geometry::GeometryGroup<> trimGeometry;
};

// The magic tool while the workspace is in its mode: a grid over an image layer, trimmed to the
// chosen boundaries, one network feature vector per cell, the user's wanted and unwanted cells, a
// support-vector classification of every other cell after each change, a brush to clean the
// result up, and the hand-over of the result to its owner.
class DidarAdarBackend : public MultiStateBackend {
    Q_OBJECT
    Q_PROPERTY(bool gridVisible READ gridVisible NOTIFY gridVisibleChanged)
    Q_PROPERTY(corv::image::GridRenderBackend* gridRenderBackend READ gridRenderBackend NOTIFY gridRenderBackendChanged)
    Q_PROPERTY(corv::image::GridSetupHandler* gridSetupHandler READ gridSetupHandler NOTIFY gridSetupHandlerChanged)
    Q_PROPERTY(corv::image::ShaderTextureImageSource* availableGridCellsImageSource READ availableGridCellsImageSource
                   NOTIFY availableGridCellsImageSourceChanged)
    Q_PROPERTY(corv::image::ShaderTextureImageSource* predictionsImageSource READ predictionsImageSource NOTIFY
                   predictionsImageSourceChanged)
    Q_PROPERTY(QVariantList gridLabels READ gridLabels NOTIFY gridLabelsChanged)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity WRITE setOverlayOpacity NOTIFY overlayOpacityChanged)
    Q_PROPERTY(bool forceZeroOverlayOpacity READ forceZeroOverlayOpacity WRITE setForceZeroOverlayOpacity NOTIFY
                   forceZeroOverlayOpacityChanged)
    Q_PROPERTY(bool gridLabelsVisible READ gridLabelsVisible NOTIFY gridLabelsVisibleChanged)
    Q_PROPERTY(bool predictionsVisible READ predictionsVisible NOTIFY predictionsVisibleChanged)
    Q_PROPERTY(bool cleanUpOverlayVisible READ cleanUpOverlayVisible NOTIFY cleanUpOverlayVisibleChanged)
    Q_PROPERTY(bool leftClickIsPositive READ leftClickIsPositive NOTIFY leftClickIsPositiveChanged)
    Q_PROPERTY(bool userConsentVisible READ userConsentVisible NOTIFY userConsentVisibleChanged)
    Q_PROPERTY(bool toggleIsLeft READ toggleIsLeft WRITE setToggleIsLeft NOTIFY toggleIsLeftChanged)
    Q_PROPERTY(bool shiftKeyIsHeld READ shiftKeyIsHeld WRITE setShiftKeyIsHeld NOTIFY shiftKeyIsHeldChanged)
    Q_PROPERTY(int positiveLabels READ positiveLabels NOTIFY gridLabelsChanged)
    Q_PROPERTY(int negativeLabels READ negativeLabels NOTIFY gridLabelsChanged)
    Q_PROPERTY(bool onePolygonPerGridCell READ onePolygonPerGridCell NOTIFY onePolygonPerGridCellChanged)
    Q_PROPERTY(bool predictionsWereEdited READ predictionsWereEdited NOTIFY predictionsWereEditedChanged)
    Q_PROPERTY(int predictionsBrushSize READ predictionsBrushSize WRITE setPredictionsBrushSize NOTIFY
                   predictionsBrushSizeChanged)
    Q_PROPERTY(bool vadiDuraEnabled READ vadiDuraEnabled WRITE setVadiDuraEnabled NOTIFY vadiDuraEnabledChanged)
    Q_PROPERTY(bool vadiDuraAvailable READ vadiDuraAvailable CONSTANT)
    // Why the tool's network cannot be opened (no model key, a missing "onnxmodel" file), found
    // when the tool starts or a key is given; while it is not empty the first step does not go on.
    Q_PROPERTY(QString modelProblem READ modelProblem NOTIFY modelProblemChanged)
    // Why the last key given in the first step was refused; empty once one is taken.
    Q_PROPERTY(QString modelKeyError READ modelKeyError NOTIFY modelProblemChanged)
public:
    // A grid cell: x = grid column, y = grid row.
    using Cell = corv::image::PixelCoordT;
    using Labels = std::unordered_map<Cell, bool>;

    // imageProvider: the shader-texture image provider of the tool's pictures (not owned); without
    // one the back end publishes through a provider of its own.
    explicit DidarAdarBackend(QObject* imageProvider, QObject* parent = nullptr);
    ~DidarAdarBackend() override;

    // State machine.
    int stateIndex() const override;
    int currentState() const override { return static_cast<int>(m_state); }
    int totalStates() const override;
    enums::MagicToolState state() const { return m_state; }
    void goToNextState() override;
    bool canGoToNextState() const override;
    void exitMode() override;
    bool exitCurrentState() override;
    bool confirmDiscardOnClose(std::function<void(bool)> onDecision) override;

    QObject* imageProvider() const { return m_imageProviderObject; }
    bool gridVisible() const { return m_gridVisible; }
    corv::image::GridRenderBackend* gridRenderBackend() const { return m_gridRenderBackend.get(); }
    corv::image::GridSetupHandler* gridSetupHandler() const { return m_gridSetupHandler.get(); }
    corv::image::ShaderTextureImageSource* availableGridCellsImageSource() const { return m_availableCells.get(); }
    corv::image::ShaderTextureImageSource* predictionsImageSource() const { return m_predictions.get(); }
    QVariantList gridLabels() const;
    double overlayOpacity() const { return m_forceZeroOverlayOpacity ? 0.0 : m_overlayOpacity; }
    void setOverlayOpacity(double value);
    bool forceZeroOverlayOpacity() const { return m_forceZeroOverlayOpacity; }
    void setForceZeroOverlayOpacity(bool value);
    bool gridLabelsVisible() const { return m_gridLabelsVisible; }
    bool predictionsVisible() const { return m_predictionsVisible; }
    bool cleanUpOverlayVisible() const { return m_cleanUpOverlayVisible; }
    bool leftClickIsPositive() const { return m_toggleIsLeft != m_shiftKeyIsHeld; }
    bool userConsentVisible() const { return m_userConsentVisible; }
    bool toggleIsLeft() const { return m_toggleIsLeft; }
    void setToggleIsLeft(bool value);
    bool shiftKeyIsHeld() const { return m_shiftKeyIsHeld; }
    void setShiftKeyIsHeld(bool value);
    int positiveLabels() const { return m_positiveLabels; }
    int negativeLabels() const { return m_negativeLabels; }
    bool onePolygonPerGridCell() const
    {
        return m_onePolygonPerGridCellRequested && m_exportType == enums::MagicToolExportType::AREA_ANNOTATION;
    }
    bool predictionsWereEdited() const { return m_predictionsWereEdited; }
    int predictionsBrushSize() const { return m_predictionsBrushSize; }
    void setPredictionsBrushSize(int size);
    bool vadiDuraEnabled() const;
    void setVadiDuraEnabled(bool enabled);
    bool vadiDuraAvailable() const;
    QString modelProblem() const { return m_modelProblem; }
    QString modelKeyError() const { return m_modelKeyError; }
    // Stores the model key the user typed (64 hexadecimal digits), in place of the installation's,
    // and looks again for what keeps the network from opening. False, with `modelKeyError` saying
    // why, when the text is not a key.
    Q_INVOKABLE bool giveModelKey(const QString& text);

    Q_INVOKABLE bool wasStartedFromTops() const { return startedFromTops; }
    Q_INVOKABLE bool isGridCellValid(const QPointF& cellCoord) const;
    Q_INVOKABLE void setOrResetLabel(const QPointF& cellCoord, bool isPositive);
    Q_INVOKABLE void resetLabels(bool isPositive);
    Q_INVOKABLE void setOrResetPrediction(const QPointF& cellCoord, bool isPositive);
    Q_INVOKABLE void resetPredictionsToStartOfCleanupState();
    Q_INVOKABLE void expandPredictions();
    Q_INVOKABLE void shrinkPredictions();
    Q_INVOKABLE void hideBoundaries(bool hide);
    Q_INVOKABLE void setSearchTerm(const QString& term) { m_searchTerm = term; }
    Q_INVOKABLE void setExportItemTitle(const QString& title);
    Q_INVOKABLE void setExportType(didar_adar::enums::MagicToolExportType exportType);
    Q_INVOKABLE void setOnePolygonPerGridCell(bool onePolygonPerGridCell);
    Q_INVOKABLE bool exportAsOperation() const { return m_exportType == enums::MagicToolExportType::OPERATION; }
    Q_INVOKABLE void visualizeFeatures();
    Q_INVOKABLE void visualizeModelInput();
    Q_INVOKABLE void placeRandomLabels();
    Q_INVOKABLE void setPrescriptionUnit(int unit) { m_prescriptionUnit = unit; }
    Q_INVOKABLE void updateOptInData();

    // For the owner.
    void markStartedFromTops() { startedFromTops = true; }
    QString exportItemTitle() const { return m_exportItemTitle; }
    QString searchTerm() const { return m_searchTerm; }
    const Labels& labels() const { return m_labels; }
    std::shared_ptr<const corv::image::GridDefinition> gridDefinition() const { return m_gridDefinition; }
    QString layerImagePath() const;
    enums::MagicToolExportType exportType() const { return m_exportType; }
    int cellsWithFeatures() const { return m_cellsWithFeatures; }
    int positiveEditCount() const { return m_positiveEditCount; }
    int negativeEditCount() const { return m_negativeEditCount; }
    int prescriptionUnit() const { return m_prescriptionUnit; }
    QUuid sourceLayerId() const { return m_sourceLayerId; }
    QUuid temporaryLayerId() const { return m_temporaryLayerId; }
    // Set cells of the prediction image x cell size^2 (m^2); 0 without a grid.
    double predictedArea() const;
    MagicToolOperationData operationData() const;
    std::shared_ptr<const corv::didaradar::DidarAdarFeatures> features() const { return m_features; }

public slots:
    void setGridDefinition(std::shared_ptr<const corv::image::GridDefinition> gridDefinition);

signals:
    void gridRenderBackendChanged();
    void leftClickIsPositiveChanged();
    void toggleIsLeftChanged();
    void shiftKeyIsHeldChanged();
    void predictionsWereEditedChanged();
    void predictionsBrushSizeChanged();
    void overlayOpacityChanged();
    void forceZeroOverlayOpacityChanged();
    void gridVisibleChanged();
    void gridLabelsVisibleChanged();
    void predictionsVisibleChanged();
    void cleanUpOverlayVisibleChanged();
    void vadiDuraEnabledChanged();
    void availableGridCellsImageSourceChanged();
    void predictionsImageSourceChanged();
    void gridLabelsChanged();
    void generateResult();
    void onePolygonPerGridCellChanged();
    void userConsentVisibleChanged();
    void goToNextStepChanged();
    void gridSetupHandlerChanged();
    void modelProblemChanged();

private:
    friend struct DidarAdarBackendTestAccess;
    // Whether leaving throws work away: the tool went past its first step or cells are marked.
    bool hasWorkToDiscard() const;
    // Whether leaving the clean-up step opens the consent dialog: contributing is on, the build is
    // a release, and the stored opt-in is older than the last version that needs a new one.
    static bool consentDialogRequired(bool enabled, const QString& appVersion, const QString& storedOptInVersion);
    // True while the preparation workflow runs.
    bool isPreparing() const;
    // Undoes the preparation: cancels and waits for a running one, removes the temporary layer
    // and deletes the trimmed files.
    void removeTemporaryLayer();
    // What the preparation's pool-thread tasks read of the layer, the grid and the project, copied
    // on the GUI thread, and what they make: read from the pool thread while the user works on the
    // map, the project's layers would race with the GUI thread (a crash mid-preparation).
    struct Preparation;

    void switchToState(enums::MagicToolState state);
    void setFlag(bool& member, bool value, void (DidarAdarBackend::*signal)());
    void setupGridSetupHandler();
    // Prepares the chosen layer for labelling in a workflow of three tasks: trim it to the
    // boundaries, prepare the trimmed layer's record and compute the cells' features, build the
    // trimmed file's overviews and its layer.
    void calculateValues(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& boundaries);
    // The preparation's steps on the pool threads: they use the run's record only, never the back
    // end, the layer or the project.
    static bool prepareTrimmedLayerRecord(Preparation& preparation);
    // Runs the feature computation and finishes the prepare task with its outcome.
    static void calculate(WorkflowTask& task, const std::shared_ptr<Preparation>& preparation);
    static bool computeFeatures(Preparation& preparation, const std::function<bool(float)>& progress, const QUuid& fileId);
    void onWorkflowFinished();
    void updatePredictions();
    void toggleLabel(const Cell& cell, bool isPositive);
    void enterCleanUp();
    void republish(corv::image::ShaderTextureImageSource* source);
    void publishCellsWithFeatures();
    void storeOptInData(bool enabled);
    QImage* predictionImage() const;
    // Adds the run's trimmed layer to the project, on the GUI thread, once its overviews are built.
    void addTemporaryLayer(const std::shared_ptr<Preparation>& preparation);
    void deleteTrimmedFiles(const QString& path) const;

    QPointer<Project> m_project;
    QObject* m_imageProviderObject = nullptr;
    corv::image::ShaderTextureImageProvider* m_imageProvider = nullptr;
    std::unique_ptr<corv::image::ShaderTextureImageProvider> m_ownProvider;
    enums::MagicToolState m_state = enums::MagicToolState::LAYER_SELECTION;
    std::shared_ptr<GeoTiffImage> layerImage;
    std::shared_ptr<const corv::image::GridDefinition> m_gridDefinition;
    std::shared_ptr<corv::image::GridRenderBackend> m_gridRenderBackend;
    std::shared_ptr<corv::didaradar::DidarAdarFeatures> m_features;
    std::shared_ptr<corv::image::GridSetupHandler> m_gridSetupHandler;
    QString m_exportItemTitle;
    QString m_modelProblem;
    QString m_modelKeyError;
    QString m_searchTerm;
    enums::MagicToolExportType m_exportType = enums::MagicToolExportType::AREA_ANNOTATION;
    bool m_onePolygonPerGridCellRequested = false;
    int m_prescriptionUnit = 0;
    int m_positiveLabels = 0;
    int m_negativeLabels = 0;
    bool m_predictionsWereEdited = false;
    int m_predictionsBrushSize = 5;
    bool m_shiftKeyIsHeld = false;
    bool m_toggleIsLeft = true;
    double m_overlayOpacity = 1.0;
    bool m_forceZeroOverlayOpacity = false;
    bool m_gridVisible = false;
    bool m_gridLabelsVisible = false;
    bool m_predictionsVisible = false;
    bool m_cleanUpOverlayVisible = false;
    bool startedFromTops = false;
    int m_cellsWithFeatures = 0;
    int m_positiveEditCount = 0;
    int m_negativeEditCount = 0;
    std::shared_ptr<corv::image::ShaderTextureImageSource> m_availableCells;
    std::shared_ptr<corv::image::ShaderTextureImageSource> m_predictions;
    QImage predictionsAtStartOfCleanUp;
    Labels m_labels;
    QUuid m_temporaryLayerId;
    QUuid trimmedFileId;
    QUuid m_sourceLayerId;
    bool m_userConsentVisible = false;
    data::storage::GridSettings m_gridSettings;
    QElapsedTimer featureTimer;
    QElapsedTimer gridCreationTimer;
    std::unique_ptr<Workflow> m_workflow;
    std::shared_ptr<Preparation> m_preparation;
};

// Sends the finished event of one contributed run at once.
void sendVadiDuraDataFinishedEvent(const QString& uploadStatus, double layerArea, double layerGsd, int bandCount,
                                   int cellsInLabelling, int positiveLabels, int negativeLabels, int positiveEdits,
                                   int negativeEdits, double annotationArea, bool searchTermAdded,
                                   enums::MagicToolExportType exportType);
// The area of the annotation the owner made from the result, for the tool's finished event.
void setAreaOfAnnotationProperty(double area);

} // namespace didar_adar

Q_DECLARE_METATYPE(didar_adar::QmlGridLabel)
