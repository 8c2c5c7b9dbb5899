#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QUrl>

namespace cloud::helpers::RequestHelper {

struct JsonReply {
    QJsonValue value;
    QJsonParseError::ParseError error = QJsonParseError::NoError;
};

// Parses a reply body: an empty body is Null without error; an array or object gives its value;
// a parse error is logged once with the caller's context text.
JsonReply parseJsonReply(const char* logContext, const QByteArray& body);

// The HTTP status with which callers recognise a rejected request.
constexpr int badRequestStatus() { return 400; }

// The URL as text for a log line, with the values of secret-bearing query items masked.
QString loggableUrl(const QUrl& url);
// Masks secret query values inside a free text (for example a network error string that
// repeats the URL).
QString maskSecrets(QString text);

// Same scheme, host and port (default ports filled in).
bool sameOrigin(const QUrl& a, const QUrl& b);

} // namespace cloud::helpers::RequestHelper
