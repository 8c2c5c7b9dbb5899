#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

// Outcome of a file operation the user must hear about: the result and, for FAILED, the
// translated text to show. Compared with an application::Result by its result alone.
struct ResultWrapper {
    application::Result result = application::Result::SUCCESS;
    QString errorMessage;

    static ResultWrapper failure(const QString& message) { return {application::Result::FAILED, message}; }
    static ResultWrapper withResult(application::Result result) { return {result, QString()}; }

    bool operator==(application::Result other) const { return result == other; }
    bool operator!=(application::Result other) const { return result != other; }
};
// What the project migration calls the outcome of one copy.
using FileOperationResult = ResultWrapper;
