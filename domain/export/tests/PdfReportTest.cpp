// The report engine: table model and printer, sections, the document's pages and its file
// handling, checked with poppler's tools where a PDF is written.
#include "PdfTools.h"

#include "export/pdf/AbstractPdfReportGenerator.h"
#include "export/pdf/LayerPdfPages.h"
#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportAnnotationsSection.h"
#include "export/pdf/ReportVadudOravurovSection.h"
#include "export/pdf/ReportImageLayerSection.h"
#include "export/pdf/ReportTableModel.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportTableView.h"

#include "qtgenerics/qthelpers/Units.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace corv::reporting;

namespace corv::reporting {
// The tests' view of a printer's layout.
struct ReportTablePrinterProbe {
    // Layout results are read straight from the printer's members, so they hold meaningful values
    // only after a layout() that returned true.
    static QSize tableSize(const ReportTablePrinter& p) { return p.tableSz; }
    static QList<int> columnWidths(const ReportTablePrinter& p) { return p.colWidths; }
    static QList<int> rowHeights(const ReportTablePrinter& p) { return p.rowHeightsPx; }
    static bool isNumber(const QString& text) { return ReportTablePrinter::isNumber(text); }
    // The stretch factors as a fit would leave them.
    static void setStretch(ReportTablePrinter& p, const QList<int>& stretch)
    {
        // The stretch list is written past the printer's own setters, so changed() has to be
        // called by hand. The list is taken as given, without a check of its length or signs,
        // which lets the error cases below feed in wrong ones.
        p.stretch = stretch;
        p.changed();
    }
};
struct ReportSectionProbe {
    // Hands out the section's own title item rather than a copy of its text, so sizes and offsets
    // written by a later layout can be read through it.
    static QSharedPointer<qthelpers::PaintedText> titleItem(const ReportSection& section) { return section.title; }
};
} // namespace corv::reporting

