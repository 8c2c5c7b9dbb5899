#include "common/Version.h"

#include <QRegularExpression>
#include <QStringList>

#include <tuple>

namespace common {

Version Version::fromString(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const QStringList parts = match.captured(0).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    Version version;
    int* fields[] = {&version.major, &version.minor, &version.patch};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *fields[i] = parts[i].toInt(&ok, 10);
        if (!ok)
            return {};
    }
    return version;
}

bool Version::operator>(const Version& other) const
{
    return std::tie(major, minor, patch) > std::tie(other.major, other.minor, other.patch);
}

QString Version::toString() const { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch); }

} // namespace common
