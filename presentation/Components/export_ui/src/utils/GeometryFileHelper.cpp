/*
 * Forwards to the free function of the same name; the qualified call is needed, since an
 * unqualified one would find this member.
 */
#include "GeometryFileHelper.h"

#include "export/geometry/GeometryExport.h"

namespace exportUI::utils {

FileExtensionHelper::Extension GeometryFileHelper::geometryFormatToExtension(application::exports::GeometryFormat format,
                                                                             bool zipped) const
{
    return exportUI::utils::geometryFormatToExtension(format, zipped);
}

} // namespace exportUI::utils
