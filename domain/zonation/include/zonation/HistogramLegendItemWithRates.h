#pragma once

#include "zonation/ZonationTypes.h"

#include "export/HistogramLegendItem.h"

#include <QVariantList>

#include <vector>

namespace zonation {

// What the rate lines are drawn from: the colour map's image and user ranges and the legend's
// value histogram.
struct RateLineInput {
    double imageMin = 0.0;
    double imageMax = 0.0;
    double userMin = 0.0;
    double userMax = 0.0;
    corv::image::Histogram<std::uint64_t> histogram;
};

// The values at which the boundaries between the zones are drawn: equal steps of the user range,
// quantiles of the legend histogram within the user range, or the lines given by hand.
std::vector<double> rateLineValues(const RateLineInput& input, BinGenerationMode mode, int ratesNumber,
                                   const QVariantList& customLines);

// The horizontal position of a line over a legend `width` wide.
double rateLineX(double value, double imageMin, double imageMax, double width);

} // namespace zonation

// The histogram legend of an index layer with the boundaries of the future rate zones drawn over
// it as dotted lines (QML "HistogramLegendItemWithRates").
class HistogramLegendItemWithRates : public HistogramLegendItem {
    Q_OBJECT
    Q_PROPERTY(int ratesNumber READ ratesNumber WRITE setRatesNumber NOTIFY ratesNumberChanged)
    Q_PROPERTY(zonation::BinGenerationMode generationMode READ generationMode WRITE setGenerationMode NOTIFY
                   generationModeChanged)
    Q_PROPERTY(QVariantList customLines READ customLines WRITE setCustomLines NOTIFY customLinesChanged)
public:
    explicit HistogramLegendItemWithRates(QQuickItem* parent = nullptr);

    int ratesNumber() const { return m_ratesNumber; }
    QVariantList customLines() const { return m_customLines; }
    zonation::BinGenerationMode generationMode() const { return m_generationMode; }

    void setRatesNumber(int value);
    void setCustomLines(const QVariantList& value);
    // Always stores, repaints and announces, also an unchanged value.
    void setGenerationMode(zonation::BinGenerationMode value);

    void paintRateLines(QPainter* painter) override;

signals:
    void ratesNumberChanged();
    void generationModeChanged();
    void customLinesChanged();

private:
    int m_ratesNumber = 0;
    QVariantList m_customLines;
    zonation::BinGenerationMode m_generationMode = zonation::BinGenerationMode::LINEAR;
};
