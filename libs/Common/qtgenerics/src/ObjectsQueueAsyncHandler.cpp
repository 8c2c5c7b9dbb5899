/*
 * Writes failures of queued jobs to the error log and defines the destructors of the queue's base
 * types outside the header.
 */
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include "utils/Log.h"

namespace qtgenerics::helpers {

AsyncTaskHandlerInterface::~AsyncTaskHandlerInterface() = default;

ObjectsQueueAsyncHandlerInternal::ObjectsQueueAsyncHandlerInternal() : QObject(nullptr) {}

ObjectsQueueAsyncHandlerInternal::~ObjectsQueueAsyncHandlerInternal() = default;

// A null `what` stands for an exception without a text and selects the second message.
void logQueueProcessingFailure(const char* what)
{
    if (what != nullptr) {
        CORV_LOG(corv::log::Error) << "ObjectsQueueAsyncHandler: processing failed: " << what;
    } else {
        CORV_LOG(corv::log::Error) << "ObjectsQueueAsyncHandler: processing failed with unknown exception";
    }
}

} // namespace qtgenerics::helpers
