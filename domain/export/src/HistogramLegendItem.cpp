/*
 * Draws a colour legend: an optional histogram, a colour strip, value labels and markers for the
 * user's range. HistogramLegendProperties derives shares and colours from the two data objects and
 * does the drawing; HistogramLegendItem exposes it to QML. A changed property or a signal of the
 * data leads to refresh, which rebuilds the derived state and schedules a repaint. Painting only
 * reads that state, so changes that bypass refresh show outdated bins or colours.
 */
#include "export/HistogramLegendItem.h"

#include "agIndex/ColorMapping.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "qtgenerics/qthelpers/TextFitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr int kMaxBins = 256;
constexpr int kBarHeight = 40;
constexpr int kMinimumLabelPixels = 4;

std::vector<corv::agIndex::RgbStop> rampOf(application::ColorMode mode)
{
    // Grayscale has its ramp here; for other modes the enum's number is the ramp number handed to
    // colorRampStops, so renumbering the enum changes colours.
    if (mode == application::ColorMode::GRAYSCALE)
        return {{0, 0, 0}, {255, 255, 255}};
    return corv::agIndex::colorRampStops(static_cast<std::int32_t>(mode));
}

QColor toColor(const corv::agIndex::RgbStop& c) { return QColor(c[0], c[1], c[2]); }

// Guards the divisions by a range. The tolerance is the smallest normal double, so in practice
// only equal values match: 1.0 and 1.0000001 still form a range. NaN never matches.
bool degenerate(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && std::abs(a - b) <= std::numeric_limits<double>::min();
}

} // namespace

void HistogramLegendProperties::updateHistogram()
{
    // Resetting first means that missing data or a zero sum leaves no bins, which makes canPaint
    // answer false.
    histogram = {};
    if (!histogramLegendData)
        return;
    const auto& source = histogramLegendData->histogram();
    histogram.minimum = source.min;
    histogram.maximum = source.max;
    const std::uint64_t sum = std::accumulate(source.buckets.begin(), source.buckets.end(), std::uint64_t(0));
    if (sum == 0)
        return; // no counted pixel: no shares, nothing to draw
    std::vector<float> shares(source.buckets.size());
    for (std::size_t i = 0; i < shares.size(); ++i)
        shares[i] = float(source.buckets[i]) / float(sum);
    if (shares.size() <= kMaxBins) {
        histogram.bins = std::move(shares);
        return;
    }
    histogram.bins.assign(kMaxBins, 0.0f);
    const float step = float(shares.size()) / float(kMaxBins);
    std::size_t j = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // Folds the buckets into 256 bins by adding shares, so the total is kept. With 1024
        // buckets the step is 4 and bucket 4 opens bin 1; with 300 it is about 1.17, so buckets 0
        // and 1 share bin 0 and bucket 2 opens bin 1. One advance per bucket is enough because the
        // step is above 1, and the second condition keeps j inside the array.
        if (float(i) >= float(j + 1) * step && j + 1 < kMaxBins)
            ++j;
        histogram.bins[j] += shares[i];
    }
}

void HistogramLegendProperties::updateColorTable()
{
    colorTable.clear();
    if (!histogramLegendData || !histogramLegendData->hasHistogram() || !colorMapData || !colorMapData->isValid())
        return;
    const auto& h = histogramLegendData->histogram();
    // A user range reaching beyond the histogram leaves the table empty, and colorForValue then
    // answers by the out-of-bounds mode for all values.
    if (colorMapData->userSetMinValue() < h.min || colorMapData->userSetMaxValue() > h.max)
        return;
    const auto conversion = helpers::colormode::computeColorConversion(h, *colorMapData);
    const auto stops = rampOf(colorMapData->mode());
    colorTable.reserve(conversion.table.buckets.size());
    for (const float level : conversion.table.buckets)
        colorTable.push_back(corv::agIndex::rampColor(stops, level));
}

int HistogramLegendProperties::legendHeight() const
{
    // The 4 is the gap between the strip and the labels, the same 4 that paintValueLabels uses as
    // the top of its boxes; change them together.
    return QFontMetrics(legendFont).height() + 2 * padding + kHistogramHeight + kStripHeight + 4 -
           (showHistogram ? 0 : kHistogramHeight);
}

