#pragma once

#include "kwsatellite/models/PreviewModel.h"

namespace kwsatellite::models {
// The preview models' clock, which tests fix to a moment of their own, and the state that the
// tests look at.
struct PreviewModelTestAccess {
    static void setClock(std::function<QDateTime()> clock) { PreviewModel::setClockForTesting(std::move(clock)); }
    static QDateTime overlayDate(const PreviewModel& model) { return model.m_overlayDate; }
    static QDateTime searchStart(const PreviewModel& model) { return model.m_searchStart; }
    static double minPreviewGsd(const PreviewModel& model) { return model.m_minPreviewGsd; }
    static const QMap<QDate, api::SearchResultItemPtr>& items(const PreviewModel& model) { return model.m_items; }
    static const QMap<QDate, api::SearchResultItemPtr>& selectedItems(const PreviewModel& model)
    {
        return model.m_selectedItems;
    }
};
} // namespace kwsatellite::models
