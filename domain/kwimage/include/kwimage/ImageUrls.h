#pragma once

#include "common/Uuid.h"

#include <QString>

// URLs under which QML fetches displayable images from the image provider.
namespace imageurls {

QString imageProviderName();
// "image://imageProvider/<id without braces>".
QString imageUrl(const application::Uuid& id);
// The URL that makes QML reload an image replaced under the same id: a trailing "?" toggled on
// the current URL (the id's URL when current is empty).
QString nextImageUrl(const application::Uuid& id, const QString& current);
// The identifier named by a provider request ("<id>" with any number of trailing "?").
application::Uuid idFromRequest(const QString& requestId);

} // namespace imageurls
