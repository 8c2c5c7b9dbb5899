#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

#include <utility>

class WorkflowTask;
struct ProjectFileList;

namespace projectExporter {

// One stored project packed as a project archive: its document "<name>.kwf" written into the work
// folder, then packed with the listed data files (under "Data/") into "<name>.kwz" there.
// The files are named after list.projectName, which must be a single safe file name (the archive
// export makes one per project). Data files are packed unless excludeData; listed files that are
// gone are left out. Progress goes through the task's progress callback. Returns the archive path
// and SUCCESS, FAILED when the document cannot be written, or the packing's FAILED or CANCELLED.
std::pair<QString, application::Result> exportProjectArchive(const ProjectFileList& list, const QString& workFolder,
                                                             WorkflowTask& task, bool excludeData);

} // namespace projectExporter
