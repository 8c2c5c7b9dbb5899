/*
 * Builds the whole help text as one string and prints nothing itself. A first pass over the
 * entries measures their rendered names to fix one name column; a second renders the operations
 * and then the options, folding repeated ones, and the positional argument and exit codes follow.
 * Each row goes through the same layout step, so all descriptions line up in the same right-hand
 * column.
 */
#include "shell/CommandLineHelp.h"

#include <QStringList>

#include <algorithm>

namespace shell {

namespace {

constexpr int kIndent = 2;
// Longer option names do not widen the column for everyone; appendRow puts them on a line of their
// own.
constexpr int kMaxNameColumn = 40;
constexpr int kLineWidth = 100;

QString namesOf(const QCommandLineOption& option)
{
    QStringList names;
    // One-letter names first, as in "-c, --config".
    QStringList given = option.names();
    // The sort has to be stable: within the one-letter and the longer names the order given is
    // kept, so {"h", "help", "?"} becomes "-h, -?, --help".
    std::stable_sort(given.begin(), given.end(), [](const QString& a, const QString& b) { return (a.size() == 1) > (b.size() == 1); });
    for (const QString& name : given)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

QString describe(const QCommandLineOption& option)
{
    QString text = option.description().trimmed();
    const QStringList defaults = option.defaultValues();
    // The join catches a default list that holds only empty strings, which would otherwise print
    // as "(default: )".
    if (!defaults.isEmpty() && !defaults.join(QString()).isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(default: %1)").arg(defaults.join(QStringLiteral(", ")));
    return text.isEmpty() ? QStringLiteral("(no description)") : text;
}

// The description wrapped at word boundaries into the right column.
QStringList wrapped(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. An empty line never breaks, so a word longer than
        // the width stands whole on its own line and overruns it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Empty text still gives one empty line, because appendRow takes the row's closing line break
    // from this list.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

void appendRow(QString& out, const QString& names, const QString& description, int nameColumn)
{
    const QString indent(kIndent, QLatin1Char(' '));
    // The two gaps are the indent and the space between the columns: a name column of 40 leaves
    // 100 - 2 - 40 - 2 = 56 characters. The floor of 30 takes over once the name column passes 66,
    // which only a long positional syntax can cause.
    const int descriptionWidth = std::max(30, kLineWidth - kIndent - nameColumn - 2);
    const QStringList lines = wrapped(description, descriptionWidth);
    // A name that does not fit takes its own line, and the whole description starts below it,
    // already at the right-hand column.
    if (names.size() > nameColumn) {
        out += indent + names + QLatin1Char('\n');
        for (const QString& line : lines)
            out += QString(kIndent + nameColumn + 2, QLatin1Char(' ')) + line + QLatin1Char('\n');
        return;
    }
    // The padding includes the two-character gap, so the first line starts at the same column as
    // the continuation lines, which are filled with kIndent + nameColumn + 2 spaces.
    out += indent + names.leftJustified(nameColumn + 2);
    for (int i = 0; i < lines.size(); ++i)
        out += (i == 0 ? QString() : QString(kIndent + nameColumn + 2, QLatin1Char(' '))) + lines[i] + QLatin1Char('\n');
}

} // namespace

QString commandLineHelpText(const QString& program, const QString& description, const QList<CommandLineHelpEntry>& entries,
                            const QString& positionalSyntax, const QString& positionalDescription,
                            const QList<QPair<QString, QString>>& exitCodes)
{
    // The positional syntax counts in full, without the cap of 40. Exit codes are not measured; a
    // longer one would simply get its own line.
    int nameColumn = positionalSyntax.size();
    for (const CommandLineHelpEntry& entry : entries)
        nameColumn = std::max<int>(nameColumn, std::min<int>(kMaxNameColumn, namesOf(entry.option).size()));

    QString out = QStringLiteral("Usage: %1 [operation] [options] %2\n").arg(program, positionalSyntax);
    if (!description.isEmpty())
        out += description + QLatin1Char('\n');

    const auto section = [&](const QString& title, bool operations) {
        // Two modules may take the same option: it is listed once with both descriptions.
        QStringList names;
        QStringList descriptions;
        for (const CommandLineHelpEntry& entry : entries) {
            if (entry.operation != operations)
                continue;
            const QString name = namesOf(entry.option);
            const QString description = describe(entry.option);
            if (const qsizetype at = names.indexOf(name); at >= 0) {
                if (!descriptions[at].contains(description))
                    descriptions[at] += QStringLiteral("; ") + description;
                continue;
            }
            names << name;
            descriptions << description;
        }
        QString rows;
        for (qsizetype i = 0; i < names.size(); ++i)
            appendRow(rows, names[i], descriptions[i], nameColumn);
        // The rows are gathered first so that a section without entries leaves no bare title.
        if (!rows.isEmpty())
            out += QLatin1Char('\n') + title + QStringLiteral(":\n") + rows;
    };
    section(QStringLiteral("Operations"), true);
    section(QStringLiteral("Options"), false);
    if (!positionalSyntax.isEmpty()) {
        out += QStringLiteral("\nArguments:\n");
        appendRow(out, positionalSyntax, positionalDescription, nameColumn);
    }
    if (!exitCodes.isEmpty()) {
        out += QStringLiteral("\nExit codes:\n");
        for (const auto& [code, meaning] : exitCodes)
            appendRow(out, code, meaning, nameColumn);
    }
    return out;
}

} // namespace shell
