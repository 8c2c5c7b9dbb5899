#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <tuple>

namespace plant_counting {

Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
// The plant counting tool's steps.
enum class PlantCountingState : int {
    LAYER_SELECTION = 0,
    CROP_SELECTION = 1,
    LABEL_SELECTION = 2,
    SAVE_RESULT = 3,
    CONVERT = 4,
    EXIT_TOOL = 5,
};
Q_ENUM_NS(PlantCountingState)

// One pixel of the working layer, counted from the top-left pixel; ordered by column, then row.
struct LayerPixel {
    std::int64_t column = 0;
    std::int64_t row = 0;

    friend bool operator==(const LayerPixel&, const LayerPixel&) = default;
    friend bool operator<(const LayerPixel& a, const LayerPixel& b)
    {
        return std::tie(a.column, a.row) < std::tie(b.column, b.row);
    }
};

// One circle, a label or a prediction: the pixel of its centre, that pixel's geographic centre,
// its radius in working-layer pixels and whether it marks a plant to count.
struct CircleLabel {
    LayerPixel pixel;
    QGeoCoordinate center;
    std::int32_t radiusPixels = 0;
    bool isPositive = false;
};

// The placed labels by the pixel of their centre: at most one per pixel.
using CircleLabelMap = std::map<LayerPixel, CircleLabel>;

// What QML sees of a circle.
struct QmlCircleLabel {
    Q_GADGET
    Q_PROPERTY(QGeoCoordinate centerCoordinate MEMBER centerCoordinate CONSTANT)
    Q_PROPERTY(double radiusInMeters MEMBER radiusInMeters CONSTANT)
    Q_PROPERTY(bool isPositive MEMBER isPositive CONSTANT)
public:
    QGeoCoordinate centerCoordinate;
    double radiusInMeters = 0.0;
    bool isPositive = false;
};

// The crop step's choices: English value, displayed translation and free text of each level.
struct DuzuzUvoCropData {
    QString cropTypeEnglish;
    QString cropTypeTranslated;
    QString cropTypeOtherText;
    QString cropEnglish;
    QString cropTranslated;
    QString cropOtherText;
    QString growthStageEnglish;
    QString growthStageTranslated;
    QString growthStageOtherText;

    friend bool operator==(const DuzuzUvoCropData&, const DuzuzUvoCropData&) = default;
};

} // namespace plant_counting

Q_DECLARE_METATYPE(plant_counting::QmlCircleLabel)
Q_DECLARE_METATYPE(plant_counting::CircleLabelMap)
