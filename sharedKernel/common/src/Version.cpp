#include "common/Version.h"

#include <QStringView>

#include <tuple>

namespace common {

namespace {

// The run of ASCII digits at `at`; empty when there is none. `at` moves past it.
QStringView digitsAt(QStringView text, qsizetype& at)
{
    const qsizetype start = at;
    while (at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'))
        ++at;
    return text.mid(start, at - start);
}

} // namespace

// The three numbers at the start of the text, "^[0-9]+\.[0-9]+\.[0-9]+" read by a plain scan: the
// text may come from a server's release list.
Version Version::fromString(const QString& text)
{
    QStringView parts[3];
    qsizetype at = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != QLatin1Char('.'))
                return {};
            ++at;
        }
        parts[i] = digitsAt(text, at);
        if (parts[i].isEmpty())
            return {};
    }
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
