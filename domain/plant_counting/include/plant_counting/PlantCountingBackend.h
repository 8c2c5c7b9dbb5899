/*
 * Steps the plant counting tool through four states and holds what the user builds up on the way.
 * A source layer is copied on the GUI thread and trimmed on a pool thread into a working layer, on
 * which count and ignore circles are then placed. Edits to the circles go through an undo stack,
 * and the counted ones give the prediction circles. The generateResult signal tells the owner to
 * convert the result, for which it reads the ids, title, notes, crop data and circles from the
 * getters here.
 */
#pragma once

#include "kwproject/entities/Project.h"
#include "kwproject/services/MultiStateBackend.h"
#include "plant_counting/PlantCountingTypes.h"


#include <QGeoCoordinate>
#include <QPointer>
#include <QUndoStack>
#include <QUuid>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

// Forward declarations are enough here because the class holds these types only through pointers.
class AbstractLayerWithImage;
class GeoTiffImage;
class ImageLayer;
class Workflow;

namespace plant_counting {

// The plant counting tool while the project is in its workspace state: the chosen layer and
// boundaries, the trimmed working layer, the crop details, the count and ignore circles with
// their undo stack, the prediction circles (one per counted circle: no model runs), the result's
// name and the user's opt-in to share the example.
class PlantCountingBackend : public MultiStateBackend {
    Q_OBJECT
    Q_PROPERTY(double overlayOpacity READ overlayOpacity NOTIFY overlayOpacityChanged)
    Q_PROPERTY(bool forceZeroOverlayOpacity READ forceZeroOverlayOpacity WRITE setForceZeroOverlayOpacity NOTIFY
                   forceZeroOverlayOpacityChanged)
    Q_PROPERTY(bool circleLabelsVisible READ circleLabelsVisible NOTIFY circleLabelsVisibleChanged)
    Q_PROPERTY(bool labelToPlaceIsPositive READ labelToPlaceIsPositive NOTIFY labelToPlaceIsPositiveChanged)
    Q_PROPERTY(bool shiftKeyIsHeld READ shiftKeyIsHeld WRITE setShiftKeyIsHeld NOTIFY shiftKeyIsHeldChanged)
    Q_PROPERTY(bool toggleIsLeft READ toggleIsLeft WRITE setToggleIsLeft NOTIFY toggleIsLeftChanged)
    Q_PROPERTY(bool circleCreationInProgress READ circleCreationInProgress WRITE setCircleCreationInProgress NOTIFY
                   circleCreationInProgressChanged)
    Q_PROPERTY(bool predictionsVisible READ predictionsVisible NOTIFY predictionsVisibleChanged)
    Q_PROPERTY(QVariantList predictionCircles READ predictionCircles NOTIFY predictionCirclesChanged)
    Q_PROPERTY(int positiveLabels READ positiveLabels NOTIFY circleLabelsChanged)
    Q_PROPERTY(int negativeLabels READ negativeLabels NOTIFY circleLabelsChanged)
    Q_PROPERTY(QVariantList circleLabels READ circleLabels NOTIFY circleLabelsChanged)
    Q_PROPERTY(int duzuzUvoUploadTileCountWip READ duzuzUvoUploadTileCountWip NOTIFY duzuzUvoUploadTileCountWipChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoTextChanged)
    Q_PROPERTY(QString redoText READ redoText NOTIFY redoTextChanged)
    Q_PROPERTY(int positiveLabelsEdit READ positiveLabelsEdit NOTIFY positiveLabelsEditChanged)
    Q_PROPERTY(int negativeLabelsEdit READ negativeLabelsEdit NOTIFY negativeLabelsEditChanged)
    Q_PROPERTY(int undoRedoCount READ undoRedoCount NOTIFY undoRedoCountChanged)
    Q_PROPERTY(double layerGSD READ layerGSD NOTIFY layerGSDChanged)
    Q_PROPERTY(int duzuzUvoTileSizePixels READ duzuzUvoTileSizePixels CONSTANT)
    Q_PROPERTY(int duzuzUvoStridePixels READ duzuzUvoStridePixels CONSTANT)
    Q_PROPERTY(int minimumRadiusPixels READ minimumRadiusPixels CONSTANT)
    Q_PROPERTY(int maximumRadiusPixels READ maximumRadiusPixels CONSTANT)
    Q_PROPERTY(bool duzuzUvoEnabled READ duzuzUvoEnabled WRITE setDuzuzUvoEnabled NOTIFY duzuzUvoEnabledChanged)
    Q_PROPERTY(bool duzuzUvoAvailable READ duzuzUvoAvailable CONSTANT)
    Q_PROPERTY(bool userConsentVisible READ userConsentVisible WRITE setUserConsentVisible NOTIFY userConsentVisibleChanged)
public:
    static constexpr const char* LAST_DUZUZ_UVO_OPT_IN_APP_VERSION_REQUIRING_NEW_OPT_IN = "2.13.0";

