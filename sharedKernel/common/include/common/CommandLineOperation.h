#pragma once

#include <QCommandLineOption>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace data::common {

// An operation a domain module offers on the command line. The application adds `option` to its
// parser, connects `finished` and calls `run`; the handler ends it exactly once, with `finish`
// when it succeeded or `fail` with a one-line reason, and the outcome is set before `finished`.
// The outcome, warnings and notes are carried beside the bare `finished`: without them a failed
// headless run would end with a success exit code and no word of why.
class CommandLineOperation : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(CommandLineOperation&, QObject*)>;

    explicit CommandLineOperation(QString name = {}, Handler handler = {}, QString description = {});

    const QString& name() const { return m_name; }
    // What the operation does, as the command-line help shows it.
    const QString& description() const { return m_description; }
    QCommandLineOption option() const { return QCommandLineOption(m_name, m_description); }
    // Calls the handler with this operation and the context; does nothing without a handler.
    void run(QObject* context);
    void finish() { end(true, {}); }
    void fail(const QString& reason) { end(false, reason.isEmpty() ? QStringLiteral("the operation failed") : reason); }
    // Outcome of the run: false until it ended with `finish`.
    bool succeeded() const { return m_succeeded; }
    bool hasEnded() const { return m_ended; }
    const QString& failureReason() const { return m_failureReason; }
    // One-line warnings of an operation that succeeded with a result the user must check; the
    // program then ends with a warning exit code.
    void warn(const QString& line) { m_warnings.append(line); }
    const QStringList& warnings() const { return m_warnings; }
    // One-line facts of the result that need no check (the photos used, a size limit applied),
    // told after the warnings without changing the exit code.
    void note(const QString& line) { m_notes.append(line); }
    const QStringList& notes() const { return m_notes; }

signals:
    void finished();

private:
    void end(bool success, const QString& reason);

    QString m_name;
    Handler m_handler;
    QString m_description;
    bool m_ended = false;
    bool m_succeeded = false;
    QString m_failureReason;
    QStringList m_warnings;
    QStringList m_notes;
};

// The characters a file or layer name may not hold: / . \ < > : " | ? * %
const QString& forbiddenNameCharacters();

// The text with every forbidden character replaced by `replacement`, runs of the replacement
// folded to one (unless it is a space), blanks and replacements trimmed at both ends; "unnamed"
// when nothing is left.
QString sanitizedName(const QString& text, QChar replacement);

// The double-quoted parts of the text, left to right (line breaks included in a part).
std::vector<std::string> quotedSubstrings(const std::string& text);

} // namespace data::common

inline std::vector<std::string> parseQuotedList(const std::string& text) { return data::common::quotedSubstrings(text); }
inline QString sanitizeFileName(const QString& text, QChar replacement)
{
    return data::common::sanitizedName(text, replacement);
}