QColor HistogramLegendProperties::colorForValue(double value) const
{
    if (colorMapData && value >= colorMapData->userSetMinValue() && value <= colorMapData->userSetMaxValue() &&
        !colorTable.empty()) {
        const std::size_t binCount = std::max<std::size_t>(histogram.bins.size(), 1);
        long index = 0;
        if (!degenerate(histogram.minimum, histogram.maximum))
            index = long(std::floor((value - histogram.minimum) / (histogram.maximum - histogram.minimum) *
                                    double(binCount)));
        // The maximum itself computes one past the end: with a range of 0 to 100 and 200 bins, 50
        // gives index 100 but 100 gives 200. The clamp brings that back to the last colour.
        index = std::clamp<long>(index, 0, long(colorTable.size()) - 1);
        return toColor(colorTable[std::size_t(index)]);
    }
    if (!colorMapData)
        return QColor(0, 0, 0, 0);
    switch (colorMapData->outOfBoundsMode()) {
    case application::ColorMapOutOfBoundsMode::TRANSPARENT:
        return outOfRangeColor;
    case application::ColorMapOutOfBoundsMode::SOLID:
    case application::ColorMapOutOfBoundsMode::INVALID: {
        const auto stops = rampOf(colorMapData->mode());
        // front() and back() on an empty ramp would be undefined, so no ramp means a fully
        // transparent colour.
        if (stops.empty())
            return QColor(0, 0, 0, 0);
        return toColor(value < colorMapData->userSetMinValue() ? stops.front() : stops.back());
    }
    default:
        return QColor(0, 0, 0, 0);
    }
}

// paint relies on this check: markerX and paintUserSetMarkers use colorMapData without testing it
// for null.
bool HistogramLegendProperties::canPaint() const
{
    return histogramLegendData && histogramLegendData->hasHistogram() && colorMapData && colorMapData->isValid() &&
           !histogram.bins.empty();
}

void HistogramLegendProperties::paint(QPainter* painter, double width,
                                      const std::function<void(QPainter*)>& overlay) const
{
    if (!canPaint())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(backgroundColor);
    painter->drawRoundedRect(QRectF(0, 0, width, legendHeight()), backgroundRadius, backgroundRadius,
                             Qt::AbsoluteSize);
    painter->translate(padding, padding);
    const double inner = width - 2.0 * padding;
    if (showHistogram) {
        paintBins(painter, inner, true);
        // From here on y = 0 is the top of the colour strip, and the histogram lies at negative y.
        // The markers and the overlay count on this origin.
        painter->translate(0, kHistogramHeight);
    }
    // This inner save undoes both the shift to the strip's bottom and the pen, brush and font that
    // paintValueLabels changes without restoring.
    painter->save();
    paintBins(painter, inner, false);
    painter->translate(0, kStripHeight);
    paintValueLabels(painter, inner);
    painter->restore();
    if (showUserSetIndicator)
        paintUserSetMarkers(painter, inner);
    if (overlay)
        overlay(painter);
    painter->restore();
}

void HistogramLegendProperties::paintBins(QPainter* painter, double width, bool histogramMode) const
{
    const std::size_t n = histogram.bins.size();
    if (n == 0)
        return;
    const double binWidth = width / double(n);
    const float tallest = *std::max_element(histogram.bins.begin(), histogram.bins.end());
    painter->setPen(Qt::NoPen);
    const bool flat = degenerate(histogram.minimum, histogram.maximum);
    for (std::size_t i = 0; i < n; ++i) {
        // The colour is taken at the bin's centre, away from the edges where rounding could pick a
        // neighbour: for 0 to 10 in 5 bins, bin 2 has centre 5, which maps to 2.5 and so to index
        // 2. A flat range has one value for all bins.
        const double centre = flat ? histogram.minimum
                                   : histogram.minimum + (double(i) + 0.5) * (histogram.maximum - histogram.minimum) /
                                                             double(n);
        painter->setBrush(colorForValue(centre));
        if (histogramMode) {
            // Bars are scaled to the tallest bin, not to the total: the tallest is 40 high, and
            // one with half its share is 20 high and starts at y = 20.
            const double h = tallest > 0 ? histogram.bins[i] / tallest * kBarHeight : 0.0;
            painter->drawRect(QRectF(double(i) * binWidth, kBarHeight - h, binWidth, h));
        } else {
            painter->drawRect(QRectF(double(i) * binWidth, 0, binWidth, kStripHeight));
        }
    }
}

QStringList HistogramLegendProperties::legendValueTexts() const
{
    QStringList texts;
    if (!colorMapData || numLegendValues <= 0)
        return texts;
    // One value cannot span a range: fewer than two values show the two ends of the colour bar.
    const int n = std::max(numLegendValues, 2);
    const double lo = colorMapData->imageMinValue(), hi = colorMapData->imageMaxValue();
    const auto type = histogramLegendData ? histogramLegendData->legendType() : application::LegendType::NONE;
    for (int i = 0; i < n; ++i) {
        // Values are spread evenly with both ends included: three values over 0 to 10 are 0, 5 and
        // 10.
        const double value = lo + std::abs(hi - lo) / double(n - 1) * i;
        texts.append(MeasurementSystemHelper::instance()->formatLegendValue(value, type, false, 3));
    }
    return texts;
}

