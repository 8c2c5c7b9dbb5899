#pragma once

#include "common/enums/ApplicationEnums.h"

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

} // namespace import
