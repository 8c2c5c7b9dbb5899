#pragma once

// Tests' view of whether a command-line operation has ended: runs it with a watch on its
// `finished` signal, which may come during the run or any time after.

#include "common/CommandLineOperation.h"

#include <QVariant>

namespace tillora::testing {

inline constexpr const char* kOperationEnded = "tilloraTestOperationEnded";

inline void runWatched(data::common::CommandLineOperation& operation, QObject* context)
{
    QObject::connect(&operation, &data::common::CommandLineOperation::finished, &operation,
                     [&operation] { operation.setProperty(kOperationEnded, true); });
    operation.run(context);
}

inline bool hasEnded(const data::common::CommandLineOperation& operation)
{
    return operation.property(kOperationEnded).toBool();
}

} // namespace tillora::testing
