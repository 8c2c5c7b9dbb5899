#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QMetaType>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>

class QPainter;

namespace corv::reporting {

// A body cell's text with its own alignment and text flags. Flag bit 0x4000 (kWrapFreely) means:
// wrap at the cell width, never elide.
struct TextTableItem {
    static constexpr int kWrapFreely = 0x4000;
    QString text;
    int alignment = 0;
    int flags = 0;
};

// Lays out and paints one report table on a painter: column widths from stretch factors or fixed
// widths, row heights from the content, an optional title, a header row on a coloured background,
// the body cells and an optional grid. Lengths are device pixels. A value object made for one
// measuring or painting pass; it never breaks a table over pages.
class ReportTablePrinter {
public:
    struct ColorWithText {
        QColor color;
        QString text;
    };
    struct ImageWithText {
        QImage image;
        QString text;
    };
    struct TextWithIcon {
        QString text;
        QImage icon;
    };

    explicit ReportTablePrinter(QPainter* painter);

    void setModel(QAbstractItemModel* model);
    void setHeaders(const QList<QVariant>& headers);
    void setTableWidth(int width);
    void setMaxLines(int lines);
    void setDefaultTextFlags(int flags);
    void setCellMargins(const QMargins& margins);
    void setTitle(const QString& title);
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);
    void setTitleMargins(const QMargins& margins);
    void setHeaderFont(const QFont& font);
    void setHeaderTextColor(const QColor& color);
    void setHeaderBackground(const QColor& color);
    void setBodyFont(const QFont& font);
    void setBodyTextColor(const QColor& color);
    void setGridPen(const QPen& pen);
    void setDrawGrid(bool draw);
    void setFixedColumnWidths(const QList<int>& widths);
    void setFixedRowHeights(const QList<int>& heights);
    void setFitColumnsToContent(bool fit);
    void setWrapBodyColumns(bool wrap);

    // Recomputes the layout when a setting changed; true when it is valid.
    bool layout();
    // Invalid when the layout fails.
    QSize totalSize();
    // Title and table with their top-left corner at `topLeft`; `dpi` scales images only.
    bool paint(int dpi, const QPoint& topLeft);
    // Replaces the stretch factors by widths derived from the content.
    bool fitColumnStretchToContent();
    QString lastError() const { return error; }

private:
    friend struct ReportTablePrinterProbe; // the tests read the laid-out sizes

    // Registers the cell types with Qt's meta-type system under their full names (once).
    static void registerCellTypes();

    // A text the default locale parses completely as an int or a double.
    static bool isNumber(const QString& text);
    bool validate();
    QList<int> stretchWidths(int width);
    int fixedWidth(int column) const;
    int fixedHeight(int row) const;
    int textHeightLimit(const QFontMetrics& metrics) const;
    QSize measureText(const QString& text, int flags, int width, int heightLimit, bool elide, bool compact) const;
    QSize measureBody(const QVariant& value, int width, bool compact) const;
    QSize measureHeader(const QVariant& value, int width, bool compact) const;
    void drawBody(const QVariant& value, const QRect& rect, int dpi) const;
    void drawHeader(const QVariant& value, const QRect& rect, int dpi) const;
    void drawImage(const QImage& image, const QRect& rect, int dpi) const;
    void drawElided(const QString& text, const QRect& rect, int flags) const;
    void changed() { valid = false; }

    QPainter* painter;
    QAbstractItemModel* model = nullptr;
    QList<QVariant> headers;
    QList<int> stretch;
    int tableWidth = 0;
    int maxRowHeight = 1000;
    int maxLines = 6;
    int defaultTextFlags = Qt::AlignLeft | Qt::AlignVCenter;
    QMargins cellMargins;
    QString title;
    QFont titleFont;
    QColor titleColor;
    QMargins titleMargins;
    QFont headerFont;
    QColor headerTextColor;
    QColor headerBackground;
    QFont bodyFont;
    QColor bodyTextColor;
    QPen gridPen;
    bool drawGrid = true;
    QList<int> fixedColumnWidths;
    QList<int> fixedRowHeights;
    bool fitColumnsToContent = false;
    bool wrapBodyColumns = false;

    bool valid = false;
    QList<QList<QSize>> cellSizes;
    QList<int> rowHeightsPx;
    QList<int> colWidths;
    QSize tableSz;
    QSize titleSz;
    QSize totalSz;
    QString error = QStringLiteral("No error");
};

} // namespace corv::reporting

Q_DECLARE_METATYPE(corv::reporting::TextTableItem)
Q_DECLARE_METATYPE(corv::reporting::ReportTablePrinter::ColorWithText)
Q_DECLARE_METATYPE(corv::reporting::ReportTablePrinter::ImageWithText)
Q_DECLARE_METATYPE(corv::reporting::ReportTablePrinter::TextWithIcon)
