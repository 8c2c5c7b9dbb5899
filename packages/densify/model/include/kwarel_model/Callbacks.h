#pragma once

// Calls of a caller's callbacks. Whatever a callback throws leaves these calls as
// ExceptionInCallback holding the original exception, so the package boundary can tell a
// caller's failure from its own and hand the original back unchanged.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "kwarel_model/LogLevel.h"

namespace kwarel::model {

class ExceptionInCallback : public std::exception {
 public:
  explicit ExceptionInCallback(std::exception_ptr thrown) : thrown_(std::move(thrown)) {}
  const char* what() const noexcept override { return "Exception thrown in a callback injected by the user"; }
  const std::exception_ptr& thrown() const { return thrown_; }
  [[noreturn]] void rethrowOriginal() const { std::rethrow_exception(thrown_); }

 private:
  std::exception_ptr thrown_;
};

// Callables that do nothing: the defaults of optional callbacks.
struct NoOp {
  template <typename... Args>
  void operator()(Args&&...) const {}
};
template <bool Answer>
struct NoOpBool {
  template <typename... Args>
  bool operator()(Args&&...) const {
    return Answer;
  }
};

using ProgressFunction = std::function<void(double)>;
using CancelFunction = std::function<bool()>;

// Runs `call` and turns anything it throws into ExceptionInCallback (an exception already
// carried stays as it is).
template <typename F>
decltype(auto) guardCallback(F&& call) {
  try {
    return std::forward<F>(call)();
  } catch (const ExceptionInCallback&) {
    throw;
  } catch (...) {
    throw ExceptionInCallback(std::current_exception());
  }
}

// A callback that was never set is the caller's mistake, not a failure inside its callback: it
// raises std::bad_function_call itself.
inline void callLog(const LogFunction& log, LogLevel level, const std::string& message) {
  if (!log) throw std::bad_function_call();
  guardCallback([&] { log(level, message); });
}
inline void callProgress(const ProgressFunction& progress, double percent) {
  if (!progress) throw std::bad_function_call();
  guardCallback([&] { progress(percent); });
}
inline bool callCancel(const CancelFunction& cancel) {
  if (!cancel) throw std::bad_function_call();
  return guardCallback([&] { return cancel(); });
}

}  // namespace kwarel::model
