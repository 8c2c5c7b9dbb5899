#pragma once

#include "export/pdf/ReportTableView.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>

class PdfReportDocument;

namespace corv::reporting {

// A map image with a details table and a legend block (legend title, legend image and two small
// tables, or one visualization table), in one of two layouts: 0 = image across the content width
// with the rest below it, 1 = image in the left column and the rest in the right column.
class ReportImageLayerSection : public ReportImageTableSection {
public:
    ReportImageLayerSection(const ReportPageSettings* settings, int layoutMode);

    int layoutItems(const QRect& window, int dpi, QPainter* painter) override;
    void updateItemSizes(int dpi, QPainter* painter) override;

    // A null image clears the legend title's text (the legend image stays).
    void setLegend(const QImage& image, const QString& titleText);
    void setVisualizationSettingsModel(const QSharedPointer<ReportTableModel>& model);
    void setStatisticsModel(const QSharedPointer<ReportTableModel>& model);
    void setVisualizationModel(const QSharedPointer<ReportTableModel>& model);
    void setLayoutMode(int mode);
    // Tries both layouts; the one that gives the image more width wins (ties keep mode 0).
    QPair<int, QSize> chooseLayoutMode(int dpi, QPainter* painter);
    QSize imageSize() const { return m_imageSize; }

protected:
    void rebuildFlow();
    static int heightOf(const qthelpers::PaintedItem& item, int dpi);

    int layoutMode = 0;
    QRect leftColumn;
    QRect rightColumn;
    QSharedPointer<qthelpers::PaintedText> legendTitle;
    QSharedPointer<qthelpers::PaintedImage> legendImage;
    QSharedPointer<ReportTableView> visualizationSettingsTable;
    QSharedPointer<ReportTableView> statisticsTable;
    QSharedPointer<ReportTableView> visualizationTable;
    QList<QPair<QSharedPointer<qthelpers::PaintedItem>, int>> flow;
    QSize m_imageSize;
};

// The page of an image layer.
class PageImageLayer : public ReportImageLayerSection {
public:
    PageImageLayer(const ReportPageSettings* settings, const QString& title, const QString& subtitle,
                   const QSize& imagePixelSize, const QImage& legendImage, const QString& legendTitle,
                   const QSharedPointer<ReportTableModel>& visualizationSettings,
                   const QSharedPointer<ReportTableModel>& statistics, const QSharedPointer<ReportTableModel>& details,
                   const QSharedPointer<ReportTableModel>& visualization);
    void computeImageSize(PdfReportDocument& document);
};

// A map with one table under it.
class PageImageSingleTable : public ReportImageLayerSection {
public:
    PageImageSingleTable(const ReportPageSettings* settings, const QString& title, const QString& subtitle,
                         const QString& caption, const QSharedPointer<ReportTableModel>& model);
    void computeImageSize(PdfReportDocument& document);

private:
    QSharedPointer<ReportTableModel> model;
};

} // namespace corv::reporting
