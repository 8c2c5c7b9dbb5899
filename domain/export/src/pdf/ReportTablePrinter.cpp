#include "export/pdf/ReportTablePrinter.h"

#include "qtgenerics/qthelpers/Painting.h"
#include "qtgenerics/qthelpers/TextFitting.h"
#include "qtgenerics/qthelpers/TextUtils.h"
#include "qtgenerics/qthelpers/Units.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace corv::reporting {

namespace {

constexpr int kNumberFlags = Qt::AlignRight | Qt::AlignVCenter;    // 130
constexpr int kHeaderFlags = Qt::AlignLeft | Qt::TextWordWrap;      // 4097
constexpr int kIconHeaderFlags = Qt::AlignHCenter | Qt::TextWordWrap; // 4100

template <typename T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

QSize grown(const QSize& size, const QMargins& margins)
{
    return {size.width() + margins.left() + margins.right(), size.height() + margins.top() + margins.bottom()};
}

} // namespace

ReportTablePrinter::ReportTablePrinter(QPainter* painter) : painter(painter)
{
    registerCellTypes();
    if (painter && painter->isActive()) {
        titleFont = painter->font();
        titleColor = painter->pen().color();
        headerFont = painter->font();
        headerFont.setWeight(QFont::Bold);
        headerTextColor = painter->pen().color();
        bodyFont = painter->font();
        bodyTextColor = painter->pen().color();
        gridPen = painter->pen();
    }
}

void ReportTablePrinter::registerCellTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<TextTableItem>("corv::reporting::TextTableItem");
        qRegisterMetaType<ColorWithText>("corv::reporting::ReportTablePrinter::ColorWithText");
        qRegisterMetaType<ImageWithText>("corv::reporting::ReportTablePrinter::ImageWithText");
        qRegisterMetaType<TextWithIcon>("corv::reporting::ReportTablePrinter::TextWithIcon");
        return true;
    }();
    (void)registered;
}

void ReportTablePrinter::setModel(QAbstractItemModel* value)
{
    model = value;
    if (model && stretch.isEmpty()) {
        stretch = QList<int>(model->columnCount(), 1);
    }
    changed();
}
void ReportTablePrinter::setHeaders(const QList<QVariant>& value) { headers = value; changed(); }
void ReportTablePrinter::setTableWidth(int value) { tableWidth = value; changed(); }
void ReportTablePrinter::setMaxLines(int value) { maxLines = value; changed(); }
void ReportTablePrinter::setDefaultTextFlags(int value) { defaultTextFlags = value; changed(); }
void ReportTablePrinter::setCellMargins(const QMargins& value) { cellMargins = value; changed(); }
void ReportTablePrinter::setTitle(const QString& value) { title = value; changed(); }
void ReportTablePrinter::setTitleFont(const QFont& value) { titleFont = value; changed(); }
void ReportTablePrinter::setTitleColor(const QColor& value) { titleColor = value; changed(); }
void ReportTablePrinter::setTitleMargins(const QMargins& value) { titleMargins = value; changed(); }
void ReportTablePrinter::setHeaderFont(const QFont& value) { headerFont = value; changed(); }
void ReportTablePrinter::setHeaderTextColor(const QColor& value) { headerTextColor = value; changed(); }
void ReportTablePrinter::setHeaderBackground(const QColor& value) { headerBackground = value; changed(); }
void ReportTablePrinter::setBodyFont(const QFont& value) { bodyFont = value; changed(); }
void ReportTablePrinter::setBodyTextColor(const QColor& value) { bodyTextColor = value; changed(); }
void ReportTablePrinter::setGridPen(const QPen& value) { gridPen = value; changed(); }
void ReportTablePrinter::setDrawGrid(bool value) { drawGrid = value; changed(); }
void ReportTablePrinter::setFixedColumnWidths(const QList<int>& value) { fixedColumnWidths = value; changed(); }
void ReportTablePrinter::setFixedRowHeights(const QList<int>& value) { fixedRowHeights = value; changed(); }
void ReportTablePrinter::setFitColumnsToContent(bool value) { fitColumnsToContent = value; changed(); }
void ReportTablePrinter::setWrapBodyColumns(bool value) { wrapBodyColumns = value; changed(); }

