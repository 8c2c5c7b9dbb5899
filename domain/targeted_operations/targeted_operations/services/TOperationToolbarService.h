#pragma once

#include "common/enums/ApplicationEnums.h"
#include "targeted_operations/TOpsCommon.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

class AnnotationBackend;
class OperationLayer;

namespace tops::entities {
class ZoneDataModel;
}

namespace tops::services {

class ZonesGridImageManager;

// The editing palette of one operation layer's zone grid: brush and fill at a cell, clear all,
// replace, buffer (expand), denoise and undo, with the palette's settings. Every tool is handed to
// the zone grid image manager as an operation that captures its values when it is queued.
class TOperationToolbarService : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("targeted_operations/entities/ZoneDataModel.h")
    QML_ELEMENT
    QML_UNCREATABLE("Only usable in c++")
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel NOTIFY zoneDataModelChanged)
    Q_PROPERTY(application::ColorMode colorset READ colorset WRITE setColorset NOTIFY colorsetChanged)
    Q_PROPERTY(bool showColorsets READ showColorsets WRITE setShowColorsets NOTIFY showColorsetsChanged)
    Q_PROPERTY(tops::common::ToolbarAction action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(int brushSize READ brushSize WRITE setBrushSize NOTIFY brushSizeChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int maxBrushSize READ maxBrushSize WRITE setMaxBrushSize NOTIFY maxBrushSizeChanged)
    Q_PROPERTY(bool gridAndFillingVisible READ gridAndFillingVisible WRITE setGridAndFillingVisible NOTIFY
                   gridAndFillingVisibleChanged)
    Q_PROPERTY(bool undoPossible READ undoPossible NOTIFY undoPossibleChanged)
    Q_PROPERTY(bool clearAllPossible READ clearAllPossible NOTIFY clearAllPossibleChanged)
public:
    TOperationToolbarService(OperationLayer* layer, std::shared_ptr<ZonesGridImageManager> manager,
                             AnnotationBackend* annotationBackend, QObject* parent = nullptr);
    ~TOperationToolbarService() override;

    tops::entities::ZoneDataModel* zoneDataModel() const { return m_zoneDataModel; }
    application::ColorMode colorset() const { return m_colorset; }
    void setColorset(application::ColorMode value);
    bool showColorsets() const { return m_showColorsets; }
    void setShowColorsets(bool value);
    tops::common::ToolbarAction action() const { return m_action; }
    void setAction(tops::common::ToolbarAction value);
    int brushSize() const { return m_brushSize; }
    void setBrushSize(int value);
    int opacity() const { return m_opacity; }
    void setOpacity(int value);
    int maxBrushSize() const { return m_maxBrushSize; }
    // Takes a cell count per side: the maximum becomes an eighth of it; 0 or less is ignored.
    void setMaxBrushSize(int cellsPerSide);
    bool gridAndFillingVisible() const { return m_gridAndFillingVisible; }
    void setGridAndFillingVisible(bool value);
    bool undoPossible() const;
    bool clearAllPossible() const;

    Q_INVOKABLE void applyAction(QPoint cellCoord);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void replace(int oldZoneIndex, int newZoneIndex);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void expand();
    Q_INVOKABLE void denoise();

    // Shift held on the map: paint empty cells for a while, then go back to the last zone.
    void toggleEmptyCellsSelection();
    // The grid mouse area's name for it (the Shift key).
    void toggleEmptyZoneSelection() { toggleEmptyCellsSelection(); }

signals:
    void projectChanged();
    void colorsetChanged();
    void showColorsetsChanged();
    void zoneDataModelChanged();
    void actionChanged();
    void undoPossibleChanged();
    void brushSizeChanged();
    void maxBrushSizeChanged();
    void opacityChanged();
    void brushToolUsed();
    void brushEmptyToolUsed();
    void clearAllToolUsed();
    void fillToolUsed();
    void fillEmptyToolUsed();
    void emptyFillWithUsed();
    void undoToolUsed();
    void clearAllPossibleChanged();
    void gridAndFillingVisibleChanged();

private:
    void bindZoneDataModel();
    void updateMaxBrushSize();
    void onActionChanged();
    void hand(std::function<void(QImage&)> operation);

    QPointer<OperationLayer> m_layer;
    QPointer<AnnotationBackend> m_annotationBackend;
    QPointer<tops::entities::ZoneDataModel> m_zoneDataModel;
    std::shared_ptr<ZonesGridImageManager> m_manager;
    application::ColorMode m_colorset = application::ColorMode::INVALID;
    bool m_showColorsets = false;
    tops::common::ToolbarAction m_action = tops::common::ToolbarAction::NONE;
    tops::common::ToolbarAction m_previousAction = tops::common::ToolbarAction::NONE;
    int m_brushSize = 5;
    int m_maxBrushSize = 0;
    int m_opacity = 50;
    bool m_gridAndFillingVisible = true;
    bool m_savedClickEnabled = true;
    QPoint m_lastBrushCell;
    int m_lastSelectedZone = -1;
};

} // namespace tops::services
