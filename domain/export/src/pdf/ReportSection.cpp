#include "export/pdf/ReportSection.h"

#include "export/pdf/ReportTableView.h"

#include "qtgenerics/qthelpers/TextUtils.h"
#include "qtgenerics/qthelpers/Units.h"
#include "style/Fonts.h"

#include <QPainter>

namespace corv::reporting {

using qthelpers::PaintedItem;
using qthelpers::PaintedText;

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::TextWordWrap; // 0x1001

qthelpers::TextStyle lightStyle()
{
    qthelpers::TextStyle style;
    style.weight = style::Fonts::lightWeight();
    style.family = style::Fonts::lightFamilyName();
    style.familySubstitutions = QStringList{QStringLiteral("Roboto Light")} + style::Fonts::cjkFallbackFamilies();
    return style;
}

} // namespace

QSharedPointer<PaintedText> reportText(const qthelpers::TextStyle& style, int pointSize)
{
    auto item = PaintedText::create(style, pointSize);
    item->setFont(reportFont(item->font()));
    return item;
}

QFont reportFont(QFont font)
{
    // Plain glyphs without ligatures: with the font's own shaping the PDF's text holds ligature
    // characters, so a search for "field" in a viewer that does not fold them finds nothing and
    // copied text reads "ﬁeld", where a grower searches and copies the field's name and figures.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

ReportPageSettings ReportPageSettings::forPageSize(const QPageSize& pageSize)
{
    ReportPageSettings settings;
    settings.normalText = lightStyle();
    settings.normalText.color = QColor(Qt::black);
    settings.headerText = lightStyle();
    settings.headerText.weight = style::Fonts::extraBoldWeight();
    settings.headerText.color = QColor(QStringLiteral("#084564"));
    settings.headerText.backgroundColor = QColor(QStringLiteral("#EEF4F7"));
    settings.pageSize = pageSize;
    return settings;
}

QMargins ReportPageSettings::margins() const
{
    switch (pageSize.id()) {
    case QPageSize::A4:
        return {52, 52, 52, 52};
    case QPageSize::Letter:
        return {52, 42, 52, 42};
    default:
        return {};
    }
}

QRect ReportPageSettings::contentRect() const
{
    switch (pageSize.id()) {
    case QPageSize::A4:
        return {52, 135, 491, 548};
    case QPageSize::Letter:
        return {52, 135, 508, 548};
    default:
        return {};
    }
}

ReportSection::ReportSection(const ReportPageSettings* settings) : pageSettings(settings)
{
    margins = settings->margins();
    contentRect = settings->contentRect();
    const int contentWidth = contentRect.width();

    headerImage = QSharedPointer<qthelpers::PaintedImage>::create();
    headerImage->setPlacement(PaintedItem::TopRight, margins.right(), margins.top(), QSize(67, 53));
    addItem(headerImage);
    footerImage = QSharedPointer<qthelpers::PaintedImage>::create();
    footerImage->setPlacement(PaintedItem::BottomLeft, margins.left(), margins.bottom(), QSize(47, 32));
    addItem(footerImage);
    pageNumberText = reportText(settings->normalText, 9);
    pageNumberText->setPlacement(PaintedItem::BottomRight, margins.right(), margins.bottom(), QSize(28, 10));
    addItem(pageNumberText);
    title = reportText(settings->normalText, 19);
    title->setAlignment(kTextFlags);
    title->setMaxLines(2);
    title->setElide(true);
    addItem(title);
    subtitle = reportText(settings->normalText, 13);
    subtitle->setAlignment(kTextFlags);
    subtitle->setMaxLines(2);
    subtitle->setElide(true);
    addItem(subtitle);

    const int logoWidth = headerImage->boxSize().width();
    const int gap = logoWidth > 0 ? logoWidth + 10 : 0;
    title->setPlacement(PaintedItem::TopLeft, margins.left(), margins.top(), QSize(contentWidth - gap, 0));
    subtitle->setPlacement(PaintedItem::TopLeft, margins.left(), 0, QSize(contentWidth - gap, 0));
}

ReportSection::~ReportSection() = default;

void ReportSection::setTitle(const QString& text)
{
    title->setText(qthelpers::toSingleLine(text));
}

void ReportSection::setSubtitle(const QString& text)
{
    subtitle->setText(qthelpers::toSingleLine(text));
}

void ReportSection::setHeaderImage(const QImage& image)
{
    headerImage->setImage(image);
}

void ReportSection::setFooterImage(const QImage& image)
{
    footerImage->setImage(image);
}

int ReportSection::heightInPoints(const PaintedItem& item, int dpi)
{
    return qthelpers::pixelsToPoints(item.size().height(), dpi);
}

int ReportSection::below(const PaintedItem& item, int dpi, int gap)
{
    return item.offsetY() + heightInPoints(item, dpi) + gap;
}

void ReportSection::updateItemSizes(int dpi, QPainter* painter)
{
    for (const auto& item : items) {
        if (!item->isEmpty()) {
            item->updateSize(painter, dpi);
        }
    }
}

int ReportSection::layoutItems(const QRect& /*window*/, int dpi, QPainter* /*painter*/)
{
    const int y = title->offsetY() + heightInPoints(*title, dpi) + 5;
    subtitle->setOffsetY(y);
    return y;
}

int ReportSection::relayout(const QRect& window, int dpi, QPainter* painter)
{
    updateItemSizes(dpi, painter);
    return layoutItems(window, dpi, painter);
}

QSharedPointer<ReportTableView> ReportSection::makeTableView(const QSharedPointer<ReportTableModel>& model) const
{
    auto view = QSharedPointer<ReportTableView>::create(pageSettings->normalText, pageSettings->headerText);
    view->setModel(model);
    return view;
}

void ReportSection::render(QPainter* painter, int dpi)
{
    pageNumberText->setText(QString::number(pageNumber));
    const int contentWidth = contentRect.width();
    if (!contactText.isEmpty() && painter) {
        pageNumberText->updateSize(painter, dpi);
        contactTextItem = reportText(pageSettings->normalText, 9);
        contactTextItem->setText(contactText);
        contactTextItem->setAnchor(PaintedItem::BottomLeft);
        contactTextItem->setBoxSize(
            QSize(contentWidth - qthelpers::pixelsToPoints(pageNumberText->size().width(), dpi), 0));
        contactTextItem->updateSize(painter, dpi);
        contactTextItem->setOffsetX(margins.left());
        const int lineFeeds = static_cast<int>(contactText.count(QLatin1Char('\n')));
        contactTextItem->setOffsetY(pageNumberText->offsetY() - lineFeeds * heightInPoints(*pageNumberText, dpi));
        addItem(contactTextItem);
    }
    if (painter) {
        footerTextItem = reportText(pageSettings->normalText, 9);
        footerTextItem->setText(footerText);
        footerTextItem->setAnchor(PaintedItem::BottomLeft);
        pageNumberText->updateSize(painter, dpi);
        footerTextItem->setBoxSize(QSize(contentWidth - qthelpers::pixelsToPoints(pageNumberText->size().width(), dpi),
                                         heightInPoints(*pageNumberText, dpi)));
        footerTextItem->updateSize(painter, dpi);
        if (!contactText.isEmpty()) {
            contactTextItem->updateSize(painter, dpi);
            footerTextItem->setOffsetY(contactTextItem->offsetY() - heightInPoints(*footerTextItem, dpi) - 5);
        } else {
            footerTextItem->setOffsetY(pageNumberText->offsetY());
        }
        footerTextItem->setOffsetX(margins.left());
        addItem(footerTextItem);
    }
    if (!painter) {
        return;
    }
    const QRect window = painter->window();
    updateItemSizes(dpi, painter);
    layoutItems(window, dpi, painter);
    for (const auto& item : items) {
        if (!item->isEmpty()) {
            item->paint(painter, window, dpi);
        }
    }
}

ReportCustomSection::ReportCustomSection(const ReportPageSettings* settings) : ReportSection(settings) {}

void ReportCustomSection::addText(const QString& value)
{
    text = reportText(pageSettings->normalText, 11);
    text->setMaxLines(20);
    text->setElide(true);
    text->setAlignment(kTextFlags);
    text->setText(value);
    addItem(text);
    customItems.append(text);
}

void ReportCustomSection::addTable(const QSharedPointer<ReportTableModel>& model)
{
    table = makeTableView(model);
    table->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    table->setMaxLines(2);
    table->setTextFlags(Qt::AlignLeft | Qt::AlignTop);
    addItem(table);
    customItems.append(table);
}

int ReportCustomSection::layoutItems(const QRect& window, int dpi, QPainter* painter)
{
    const int result = ReportSection::layoutItems(window, dpi, painter);
    QSharedPointer<PaintedItem> previous;
    for (const auto& item : customItems) {
        item->setAnchor(PaintedItem::TopLeft);
        item->setBoxSize(contentRect.size());
        if (!previous) {
            item->setOffsets(contentRect.left(), contentRect.top());
        } else {
            previous->updateSize(painter, dpi);
            item->setOffsets(contentRect.left(), below(*previous, dpi, 20));
        }
        previous = item;
    }
    return result;
}

} // namespace corv::reporting