namespace {

// GoogleTest builds a new fixture object for each test, so each test gets its own temporary folder
// and file names cannot clash between tests.
class PdfReport : public ::testing::Test {
protected:
    // Fonts and text painting in Qt need a running QGuiApplication, so it has to be there before a
    // test body creates a painter or a document.
    void SetUp() override { tillora::testing::guiApplication(); }
    QString path(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }
    tillora::testing::TempDir dir;
};

// Each cell holds its own zero-based position, so "r1c2" is the second row's third cell and can be
// searched for in the text of a written PDF. No header is set. With rows at 0 the loop adds
// nothing and the model has no columns either, whatever the columns argument says.
QSharedPointer<ReportTableModel> table(const QString& title, int rows, int columns)
{
    auto model = QSharedPointer<ReportTableModel>::create(title);
    for (int r = 0; r < rows; ++r) {
        QList<QVariant> row;
        for (int c = 0; c < columns; ++c) {
            row.append(QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        model->addRow(row);
    }
    return model;
}

// An A4 sheet at 300 dpi to measure and lay out on.
QImage a4Sheet()
{
    // A4 is 210 x 297 mm, and 210 / 25.4 x 300 gives 2480 pixels, 297 / 25.4 x 300 gives 3508. The
    // resolution is set as dots per metre, 300 / 0.0254 = 11811, because Qt scales fonts given in
    // points by the paint device's resolution. Without it the text would be measured for a
    // different dpi than the 300 passed to the layout calls.
    QImage sheet(2480, 3508, QImage::Format_ARGB32);
    sheet.setDotsPerMeterX(11811);
    sheet.setDotsPerMeterY(11811);
    return sheet;
}

// Builds a titled section for the page settings of the given document but does not add it. The
// caller passes it to addSection() after putting in its content.
QSharedPointer<ReportCustomSection> page(PdfReportDocument& document, const QString& title)
{
    auto section = QSharedPointer<ReportCustomSection>::create(&document.pageSettings());
    section->setTitle(title);
    return section;
}

} // namespace

// The first row fixes the width, not the header: after a header of two names the model still has 0
// columns, and the row of three is accepted. From then on a row of another length is refused.
TEST_F(PdfReport, TableModelKeepsRowsOfOneWidth)
{
    ReportTableModel model(QStringLiteral("T"));
    model.setHeader({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    // Removing from an empty model must do nothing. The row count of 1 further down would be off
    // if it left a trace.
    model.removeLastRow();
    model.addRow({1, 2, 3});
    try {
        model.addRow({1, 2});
        // Reached only when addRow() did not throw. FAIL() also leaves the test at once, and an
        // exception that is not a std::runtime_error passes the handler below and fails the test
        // too.
        FAIL() << "a short row was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error adding item to ReportTable: Mismatch in number of items in row.");
    }
    // The refused row must leave nothing behind, so the model still holds the one row of three
    // cells.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 2)).toInt(), 3);
    // A cell answers for the default display role only; asking for the edit role gives an invalid
    // QVariant even though the cell exists.
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::EditRole).isValid());
    // Row 1 lies just past the only row, 0, and must give an invalid QVariant instead of reading
    // beyond the stored rows.
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

TEST_F(PdfReport, PrinterReportsEachSettingError)
{
    QImage image(800, 800, QImage::Format_ARGB32);
    QPainter painter(&image);
    auto model = table({}, 2, 3);
    auto emptyModel = QSharedPointer<ReportTableModel>::create(QString());
    // One wrong setting and the message it must produce. setUp is a function, not a prepared
    // printer, because it is applied to two fresh printers in the loop.
    struct Case {
        const char* name;
        std::function<void(ReportTablePrinter&)> setUp;
        const char* error;
    };
    // The cases also pin the order of the checks. The stretch and header cases set no table width,
    // yet they must report the column mismatch, so that check comes before the one on the width.
    // Likewise {1, -1, 2} adds up to 2, which is above zero, and still fails because of the single
    // negative entry.
    const std::vector<Case> cases = {
        {"no model", [](ReportTablePrinter&) {}, "No model"},
        {"stretch", [&](ReportTablePrinter& p) { p.setModel(model.data()); ReportTablePrinterProbe::setStretch(p, {1, 1}); },
         "Different number of columns in model and in columnStretch."},
        {"headers", [&](ReportTablePrinter& p) { p.setModel(model.data()); p.setHeaders({1, 2}); },
         "Different number of columns in model and in headers."},
        {"width", [&](ReportTablePrinter& p) { p.setModel(model.data()); }, "Table width must be larger than 0."},
        {"negative", [&](ReportTablePrinter& p) { p.setModel(model.data()); p.setTableWidth(300); ReportTablePrinterProbe::setStretch(p, {1, -1, 2}); },
         "Column stretch must be positive (column: 1 stretch: -1)"},
        {"zero", [&](ReportTablePrinter& p) { p.setModel(model.data()); p.setTableWidth(300); ReportTablePrinterProbe::setStretch(p, {0, 0, 0}); },
         "Total stretch must be larger than zero"},
        // A table model without rows has no columns, so no stretch to add up.
        {"no columns", [&](ReportTablePrinter& p) { p.setModel(emptyModel.data()); p.setTableWidth(300); },
         "Total stretch must be larger than zero"},
    };
    for (const auto& c : cases) {
        // A new printer for each case keeps an error of the case before from being taken for this
        // one's.
        ReportTablePrinter printer(&painter);
        EXPECT_EQ(printer.lastError(), QStringLiteral("No error"));
        c.setUp(printer);
        // layout(), totalSize() and paint() each have to fail by themselves for the same bad
        // setting. The message is compared after all three, so none of them may replace it with
        // another one.
        EXPECT_FALSE(printer.layout()) << c.name;
        EXPECT_FALSE(printer.totalSize().isValid()) << c.name;
        EXPECT_FALSE(printer.paint(300, {0, 0})) << c.name;
        EXPECT_EQ(printer.lastError(), QString::fromLatin1(c.error)) << c.name;
        // The fit gets its own printer, since the first one already carries the expected message
        // and would hide a fit that reports nothing.
        ReportTablePrinter fitting(&painter);
        c.setUp(fitting);
        EXPECT_FALSE(fitting.fitColumnStretchToContent()) << c.name;
        EXPECT_EQ(fitting.lastError(), QString::fromLatin1(c.error)) << c.name;
    }
    painter.end();
    // This painter was never started on a device. Model and width are valid here, so the painter
    // is the one thing left to complain about.
    QPainter inactive;
    ReportTablePrinter printer(&inactive);
    printer.setModel(model.data());
    printer.setTableWidth(100);
    EXPECT_FALSE(printer.layout());
    EXPECT_EQ(printer.lastError(), QStringLiteral("Painter not active."));
}

TEST_F(PdfReport, PrinterWidthsFollowStretchAndFixedSizes)
{
    QImage image(1200, 1200, QImage::Format_ARGB32);
    QPainter painter(&image);
    auto model = table(QStringLiteral("Title"), 3, 3);
    ReportTablePrinter stretched(&painter);
    stretched.setModel(model.data());
    stretched.setTableWidth(1000);
    // The stretch sum is 2, so each outer column gets 1000 x 1 / 2 = 500. The middle column has no
    // share of the width, and its result is not checked because it depends on the font.
    ReportTablePrinterProbe::setStretch(stretched, {1, 0, 1});
    stretched.setFitColumnsToContent(true);
    stretched.setTitle(model->title());
    ASSERT_TRUE(stretched.layout()) << stretched.lastError().toStdString();
    // Fitted columns start at the stretch widths.
    EXPECT_EQ(ReportTablePrinterProbe::columnWidths(stretched)[0], 500);
    EXPECT_EQ(ReportTablePrinterProbe::columnWidths(stretched)[2], 500);
    EXPECT_GT(stretched.totalSize().height(), ReportTablePrinterProbe::tableSize(stretched).height()); // the title counts

    ReportTablePrinter fixed(&painter);
    fixed.setModel(model.data());
    fixed.setTableWidth(1000);
    // Lists shorter than the table are continued with their last value: {200} serves all three
    // columns, and {15, 17} becomes 15, 17, 17, 17. The header takes the first height, which is
    // why three data rows give four heights. Fixed widths also win over the table width of 1000,
    // as the table is 3 x 200 = 600 wide and 15 + 3 x 17 = 66 high.
    fixed.setFixedColumnWidths({200});
    fixed.setFixedRowHeights({15, 17});
    fixed.setHeaders({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ASSERT_TRUE(fixed.layout());
    EXPECT_EQ(ReportTablePrinterProbe::columnWidths(fixed), (QList<int>{200, 200, 200}));
    EXPECT_EQ(ReportTablePrinterProbe::rowHeights(fixed), (QList<int>{15, 17, 17, 17}));
    EXPECT_EQ(ReportTablePrinterProbe::tableSize(fixed), QSize(600, 66));

    // Columns but no rows and no headers: no height; the widths are the stretch widths when the
    // columns fit their content and 0 otherwise; the title still counts.
    QStandardItemModel rowless(0, 3);
    for (const bool fit : {true, false}) {
        ReportTablePrinter none(&painter);
        // A QStandardItemModel can have columns without rows. ReportTableModel cannot, because its
        // width comes from its first row, so it would end in the stretch error instead of a
        // layout.
        none.setModel(&rowless);
        none.setTableWidth(600);
        none.setFixedColumnWidths({200});
        none.setFitColumnsToContent(fit);
        none.setTitle(QStringLiteral("Title"));
        ASSERT_TRUE(none.layout()) << none.lastError().toStdString();
        EXPECT_EQ(ReportTablePrinterProbe::tableSize(none), QSize(fit ? 600 : 0, 0)) << fit;
        EXPECT_GT(none.totalSize().height(), 0) << fit;
    }
}

TEST_F(PdfReport, NumbersFollowTheDefaultLocale)
{
    // The number check reads the default locale, so the test sets it rather than relying on the
    // machine's. In US English the comma in "1,234" separates thousands, and a unit after the
    // digits turns the cell into plain text.
    tillora::testing::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(ReportTablePrinterProbe::isNumber(QStringLiteral("12.5")));
    EXPECT_TRUE(ReportTablePrinterProbe::isNumber(QStringLiteral("1,234")));
    EXPECT_FALSE(ReportTablePrinterProbe::isNumber(QStringLiteral("12.5 m")));
    // Takes over from the English scope, with the comma now as decimal sign. Locals are destroyed
    // in reverse order, so this scope ends before the English one does.
    tillora::testing::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(ReportTablePrinterProbe::isNumber(QStringLiteral("12,5")));
}

TEST_F(PdfReport, FormatterTexts)
{
    tillora::testing::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const pdf::Formatter three(QLocale(QLocale::English), 3);
    // The text is compared exactly, including the space that follows the digits when there is no
    // unit. A missing value is a bare dash without that space.
    EXPECT_EQ(three.valueText(0.5), QStringLiteral("0.500 "));
    EXPECT_EQ(three.valueText(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(three.valueWithDeviationText({std::nullopt, std::nullopt}), QStringLiteral("-"));
    // The pair holds the deviation first and the value second, so {0.25, 1.0} reads as 1.000 with
    // SD 0.250. The two spaces before the bracket are the one closing the value text and the one
    // separating the two parts.
    EXPECT_EQ(three.valueWithDeviationText({0.25, 1.0}), QStringLiteral("1.000  (SD: 0.250 )"));
    // A null centre must still give a text. Just its ending is compared.
    EXPECT_TRUE(pdf::formatCenter(nullptr).endsWith(QStringLiteral(" (WGS84)")));
    const MapRenderer::Settings map = pdf::reportMapSettings();
    EXPECT_EQ(map.backgroundColor, QColor(Qt::lightGray));
    EXPECT_EQ(map.margins, QMargins(20, 20, 20, 20));
    EXPECT_EQ(map.scaleBarWidth, 200);
}

// The generator's page-frame texts, which only its documents use.
struct GeneratorTexts : AbstractPdfReportGenerator {
    using AbstractPdfReportGenerator::contactBlock;
};

TEST_F(PdfReport, ContactBlockHasAtMostTwoLines)
{
    // contactBlock is static, so a plain function pointer is enough and no generator has to be
    // built.
    const auto block = &GeneratorTexts::contactBlock;
    // The first two arguments form the first line and the last two the second, with a tab between
    // the halves of a line. An empty argument takes its separator with it: without a mail address
    // the second line is "555" with no leading tab, and without name and address the mail line has
    // no line break before it.
    EXPECT_EQ(block("Ann", "Farm Rd 1", "", ""), QStringLiteral("Ann\tFarm Rd 1"));
    EXPECT_EQ(block("Ann", "Farm Rd 1", "", "555"), QStringLiteral("Ann\tFarm Rd 1\n555"));
    EXPECT_EQ(block("Ann", "Farm Rd 1", "a@b.c", "555"), QStringLiteral("Ann\tFarm Rd 1\na@b.c\t555"));
    EXPECT_EQ(block("", "", "a@b.c", ""), QStringLiteral("a@b.c"));
    EXPECT_EQ(block("", "", "", ""), QString());
}

TEST_F(PdfReport, LayerOutcomesCombine)
{
    using application::Result;
    using exportHelpers::combinedResult;
    // The worse outcome wins: FAILED over INCOMPLETE, and INCOMPLETE over SUCCESS. A later success
    // therefore cannot cover up an earlier layer that was incomplete, and the two arguments can
    // come in either order.
    EXPECT_EQ(combinedResult(Result::SUCCESS, Result::SUCCESS), Result::SUCCESS);
    EXPECT_EQ(combinedResult(Result::FAILED, Result::SUCCESS), Result::FAILED);
    EXPECT_EQ(combinedResult(Result::INCOMPLETE, Result::SUCCESS), Result::INCOMPLETE);
    EXPECT_EQ(combinedResult(Result::INCOMPLETE, Result::FAILED), Result::FAILED);
    EXPECT_EQ(combinedResult(Result::SUCCESS, Result::INCOMPLETE), Result::INCOMPLETE);
}

TEST_F(PdfReport, PageLayoutOfA4AndLetter)
{
    const auto a4 = ReportPageSettings::forPageSize(QPageSize(QPageSize::A4));
    const auto letter = ReportPageSettings::forPageSize(QPageSize(QPageSize::Letter));
    // All numbers are in points. The content width is the page width less the side margins: 595 -
    // 2 x 52 = 491 for A4 and 612 - 2 x 52 = 508 for Letter. The content height is the same 548 on
    // both, so the 50 points that Letter is shorter come out of the space around the content.
    EXPECT_EQ(a4.margins(), QMargins(52, 52, 52, 52));
    EXPECT_EQ(a4.contentRect(), QRect(52, 135, 491, 548));
    EXPECT_EQ(letter.margins(), QMargins(52, 42, 52, 42));
    EXPECT_EQ(letter.contentRect(), QRect(52, 135, 508, 548));
    // A3 has no layout here and gives an empty content rectangle, not one scaled from A4.
    const auto other = ReportPageSettings::forPageSize(QPageSize(QPageSize::A3));
    EXPECT_TRUE(other.contentRect().isEmpty());
    EXPECT_EQ(a4.headerText.color, QColor(QStringLiteral("#084564")));
    EXPECT_EQ(a4.headerText.backgroundColor, QColor(QStringLiteral("#EEF4F7")));
}

TEST_F(PdfReport, DocumentNumbersItsPagesAndPutsTheFileInPlace)
{
    if (!pdftest::toolsPresent()) {
        GTEST_SKIP() << "poppler-utils or qpdf missing";
    }
    for (const auto& [id, size] : {std::pair{QPageSize::A4, QSizeF(595, 842)}, std::pair{QPageSize::Letter, QSizeF(612, 792)}}) {
        const QString file = path(id == QPageSize::A4 ? "a4.pdf" : "letter.pdf");
        {
            // The document lives in its own block, so it is finished and destroyed before the
            // tools below open the file.
            PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(id)), file, "Tillora (9.9.9)");
            ASSERT_TRUE(document.isOpen());
            document.setContactText(QStringLiteral("Ann\tFarm Rd 1\na@b.c\t555"));
            // The dash and the letters outside ASCII show whether such text survives the way into
            // the PDF and back out through pdftotext.
            document.setFooterText(QStringLiteral("Generated in Tillora 9.9.9 on today, Field report – ±Ærø"));
            for (int i = 1; i <= 3; ++i) {
                auto section = page(document, QStringLiteral("Page title %1").arg(i));
                section->addText(QStringLiteral("Body text %1 of the field").arg(i));
                section->addTable(table(QStringLiteral("Table %1").arg(i), 2, 3));
                // Only the second section is recorded under a name; the others pass an empty one.
                document.addSection(section, i == 2 ? QStringLiteral("layer-two") : QString());
            }
            // A section put in front shifts the pages; the recorded position stays.
            document.addSection(page(document, QStringLiteral("Front page")), QString(), 0);
            // 2 is the section's place, counted from 1, at the time it was added. After the front
            // page went in, its title is found on page 3 of the written file.
            EXPECT_EQ(document.pageIndex(QStringLiteral("layer-two")), 2);
            // An unknown name gives 0, which cannot be mistaken for a recorded place because those
            // start at 1.
            EXPECT_EQ(document.pageIndex(QStringLiteral("unknown")), 0);
            EXPECT_EQ(document.sectionCount(), 4);
            EXPECT_FALSE(QFile::exists(file)); // nothing in place before it is finished
            ASSERT_TRUE(document.finish()) << document.errorString().toStdString();
        }
        const auto info = pdftest::info(file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, 4);
        // The expected sizes are whole points, while A4 is really 595.28 x 841.89, so one point of
        // difference is allowed.
        EXPECT_NEAR(info->pageSize.width(), size.width(), 1.0);
        EXPECT_NEAR(info->pageSize.height(), size.height(), 1.0);
        EXPECT_EQ(info->creator, QStringLiteral("Tillora (9.9.9)"));
        EXPECT_TRUE(pdftest::fontsNotEmbedded(file).isEmpty()) << pdftest::fontsNotEmbedded(file).join(' ').toStdString();
        EXPECT_TRUE(pdftest::qpdfCheck(file));
        for (int p = 1; p <= 4; ++p) {
            const QString text = pdftest::text(file, p);
            const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
            // The page number closes the first contact line.
            bool numbered = false;
            // The tab of the contact text comes back from pdftotext as a run of spaces whose
            // length depends on the layout, so any amount of white space is accepted.
            static const QRegularExpression firstContactLine(QStringLiteral("Ann\\s+Farm Rd 1"));
            for (const QString& line : lines) {
                if (line.contains(firstContactLine) && line.trimmed().endsWith(QString::number(p))) {
                    numbered = true;
                }
            }
            EXPECT_TRUE(numbered) << "page " << p << ":\n" << text.toStdString();
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("a@b\\.c\\s+555"))));
            // The footer line follows the contact block.
            EXPECT_GT(text.indexOf(QStringLiteral("Generated in")), text.indexOf(QStringLiteral("a@b.c")));
            EXPECT_TRUE(text.contains(QStringLiteral("Field report – ±Ærø")));
        }
        EXPECT_TRUE(pdftest::text(file, 1).contains(QStringLiteral("Front page")));
        // No ligatures: the text reads back as written.
        EXPECT_TRUE(pdftest::text(file, 2).contains(QStringLiteral("Body text 1 of the field")));
        // With the front page first, section n is on page n + 1: body text 1 was found on page 2,
        // and title 2 is on page 3.
        EXPECT_TRUE(pdftest::text(file, 3).contains(QStringLiteral("Page title 2")));
        const QString third = pdftest::text(file, 3);
        EXPECT_LT(third.indexOf(QStringLiteral("Body text 2")), third.indexOf(QStringLiteral("r1c2")));
    }
}

TEST_F(PdfReport, UnwritableOrDiscardedReportLeavesNoFileAndKeepsAnEarlierOne)
{
    // A folder that does not exist: the document reports it cannot write.
    const QString missing = path("no/such/folder/report.pdf");
    // The output is opened in the constructor, and the missing folders are not created. The calls
    // that follow must then be harmless: a section can still be added, finish() returns false and
    // an error text is available.
    PdfReportDocument broken(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), missing, {});
    EXPECT_FALSE(broken.isOpen());
    broken.addSection(page(broken, QStringLiteral("x")), {});
    EXPECT_FALSE(broken.finish());
    EXPECT_FALSE(broken.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    const QString earlier = path("earlier.pdf");
    {
        // The block closes the file, so its contents are on disk before a document is pointed at
        // the same path.
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier contents");
    }
    {
        PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), earlier, {});
        ASSERT_TRUE(document.isOpen());
        document.addSection(page(document, QStringLiteral("Half done")), {});
        // Opening a document on an existing path must not empty that file. Discarding drops the
        // half-written report and leaves the earlier file as it was.
        document.discard();
    }
    {
        // Destroyed without finishing: the same.
        PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), earlier, {});
        document.addSection(page(document, QStringLiteral("Half done")), {});
    }
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier contents"));
    // One file in the folder means that neither unfinished document left a second one next to the
    // earlier report.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files).size(), 1);
}