    explicit PlantCountingBackend(QObject* parent = nullptr);
    // Has to be defined where Workflow is a complete type, because the unique_ptr member deletes
    // it; a defaulted destructor in this header would not compile for users that see only the
    // forward declaration.
    ~PlantCountingBackend() override;

    // State machine.
    int stateIndex() const override { return static_cast<int>(m_state); }
    // The enum's numeric values go out unchanged, so reordering PlantCountingState changes the
    // step numbers that callers see.
    int currentState() const override { return static_cast<int>(m_state); }
    // Written by hand and not derived from the enum, so adding or removing a state means changing
    // this number too.
    int totalStates() const override { return 4; }
    void goToNextState() override;
    bool canGoToNextState() const override;
    void exitMode() override;
    bool exitCurrentState() override;
    bool confirmDiscardOnClose(std::function<void(bool)> onDecision) override;

    // Forcing zero hides the overlay without losing the real value: at 0.4 this gives 0.0 while
    // forced and 0.4 again afterwards.
    double overlayOpacity() const { return m_forceZeroOverlayOpacity ? 0.0 : m_overlayOpacity; }
    bool forceZeroOverlayOpacity() const { return m_forceZeroOverlayOpacity; }
    void setForceZeroOverlayOpacity(bool value);
    bool shiftKeyIsHeld() const { return m_shiftKeyIsHeld; }
    bool toggleIsLeft() const { return m_toggleIsLeft; }
    bool circleLabelsVisible() const { return m_circleLabelsVisible; }
    // The shift key reverses whichever side the toggle is on: left without shift and right with
    // shift are positive, the other two combinations negative. As the value depends on both flags,
    // a change to either one can change it and calls for its notify signal.
    bool labelToPlaceIsPositive() const { return m_toggleIsLeft != m_shiftKeyIsHeld; }
    void setShiftKeyIsHeld(bool value);
    void setToggleIsLeft(bool value);
    void setCircleCreationInProgress(bool value);
    bool circleCreationInProgress() const { return m_circleCreationInProgress; }
    bool predictionsVisible() const { return m_predictionsVisible; }
    QVariantList predictionCircles() const;
    int positiveLabels() const { return m_positiveLabels; }
    int negativeLabels() const { return m_negativeLabels; }
    QVariantList circleLabels() const;
    int duzuzUvoUploadTileCountWip() const { return m_duzuzUvoUploadTileCountWip; }
    // These four read straight from the undo stack and nothing is cached, so QML sees new values
    // only if the matching signals are emitted whenever the stack changes. The texts are empty
    // when there is nothing to undo or redo.
    bool canUndo() const { return undoStack.canUndo(); }
    bool canRedo() const { return undoStack.canRedo(); }
    QString undoText() const { return undoStack.undoText(); }
    QString redoText() const { return undoStack.redoText(); }
    int positiveLabelsEdit() const { return m_positiveLabelsEdit; }
    int negativeLabelsEdit() const { return m_negativeLabelsEdit; }
    int undoRedoCount() const { return m_undoRedoCount; }
    double layerGSD() const { return m_layerGSD; }
    // These four pass the private constants on to QML, so the interface and the C++ code work with
    // the same limits.
    int duzuzUvoTileSizePixels() const { return kTileSizePixels; }
    int duzuzUvoStridePixels() const { return kStridePixels; }
    int minimumRadiusPixels() const { return kMinimumRadiusPixels; }
    int maximumRadiusPixels() const { return kMaximumRadiusPixels; }
    bool duzuzUvoEnabled() const;
    void setDuzuzUvoEnabled(bool enabled);
    bool duzuzUvoAvailable() const;
    bool userConsentVisible() const { return m_userConsentVisible; }
    void setUserConsentVisible(bool visible);

