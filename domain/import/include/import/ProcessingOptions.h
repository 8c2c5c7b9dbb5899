#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <utility>

namespace import::helpers {

// The processing options of the command line ("processing::..."), their handlers and the values
// kept for the next processing run.
class CommandLineOptionsHelper {
public:
    using Handler = std::function<void(QList<QString>)>;

    static CommandLineOptionsHelper* instance();

    // The eight options in registration order, each with its handler.
    QList<std::pair<QCommandLineOption, Handler>> getCommandLineOptions();

    // The value given for an option on this run; the option's default when none was given.
    QString value(const QString& option) const;
    bool isSet(const QString& option) const;
    // Forgets the values given (tests).
    void reset();

    // "processing::importFolderPath" as a local folder: a file URL or a plain local path;
    // empty when the value is empty or names no local file.
    static QString localFolder(const QString& value);

private:
    CommandLineOptionsHelper() = default;
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;
};

} // namespace import::helpers