bool ReportTablePrinter::isNumber(const QString& text)
{
    const QLocale locale;
    bool ok = false;
    locale.toInt(text, &ok);
    if (!ok) {
        locale.toDouble(text, &ok);
    }
    return ok;
}

bool ReportTablePrinter::validate()
{
    if (!model) {
        error = QStringLiteral("No model");
        return false;
    }
    const int columns = model->columnCount();
    if (columns != stretch.size()) {
        error = QStringLiteral("Different number of columns in model and in columnStretch.");
        return false;
    }
    if (!headers.isEmpty() && headers.size() != columns) {
        error = QStringLiteral("Different number of columns in model and in headers.");
        return false;
    }
    if (!painter || !painter->isActive()) {
        error = QStringLiteral("Painter not active.");
        return false;
    }
    if (tableWidth <= 0) {
        error = QStringLiteral("Table width must be larger than 0.");
        return false;
    }
    return true;
}

QList<int> ReportTablePrinter::stretchWidths(int width)
{
    long long total = 0;
    for (int c = 0; c < stretch.size(); ++c) {
        if (stretch[c] < 0) {
            error = QStringLiteral("Column stretch must be positive (column: %1 stretch: %2)").arg(c).arg(stretch[c]);
            return {};
        }
        total += stretch[c];
    }
    if (total <= 0) {
        error = QStringLiteral("Total stretch must be larger than zero");
        return {};
    }
    QList<int> widths;
    widths.reserve(stretch.size());
    for (int s : stretch) {
        const long long product = static_cast<long long>(width) * s;
        widths.append(static_cast<int>(std::trunc(static_cast<double>(product) / static_cast<double>(total))));
    }
    return widths;
}

int ReportTablePrinter::fixedWidth(int column) const
{
    return fixedColumnWidths.at(std::min<qsizetype>(column, fixedColumnWidths.size() - 1));
}

int ReportTablePrinter::fixedHeight(int row) const
{
    return fixedRowHeights.at(std::min<qsizetype>(row, fixedRowHeights.size() - 1));
}

int ReportTablePrinter::textHeightLimit(const QFontMetrics& metrics) const
{
    return std::min(maxRowHeight, qthelpers::linesHeight(metrics, maxLines));
}

QSize ReportTablePrinter::measureText(const QString& text, int flags, int width, int heightLimit, bool elide,
                                      bool compact) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    if (compact) {
        return qthelpers::compactTextRect(text, metrics, maxLines, width, heightLimit, flags).size();
    }
    const QRect area(0, 0, width, heightLimit);
    QRect rect = painter->boundingRect(area, flags, text);
    if (elide && (flags & Qt::TextWordWrap) && !qthelpers::textFits(area, metrics, text, flags, maxLines)) {
        rect = painter->boundingRect(area, flags, qthelpers::elideText(metrics, text, width, maxLines));
    }
    return rect.size();
}

QSize ReportTablePrinter::measureBody(const QVariant& value, int width, bool compact) const
{
    const QFontMetrics metrics(bodyFont, painter->device());
    const int limit = textHeightLimit(metrics);
    const int wrapFlags = defaultTextFlags | Qt::TextWordWrap;
    if (holds<QImage>(value)) {
        QSize size = value.value<QImage>().size();
        if (!fixedColumnWidths.isEmpty()) {
            size.setWidth(0);
        }
        if (!fixedRowHeights.isEmpty()) {
            size.setHeight(0);
        }
        return size;
    }
    if (holds<QString>(value)) {
        const QString text = qthelpers::sanitizeReportText(value.toString());
        const bool number = isNumber(text);
        return measureText(text, number ? kNumberFlags : wrapFlags, width, limit, !number, compact);
    }
    if (holds<QColor>(value)) {
        return measureText(QStringLiteral("MMM"), wrapFlags, width, limit, false, false);
    }
    if (holds<TextTableItem>(value)) {
        const auto item = value.value<TextTableItem>();
        if (item.flags & TextTableItem::kWrapFreely) {
            return painter->boundingRect(QRect(0, 0, width, limit), Qt::TextWordWrap, item.text).size();
        }
        const QString text = qthelpers::sanitizeReportText(item.text);
        const bool number = isNumber(text);
        const int flags = (number ? kNumberFlags : wrapFlags) | item.flags;
        return measureText(text, flags, width, limit, true, compact);
    }
    if (holds<ColorWithText>(value) || holds<ImageWithText>(value)) {
        const QString raw = holds<ColorWithText>(value) ? value.value<ColorWithText>().text
                                                         : value.value<ImageWithText>().text;
        const QString text = qthelpers::sanitizeReportText(raw);
        const int swatch = static_cast<int>(1.5 * metrics.height());
        const bool number = isNumber(text);
        QSize size = measureText(text, number ? kNumberFlags : wrapFlags, width - swatch, limit, false, compact);
        size.setWidth(size.width() + swatch);
        return size;
    }
    return measureText(QString(), wrapFlags, width, limit, false, false);
}

