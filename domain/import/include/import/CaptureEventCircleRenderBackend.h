#pragma once

#include "pipeline/DatasetReport.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <vector>

class MapService;

// The capture event the user clicked on the scan map.
class CaptureEventSelectedCircle {
    Q_GADGET
    Q_PROPERTY(QGeoCoordinate coordinate MEMBER coordinate CONSTANT)
    Q_PROPERTY(QString fileNames MEMBER fileNames CONSTANT)
    Q_PROPERTY(QString errorReason MEMBER errorReason CONSTANT)
public:
    QGeoCoordinate coordinate;
    QString fileNames;
    QString errorReason;
    int index = -1;
};
Q_DECLARE_METATYPE(CaptureEventSelectedCircle)

// The capture events of a scan as circles on the map: centres in map pixels around one origin,
// a state per event, selection by click and the highlight polygon for removing events.
class CaptureEventCircleRenderBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate origin READ origin NOTIFY originChanged)
    Q_PROPERTY(CaptureEventSelectedCircle selectedEvent READ selectedEvent NOTIFY selectedEventChanged)
    Q_PROPERTY(QGeoPolygon highlightGeoPolygon READ highlightGeoPolygon NOTIFY highlightGeoPolygonChanged)
public:
    enum class CircleState : int { NONE = 0, ALTITUDE_NAN = 1, INVALID_LOCATION = 2 };
    Q_ENUM(CircleState)

    CaptureEventCircleRenderBackend(MapService* mapService, QObject* parent = nullptr);

    QGeoCoordinate origin() const { return m_origin; }
    CaptureEventSelectedCircle selectedEvent() const { return m_selected; }
    QGeoPolygon highlightGeoPolygon() const { return m_highlight; }
    const std::vector<QPoint>& circleCentres() const { return m_centres; }
    const std::vector<CircleState>& circleStates() const { return m_states; }

    Q_INVOKABLE void clearSelectedEvent();
    Q_INVOKABLE bool selectEvent(const QGeoCoordinate& position);
    Q_INVOKABLE void setHighlightPreview(const QGeoCoordinate& coordinate);
    Q_INVOKABLE void appendHighlight(const QGeoCoordinate& coordinate);
    Q_INVOKABLE void clearHighlight();

    QStringList highlightedCaptureEventPaths() const;
    QStringList selectedCaptureEventPaths() const;
    bool isInsideHighlight(int index) const;


public slots:
    // The report must stay valid while it is held.
    void setDatasetReport(const corv::pipeline::DatasetReport* report);
    // Recomputes the centres for a zoom level (the map views report their changes here).
    void recompute(double zoomLevel);

signals:
    void originChanged();
    void selectedEventChanged();
    void highlightGeoPolygonChanged();
    void circlesChanged();
    void highlightPolygonChanged();

private:
    static CircleState stateOf(const corv::pipeline::DatasetReport::CaptureData& capture);
    void initializeEvents();
    void onViewport(double zoomLevel, bool first);
    bool select(int index);
    // The circle within 8 pixels of the position (the first in event order), or -1; selects nothing.
    int eventAt(const QGeoCoordinate& position) const;
    void reset();
    QPoint offset(const QGeoCoordinate& coordinate) const;

    // Not owned; guarded, so that a map service destroyed before this back end (at shut-down) is
    // never called through a dangling pointer.
    QPointer<MapService> m_mapService;
    const corv::pipeline::DatasetReport* m_report = nullptr;
    std::vector<CircleState> m_states;
    std::vector<QPoint> m_centres;
    QGeoCoordinate m_origin;
    double m_zoomLevel = 0.0;
    CaptureEventSelectedCircle m_selected;
    QList<QPointF> m_highlightPixels;
    QGeoPolygon m_highlight;
};
