/*
 * Runs poppler's programs and qpdf through the shell and turns what they print into Qt values that
 * tests can compare. Each path is quoted before it enters a command line, and error output is
 * thrown away, so a failure shows in the result alone. The functions share no state and each call
 * starts its own process, so they can be called in any order once toolsPresent() has returned
 * true. Only inkShare() runs no program: it measures an image, such as one from renderPage().
 */
#include "PdfTools.h"

#include "testing/Command.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdftest {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself. Each one
// therefore closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const QString& path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return "'" + escaped.toStdString() + "'";
}

} // namespace

bool toolsPresent()
{
    using tillora::testing::hasCommand;
    return hasCommand("pdfinfo") && hasCommand("pdftotext") && hasCommand("pdftoppm") && hasCommand("pdffonts") &&
           hasCommand("qpdf");
}

std::optional<Info> info(const QString& path)
{
    const auto out = tillora::testing::runCommandChecked("pdfinfo " + quoted(path) + " 2>/dev/null");
    if (!out) {
        return std::nullopt;
    }
    Info result;
    const QString text = QString::fromStdString(*out);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Splits at the first colon only, so a value that contains colons itself, such as a time,
        // stays whole. Lines without one are skipped.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            continue;
        }
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("Pages")) {
            result.pages = value.toInt();
        } else if (key == QLatin1String("Creator")) {
            result.creator = value;
        } else if (key == QLatin1String("Producer")) {
            result.producer = value;
        } else if (key == QLatin1String("Page size")) {
            // "595 x 842 pts (A4)" gives 595 and 842. If the value does not match, the size stays
            // invalid.
            static const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
            const auto match = size.match(value);
            if (match.hasMatch()) {
                result.pageSize = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
            }
        }
    }
    return result;
}

QString text(const QString& path, int page)
{
    std::string range;
    if (page > 0) {
        range = " -f " + std::to_string(page) + " -l " + std::to_string(page);
    }
    // The lone dash makes pdftotext write to standard output instead of a file next to the PDF.
    return QString::fromStdString(
        tillora::testing::runCommand("pdftotext -layout -enc UTF-8" + range + " " + quoted(path) + " - 2>/dev/null"));
}

QImage renderPage(const QString& path, int page, int dpi, const QString& keepAs)
{
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/page");
    // With -singlefile the picture is named after the prefix plus ".png", without a page number,
    // so its name is known in advance.
    tillora::testing::runCommand("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " +
                                 std::to_string(page) + " -l " + std::to_string(page) + " " + quoted(path) + " " +
                                 quoted(prefix) + " 2>/dev/null");
    const QString file = prefix + QStringLiteral(".png");
    if (!keepAs.isEmpty()) {
        // QFile::copy() does not overwrite, so an older picture has to go first. The copy is
        // needed because the temporary folder is deleted on return.
        QFile::remove(keepAs);
        QFile::copy(file, keepAs);
    }
    return QImage(file);
}

QStringList fontsNotEmbedded(const QString& path)
{
    const QString out = QString::fromStdString(tillora::testing::runCommand("pdffonts " + quoted(path) + " 2>/dev/null"));
    QStringList missing;
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are the column names and a row of dashes.
    for (int i = 2; i < lines.size(); ++i) {
        // Columns: name type encoding emb sub uni object ID; "emb" is the fourth from the end.
        const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Counting from the end is needed because a type such as "CID TrueType" contains spaces.
        // The object ID splits into two fields, so "emb" is at size - 5.
        if (columns.size() >= 6 && columns[columns.size() - 5] != QLatin1String("yes")) {
            missing.append(columns.first());
        }
    }
    return missing;
}

bool qpdfCheck(const QString& path)
{
    return tillora::testing::runCommandChecked("qpdf --check " + quoted(path) + " >/dev/null 2>&1").has_value();
}

double inkShare(const QImage& image, const QRect& rect)
{
    // Clipping keeps pixel() inside the image, and an empty overlap returns early to avoid
    // dividing by zero.
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty()) {
        return 0.0;
    }
    qint64 ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // One channel below 235 is enough, so a pale colour such as (255, 255, 200) counts as
            // ink while (240, 240, 240) does not.
            if (qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235) {
                ++ink;
            }
        }
    }
    return static_cast<double>(ink) / static_cast<double>(area.width() * area.height());
}

} // namespace pdftest