QSize ReportTablePrinter::measureHeader(const QVariant& value, int width, bool compact) const
{
    if (holds<QString>(value)) {
        const QString text = qthelpers::sanitizeReportText(value.toString());
        if (compact) {
            const QFontMetrics metrics = painter->fontMetrics();
            return qthelpers::compactTextRect(text, metrics, maxLines, width, maxRowHeight, kHeaderFlags).size();
        }
        return painter->boundingRect(QRect(0, 0, width, maxRowHeight), kHeaderFlags, text).size();
    }
    if (holds<TextWithIcon>(value)) {
        const double f = QFontMetrics(headerFont, painter->device()).height();
        return {width, static_cast<int>(5 * f + 1.5 * f + 20)};
    }
    return {0, 0};
}

bool ReportTablePrinter::layout()
{
    if (valid) {
        return true;
    }
    cellSizes.clear();
    rowHeightsPx.clear();
    colWidths.clear();
    tableSz = QSize();
    titleSz = QSize();
    totalSz = QSize();
    if (!validate()) {
        return false;
    }
    const QList<int> widths = stretchWidths(tableWidth);
    if (widths.isEmpty()) {
        return false;
    }
    const int columns = static_cast<int>(stretch.size());
    const int hMargins = cellMargins.left() + cellMargins.right();
    painter->save();
    if (!headers.isEmpty()) {
        painter->setPen(headerTextColor);
        painter->setFont(headerFont);
        QList<QSize> row;
        for (int c = 0; c < columns; ++c) {
            QSize size = grown(measureHeader(headers[c], widths[c] - hMargins, false), cellMargins);
            size.setHeight(std::min(size.height(), maxRowHeight));
            row.append(size);
        }
        cellSizes.append(row);
    }
    painter->setPen(bodyTextColor);
    painter->setFont(bodyFont);
    const int rows = model->rowCount();
    for (int r = 0; r < rows; ++r) {
        QList<QSize> row;
        for (int c = 0; c < columns; ++c) {
            const int available = (fixedColumnWidths.isEmpty() ? widths[c] : fixedWidth(c)) - hMargins;
            QSize size = grown(measureBody(model->index(r, c).data(Qt::DisplayRole), available, false), cellMargins);
            size.setHeight(std::min(size.height(), maxRowHeight));
            row.append(size);
        }
        cellSizes.append(row);
    }
    colWidths = fitColumnsToContent ? widths : QList<int>(columns, 0);
    rowHeightsPx = QList<int>(cellSizes.size(), 0);
    for (int r = 0; r < cellSizes.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QSize& size = cellSizes[r][c];
            colWidths[c] = fixedColumnWidths.isEmpty() ? std::max(colWidths[c], size.width()) : fixedWidth(c);
            rowHeightsPx[r] = fixedRowHeights.isEmpty() ? std::max(rowHeightsPx[r], size.height()) : fixedHeight(r);
        }
    }
    int width = 0;
    for (int w : colWidths) {
        width += w;
    }
    int height = 0;
    for (int h : rowHeightsPx) {
        height += h;
    }
    tableSz = QSize(width, height);
    painter->setFont(titleFont);
    titleSz = title.isEmpty() ? QSize(0, 0)
                              : painter->boundingRect(QRect(0, 0, tableWidth, 3 * maxRowHeight), kHeaderFlags, title).size();
    painter->restore();
    totalSz = QSize(std::max(titleSz.width(), tableSz.width()),
                    tableSz.height() + titleSz.height() + titleMargins.top() + titleMargins.bottom());
    valid = true;
    return true;
}

QSize ReportTablePrinter::totalSize()
{
    return layout() ? totalSz : QSize();
}

