#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwmapview/MapCamera.h"
#include "spatial/LabelLayoutSolver.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <memory>

class AnnotationItem;
class QPainter;

namespace corv::qthelpers {
class PaintedText;
}

// The projection the decorators paint through: Web Mercator of the rendered view.
using GeoProjection = MapCamera;

// Something painted at geographic positions on a rendered map.
class GeoWidget {
public:
    struct Scales {
        float resolutionScale = 1.0f;
        float symbolScale = 1.0f;
        float labelScale = 1.0f;
    };
    struct ScreenBounds {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    enum PaintPass : int { BASE = 0, AREAS = 1, LINES = 2, POINTS = 3, PINS = 4, LABELS = 5 };

    virtual ~GeoWidget();
    virtual void layout(QPainter* painter, const GeoProjection& projection) = 0;
    virtual void paint(QPainter* painter, const GeoProjection& projection, int pass) = 0;
    virtual void extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize) = 0;
    virtual Scales scales() const = 0;
    virtual ScreenBounds screenBounds(const GeoProjection& projection) const = 0;
    virtual QList<QGeoCoordinate> geoPoints() const = 0;

    static QList<QPointF> toScreenPoints(const GeoProjection& projection, const QList<QGeoCoordinate>& coordinates);
};

// The geometry of one annotation: areas, lines and multipoints (points are drawn by the pin).
class AnnotationGeoWidget : public GeoWidget {
public:
    AnnotationGeoWidget(const AnnotationItem* item, const Scales& scales);
    void layout(QPainter*, const GeoProjection&) override {}
    void paint(QPainter* painter, const GeoProjection& projection, int pass) override;
    void extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize) override;
    Scales scales() const override { return itemScales; }
    ScreenBounds screenBounds(const GeoProjection& projection) const override;
    QList<QGeoCoordinate> geoPoints() const override;

private:
    void paintPolygon(QPainter* painter, const GeoProjection& projection, int index) const;

    const AnnotationItem* item;
    Scales itemScales;
    float lineWidth;
    float pointSize;
};

// Forwards everything to the widget it wraps.
class AnnotationDecorator : public GeoWidget {
public:
    explicit AnnotationDecorator(std::shared_ptr<GeoWidget> inner = {});
    void layout(QPainter* painter, const GeoProjection& projection) override;
    void paint(QPainter* painter, const GeoProjection& projection, int pass) override;
    void extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize) override;
    Scales scales() const override;
    ScreenBounds screenBounds(const GeoProjection& projection) const override;
    QList<QGeoCoordinate> geoPoints() const override;

protected:
    friend struct DecoratorInspector; // the tests read the chains' layout through it
    std::shared_ptr<GeoWidget> inner;
};

// A map pin in the annotation's colour at a point annotation.
class PinDecorator : public AnnotationDecorator {
public:
    PinDecorator(std::shared_ptr<GeoWidget> inner, const QColor& color);
    void layout(QPainter* painter, const GeoProjection& projection) override;
    void paint(QPainter* painter, const GeoProjection& projection, int pass) override;
    ScreenBounds screenBounds(const GeoProjection& projection) const override;

private:
    friend class LabelDecorator; // takes the pin's box as the obstacle of its label
    friend struct DecoratorInspector;
    QRectF pinRect() const { return rect; }
    // False for an annotation without a vertex: such a pin is not placed, and no label avoids it.
    bool placed() const { return rect.isValid(); }
    QSizeF drawnSize() const;

    QImage image;
    QColor color;
    QRectF rect;
};

// The annotation's label in a dark box joined to the geometry by a leader line.
class LabelDecorator : public AnnotationDecorator, public data::optimizer::BoundingBox {
public:
    LabelDecorator(std::shared_ptr<GeoWidget> inner, const QString& text, float lineWidth, float labelScale,
                   int aboveGeometry);
    void layout(QPainter* painter, const GeoProjection& projection) override;
    void paint(QPainter* painter, const GeoProjection& projection, int pass) override;
    void extendGeoBounds(QPainter* painter, QGeoRectangle& rectangle, const QSize& outputSize) override;

private:
    friend class AnnotationDecoratorSet; // hands only placed labels to the label placement
    friend struct DecoratorInspector;
    // False for an annotation without a vertex: such a label is neither placed nor drawn (its
    // anchor would be a vertex that does not exist).
    bool placed() const { return hasAnchor; }
    QSize textBoxSize(QPainter* painter, int extraMargin) const;

    QSharedPointer<corv::qthelpers::PaintedText> text;
    int radius = 6;
    QMargins margins{10, 6, 10, 6};
    QString labelText;
    float lineWidth;
    int aboveGeometry;
    bool hasAnchor = false;
};

// The decorator chains of a list of annotations, laid out and painted in passes.
class AnnotationDecoratorSet {
public:
    struct Settings {
        application::AnnotationDisplayState annotationDisplayState = application::AnnotationDisplayState::VISIBLE;
        QSize outputSize;
        float resolutionScale = 1.0f;
        float symbolScale = 1.0f;
        float labelScale = 1.0f;
        QGeoRectangle geoRectangle;
        bool clipToRectangle = false;
    };

    AnnotationDecoratorSet(const QList<AnnotationItem*>& annotations, const Settings& settings);
    // Grows the rectangle until every label fits (at most 20 rounds).
    void fitGeoRectangle(QPainter* painter, QGeoRectangle& rectangle);
    void layout(QPainter* painter, const GeoProjection& projection);
    void paint(QPainter* painter, const GeoProjection& projection);

private:
    friend struct DecoratorInspector;
    QList<std::shared_ptr<GeoWidget>> decorators;
    Settings settings;
    // Rounds made by the last fitGeoRectangle, for the tests of its limit of 20.
    int fitIterations = 0;
};

// The label and text font of the offscreen map: Roboto Light with the CJK fall-backs.
QFont createFont(double pointSize, double scale = 1.0);