// Expects the full legend width, padding included, and answers one size for all labels, or -1 when
// there are fewer than two texts or one does not fit even at the minimum size.
int HistogramLegendProperties::valueLabelPixelSize(double width) const
{
    const QStringList texts = legendValueTexts();
    const int n = int(texts.size());
    if (n < 2)
        return -1;
    // The first and last labels have only half a spacing, so that is the limit for all: a width of
    // 320 with padding 10 and four texts leaves 50 pixels each.
    const double half = (width - 2.0 * padding) / double(n - 1) * 0.5;
    // The fit starts from the font's own size: a label drawn at the line height would outgrow its
    // box, which is one line of the font high, and lose its lower part.
    const QFontMetrics metrics(legendFont);
    // QFontInfo gives the real pixel size even for a font set in points, where QFont's own
    // pixelSize is -1.
    const int own = std::max(1, QFontInfo(legendFont).pixelSize());
    int pixelSize = std::min(metrics.height(), own);
    for (const QString& text : texts) {
        QFont font = legendFont;
        font.setPixelSize(own);
        const int fitted = corv::qthelpers::fitPixelSize(text, half, font, kMinimumLabelPixels);
        if (fitted < 0)
            return -1;
        pixelSize = std::min(pixelSize, fitted);
    }
    return pixelSize;
}

void HistogramLegendProperties::paintValueLabels(QPainter* painter, double width) const
{
    const QStringList texts = legendValueTexts();
    const int n = int(texts.size());
    if (n < 2)
        return;
    painter->setPen(legendColor);
    painter->setBrush(legendColor);
    const double spacing = width / double(n - 1);
    const double half = spacing * 0.5;
    const QFontMetrics metrics(legendFont);
    // width is already without padding here, so it is added back for valueLabelPixelSize, which
    // subtracts it again.
    const int pixelSize = valueLabelPixelSize(width + 2.0 * padding);
    if (pixelSize < 0)
        return;
    QFont font = legendFont;
    font.setPixelSize(pixelSize);
    painter->setFont(font);
    // The box height comes from the unreduced legend font, matching the line that legendHeight
    // reserves.
    const int h = metrics.height();
    // For a width of 300 and four values the boxes span 0-50, 50-150, 150-250 and 250-300, with
    // ticks at 0, 99, 199 and 298.5; the last is pulled in so that its one pixel stays inside the
    // strip.
    for (int i = 0; i < n; ++i) {
        QRectF box;
        int flags = Qt::AlignTop;
        double tick = 0;
        if (i == 0) {
            box = QRectF(0, 4, half, h);
            flags |= Qt::AlignLeft;
            tick = 0;
        } else if (i == n - 1) {
            box = QRectF(width - half, 4, half, h);
            flags |= Qt::AlignRight;
            tick = width - 1.5;
        } else {
            box = QRectF(i * spacing - half, 4, spacing, h);
            flags |= Qt::AlignHCenter;
            tick = i * spacing - 1;
        }
        painter->drawText(box, flags, texts.at(i));
        // y = 0 is the strip's bottom here, so the tick starts at the strip's top and runs 10
        // pixels down.
        painter->fillRect(QRectF(tick, -kStripHeight, 1, 10), legendColor);
    }
}

double HistogramLegendProperties::markerX(double value, double width, bool minimum) const
{
    const double lo = colorMapData->imageMinValue(), hi = colorMapData->imageMaxValue();
    // Without a range there is nothing to scale by, so the two markers go to the two ends.
    // Otherwise the position is proportional: 50 in 0 to 200 on a width of 300 gives 75.
    if (degenerate(lo, hi))
        return minimum ? 0.0 : width;
    return std::abs(value - lo) / (hi - lo) * width;
}

void HistogramLegendProperties::paintUserSetMarkers(QPainter* painter, double width) const
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(indicatorColor);
    const double top = showHistogram ? kHistogramHeight : 0;
    for (const bool minimum : {true, false}) {
        const double value = minimum ? colorMapData->userSetMinValue() : colorMapData->userSetMaxValue();
        const double x = markerX(value, width, minimum);
        // Two pixels wide, centred on x, from the top of the histogram (when shown) to the bottom
        // of the strip.
        painter->drawRect(QRectF(x - 1, -top, 2, top + kStripHeight));
    }
    painter->restore();
}

