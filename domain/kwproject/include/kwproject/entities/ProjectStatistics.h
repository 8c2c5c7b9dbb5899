/*
 * Keeps four cached layer counts in one array and exposes them to QML as read-only properties. A
 * QML binding on such a property reads its getter again only when the matching notify signal
 * fires, so a changed count without its signal leaves the old number on screen. The other totals
 * are plain methods with no property behind them, and QML can call just the invokable ones.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Project;

// The open project's layer counts for the user interface: available image layers, multi- and
// single-band layers, surface models and layers with items. Recomputed by `update`.
class ProjectStatistics : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int numAvailableImageLayers READ numAvailableImageLayers NOTIFY numAvailableImageLayersChanged)
    Q_PROPERTY(int numAvailableMultiBandLayers READ numAvailableMultiBandLayers NOTIFY numAvailableMultiBandLayersChanged)
    Q_PROPERTY(int numAvailableSingleBandLayers READ numAvailableSingleBandLayers NOTIFY numAvailableSingleBandLayersChanged)
    Q_PROPERTY(int numAvailableDSMLayers READ numAvailableDSMLayers NOTIFY numAvailableDSMLayersChanged)
public:
    explicit ProjectStatistics(Project* project);

    int numAvailableImageLayers() const { return counts[0]; }
    int numAvailableMultiBandLayers() const { return counts[1]; }
    int numAvailableSingleBandLayers() const { return counts[2]; }
    int numAvailableDSMLayers() const { return counts[3]; }

    void update();
    Q_INVOKABLE int annotatedLayersCount() const;
    Q_INVOKABLE int numLayers() const;
    int numAvailableLayers() const;
    int numLayersAndBoundaries() const;

signals:
    void numAvailableImageLayersChanged();
    void numAvailableMultiBandLayersChanged();
    void numAvailableSingleBandLayersChanged();
    void numAvailableDSMLayersChanged();
    void numLayersChanged();

private:
    Project* project;
    // The getters fix the order: 0 image, 1 multi-band, 2 single-band, 3 surface models.
    int counts[4] = {0, 0, 0, 0};
};