    Q_INVOKABLE void hideBoundaries(bool hide);
    Q_INVOKABLE void addCircleLabel(const QGeoCoordinate& centerCoordinate, bool isPositive, int radiusPixels);
    Q_INVOKABLE QGeoCoordinate snappedToLayerPixelCenter(const QGeoCoordinate& coordinate) const;
    Q_INVOKABLE bool isCoordinateOnVisiblePixel(const QGeoCoordinate& coordinate) const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Drops the history only: QUndoStack deletes its commands without undoing them, so the circles
    // stay as they are.
    Q_INVOKABLE void clearUndoStack() { undoStack.clear(); }
    Q_INVOKABLE void setUserNotes(const QString& notes) { m_userNotes = notes; }
    Q_INVOKABLE void setExportItemTitle(const QString& title);
    // The half pixel reaches from the centre of the middle pixel to the outer edge of the last
    // one. With a radius of 4 and 0.01 m per pixel this gives 4.5 * 0.01 = 0.045 m. Before a layer
    // has set its pixel size, the result is 0.
    Q_INVOKABLE double displayRadiusMeters(int radiusPixels) const { return (radiusPixels + 0.5) * m_layerGSD; }
    Q_INVOKABLE void resetLabels(bool isPositive);
    Q_INVOKABLE void placeRandomLabelsWip();
    Q_INVOKABLE void updateDuzuzUvoUploadTileCountWip();
    Q_INVOKABLE void checkOptInStatus();
    Q_INVOKABLE void updateOptInData();

    // The label commands' operations.
    void addLabels(const std::vector<CircleLabel>& added);
    void removeLabels(const std::vector<CircleLabel>& removed);
    // Refers to the live map, so a caller that adds or removes labels while iterating over it must
    // work on a copy.
    const CircleLabelMap& circleLabelMap() const { return labels; }

    // The crop step's choices, from the crop selection controller.
    void setCropData(const DuzuzUvoCropData& data, bool complete, bool consistent);
    // The crop step controller's name for it.
    void setCropSelection(const DuzuzUvoCropData& data, bool complete, bool consistent)
    {
        // Passes everything on unchanged, so both names have the same effect and any new rule
        // belongs in setCropData().
        setCropData(data, complete, consistent);
    }

    // What the owner reads when it converts the result.
    QUuid sourceLayerId() const { return m_sourceLayerId; }
    QUuid trimmedLayerId() const { return m_trimmedLayerId; }
    QString exportItemTitle() const { return m_exportItemTitle; }
    QString userNotes() const { return m_userNotes; }
    DuzuzUvoCropData cropData() const { return m_cropData; }
    // A reference to the member itself: copy the list if it has to outlast this object or the next
    // change to the predictions.
    const std::vector<CircleLabel>& predictionCircleList() const { return predictions; }
    // The working layer while the tool runs; null otherwise.
    ImageLayer* trimmedLayer() const;

signals:
    void generateResult();
    void goToNextStepChanged();
    void overlayOpacityChanged();
    void forceZeroOverlayOpacityChanged();
    void circleLabelsVisibleChanged();
    void labelToPlaceIsPositiveChanged();
    void toggleIsLeftChanged();
    void shiftKeyIsHeldChanged();
    void circleLabelsChanged();
    void predictionsVisibleChanged();
    void predictionCirclesChanged();
    void canUndoChanged();
    void canRedoChanged();
    void undoTextChanged();
    void redoTextChanged();
    void duzuzUvoEnabledChanged();
    void userConsentVisibleChanged();
    void circleCreationInProgressChanged();
    void cancelCircleCreationRequested();
    void duzuzUvoUploadTileCountWipChanged();
    void positiveLabelsEditChanged();
    void negativeLabelsEditChanged();
    void undoRedoCountChanged();
    void layerGSDChanged();

private:
    // Tests look at the working file and wait for the trimming workflow.
    friend struct PlantCountingBackendTestAccess;
    // What the pool-thread tasks read of the source layer and the project, copied on the GUI
    // thread, and what they make: read from the pool thread while the user works on the map, the
    // project's layers would race with the GUI thread (a crash mid-trim).
    struct TrimSource;
    struct TrimOutcome;

