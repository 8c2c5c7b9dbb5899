#pragma once

#include "common/CommandLineOperation.h"

#include <QString>
#include <QStringList>

namespace data::common {

// What a headless operation's run came to, carried on the operation beside its bare `finished`:
// without it a failed headless run would end with a success exit code and no word of why.

// Records the one-line reason (the first one counts) and ends the operation with `finish`.
void failOperation(CommandLineOperation& operation, const QString& reason);
// Empty while the operation has not failed.
QString operationFailure(const CommandLineOperation& operation);
// A result the user must check (photos left out, a result that disagrees with the photos' GPS):
// the shell prints each line and ends with a warning exit code. Without it such a run said
// nothing on the terminal and ended with the success code, so a map with holes or misplaced
// passed a script as good.
void warnOperation(CommandLineOperation& operation, const QString& line);
QStringList operationWarnings(const CommandLineOperation& operation);
// A fact of the result that needs no check (the photos used, a size limit applied), printed by
// the shell at the end of the run so the terminal says what the result was made from.
void noteOperation(CommandLineOperation& operation, const QString& line);
QStringList operationNotes(const CommandLineOperation& operation);

} // namespace data::common
