#include "targeted_operations/entities/export/FeatureFiles.h"

#include "core/FileService.h"
#include "core/VectorFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <algorithm>
#include <utility>

namespace tops::entities {

using Geometry = corv::geometry::Geometry<>;

bool writeFeatures(WorkflowTask& task, const QString& folder, const QString& name, const std::vector<Geometry>& features,
                   int naming, const QString& className, const std::vector<std::string>& fieldOrder)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".shp");
    // The shared writer leaves empty geometries out; as empty polygons they still make the
    // polygon layer, so a prescription whose zones all lie outside the field is an empty file.
    std::vector<Geometry> written = features;
    for (Geometry& feature : written)
        if (feature.kind == corv::geometry::NONE && naming != 6)
            feature.kind = corv::geometry::POLYGON;
    if (fileService::writeShapefile(path, std::move(written), naming, name, fieldOrder) == application::Result::SUCCESS)
        return true;
    CORV_LOG(corv::log::Error) << (className + QStringLiteral(": Failed to write shape file ") + name).toStdString();
    addWriteFailure(task, name);
    return false;
}

void addWriteFailure(WorkflowTask& task, const QString& name)
{
    task.messages().append(fileService::errorMessage(fileService::FileErrorKind::WRITE_FILE, name));
}

void report(WorkflowTask& task, float progress)
{
    if (auto callback = task.progressCallback())
        callback(std::min(progress, 1.0f));
}

} // namespace tops::entities
