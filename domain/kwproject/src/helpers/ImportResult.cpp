#include "kwproject/helpers/ImportResult.h"

#include "common/Product.h"
#include "core/NotificationService.h"

using namespace helpers::layerItems;
using notification::Code;
using notification::Type;

namespace {
void show(Type type, Code code, const QString& argument = {})
{
    // A role without a text of its own shows nothing rather than an empty window.
    if (code == Code::NONE)
        return;
    if (argument.isNull())
        NotificationService::instance()->notify(type, code);
    else
        NotificationService::showNotificationWithArgument(type, code, argument);
}
} // namespace

int reportImportResult(const ImportResult& result, const QUrl& fileUrl)
{
    const auto type = static_cast<geometry::VisualGeometryType>(result.visualType);
    const auto has = [&](IOErrorCode flag) { return (result.flags & flag) != 0; };
    const QString path = fileUrl.toLocalFile();
    if (has(FAILED)) {
        if (type == geometry::VisualGeometryType::BOUNDARY || type == geometry::VisualGeometryType::OBSTACLE)
            show(Type::ERROR, Code::FAILED_TO_LOAD_FILE, path);
        else
            show(Type::ERROR, geometry::importFailedCode(type));
        return static_cast<int>(ImportReport::ERROR);
    }
    if (has(TOO_MANY_POLYGONS)) {
        show(Type::ERROR, Code::TOO_MANY_POLYGONS_FOR_IMPORT, Product::instance()->uiApplicationName());
        return static_cast<int>(ImportReport::ERROR);
    }
    if (has(UNSUPPORTED_GEOMETRY)) {
        show(Type::ERROR, Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY, path);
        return static_cast<int>(ImportReport::ERROR);
    }
    ImportReport report = ImportReport::NOTHING;
    if (has(HOLES_REMOVED))
        show(Type::WARNING, Code::OBSTACLES_HOLES_NOT_SUPPORTED);
    if (has(MULTILINEGEOMETRY_IGNORED)) {
        show(Type::WARNING, Code::MULTILINESTRINGS_NOT_SUPPORTED);
        report = ImportReport::WARNINGS;
    }
    if (has(DATA_INCOMPLETE)) {
        show(Type::ERROR, Code::IMPORT_ANNOTATION_PARTIALLY_IMPORTED);
        report = ImportReport::WARNINGS;
    }
    if (has(INCOMPLETE)) {
        show(Type::WARNING, Code::PARSE_GEOMETRY_INCOMPLETE, path);
        report = ImportReport::WARNINGS;
    }
    if (has(CONTAIN_INVALID_AREA)) {
        // invalidAreaCode has no text for a plain or segmented obstacle (nor a segmented
        // boundary), and a notification with NONE shows nothing: the import would look complete
        // while areas of the file were dropped, and the user would never learn of it. Those kinds
        // take their base kind's text.
        Code code = geometry::invalidAreaCode(type);
        if (code == Code::NONE && geometry::baseVisualGeometryType(type) == geometry::VisualGeometryType::OBSTACLE)
            code = Code::CONTAIN_INVALID_AREA_OBSTACLE;
        else if (code == Code::NONE)
            code = geometry::invalidAreaCode(geometry::baseVisualGeometryType(type));
        show(Type::WARNING, code);
        report = ImportReport::WARNINGS;
    }
    return static_cast<int>(report);
}
