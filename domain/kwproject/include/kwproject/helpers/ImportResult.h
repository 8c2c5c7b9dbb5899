#pragma once

#include "kwproject/models/VisualGeometryTypes.h"

#include <QObject>
#include <QUrl>

namespace helpers::layerItems {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The flags of one vector-file import, combined as bits.
enum IOErrorCode : int {
    NONE = 1,
    FAILED = 2,
    INCOMPLETE = 4,
    MULTILINEGEOMETRY_IGNORED = 8,
    HOLES_REMOVED = 16,
    DATA_INCOMPLETE = 32,
    UNSUPPORTED_GEOMETRY = 64,
    TOO_MANY_POLYGONS = 128,
    CONTAIN_INVALID_AREA = 256,
};
Q_ENUM_NS(IOErrorCode)
Q_DECLARE_FLAGS(IOErrorCodes, IOErrorCode)

} // namespace helpers::layerItems
Q_DECLARE_OPERATORS_FOR_FLAGS(helpers::layerItems::IOErrorCodes)

// The flags of one imported file and the role it was imported as.
struct ImportResult {
    int flags = helpers::layerItems::NONE;
    int visualType = static_cast<int>(geometry::VisualGeometryType::UNSET);
};

// The values reportImportResult answers with.
enum class ImportReport : int { NOTHING = 0, ERROR = 1, WARNINGS = 3 };

// Shows the notifications of the flags: an error stops the report; warnings go on. Answers 0
// (nothing reported), 3 (only warnings) or 1 (an error).
int reportImportResult(const ImportResult& result, const QUrl& fileUrl);