TEST_F(PdfReport, TitleIsOneLineAndElidedAfterTwo)
{
    QImage image = a4Sheet();
    QPainter painter(&image);
    const auto settings = ReportPageSettings::forPageSize(QPageSize(QPageSize::A4));
    ReportSection section(&settings);
    section.setTitle(QStringLiteral("first\nsecond"));
    // A line break in the title becomes a space, so a title holding several lines cannot push the
    // subtitle down by itself.
    EXPECT_EQ(ReportSectionProbe::titleItem(section)->text(), QStringLiteral("first second"));
    // A space after every ninth letter turns the 400 letters into short words that can wrap. One
    // unbroken word would not show whether the title stops after two lines.
    section.setTitle(QString(400, QLatin1Char('w')).replace(QRegularExpression("(w{9})"), "\\1 "));
    // Wrapping and eliding depend on the resolution and on the painter's device, so sizes have to
    // be computed before the elided text and the height are read.
    section.updateItemSizes(300, &painter);
    EXPECT_TRUE(ReportSectionProbe::titleItem(section)->elidedText().endsWith(QChar(0x2026)));
    const int lineHeight = QFontMetrics(ReportSectionProbe::titleItem(section)->font(), &image).lineSpacing();
    // Heights are in pixels at 300 dpi; the 2 extra pixels allow for rounding.
    EXPECT_LE(ReportSectionProbe::titleItem(section)->size().height(), 2 * lineHeight + 2);
    EXPECT_EQ(ReportSectionProbe::titleItem(section)->boxSize().width(), 491 - 77);
    const int subtitleY = section.layoutItems(image.rect(), 300, &painter);
    // layoutItems() returns points, while the title's height is in pixels. A title 100 pixels high
    // takes 100 x 72 / 300 = 24 points, so the subtitle would start at 52 + 24 + 5 = 81: top
    // margin, title, gap.
    EXPECT_EQ(subtitleY, 52 + qRound(ReportSectionProbe::titleItem(section)->size().height() * 72.0 / 300) + 5);
}

