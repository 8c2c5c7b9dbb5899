#pragma once

#include <QList>
#include <QString>

class AbstractLayer;
class PdfReportDocument;

// The first pages of a project report: the reported layers, ten per page, with acquisition time,
// centre, area and the pages that show each layer; inserted in front of the layer pages.
namespace ProjectSummaryPdfPage {

bool exportProjectSummary(const QList<AbstractLayer*>& layers, PdfReportDocument& document, const QString& title,
                          const QString& description, float share);
// "first" or "first-last" of the layer's pages in the finished report.
QString pageRangeText(const AbstractLayer* layer, const QList<AbstractLayer*>& layers, PdfReportDocument& document,
                      int summaryPages);

} // namespace ProjectSummaryPdfPage
