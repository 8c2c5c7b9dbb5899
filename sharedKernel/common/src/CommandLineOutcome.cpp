#include "common/CommandLineOutcome.h"

#include <QVariant>

namespace data::common {

namespace {

// Dynamic properties of the operation: the outcome travels with the object the application holds.
constexpr const char* kFailure = "commandLineFailure";
constexpr const char* kWarnings = "commandLineWarnings";
constexpr const char* kNotes = "commandLineNotes";

void append(CommandLineOperation& operation, const char* key, const QString& line)
{
    QStringList lines = operation.property(key).toStringList();
    lines.append(line);
    operation.setProperty(key, lines);
}

} // namespace

void failOperation(CommandLineOperation& operation, const QString& reason)
{
    if (operationFailure(operation).isEmpty())
        operation.setProperty(kFailure, reason.isEmpty() ? QStringLiteral("the operation failed") : reason);
    operation.finish();
}

QString operationFailure(const CommandLineOperation& operation) { return operation.property(kFailure).toString(); }

void warnOperation(CommandLineOperation& operation, const QString& line) { append(operation, kWarnings, line); }

QStringList operationWarnings(const CommandLineOperation& operation)
{
    return operation.property(kWarnings).toStringList();
}

void noteOperation(CommandLineOperation& operation, const QString& line) { append(operation, kNotes, line); }

QStringList operationNotes(const CommandLineOperation& operation) { return operation.property(kNotes).toStringList(); }

} // namespace data::common