// The sections' geometry and items, which only their own layout reads.
struct ImageLayerProbe : corv::reporting::PageImageLayer {
    using PageImageLayer::PageImageLayer;
    using ReportImageLayerSection::leftColumn;
};
struct AnnotationsProbe : corv::reporting::ReportAnnotationsSection {
    using ReportAnnotationsSection::ReportAnnotationsSection;
    using ReportAnnotationsSection::cellWidth;
    using ReportAnnotationsSection::pictureHeight;
    // The grid's cells are seen through the section's own model, so rows added by fillGrid() show
    // up here.
    QSharedPointer<corv::reporting::ReportTableModel> gridModel() const { return model; }
};
struct FlowProbe : corv::reporting::ReportVadudOravurovSection {
    using ReportVadudOravurovSection::ReportVadudOravurovSection;
    // Returns a reference to the section's list, so it must not be used after the section is gone.
    // Each entry pairs an item with the gap above it, in points.
    const auto& flowItems() const { return flow; }
    QSharedPointer<corv::qthelpers::PaintedText> headingItem() const { return heading; }
};

TEST_F(PdfReport, ImagePageChoosesTheWiderLayout)
{
    QImage sheet = a4Sheet();
    QPainter painter(&sheet);
    const auto settings = ReportPageSettings::forPageSize(QPageSize(QPageSize::A4));
    auto details = table(QStringLiteral("Layer details"), 5, 2);
    QImage legend(1000, 150, QImage::Format_ARGB32);
    legend.fill(Qt::red);
    // A wide field keeps the image across the page; a tall one is wider in the left column.
    ImageLayerProbe wide(&settings, "T", "S", QSize(4000, 1000), legend, "Legend", {}, {}, details, {});
    // The result pairs the layout mode with the image size in pixels. At 4:1 the width is what
    // limits the image, so the full page width (mode 0) gives the larger picture.
    EXPECT_EQ(wide.chooseLayoutMode(300, &painter).first, 0);
    ImageLayerProbe tall(&settings, "T", "S", QSize(1000, 6000), legend, "Legend", {}, {}, details, {});
    const auto [mode, size] = tall.chooseLayoutMode(300, &painter);
    // At 1:6 the height is the limit. Across the page the image must share the height with legend
    // and details, while in the left column (mode 1) it can be taller and so also wider.
    EXPECT_EQ(mode, 1);
    // The column is measured in points and the image in pixels, hence the factor 300 / 72. One
    // pixel is allowed for rounding.
    EXPECT_LE(size.width(), qRound(tall.leftColumn.width() * 300 / 72.0) + 1);
}

