/*
 * Holds a legend type and a histogram, signalling the type when it differs and the histogram on
 * each assignment.
 */
#include "kwimage/HistogramLegendData.h"

void HistogramLegendData::setLegendType(application::LegendType type)
{
    if (type == m_legendType)
        return;
    m_legendType = type;
    emit legendTypeChanged();
}

void HistogramLegendData::setHistogram(const corv::image::Histogram<std::uint64_t>& histogram)
{
    m_histogram = histogram;
    emit histogramChanged();
}
