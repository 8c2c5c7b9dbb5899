#pragma once

// Reading written PDF files back with poppler's command-line tools (pdfinfo, pdftotext,
// pdftoppm, pdffonts) and qpdf.
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace pdftest {

bool toolsPresent();
struct Info {
    int pages = 0;
    QSizeF pageSize; // points
    QString creator;
    QString producer;
};
std::optional<Info> info(const QString& path);
// The text of one page (1-based) or, with page 0, of all pages, "-layout" kept.
QString text(const QString& path, int page = 0);
// One page rendered at `dpi`.
QImage renderPage(const QString& path, int page, int dpi, const QString& keepAs = {});
// Each font line of pdffonts: name, whether embedded.
QStringList fontsNotEmbedded(const QString& path);
// qpdf --check exits 0.
bool qpdfCheck(const QString& path);
// The share of pixels in `rect` that are not (near) white.
double inkShare(const QImage& image, const QRect& rect);

} // namespace pdftest