TEST_F(PdfReport, AnnotationGridFillsOnePageAndReturnsTheRest)
{
    const QString file = path("grid.pdf");
    PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), file, {});
    ASSERT_TRUE(document.isOpen());
    AnnotationsProbe probe(&document.pageSettings(), "Field", "Annotations");
    EXPECT_EQ(probe.cellWidth(), 251);
    EXPECT_EQ(probe.pictureHeight(), 228);
    probe.computeImageSize(document);
    // The cell of 251 x 228 points at 300 dpi: 251 x 300 / 72 = 1045.8, rounded to 1046, and 228 x
    // 300 / 72 = 950.
    EXPECT_EQ(probe.imageSize(), QSize(1046, 950));
    // No entries means no rows and nothing left over, so a caller that goes on until the rest is
    // empty stops at once.
    EXPECT_TRUE(probe.fillGrid({}, 300, document.painter()).isEmpty());
    EXPECT_EQ(probe.gridModel()->rowCount(), 0);

    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const auto entry = [&picture](const QString& name) {
        return ImageWithCaption{picture, TextTableItem{name, Qt::AlignLeft | Qt::AlignTop, Qt::TextWordWrap}};
    };
    // A blank first entry is skipped; one picture pair with its captions fills most of an A4 page.
    AnnotationsProbe section(&document.pageSettings(), "Field", "Annotations");
    const auto rest = section.fillGrid({ImageWithCaption{}, entry("A"), entry("B"), entry("C"), entry("D"), entry("E")},
                                       300, document.painter());
    // Two entries share a pair of rows, pictures in row 0 and captions in row 1. A and B fill the
    // page, and C, D and E come back in their order for a later page.
    EXPECT_EQ(section.gridModel()->rowCount(), 2);
    ASSERT_EQ(rest.size(), 3);
    EXPECT_EQ(rest[0].caption.text, QStringLiteral("C"));
    EXPECT_EQ(rest[2].caption.text, QStringLiteral("E"));
    // Caption A sits in the first column, so the blank entry before it did not use up a cell.
    EXPECT_EQ(section.gridModel()->data(section.gridModel()->index(1, 0)).value<TextTableItem>().text, QStringLiteral("A"));
    // Letter pictures are 22 points lower, and two pairs still do not fit.
    const auto letter = ReportPageSettings::forPageSize(QPageSize(QPageSize::Letter));
    EXPECT_EQ(AnnotationsProbe(&letter, "F", "A").pictureHeight(), 260 - 45);
    // The document was needed for its settings and its painter only, so no report is written.
    document.discard();
}

