#pragma once

#include "export/pdf/ReportSection.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QSaveFile>
#include <QSharedPointer>
#include <QString>

#include <memory>

class QPdfWriter;

// A PDF report being built: sections are added (one page each) and painted in order with page
// numbers 1 to n when the document is finished. The file is written to a temporary sibling and
// replaces the target only when `finish` succeeds; a discarded or failed document leaves an
// existing file of that name untouched.
class PdfReportDocument {
public:
    static constexpr int kResolution = 300;

    PdfReportDocument(const corv::reporting::ReportPageSettings& settings, const QString& filePath,
                      const QString& creator);
    // Discards the file unless `finish` or `discard` ran.
    ~PdfReportDocument();
    PdfReportDocument(const PdfReportDocument&) = delete;
    PdfReportDocument& operator=(const PdfReportDocument&) = delete;

    // The section receives the frame content, goes in at `index` (appended when negative) and, with
    // a `pageKey`, its 1-based position is recorded under that key.
    void addSection(const QSharedPointer<corv::reporting::ReportSection>& section, const QString& pageKey,
                    int index = -1);

    corv::reporting::ReportPageSettings& pageSettings() { return settings; }
    int sectionCount() const { return static_cast<int>(sections.size()); }
    // The recorded position; an unknown key yields 0 (and is entered with 0).
    int pageIndex(const QString& key);

    void setHeaderImage(const QImage& image) { headerImage = image; }
    void setContactText(const QString& text) { contactText = text; }
    void setFooterText(const QString& text) { footerText = text; }

    // Active from construction until finished; used by sections to measure themselves.
    QPainter* painter() { return &painterOnWriter; }
    // False when the file could not be opened for writing.
    bool isOpen() const { return open; }
    QString errorString() const { return error; }

    // Paints every section and, when everything was written, puts the file in place; false with
    // `errorString` otherwise. Runs once.
    bool finish();
    // Ends painting and drops the temporary file; an existing target stays as it was.
    void discard();

private:
    // The writer goes to a checked temporary file: an unchecked writer reported an unwritable or
    // half-written report as written and overwrote the earlier file of that name.
    QString path;
    QSaveFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painterOnWriter;
    corv::reporting::ReportPageSettings settings;
    int nextPageNumber = 1;
    QImage headerImage;
    QImage footerImage;
    QString contactText;
    QString footerText;
    QList<QSharedPointer<corv::reporting::ReportSection>> sections;
    QMap<QString, int> keyedPages;
    bool open = false;
    bool done = false;
    QString error;
};
