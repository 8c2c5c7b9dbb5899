/*
 * Builds the image URLs that QML loads and turns the id part of a request back into a uuid,
 * ignoring trailing question marks.
 */
#include "kwimage/ImageUrls.h"

namespace imageurls {

QString imageProviderName()
{
    return QStringLiteral("imageProvider");
}

QString imageUrl(const application::Uuid& id)
{
    const QString text = id.isNull() ? QString() : id.toString(QUuid::WithoutBraces);
    return QStringLiteral("image://%1/%2").arg(imageProviderName(), text);
}

// QML reloads an image when its source text changes, so repeated calls alternate: "u" becomes
// "u?", then "u" again. Both forms lead idFromRequest to the same uuid.
QString nextImageUrl(const application::Uuid& id, const QString& current)
{
    if (current.isEmpty())
        return imageUrl(id);
    if (current.endsWith(QLatin1Char('?')))
        return current.left(current.size() - 1);
    return current + QLatin1Char('?');
}

application::Uuid idFromRequest(const QString& requestId)
{
    const auto cut = requestId.lastIndexOf(QLatin1Char('?'));
    QString text = cut < 0 ? requestId : requestId.left(cut);
    while (text.endsWith(QLatin1Char('?')))
        text.chop(1);
    return application::Uuid::fromString(text);
}

} // namespace imageurls
