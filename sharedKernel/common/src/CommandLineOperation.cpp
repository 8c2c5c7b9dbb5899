#include "common/CommandLineOperation.h"

#include <QRegularExpression>

namespace data::common {

CommandLineOperation::CommandLineOperation(QString name, Handler handler)
    : m_name(std::move(name)), m_handler(std::move(handler))
{
}

void CommandLineOperation::run(QObject* context)
{
    if (m_handler)
        m_handler(*this, context);
}

namespace {

// The characters a file or layer name may not hold.
const QString& forbiddenNameCharacters()
{
    static const QString characters = QStringLiteral("/.\\<>:\"|?*%");
    return characters;
}

} // namespace

QString sanitizedName(const QString& text, QChar replacement)
{
    QString result = text;
    for (QChar c : forbiddenNameCharacters())
        result.replace(c, replacement);
    if (replacement != QLatin1Char(' ')) {
        const QString doubled(2, replacement);
        while (result.contains(doubled))
            result.replace(doubled, QString(replacement));
    }
    result = result.trimmed();
    while (result.startsWith(replacement))
        result.remove(0, 1);
    while (result.endsWith(replacement))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("unnamed") : result;
}

std::vector<std::string> quotedSubstrings(const std::string& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\\"(.*?)\\\""),
                                            QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::string> result;
    auto matches = pattern.globalMatch(QString::fromStdString(text));
    while (matches.hasNext())
        result.push_back(matches.next().captured(1).toStdString());
    return result;
}

} // namespace data::common
