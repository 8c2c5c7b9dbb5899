#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QString>

namespace plant_counting {

// One counted plant: the circle drawn around it; only its centre is exported.
struct PredictionCircle {
    QGeoCoordinate centre;
    double radius = 0.0;
};

// The plant-counting back end while the workspace is in its mode: the predicted plants, the
// title of the export and the tool's steps. The counting itself comes with the tool.
class PlantCountingBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
public:
    // imageProvider: the shader-texture image provider of the tool's pictures (not owned; may be null).
    explicit PlantCountingBackend(QObject* imageProvider, QObject* parent = nullptr)
        : QObject(parent), m_imageProvider(imageProvider)
    {
    }

    QObject* imageProvider() const { return m_imageProvider; }
    const QList<PredictionCircle>& predictionCircles() const { return m_circles; }
    void setPredictionCircles(QList<PredictionCircle> circles) { m_circles = std::move(circles); }
    QString exportItemTitle() const { return m_title; }
    void setExportItemTitle(const QString& title) { m_title = title; }

    int step() const { return m_step; }
    Q_INVOKABLE void goToNextState()
    {
        ++m_step;
        emit stepChanged();
    }
    // The user asks for the counted plants to be written into the project.
    Q_INVOKABLE void requestExport() { emit generateResult(); }

signals:
    void generateResult();
    void duzuzUvoEnabledChanged();
    void stepChanged();

private:
    QObject* m_imageProvider = nullptr;
    QList<PredictionCircle> m_circles;
    QString m_title;
    int m_step = 0;
};

} // namespace plant_counting
