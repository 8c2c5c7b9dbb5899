/*
 * Collects report sections and writes them as a PDF, one page per section, to a temporary file
 * that replaces the target only on success. The constructor opens file, writer and painter,
 * addSection gathers pages, and finish renders and commits them. The flags open and done and the
 * error text carry the state between these steps. A document destroyed without finish is
 * discarded, leaving an earlier file untouched.
 */
#include "export/pdf/PdfReportDocument.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

using corv::reporting::ReportPageSettings;
using corv::reporting::ReportSection;

PdfReportDocument::PdfReportDocument(const ReportPageSettings& pageSettings, const QString& filePath,
                                     const QString& creator)
    : path(filePath), file(filePath), settings(pageSettings)
{
    // No fallback to writing the target in place: a report that fails half-way must not destroy
    // an earlier file of that name.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot open \"%1\" for writing: %2").arg(filePath, file.errorString());
        return;
    }
    writer = std::make_unique<QPdfWriter>(&file);
    // Margins are zero because the sections position their content on the full page themselves.
    // Layout and resolution are set before the painter begins, since that starts the first page.
    writer->setPageLayout(QPageLayout(settings.pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Inch, QMarginsF(0, 0, 0, 0)));
    writer->setResolution(kResolution);
    if (!creator.isEmpty()) {
        writer->setCreator(creator);
    }
    open = painterOnWriter.begin(writer.get());
    if (!open) {
        error = QStringLiteral("Cannot paint on \"%1\"").arg(filePath);
        file.cancelWriting();
    }
}

PdfReportDocument::~PdfReportDocument()
{
    if (!done) {
        discard();
    }
}

// Header, footer and contact text are copied now, so changes made to the document later do not
// reach this section. A negative or too large index appends. With three sections, index 1 puts the
// new one second, and its key is stored as page 2.
void PdfReportDocument::addSection(const QSharedPointer<ReportSection>& section, const QString& pageKey, int index)
{
    section->setHeaderImage(headerImage);
    section->setFooterImage(footerImage);
    section->setContactText(contactText);
    section->setFooterText(footerText);
    int position = 0;
    if (index < 0 || index > sections.size()) {
        sections.append(section);
        position = static_cast<int>(sections.size()) - 1;
    } else {
        sections.insert(index, section);
        position = index;
    }
    if (!pageKey.isEmpty()) {
        keyedPages.insert(pageKey, position + 1);
    }
}

// Stored pages count from 1, so 0 means the key is unknown. The lookup adds such a key with that
// 0.
int PdfReportDocument::pageIndex(const QString& key)
{
    return keyedPages[key];
}

bool PdfReportDocument::finish()
{
    // A repeated call writes nothing and only reports the earlier outcome.
    if (done) {
        return error.isEmpty();
    }
    done = true;
    if (!open) {
        if (error.isEmpty()) {
            error = QStringLiteral("The report file is not open");
        }
        return false;
    }
    for (const auto& section : sections) {
        // The first page was already started by the painter, so a new one is requested only from
        // the second section on.
        if (nextPageNumber > 1 && !writer->newPage()) {
            error = QStringLiteral("Cannot start a new page in \"%1\"").arg(path);
            break;
        }
        section->setPageNumber(nextPageNumber++);
        section->render(&painterOnWriter, kResolution);
    }
    // Ending the painter and destroying the writer completes the PDF data, so both have to come
    // before the file is checked and committed.
    painterOnWriter.end();
    writer.reset();
    if (!error.isEmpty()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (file.error() != QFileDevice::NoError || file.size() < 5) {
        error = QStringLiteral("Writing \"%1\" failed: %2").arg(path, file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("Writing \"%1\" failed: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void PdfReportDocument::discard()
{
    done = true;
    if (painterOnWriter.isActive()) {
        painterOnWriter.end();
    }
    writer.reset();
    if (file.isOpen()) {
        file.cancelWriting();
        file.commit(); // drops the temporary file; the target is not touched
    }
}
