#pragma once

#include <QMetaEnum>
#include <QString>

namespace import {

// The key text of a meta-enumeration value, as log lines and stored records print it.
template <typename E>
QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

} // namespace import
