#pragma once

// Which of the photos a run was given went into its orthomosaic, and why the others did not: the
// lines a headless run prints and the window's notification shows after a run that succeeded.
#include "import/ProcessingPipeline.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace import {

// The photos handed to a run, with what the scan already knew of those it could not use.
struct GivenPhotos {
    QStringList paths;               // absolute, sorted
    QHash<QString, QString> reasons; // by absolute path
};

// The reason of a file the scan found but made no capture of, and said nothing about.
inline const QString kNotReadAsPhoto = QStringLiteral("it could not be read as a photo");

// `setAside`: the photos the scan read but took out of the run, by path, with why.
GivenPhotos givenPhotos(const QList<QUrl>& files, const corv::pipeline::DatasetReport& scan,
                        const QHash<QString, QString>& setAside);

struct PhotoUsage {
    QStringList leftOut; // one line per photo left out: "<path> left out: <reason>"
    int used = 0;
    int given = 0;
    // "N of M photos used"
    QString summary() const;
};

PhotoUsage photoUsage(const GivenPhotos& given, const RunReport& run);

// The note of a run whose orthomosaic the size limit made coarser than its photos allow; empty
// when no limit applied.
QString sizeLimitNote(const RunReport& run);

// The note of a run whose surface model was partly filled from the ground model: "the surface
// model: 38 % measured by the photos, 62 % filled from the ground model (its filled cells are
// masked in the file)"; empty when the run did not tell.
QString surfaceModelNote(const RunReport& run);

} // namespace import
