#include "cloud/helpers/RequestHelper.h"

#include "utils/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace cloud::helpers::RequestHelper {

namespace {

bool isSecretName(const QString& name)
{
    static const QRegularExpression secret(
        QStringLiteral("(key|token|signature|secret|password|credential|code)"),
        QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

} // namespace

JsonReply parseJsonReply(const char* logContext, const QByteArray& body)
{
    JsonReply reply;
    if (body.isEmpty())
        return reply;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (document.isArray())
        reply.value = document.array();
    else if (document.isObject())
        reply.value = document.object();
    reply.error = error.error;
    if (error.error != QJsonParseError::NoError)
        CORV_LOG(1) << logContext << " Unable to parse JSON from repl, parse error is: "
                    << error.errorString().toStdString();
    return reply;
}

QString loggableUrl(const QUrl& url)
{
    if (!url.hasQuery())
        return url.toString();
    QUrl masked = url;
    QUrlQuery query(url);
    QUrlQuery out;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyEncoded))
        out.addQueryItem(name, isSecretName(name) ? QStringLiteral("***") : value);
    masked.setQuery(out);
    return masked.toString();
}

QString maskSecrets(QString text)
{
    static const QRegularExpression item(QStringLiteral("([?&;])([^=&\\s?#;]+)=([^&\\s#;]*)"));
    QString result;
    qsizetype last = 0;
    auto it = item.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += match.captured(1) + match.captured(2) + QLatin1Char('=') +
                  (isSecretName(match.captured(2)) ? QStringLiteral("***") : match.captured(3));
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    auto port = [](const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

} // namespace cloud::helpers::RequestHelper
