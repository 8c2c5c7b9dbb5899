#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace kwsatellite::helpers {

// A callable with the same parameters as `callable` that forwards each call only while `context`
// still exists; afterwards calls are dropped. A reply to a cancelled task (whose context object
// is gone) therefore has no effect.
template <typename... Args, typename Callable>
std::function<void(Args...)> createSafeCallback(QObject* context, Callable&& callable)
{
    return [guard = QPointer<QObject>(context), fn = std::forward<Callable>(callable)](Args... args) mutable {
        if (guard)
            fn(std::forward<Args>(args)...);
    };
}

} // namespace kwsatellite::helpers
