#pragma once

#include <QCommandLineOption>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace data::common {

// An operation a domain module offers on the command line. The application adds `option` to its
// parser, connects `finished` and calls `run`; the handler calls `finish` when the work has ended
// (CommandLineOutcome.h records a failure, warnings and notes beside it).
class CommandLineOperation : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(CommandLineOperation&, QObject*)>;

    CommandLineOperation(QString name, Handler handler, QString description = {});

    // The option's name, for the shell's lines about the run.
    const QString& name() const { return m_name; }
    // What the operation does, as the command-line help shows it: without it --help listed the
    // operation with "(no description)", and a user had no other place to learn what it does.
    const QString& description() const { return m_description; }
    QCommandLineOption option() const { return QCommandLineOption(m_name, m_description); }
    // Calls the handler with this operation and the context; does nothing without a handler.
    void run(QObject* context);
    void finish() { emit finished(); }

signals:
    void finished();

private:
    QString m_name;
    Handler m_handler;
    QString m_description;
};

// The text with every forbidden character (/ . \ < > : " | ? * %) replaced by `replacement`, runs of the replacement
// folded to one (unless it is a space), blanks and replacements trimmed at both ends; "unnamed"
// when nothing is left.
QString sanitizedName(const QString& text, QChar replacement);

// The double-quoted parts of the text, left to right (line breaks included in a part).
std::vector<std::string> quotedSubstrings(const std::string& text);

} // namespace data::common

// The name the satellite and basemap screens know the name cleaner by.
inline QString sanitizeFileName(const QString& text, QChar replacement)
{
    return data::common::sanitizedName(text, replacement);
}
