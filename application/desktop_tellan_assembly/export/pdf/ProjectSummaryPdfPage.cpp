/*
 * Puts the summary pages in front of the layer pages: tables of up to ten layers each, with the
 * page range where each listed layer is found. It must run after the layers' sections have been
 * added, since the page numbers are worked out from their places in the document.
 */
#include "ProjectSummaryPdfPage.h"

#include "PdfReportGenerator.h"

#include "core/ProgressService.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTableModel.h"
#include "kwproject/models/AbstractLayer.h"
#include "utils/Log.h"

#include <QCoreApplication>

namespace ProjectSummaryPdfPage {

namespace {

// Must give the key under which a layer's section was added, its idString(); a null layer gives an
// empty key.
QString layerKey(const AbstractLayer* layer)
{
    return layer ? layer->idString() : QString();
}

bool addSummaryPages(const QList<AbstractLayer*>& layers, PdfReportDocument& document, const QString& title,
                     const QString& description, float share);

} // namespace

bool exportProjectSummary(const QList<AbstractLayer*>& layers, PdfReportDocument& document, const QString& title,
                          const QString& description, float share)
{
    CORV_LOG(corv::log::Notice) << "Export: Start exporting project summary";
    return addSummaryPages(layers, document, title, description, share);
}

QString pageRangeText(const AbstractLayer* layer, const QList<AbstractLayer*>& layers, PdfReportDocument& document,
                      int summaryPages)
{
    // Layer pages are shifted by the summary pages in front. With one summary page, a layer at
    // index 1 and the next at 4 give 1 + 1 = 2 and 1 + 4 - 1 = 4, shown as 2-4; equal ends show
    // one number.
    const int first = summaryPages + document.pageIndex(layerKey(layer));
    int last = 0;
    const qsizetype position = layers.indexOf(const_cast<AbstractLayer*>(layer));
    if (position < 0 || position == layers.size() - 1) {
        // The last layer's row is made while the last summary page is being built. The earlier
        // summary pages are in the section count by then, so the added 1 stands for the page in
        // progress.
        last = document.sectionCount() + 1;
    } else {
        last = summaryPages + document.pageIndex(layerKey(layers.at(position + 1))) - 1;
    }
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

namespace {

bool addSummaryPages(const QList<AbstractLayer*>& layers, PdfReportDocument& document, const QString& title,
                     const QString& description, float share)
{
    const int n = static_cast<int>(layers.size());
    // Rounds up to ten layers per page: 23 layers give 32 / 10 = 3 pages, 20 give 2, and an empty
    // list gives no summary page.
    const int pages = (n + 9) / 10;
    const exportLayersPdf::LayerPdfPagesFactory factory;
    // Which photos the listed times cover, said once under the description.
    QString firstText = description;
    for (AbstractLayer* layer : layers) {
        const auto producer = factory.create(layer);
        if (producer && producer->hasCaptureTime()) {
            const QString note = exportLayersPdf::LayerPdfPages::photosUsedNote();
            firstText = firstText.isEmpty() ? note : firstText + QStringLiteral("\n\n") + note;
            break;
        }
    }
    for (int i = 0; i < pages; ++i) {
        auto table = QSharedPointer<corv::reporting::ReportTableModel>::create(QString());
        table->setFitColumnsToContent(true);
        table->setHeader({QCoreApplication::translate("ProjectSummaryPdfPage", "Layer name"),
                          QCoreApplication::translate("commonStrings::ValueLabels", "Acquisition time"),
                          QCoreApplication::translate("ProjectSummaryPdfPage", "Center"),
                          QCoreApplication::translate("commonStrings::ValueLabels", "Area"),
                          QCoreApplication::translate("ProjectSummaryPdfPage", "Page")});
        // On the third page for 23 layers, j runs from 20 to 22.
        for (int j = 10 * i; j < std::min(10 * i + 10, n); ++j) {
            AbstractLayer* layer = layers.at(j);
            const auto producer = factory.create(layer);
            if (!producer) {
                // Such a layer has no pages; the layers after it are still listed.
                CORV_LOG(corv::log::Error) << "Export: Cannot export layer of type:"
                                           << static_cast<int>(layer ? layer->layerType() : application::LayerType::INVALID);
                continue;
            }
            table->addRow(producer->summaryRow(pageRangeText(layer, layers, document, pages)));
        }
        auto section = QSharedPointer<corv::reporting::ReportCustomSection>::create(&document.pageSettings());
        section->setTitle(title);
        section->addText(i == 0 ? firstText : QString());
        section->addTable(table);
        // Passing i as the position keeps the summary pages in order ahead of the layer pages.
        document.addSection(section, QString(), i);
    }
    emit ProgressService::instance()->requestIncrementProgress(0.5f * share);
    return true;
}

} // namespace

} // namespace ProjectSummaryPdfPage
