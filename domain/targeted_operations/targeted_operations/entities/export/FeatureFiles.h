#pragma once

#include "geometryio/Geometry.h"

#include <QString>

#include <string>
#include <vector>

class WorkflowTask;

namespace tops::entities {

// The file steps the prescription writers share: writing their features, naming a failed file
// and reporting progress.

// {folder}/{name}.shp through the file service (layer naming 5: polygon layer `name`, 6: point
// layer `name`); a failure is logged with the class name and added to the task's messages.
// Fields named in fieldOrder come first, in that order: terminals read a rate file's columns by
// position.
bool writeFeatures(WorkflowTask& task, const QString& folder, const QString& name,
                   const std::vector<corv::geometry::Geometry<>>& features, int naming, const QString& className,
                   const std::vector<std::string>& fieldOrder = {});
// Adds the file-service text "Failed to write file '%1'." to the task's messages.
void addWriteFailure(WorkflowTask& task, const QString& name);
// The task's share done so far, at most 1.
void report(WorkflowTask& task, float progress);

} // namespace tops::entities
