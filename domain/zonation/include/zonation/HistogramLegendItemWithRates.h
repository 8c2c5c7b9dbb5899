#pragma once

#include "zonation/ZonationTypes.h"

#include "export/HistogramLegendItem.h"

#include <QVariantList>

// The histogram legend of an index layer with the boundaries of the future rate zones drawn over
// it as dotted lines (QML "HistogramLegendItemWithRates").
class HistogramLegendItemWithRates : public HistogramLegendItem {
    Q_OBJECT
    Q_PROPERTY(int ratesNumber READ ratesNumber WRITE setRatesNumber NOTIFY ratesNumberChanged)
    Q_PROPERTY(QVariantList customLines READ customLines WRITE setCustomLines NOTIFY customLinesChanged)
    Q_PROPERTY(zonation::BinGenerationMode generationMode READ generationMode WRITE setGenerationMode NOTIFY
                   generationModeChanged)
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
