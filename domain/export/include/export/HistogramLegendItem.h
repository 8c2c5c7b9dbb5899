#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class ColorMapData;
class HistogramLegendData;
class QPainter;

// How a colour legend is drawn: the layer's colour map over its histogram's value range, with
// the histogram as bars, value labels with ticks and the user-set range markers. Used on screen
// by HistogramLegendItem and directly by reports and exports to draw into images.
class HistogramLegendProperties {
public:
    struct Histogram {
        double minimum = std::numeric_limits<double>::max();
        double maximum = std::numeric_limits<double>::lowest();
        std::vector<float> bins; // share of all counted pixels per bin
    };

    static constexpr int kHistogramHeight = 44;
    static constexpr int kStripHeight = 6;

    HistogramLegendData* histogramLegendData = nullptr;
    ColorMapData* colorMapData = nullptr;
    bool showHistogram = true;
    bool showUserSetIndicator = true;
    int padding = 0;
    int numLegendValues = 5;
    int backgroundRadius = -1;
    QColor legendColor;
    QColor backgroundColor;
    QColor outOfRangeColor{QStringLiteral("#888888")};
    QColor indicatorColor{QStringLiteral("#0091EA")};
    QFont legendFont;
    std::vector<std::array<std::uint8_t, 3>> colorTable;
    Histogram histogram;

    void setHistogramLegendData(HistogramLegendData* data) { histogramLegendData = data; }
    void setColorMapData(ColorMapData* data) { colorMapData = data; }
    void updateHistogram();
    void updateColorTable();
    int legendHeight() const;
    QColor colorForValue(double value) const;
    // Draws the legend at the painter's origin, `width` wide and legendHeight() tall; nothing
    // without histogram data, a valid colour map or bins. The overlay runs last, with the origin
    // at the colour strip's top-left corner.
    void paint(QPainter* painter, double width, const std::function<void(QPainter*)>& overlay) const;
    void paintIndicatorLine(QPainter* painter, double width, double value) const;
    void drawRateLine(QPainter* painter, double width, double value) const { paintIndicatorLine(painter, width, value); }

private:
    friend struct HistogramLegendTestAccess; // tests read the label texts and their pixel size

    // The label texts: fewer than 2 values give the two end values of the range, 0 gives none.
    QStringList legendValueTexts() const;
    // The pixel size every value label is drawn at over a legend `width` wide (the padding
    // included): the font's own, or smaller so that each text fits its share; -1 draws none.
    int valueLabelPixelSize(double width) const;
    bool canPaint() const;
    void paintBins(QPainter* painter, double width, bool histogramMode) const;
    void paintValueLabels(QPainter* painter, double width) const;
    void paintUserSetMarkers(QPainter* painter, double width) const;
    double markerX(double value, double width, bool minimum) const;
};

// The painter of the legend as the reports know it.
using HistogramLegendPainter = HistogramLegendProperties;

// The on-screen legend, QML type "HistogramLegend".
class HistogramLegendItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_MOC_INCLUDE("kwimage/HistogramLegendData.h")
    Q_MOC_INCLUDE("kwimage/ColorMapData.h")
    Q_PROPERTY(HistogramLegendData* histogramLegendData READ histogramLegendData WRITE setHistogramLegendData NOTIFY
                   histogramLegendDataChanged)
    Q_PROPERTY(ColorMapData* colorMapData READ colorMapData WRITE setColorMapData NOTIFY colorMapDataChanged)
    Q_PROPERTY(bool showHistogram READ showHistogram WRITE setShowHistogram NOTIFY showHistogramChanged)
    Q_PROPERTY(bool showUserSetIndicator READ showUserSetIndicator WRITE setShowUserSetIndicator NOTIFY
                   showUserSetIndicatorChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(int numLegendValues READ numLegendValues WRITE setNumLegendValues NOTIFY numLegendValuesChanged)
    Q_PROPERTY(int backgroundRadius READ backgroundRadius WRITE setBackgroundRadius NOTIFY backgroundRadiusChanged)
    Q_PROPERTY(QColor legendColor READ legendColor WRITE setLegendColor NOTIFY legendColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QFont legendFont READ legendFont WRITE setLegendFont NOTIFY legendFontChanged)
public:
    explicit HistogramLegendItem(QQuickItem* parent = nullptr);

    HistogramLegendData* histogramLegendData() const { return props.histogramLegendData; }
    ColorMapData* colorMapData() const { return props.colorMapData; }
    bool showHistogram() const { return props.showHistogram; }
    bool showUserSetIndicator() const { return props.showUserSetIndicator; }
    int padding() const { return props.padding; }
    int numLegendValues() const { return props.numLegendValues; }
    int backgroundRadius() const { return props.backgroundRadius; }
    QColor legendColor() const { return props.legendColor; }
    QColor backgroundColor() const { return props.backgroundColor; }
    QFont legendFont() const { return props.legendFont; }

    void setHistogramLegendData(HistogramLegendData* data);
    void setColorMapData(ColorMapData* data);
    void setShowHistogram(bool value);
    void setShowUserSetIndicator(bool value);
    void setPadding(int value);
    void setNumLegendValues(int value);
    void setBackgroundRadius(int value);
    void setLegendColor(const QColor& value);
    void setBackgroundColor(const QColor& value);
    void setLegendFont(const QFont& value);

    void paint(QPainter* painter) override;
    virtual void paintRateLines(QPainter* painter);

signals:
    void histogramLegendDataChanged();
    void colorMapDataChanged();
    void showHistogramChanged();
    void showUserSetIndicatorChanged();
    void paddingChanged();
    void numLegendValuesChanged();
    void backgroundRadiusChanged();
    void legendColorChanged();
    void backgroundColorChanged();
    void legendFontChanged();

private:
    friend struct HistogramLegendTestAccess;

    void refresh();
    template <typename T, typename Signal>
    void assign(T& field, const T& value, Signal signal);

    HistogramLegendProperties props;
};
