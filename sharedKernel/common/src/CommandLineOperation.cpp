#include "common/CommandLineOperation.h"

namespace data::common {

CommandLineOperation::CommandLineOperation(QString name, Handler handler, QString description)
    : m_name(std::move(name)), m_handler(std::move(handler)), m_description(std::move(description))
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
    // The pattern "\"(.*?)\"" (the dot matching line breaks) read by a plain scan: each double quote
    // opens a part that the next one closes; a last quote without a partner is ignored.
    std::vector<std::string> result;
    std::size_t open = text.find('"');
    while (open != std::string::npos) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        result.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return result;
}

} // namespace data::common
