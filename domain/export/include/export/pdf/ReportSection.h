#pragma once

#include "qtgenerics/qthelpers/PaintedImage.h"
#include "qtgenerics/qthelpers/PaintedText.h"
#include "qtgenerics/qthelpers/TextStyle.h"

#include <QFont>
#include <QList>
#include <QMargins>
#include <QPageSize>
#include <QRect>
#include <QSharedPointer>
#include <QString>

class QPainter;

namespace corv::reporting {

class ReportTableModel;
class ReportTableView;

// A text item in the style at `pointSize`, as every report text is made.
QSharedPointer<qthelpers::PaintedText> reportText(const qthelpers::TextStyle& style, int pointSize);
// The font drawn without ligatures, so that text extracted from the PDF matches what was written.
QFont reportFont(QFont font);

// The styles and paper of one report; every section keeps a pointer to the document's copy.
struct ReportPageSettings {
    qthelpers::TextStyle normalText;
    qthelpers::TextStyle headerText;
    QPageSize pageSize;

    // Light theme font for both styles; the header style extra bold in "#084564" on "#EEF4F7".
    static ReportPageSettings forPageSize(const QPageSize& pageSize);

    // Margins in points (left, top, right, bottom): A4 52 on every side, Letter 52/42/52/42,
    // 0 for any other paper.
    QMargins margins() const;
    // Where sections place their own items (points); empty for other papers.
    QRect contentRect() const;
    bool isA4() const { return pageSize.id() == QPageSize::A4; }
};

// One page of a report: the frame (logo, page number, title, subtitle, contact block, footer line)
// as painted items; subclasses add their own items into the content rectangle and place them in
// `layoutItems`. Positions are points; measured sizes device pixels.
class ReportSection {
public:
    explicit ReportSection(const ReportPageSettings* settings);
    virtual ~ReportSection();
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    // Places the subtitle below the title; returns its new y offset.
    virtual int layoutItems(const QRect& window, int dpi, QPainter* painter);
    // Every item that is not empty measures itself.
    virtual void updateItemSizes(int dpi, QPainter* painter);
    int relayout(const QRect& window, int dpi, QPainter* painter);

    // Line feeds and carriage returns become spaces.
    void setTitle(const QString& text);
    void setSubtitle(const QString& text);
    void setHeaderImage(const QImage& image);
    void setFooterImage(const QImage& image);
    void setContactText(const QString& text) { contactText = text; }
    void setFooterText(const QString& text) { footerText = text; }
    void setPageNumber(int number) { pageNumber = number; }

    // Adds the contact block and footer line, measures, lays out and paints every item.
    void render(QPainter* painter, int dpi);


protected:
    // Tests measure the laid-out title.
    friend struct ReportSectionProbe;
    // A table view in the section's header style, showing `model`.
    QSharedPointer<ReportTableView> makeTableView(const QSharedPointer<ReportTableModel>& model) const;
    void addItem(const QSharedPointer<qthelpers::PaintedItem>& item) { items.append(item); }
    // Height in points of an item measured at `dpi`.
    static int heightInPoints(const qthelpers::PaintedItem& item, int dpi);
    // y offset + measured height (points) + gap.
    static int below(const qthelpers::PaintedItem& item, int dpi, int gap);

    const ReportPageSettings* pageSettings;
    QList<QSharedPointer<qthelpers::PaintedItem>> items;
    QMargins margins;
    QSharedPointer<qthelpers::PaintedText> pageNumberText;
    QSharedPointer<qthelpers::PaintedImage> footerImage;
    QSharedPointer<qthelpers::PaintedImage> headerImage;
    int pageNumber = 0;
    QRect contentRect;
    QSharedPointer<qthelpers::PaintedText> title;
    QSharedPointer<qthelpers::PaintedText> subtitle;
    QString contactText;
    QSharedPointer<qthelpers::PaintedText> contactTextItem;
    QString footerText;
    QSharedPointer<qthelpers::PaintedText> footerTextItem;
};

// The general page: texts and tables stacked 20 points apart in the content rectangle.
class ReportCustomSection : public ReportSection {
public:
    explicit ReportCustomSection(const ReportPageSettings* settings);

    void addText(const QString& text);
    void addTable(const QSharedPointer<ReportTableModel>& model);
    int layoutItems(const QRect& window, int dpi, QPainter* painter) override;

protected:
    QSharedPointer<ReportTableView> table;
    QSharedPointer<qthelpers::PaintedText> text;
    QList<QSharedPointer<qthelpers::PaintedItem>> customItems;
};

} // namespace corv::reporting