// Needs the painter as paint hands it to the overlay, with the origin at the strip's top left, and
// the width without padding.
void HistogramLegendProperties::paintIndicatorLine(QPainter* painter, double width, double value) const
{
    if (!colorMapData)
        return;
    painter->save();
    QPen pen(QBrush(indicatorColor), 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    const double lo = colorMapData->imageMinValue(), hi = colorMapData->imageMaxValue();
    const double x = degenerate(lo, hi) ? -1.0 : std::abs(value - lo) / (hi - lo) * width - 1;
    painter->drawLine(QPointF(x, showHistogram ? -kHistogramHeight : 0), QPointF(x, kStripHeight));
    painter->restore();
}

// --- the QML item ---

HistogramLegendItem::HistogramLegendItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setImplicitHeight(props.legendHeight());
}

void HistogramLegendItem::refresh()
{
    // update only schedules a repaint, so it may come before the rebuild: the paint runs later and
    // sees the new state.
    update();
    props.updateHistogram();
    props.updateColorTable();
    setImplicitHeight(props.legendHeight());
}

template <typename T, typename Signal>
void HistogramLegendItem::assign(T& field, const T& value, Signal signal)
{
    // An unchanged value stops here, which spares the rebuild and keeps QML bindings from
    // triggering each other endlessly. The signal comes last, so its handlers already see the new
    // implicit height.
    if (field == value)
        return;
    field = value;
    refresh();
    emit(this->*signal)();
}

void HistogramLegendItem::setHistogramLegendData(HistogramLegendData* data)
{
    if (props.histogramLegendData == data)
        return;
    // Cutting the old object's connections keeps it from refreshing this item after it was
    // replaced, and avoids double connections if it is set again later.
    if (props.histogramLegendData)
        disconnect(props.histogramLegendData, nullptr, this, nullptr);
    props.histogramLegendData = data;
    refresh();
    if (data) {
        connect(data, &HistogramLegendData::legendTypeChanged, this, &HistogramLegendItem::refresh);
        connect(data, &HistogramLegendData::histogramChanged, this, &HistogramLegendItem::refresh);
        // Clears the pointer when the data object dies first, since this item does not keep it
        // alive.
        connect(data, &QObject::destroyed, this, [this] { setHistogramLegendData(nullptr); });
    }
    emit histogramLegendDataChanged();
}

void HistogramLegendItem::setColorMapData(ColorMapData* data)
{
    if (props.colorMapData == data)
        return;
    if (props.colorMapData)
        disconnect(props.colorMapData, nullptr, this, nullptr);
    props.colorMapData = data;
    refresh();
    if (data) {
        // The list is deduced as one pointer type, so a signal added here must have the same
        // signature as the others.
        for (auto signal : {&ColorMapData::modeChanged, &ColorMapData::equalizationModeChanged,
                            &ColorMapData::outOfBoundsModeChanged, &ColorMapData::userSetMinValueChanged,
                            &ColorMapData::userSetMaxValueChanged, &ColorMapData::imageBasedPropertiesChanged})
            connect(data, signal, this, &HistogramLegendItem::refresh);
        connect(data, &QObject::destroyed, this, [this] { setColorMapData(nullptr); });
    }
    emit colorMapDataChanged();
}

void HistogramLegendItem::setShowHistogram(bool v) { assign(props.showHistogram, v, &HistogramLegendItem::showHistogramChanged); }
void HistogramLegendItem::setShowUserSetIndicator(bool v)
{
    assign(props.showUserSetIndicator, v, &HistogramLegendItem::showUserSetIndicatorChanged);
}
void HistogramLegendItem::setPadding(int v) { assign(props.padding, v, &HistogramLegendItem::paddingChanged); }
// 0 or less shows no labels, while 1 still shows two, the ends of the range.
void HistogramLegendItem::setNumLegendValues(int v)
{
    assign(props.numLegendValues, v, &HistogramLegendItem::numLegendValuesChanged);
}
void HistogramLegendItem::setBackgroundRadius(int v)
{
    assign(props.backgroundRadius, v, &HistogramLegendItem::backgroundRadiusChanged);
}
void HistogramLegendItem::setLegendColor(const QColor& v) { assign(props.legendColor, v, &HistogramLegendItem::legendColorChanged); }
void HistogramLegendItem::setBackgroundColor(const QColor& v)
{
    assign(props.backgroundColor, v, &HistogramLegendItem::backgroundColorChanged);
}
void HistogramLegendItem::setLegendFont(const QFont& v) { assign(props.legendFont, v, &HistogramLegendItem::legendFontChanged); }

void HistogramLegendItem::paint(QPainter* painter)
{
    // The callback runs before the painter is restored, so paintRateLines gets the strip's
    // coordinates and draws on top of the markers.
    props.paint(painter, width(), [this](QPainter* p) { paintRateLines(p); });
}

void HistogramLegendItem::paintRateLines(QPainter*) {}