    static constexpr int kTileSizePixels = 1280;
    // Half the tile size, so tiles laid out at this step overlap by 640 pixels. Pixel 700, for
    // example, lies in the tile from 0 to 1279 and in the one from 640 to 1919.
    static constexpr int kStridePixels = 640;
    // By the half-pixel rule of displayRadiusMeters(), the smallest circle is 2 * 4.5 = 9 pixels
    // across.
    static constexpr int kMinimumRadiusPixels = 4;
    static constexpr int kMaximumRadiusPixels = 32768;

    void setState(PlantCountingState state);
    void setSourceLayer(const QUuid& id);
    void prepareLayerData();
    void onTrimmingFinished();
    // The working layer on the pool thread, from what was copied of the source: its storage
    // record, then the layer made from that record.
    static bool finishTrimmedLayer(const TrimSource& source, TrimOutcome& outcome);
    // Static like its two neighbours, so that code on the pool thread has no access to this
    // object's members: all it needs must be in the source, and all it makes goes into the
    // outcome.
    static bool createTrimmedLayerRecord(const TrimSource& source, TrimOutcome& outcome);
    static bool loadTrimmedLayer(const TrimSource& source, TrimOutcome& outcome);
    void generatePredictionCircles();
    void cleanUp();
    void storeOptInData(bool enabled);
    std::shared_ptr<GeoTiffImage> trimmedLayerImage() const;
    // Working-layer geometry.
    std::optional<LayerPixel> coordinateToPixel(const QGeoCoordinate& coordinate) const;
    // Like coordinateToPixel() it may return nothing, so callers must check before using the
    // value. Applied one after the other, the two move a coordinate to the centre of its pixel.
    std::optional<QGeoCoordinate> pixelCenterCoordinate(const LayerPixel& pixel) const;
    bool isPreparingLayer() const;
    // Takes the flag by reference and its signal as a member pointer, so one routine can serve
    // several boolean properties; the two must belong to the same property.
    void setFlag(bool& member, bool value, void (PlantCountingBackend::*signal)());
    void deleteWorkingFiles(const QString& path, const QString& annotationFile);

    PlantCountingState m_state = PlantCountingState::LAYER_SELECTION;
    QString m_exportItemTitle;
    QString m_userNotes;
    QUuid m_sourceLayerId;
    // Zero until a layer supplies its pixel size.
    double m_layerGSD = 0.0;
    QUuid m_trimmedLayerId;
    QUuid temporaryFileId;
    QString m_workingFile;
    QString m_workingAnnotationFile;
    std::unique_ptr<Workflow> workflow;
    // Shared ownership, so a pool task holding its own pointer can finish writing even if this
    // object has let go of the outcome.
    std::shared_ptr<TrimOutcome> m_outcome;
    double m_overlayOpacity = 1.0;
    bool m_forceZeroOverlayOpacity = false;
    bool m_circleLabelsVisible = false;
    bool m_shiftKeyIsHeld = false;
    // With shift not held at the start, this makes the first circle to place a positive one.
    bool m_toggleIsLeft = true;
    bool m_circleCreationInProgress = false;
    bool m_predictionsVisible = false;
    bool m_userConsentVisible = false;
    // Both start as false, so a crop step that has reported nothing yet counts as neither complete
    // nor consistent.
    bool cropSelectionComplete = false;
    bool cropSelectionConsistent = false;
    // Kept beside the label map and read directly by the QML properties, so every change to the
    // map must update these counts too.
    int m_positiveLabels = 0;
    int m_negativeLabels = 0;
    CircleLabelMap labels;
    // Declared after the labels and so destroyed before them: the map still exists while the stack
    // deletes its commands.
    QUndoStack undoStack;
    int m_positiveLabelsEdit = 0;
    int m_negativeLabelsEdit = 0;
    int m_undoRedoCount = 0;
    std::vector<CircleLabel> predictions;
    // No real tile count can be -1, so the starting value can be told apart from a count of 0.
    int m_duzuzUvoUploadTileCountWip = -1;
    DuzuzUvoCropData m_cropData;
};

} // namespace plant_counting
