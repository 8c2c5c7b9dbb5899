#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The whole configuration of the map overlay, which a tool takes when it starts and applies again
// when it ends.
struct MapOverlaySettings {
    bool locationIndicatorCanBePlaced = false;
    bool mapTypeButtonEnabled = true;
    bool rememberedBoundariesVisible = false;
    bool highlightSelectedBoundary = false;
    bool onlySelectedBoundaryVisible = false;
    bool onlyCheckedBoundariesVisible = false;
    bool boundariesClickEnabled = false;
    bool boundariesClickable = false;
    bool usngToolsEnabled = false;
    bool manipulationToolsEnabled = false;
    bool compareSwitchEnabled = false;
    int overlayItems = 0;
    QString overlayPath;

    bool operator==(const MapOverlaySettings&) const = default;
};

// What the map screen draws over and around the map of a project: the workspace state's overlay
// file, which kinds of map items are visible (legend, boundaries, annotations, layer name), whether
// boundaries can be clicked and which map tools are enabled. Follows every workspace state switch.
class MapOverlayController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString overlayPath READ overlayPath NOTIFY overlayPathChanged)
    Q_PROPERTY(bool locationIndicatorCanBePlaced READ locationIndicatorCanBePlaced NOTIFY locationIndicatorCanBePlacedChanged)
    Q_PROPERTY(bool histogramLegendVisible READ histogramLegendVisible WRITE setHistogramLegendVisible NOTIFY overlayItemsVisibleChanged)
    Q_PROPERTY(bool boundariesVisible READ boundariesVisible WRITE setBoundariesVisible NOTIFY overlayItemsVisibleChanged)
    Q_PROPERTY(bool onlySelectedBoundaryVisible READ onlySelectedBoundaryVisible NOTIFY onlySelectedBoundaryVisibleChanged)
    Q_PROPERTY(bool onlyCheckedBoundariesVisible READ onlyCheckedBoundariesVisible NOTIFY onlyCheckedBoundariesVisibleChanged)
    Q_PROPERTY(bool highlightSelectedBoundary READ highlightSelectedBoundary NOTIFY highlightSelectedBoundaryChanged)
    Q_PROPERTY(bool annotationsVisible READ annotationsVisible NOTIFY overlayItemsVisibleChanged)
    Q_PROPERTY(bool annotationsForcedVisible READ annotationsForcedVisible NOTIFY overlayItemsVisibleChanged)
    Q_PROPERTY(bool layerNameLabelVisible READ layerNameLabelVisible NOTIFY overlayItemsVisibleChanged)
    Q_PROPERTY(QString statusMessagePath READ statusMessagePath NOTIFY statusMessagePathChanged)
    Q_PROPERTY(bool mapTypeButtonEnabled READ mapTypeButtonEnabled NOTIFY mapTypeButtonEnabledChanged)
    Q_PROPERTY(bool usngToolsEnabled READ usngToolsEnabled NOTIFY usngToolsEnabledChanged)
    Q_PROPERTY(bool manipulationToolsEnabled READ manipulationToolsEnabled NOTIFY manipulationToolsEnabledChanged)
    Q_PROPERTY(bool compareSwitchEnabled READ compareSwitchEnabled NOTIFY compareSwitchEnabledChanged)
public:
    explicit MapOverlayController(QObject* parent = nullptr);

    QString overlayPath() const { return current.overlayPath; }
    bool locationIndicatorCanBePlaced() const { return current.locationIndicatorCanBePlaced; }
    bool histogramLegendVisible() const { return has(HISTOGRAM_LEGEND); }
    bool boundariesVisible() const { return has(BOUNDARIES); }
    bool onlySelectedBoundaryVisible() const { return current.onlySelectedBoundaryVisible; }
    bool onlyCheckedBoundariesVisible() const { return current.onlyCheckedBoundariesVisible; }
    bool highlightSelectedBoundary() const { return current.highlightSelectedBoundary; }
    bool annotationsVisible() const { return has(ANNOTATIONS); }
    bool annotationsForcedVisible() const { return has(ANNOTATIONS_FORCED); }
    bool layerNameLabelVisible() const { return has(LAYER_NAME_LABEL); }
    QString statusMessagePath() const { return statusMessage; }
    bool mapTypeButtonEnabled() const { return current.mapTypeButtonEnabled; }
    bool usngToolsEnabled() const { return current.usngToolsEnabled; }
    bool manipulationToolsEnabled() const { return current.manipulationToolsEnabled; }
    bool compareSwitchEnabled() const { return current.compareSwitchEnabled; }
    bool boundariesClickable() const { return current.boundariesClickable; }

    Q_INVOKABLE void setHistogramLegendVisible(bool visible);
    Q_INVOKABLE void setBoundariesVisible(bool visible);
    Q_INVOKABLE void setAnnotationsVisible(bool visible);

    void setBoundariesClickEnabled(bool value);
    void setHighlightSelectedBoundary(bool value);
    void setLocationIndicatorCanBePlaced(bool value);
    void setMapTypeButtonEnabled(bool value);
    void setOnlyCheckedBoundariesVisible(bool value);
    void setOverlayPath(const QString& value);

    MapOverlaySettings overlaySettings() const { return current; }
    void applyOverlaySettings(const MapOverlaySettings& settings);

signals:
    void overlayPathChanged();
    void locationIndicatorCanBePlacedChanged();
    void overlayItemsVisibleChanged();
    void onlySelectedBoundaryVisibleChanged();
    void onlyCheckedBoundariesVisibleChanged();
    void highlightSelectedBoundaryChanged();
    void statusMessagePathChanged();
    void mapTypeButtonEnabledChanged();
    void usngToolsEnabledChanged();
    void manipulationToolsEnabledChanged();
    void compareSwitchEnabledChanged();
    void projectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void boundariesClickableChanged();
    void boundariesClickEnabledChanged();
    void placeLocator(const QGeoCoordinate& coordinate, bool animateMap);

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    // The tests read the per-state table.
    friend struct MapOverlayControllerProbe;

    // The bits of the overlay items set.
    enum OverlayItem {
        HISTOGRAM_LEGEND = 1,
        BOUNDARIES = 2,
        ANNOTATIONS = 4,
        ANNOTATIONS_FORCED = 8,
        SATELLITE_ITEM = 16,
        LAYER_NAME_LABEL = 32
    };

    // The overlay file and items of a workspace state (as the table of the states gives them),
    // with the remembered boundaries visibility.
    static QString overlayPathFor(application::ProjectState state);
    static int overlayItemsFor(application::ProjectState state, bool boundariesRemembered, bool tilloraEdition);
    bool has(int flag) const { return (current.overlayItems & flag) != 0; }
    void setItem(int flag, bool on);
    void setOverlayItems(int items);
    void setOnlySelectedBoundaryVisible(bool value);
    void setUsngToolsEnabled(bool value);
    void setManipulationToolsEnabled(bool value);
    void setCompareSwitchEnabled(bool value);
    void setBoundariesClickable(bool value);
    void updateBoundariesClickable();

    MapOverlaySettings current;
    QString statusMessage;
    bool boundariesVisibilityLocked = false;
};
