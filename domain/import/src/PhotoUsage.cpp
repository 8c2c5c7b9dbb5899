/*
 * Accounts for the photos a user gave: which ones the run used, and why each of the others was
 * left out. givenPhotos collects the paths and the scan's reasons before the run; photoUsage later
 * joins them with the run's report. The two note functions turn figures of the same report into
 * sentences, and return an empty string when there is nothing to tell.
 */
#include "import/PhotoUsage.h"

#include "import/DatasetChecks.h"
#include "imageio/FilledCells.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace import {

namespace {

// The user's list, the scan and the run may spell one file differently, so paths are compared and
// used as keys only after passing through here. Symbolic links are not resolved.
QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The scan's import failure kinds (the engine's order) in words.
QString failureText(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("the file could not be read");
    case 1: return QStringLiteral("the file is damaged");
    case 2: return QStringLiteral("its metadata could not be read");
    case 3: return QStringLiteral("its camera could not be told from its metadata");
    case 4: return QStringLiteral("it repeats another photo");
    default: return kNotReadAsPhoto;
    }
}

// For example 0.0234 m gives "2.3 cm".
QString centimetres(double metres) { return QString::number(metres * 100.0, 'f', 1) + QStringLiteral(" cm"); }

} // namespace

// Reasons are inserted from the scan's import failures, then missing GPS, then unsupported
// cameras, then the files set aside. A later insert replaces an earlier one for the same path, so
// a set-aside reason wins over the rest.
GivenPhotos givenPhotos(const QList<QUrl>& files, const corv::pipeline::DatasetReport& scan,
                        const QHash<QString, QString>& setAside)
{
    GivenPhotos given;
    QSet<QString> seen;
    for (const QUrl& url : files) {
        const QString path = absolute(url.isLocalFile() ? url.toLocalFile() : url.toString());
        if (!seen.contains(path)) {
            seen.insert(path);
            given.paths.append(path);
        }
    }
    // The lines follow the files' names, whatever order the scan found them in.
    given.paths.sort();
    for (const corv::pipeline::ImportFailure& issue : scan.importFailures)
        for (const corv::pipeline::ImportFile& image : issue.files) {
            const QString file = QString::fromStdString(image.path);
            // The engine's details name the file: the line names it once (no empty quotes left).
            QString details = QString::fromStdString(issue.details);
            // The longest form goes first: taking out the bare path earlier would leave its quotes
            // and the " of" behind. "bad header of "/p/a.jpg"" becomes "bad header", and "reading
            // '/p/a.jpg': why" becomes "reading: why".
            details.remove(QStringLiteral(" of \"") + file + QLatin1Char('"'))
                .remove(QLatin1Char('\'') + file + QLatin1Char('\''))
                .remove(QLatin1Char('"') + file + QLatin1Char('"'))
                .remove(file);
            // "reading: '<file>': why" leaves "reading: : why": one colon stays.
            details = details.simplified()
                          .replace(QStringLiteral(": :"), QStringLiteral(":"))
                          .replace(QStringLiteral(" :"), QStringLiteral(":"));
            const QString reason = failureText(static_cast<int>(issue.kind)) + (details.isEmpty() ? QString() : QStringLiteral(" (") + details + QLatin1Char(')'));
            given.reasons.insert(absolute(file), reason);
        }
    // The entries are positions in scan.captures; one beyond its end is skipped. Each image file
    // of a capture gets the reason.
    for (const std::uint64_t index : scan.capturesWithoutGps)
        if (index < scan.captures.size())
            for (const std::string& file : scan.captures[size_t(index)].imagePaths())
                given.reasons.insert(absolute(QString::fromStdString(file)), QStringLiteral("it has no GPS position"));
    for (const corv::pipeline::DatasetReport::CaptureData& capture : scan.captures)
        if (!capture.valid())
            for (const std::string& file : capture.imagePaths())
                given.reasons.insert(absolute(QString::fromStdString(file)), QStringLiteral("its camera is not supported"));
    for (auto it = setAside.cbegin(); it != setAside.cend(); ++it)
        given.reasons.insert(absolute(it.key()), it.value());
    QSet<QString> processed;
    for (const QString& file : checks::processedFiles(scan))
        processed.insert(absolute(file));
    // Last, so it fills in only the given files that the scan neither processed nor explained.
    for (const QString& path : std::as_const(given.paths))
        if (!processed.contains(path) && !given.reasons.contains(path))
            given.reasons.insert(path, kNotReadAsPhoto);
    return given;
}

QString PhotoUsage::summary() const { return QStringLiteral("%1 of %2 photos used").arg(used).arg(given); }

// Each given path either raises the used count or adds one left-out line, so the two add up to the
// number given: with 5 given and 3 used there are 2 lines, in the sorted order of the paths. The
// run's own reason goes before the scan's, and a fixed sentence stands in when neither has one.
PhotoUsage photoUsage(const GivenPhotos& given, const RunReport& run)
{
    QSet<QString> used;
    for (const QString& file : run.usedImages)
        used.insert(absolute(file));
    QHash<QString, QString> runReasons;
    for (auto it = run.leftOutReasons.cbegin(); it != run.leftOutReasons.cend(); ++it)
        runReasons.insert(absolute(it.key()), it.value());
    PhotoUsage usage;
    usage.given = int(given.paths.size());
    for (const QString& path : given.paths) {
        if (used.contains(path)) {
            ++usage.used;
            continue;
        }
        QString reason = runReasons.value(path);
        if (reason.isEmpty())
            reason = given.reasons.value(path);
        if (reason.isEmpty())
            reason = QStringLiteral("it could not be placed among the other photos");
        // Both values go into one arg call, so a "%2" inside a file name is not taken for a
        // placeholder.
        usage.leftOut.append(QStringLiteral("%1 left out: %2").arg(path, reason));
    }
    return usage;
}

QString sizeLimitNote(const RunReport& run)
{
    // The limit made the mosaic coarser only when the mosaic came out at (about) the limit.
    const double megapixels = double(run.orthoWidth) * double(run.orthoHeight) / 1e6;
    // With a limit of 100, a mosaic of 10000 x 9800 pixels has 98 megapixels and passes the 95
    // needed; at 0.03 m per pixel against 0.02 m without the limit it is also more than 1%
    // coarser, so the note is written. Zero or negative figures count as unknown and give no note.
    if (run.sizeLimit <= 0.0 || run.orthoGsd <= 0.0 || run.unlimitedOrthoGsd <= 0.0 ||
        run.orthoGsd <= run.unlimitedOrthoGsd * 1.01 || megapixels < run.sizeLimit * 0.95)
        return {};
    return QStringLiteral("the orthomosaic was limited to %1 megapixels: %2 per pixel (%3 x %4 pixels), where the "
                          "photos allow %5 per pixel")
        .arg(run.sizeLimit, 0, 'g', 4)
        .arg(centimetres(run.orthoGsd))
        .arg(run.orthoWidth)
        .arg(run.orthoHeight)
        .arg(centimetres(run.unlimitedOrthoGsd));
}

QString surfaceModelNote(const RunReport& run)
{
    if (run.surfaceCells == 0)
        return {};
    // The measured count is capped at the total, so the measured share cannot exceed the whole
    // surface.
    const corv::imageio::SurfaceModelShares shares{run.surfaceCells, std::min(run.measuredSurfaceCells, run.surfaceCells)};
    QString note = QStringLiteral("the surface model: ") + QString::fromStdString(corv::imageio::describeShares(shares));
    if (shares.filled() > 0)
        note += QStringLiteral(" (its filled cells are masked in the file)");
    return note;
}

} // namespace import
