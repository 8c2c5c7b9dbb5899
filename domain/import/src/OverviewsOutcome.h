#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>

namespace import {

// What an overviews generation's result means for the run or import that waits on it: only a
// finished generation is a success, and an unfinished one (INCOMPLETE) is a failure, never a
// stall or a success.
template <typename Outcome>
Outcome overviewsOutcome(application::Result result)
{
    switch (result) {
    case application::Result::SUCCESS:
        return Outcome::SUCCESS;
    case application::Result::CANCELLED:
        return Outcome::CANCELLED_OVERVIEWS_GENERATION;
    default:
        return Outcome::FAILED_OVERVIEWS_GENERATION;
    }
}

// Why the overviews of the layer file `fileName` were not made, as far as the run can tell: the
// room left on its disk (bytesAvailable, negative when unknown) says whether a full disk stopped
// them.
QString overviewsFailureReason(const QString& fileName, qint64 bytesAvailable);
// The same for the file at `path`, with its disk's free space as the system reports it now.
QString overviewsFailureReason(const QString& path);

} // namespace import
