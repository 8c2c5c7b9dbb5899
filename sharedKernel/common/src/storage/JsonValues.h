#pragma once

// Value conventions shared by the entity conversions (private to this library).

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

namespace data::storage::json {

inline QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// A text holding a number; anything else (absent, not a text, no number) gives 0.0.
inline double textToDouble(const QJsonValue& value) { return value.toString().toDouble(); }

// A JSON number is taken as is, anything else through its text.
inline double numberOrText(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    return value.toString().toDouble();
}

inline QUuid toUuid(const QJsonValue& value) { return QUuid::fromString(value.toString()); }

} // namespace data::storage::json
