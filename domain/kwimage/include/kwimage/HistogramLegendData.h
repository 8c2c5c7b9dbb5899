#pragma once

#include "common/enums/ApplicationEnums.h"
#include "image/Histogram.h"

#include <QObject>

// The value histogram behind a raster's colour legend and how its values are labelled.
class HistogramLegendData : public QObject {
    Q_OBJECT
    Q_PROPERTY(application::LegendType legendType READ legendType WRITE setLegendType NOTIFY legendTypeChanged)
public:
    using QObject::QObject;

    application::LegendType legendType() const { return m_legendType; }
    void setLegendType(application::LegendType type);
    const corv::image::Histogram<std::uint64_t>& histogram() const { return m_histogram; }
    // Always announced, also when nothing changed.
    void setHistogram(const corv::image::Histogram<std::uint64_t>& histogram);
    bool hasHistogram() const { return !m_histogram.buckets.empty(); }

signals:
    void legendTypeChanged();
    void histogramChanged();

private:
    corv::image::Histogram<std::uint64_t> m_histogram;
    application::LegendType m_legendType = application::LegendType::NONE;
};