bool ReportTablePrinter::fitColumnStretchToContent()
{
    if (!validate()) {
        return false;
    }
    const QList<int> widths = stretchWidths(tableWidth);
    if (widths.isEmpty()) {
        return false;
    }
    const int columns = static_cast<int>(stretch.size());
    const int hMargins = cellMargins.left() + cellMargins.right();
    QList<int> natural(columns, 0);
    painter->save();
    if (headers.size() == columns) {
        painter->setFont(headerFont);
        for (int c = 0; c < columns; ++c) {
            natural[c] = std::max(natural[c],
                                  grown(measureHeader(headers[c], tableWidth, fitColumnsToContent), cellMargins).width());
        }
    }
    painter->setFont(bodyFont);
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool compact = wrapBodyColumns && fitColumnsToContent && c > 0;
            const QSize size = measureBody(model->index(r, c).data(Qt::DisplayRole), tableWidth, compact);
            natural[c] = std::max(natural[c], grown(size, cellMargins).width());
        }
    }
    painter->restore();
    double slack = 0;
    double overflow = 0;
    for (int c = 0; c < columns; ++c) {
        const int available = widths[c] - hMargins;
        if (available >= natural[c]) {
            slack += available - natural[c];
        } else {
            overflow += natural[c];
        }
    }
    QList<int> fitted(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const int available = widths[c] - hMargins;
        if (available >= natural[c]) {
            fitted[c] = natural[c];
        } else {
            fitted[c] = static_cast<int>(std::lround(available + natural[c] / overflow * slack));
        }
    }
    stretch = fitted;
    changed();
    return true;
}

void ReportTablePrinter::drawElided(const QString& text, const QRect& rect, int flags) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    QString shown = text;
    if ((flags & Qt::TextWordWrap) && !qthelpers::textFits(rect, metrics, text, flags, maxLines)) {
        shown = qthelpers::elideText(metrics, text, rect.width(), maxLines);
    }
    painter->drawText(rect, flags, shown);
}

void ReportTablePrinter::drawImage(const QImage& image, const QRect& rect, int dpi) const
{
    if (image.isNull()) {
        return;
    }
    int w = qthelpers::pointsToPixels(image.width(), dpi);
    int h = qthelpers::pointsToPixels(image.height(), dpi);
    if (w <= 0 || h <= 0) {
        return;
    }
    if (w > rect.width() || h > rect.height()) {
        const int e = static_cast<int>(static_cast<float>(rect.height()) / static_cast<float>(h) * static_cast<float>(w));
        if (e > rect.width()) {
            const int scaledHeight =
                static_cast<int>(static_cast<float>(rect.width()) / static_cast<float>(w) * static_cast<float>(h));
            w = rect.width();
            h = scaledHeight;
        } else {
            w = e;
            h = rect.height();
        }
    }
    const int x = rect.center().x() - w / 2;
    painter->drawImage(QRect(x, rect.bottom() - h, w, h), image);
}

void ReportTablePrinter::drawBody(const QVariant& value, const QRect& rect, int dpi) const
{
    const int wrapFlags = defaultTextFlags | Qt::TextWordWrap;
    painter->save();
    painter->setPen(bodyTextColor);
    painter->setFont(bodyFont);
    if (holds<QString>(value)) {
        const QString text = qthelpers::sanitizeReportText(value.toString());
        if (isNumber(text)) {
            painter->drawText(rect, kNumberFlags, text);
        } else {
            drawElided(text, rect, wrapFlags);
        }
    } else if (holds<TextTableItem>(value)) {
        const auto item = value.value<TextTableItem>();
        const int flags = item.flags | item.alignment;
        if (flags & TextTableItem::kWrapFreely) {
            painter->drawText(rect, Qt::TextWordWrap, item.text);
        } else {
            drawElided(qthelpers::sanitizeReportText(item.text), rect, flags);
        }
    } else if (holds<QColor>(value)) {
        const QColor color = value.value<QColor>();
        painter->setPen(color);
        painter->setBrush(color);
        painter->drawRect(rect);
    } else if (holds<QImage>(value)) {
        drawImage(value.value<QImage>(), rect, dpi);
    } else if (holds<ColorWithText>(value) || holds<ImageWithText>(value)) {
        const int f = QFontMetrics(bodyFont, painter->device()).height();
        const QRect swatch(rect.topLeft(), QSize(f, f));
        QString text;
        if (holds<ColorWithText>(value)) {
            const auto cell = value.value<ColorWithText>();
            painter->save();
            painter->setPen(cell.color);
            painter->setBrush(cell.color);
            painter->drawRoundedRect(swatch, 10, 10, Qt::AbsoluteSize);
            painter->restore();
            text = cell.text;
        } else {
            const auto cell = value.value<ImageWithText>();
            drawImage(cell.image, swatch, dpi);
            text = cell.text;
        }
        QRectF area(rect);
        area.setLeft(area.left() + 1.5 * f);
        painter->drawText(area, qthelpers::sanitizeReportText(text), QTextOption());
    }
    painter->restore();
}

