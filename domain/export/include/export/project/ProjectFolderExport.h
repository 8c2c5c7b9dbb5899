#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// A whole project copied out of the storage into a folder named after it: the project document
// at the top, the thumbnail beside it and every data file under "Data" at its relative path.
namespace projectExporter {

struct ProjectFiles {
    QString name;           // names the project folder and the document
    QStringList files;      // relative to the projects data folder
    QJsonObject projectJson;
};

// D/name (or D itself when its text ends with the name). The name must be one plain file-name
// component and each relative path must stay inside both the source root and D/name/Data, else
// the name fails the export and the path is skipped with a WARNING. Missing sources are skipped.
// fileProgress gives, once per listed file (copied or skipped), the callback of that file's copy
// (its fraction; false cancels, and the export ends with CANCELLED); the callback is dropped when
// the file is done. The document is written last, with the given suffix. Files copied before a
// cancel or a failure stay. documentWritten, when given, tells whether the document was written.
using FileProgress = std::function<bool(float)>;
application::Result exportProjectFiles(const ProjectFiles& project, const QString& sourceRoot,
                                       const QString& destination, const QString& documentSuffix,
                                       const std::function<FileProgress()>& fileProgress,
                                       bool* documentWritten = nullptr);

} // namespace projectExporter