TEST_F(PdfReport, FlowSectionPlacesItemsByTheirGaps)
{
    QImage sheet = a4Sheet();
    QPainter painter(&sheet);
    const auto settings = ReportPageSettings::forPageSize(QPageSize(QPageSize::A4));
    FlowProbe headingOnly(&settings);
    headingOnly.setHeading(QStringLiteral("Jan – Dec"));
    headingOnly.relayout(sheet.rect(), 300, &painter);
    // The heading stays at 135, the top of the A4 content area.
    EXPECT_EQ(headingOnly.headingItem()->offsetY(), 135); // nothing laid out without flow
    headingOnly.addTable(QSharedPointer<ReportTableModel>::create(QStringLiteral("empty")));
    EXPECT_TRUE(headingOnly.flowItems().isEmpty()); // a table without columns is not added

    FlowProbe section(&settings);
    section.setTitle(QStringLiteral("Field 1"));
    section.setSubtitle(QStringLiteral("Field insights"));
    section.setHeading(QStringLiteral("Jan – Dec"));
    section.addText(QStringLiteral("Crop type: Maize"), 20);
    // The second argument is the gap above the text. A gap of 0 does not put the lines together
    // but becomes the smallest one, 5, as the check on the second flow entry shows.
    section.addText(QStringLiteral("Planting date"), 0);
    section.addTable(table(QStringLiteral("Weather data"), 3, 4));
    section.relayout(sheet.rect(), 300, &painter);
    const auto& flow = section.flowItems();
    ASSERT_EQ(flow.size(), 3);
    EXPECT_EQ(flow[1].second, 5);
    // Offsets are in points but item sizes in pixels, so the height is converted before the two
    // are added.
    const auto bottom = [](const corv::qthelpers::PaintedItem& item) {
        return item.offsetY() + corv::qthelpers::pixelsToPoints(item.size().height(), 300);
    };
    // Each item starts at the bottom of the one before plus its own gap, and the first one counts
    // from the heading. The table was added without a gap and gets 20.
    EXPECT_EQ(flow[0].first->offsetY(), bottom(*section.headingItem()) + 20);
    EXPECT_EQ(flow[1].first->offsetY(), bottom(*flow[0].first) + 5);
    EXPECT_EQ(flow[2].first->offsetY(), bottom(*flow[1].first) + 20);
}