void ReportTablePrinter::drawHeader(const QVariant& value, const QRect& rect, int dpi) const
{
    painter->save();
    painter->setPen(headerTextColor);
    painter->setFont(headerFont);
    if (holds<QString>(value)) {
        drawElided(qthelpers::sanitizeReportText(value.toString()), rect, kHeaderFlags);
    } else if (holds<TextWithIcon>(value)) {
        const auto cell = value.value<TextWithIcon>();
        drawElided(qthelpers::sanitizeReportText(cell.text), rect, kIconHeaderFlags);
        const double f = QFontMetrics(headerFont, painter->device()).height();
        QRect iconArea = rect;
        iconArea.setTop(static_cast<int>(rect.y() + rect.height() - 10 - 1.5 * f));
        iconArea.setHeight(static_cast<int>(1.5 * f));
        if (!cell.icon.isNull()) {
            drawImage(qthelpers::tintedImage(cell.icon, headerTextColor), iconArea, dpi);
        }
    }
    painter->restore();
}

bool ReportTablePrinter::paint(int dpi, const QPoint& topLeft)
{
    if (!layout()) {
        return false;
    }
    const int x = topLeft.x();
    const int y = topLeft.y();
    painter->save();
    const QRect titleArea =
        QRect(x, y, tableWidth, 3 * maxRowHeight).marginsRemoved(titleMargins);
    painter->setFont(titleFont);
    const QRect titleRect =
        title.isEmpty() ? QRect(titleArea.topLeft(), QSize(0, 0)) : painter->boundingRect(titleArea, kHeaderFlags, title);
    if (!title.isEmpty()) {
        painter->setPen(titleColor);
        painter->drawText(QRectF(titleRect), title, QTextOption());
    }
    const int left = x;
    const int top = titleRect.marginsAdded(titleMargins).bottom();
    const int columns = static_cast<int>(colWidths.size());
    QPoint position(left, top);
    int row = 0;
    if (!headers.isEmpty()) {
        for (int c = 0; c < columns; ++c) {
            const int height = std::max(rowHeightsPx[0], cellSizes[0][c].height());
            if (headerBackground.isValid()) {
                painter->fillRect(QRect(position, QSize(colWidths[c], height)), headerBackground);
            }
            drawHeader(headers[c], QRect(position, cellSizes[0][c]).marginsRemoved(cellMargins), dpi);
            position.rx() += colWidths[c];
        }
        position = QPoint(left, top + rowHeightsPx[0]);
        row = 1;
    }
    for (int r = 0; r < model->rowCount(); ++r, ++row) {
        for (int c = 0; c < columns; ++c) {
            const QRect cell = QRect(position, QSize(colWidths[c], rowHeightsPx[row])).marginsRemoved(cellMargins);
            drawBody(model->index(r, c).data(Qt::DisplayRole), cell, dpi);
            position.rx() += colWidths[c];
        }
        position = QPoint(left, position.y() + rowHeightsPx[row]);
    }
    if (drawGrid) {
        painter->setPen(gridPen);
        painter->setBrush(Qt::NoBrush);
        int lineY = top;
        painter->drawLine(left, lineY, left + tableSz.width(), lineY);
        for (int h : rowHeightsPx) {
            lineY += h;
            painter->drawLine(left, lineY, left + tableSz.width(), lineY);
        }
        int lineX = left;
        painter->drawLine(lineX, top, lineX, top + tableSz.height());
        for (int w : colWidths) {
            lineX += w;
            painter->drawLine(lineX, top, lineX, top + tableSz.height());
        }
    }
    painter->restore();
    return true;
}

} // namespace corv::reporting
