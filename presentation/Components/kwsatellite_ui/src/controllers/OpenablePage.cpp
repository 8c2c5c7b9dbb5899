/*
 * Parses strictly, then turns away addresses without https or a host.
 */
#include "OpenablePage.h"

QUrl openablePage(const QString& setting)
{
    const QUrl url(setting, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url;
}
