/*
 * Returns the explicitly set folder with a closing slash, or the satellite service's folder if
 * none was set; a folder set to empty text is logged and yields an empty path.
 */
#include "kwsatellite/helpers/TemporaryFolder.h"

#include "kwsatellite/services/SatelliteService.h"

#include "utils/Log.h"

namespace kwsatellite::helpers {

QString TemporaryFolder::path() const
{
    if (!m_folder)
        return services::SatelliteService::instance()->temporaryFolderPath();
    if (m_folder->isEmpty()) {
        CORV_LOG(corv::log::Error) << "SatelliteService: temporary folder not available.";
        return {};
    }
    return m_folder->endsWith(QLatin1Char('/')) ? *m_folder : *m_folder + QLatin1Char('/');
}

} // namespace kwsatellite::helpers
