#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QPair>
#include <QString>

namespace shell {

// One line group of the help text: an operation a domain module runs from the command line, or
// an option that tunes the run.
struct CommandLineHelpEntry {
    QCommandLineOption option;
    bool operation = false;
};

// The text printed for --help: usage, the operations with their descriptions, then every option
// (those hidden from Qt's own help included, since the domain modules register theirs hidden)
// with its value name, description and default. Options named by one letter take "-", others "--".
// The exit codes (a number or a rule such as "128 + N"), each with its meaning, close the text.
QString commandLineHelpText(const QString& program, const QString& description, const QList<CommandLineHelpEntry>& entries,
                            const QString& positionalSyntax, const QString& positionalDescription,
                            const QList<QPair<QString, QString>>& exitCodes = {});

} // namespace shell
