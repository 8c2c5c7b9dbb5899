#pragma once

// Success-or-error results of the work-file writers and record readers.

#include <boost/outcome/policy/throw_bad_result_access.hpp>
#include <boost/outcome/result.hpp>

#include <stdexcept>
#include <string>

namespace kwarel::calibration {

// A std::runtime_error that the result storage can default-construct.
class ResultError : public std::runtime_error {
 public:
  ResultError() : std::runtime_error(std::string()) {}
  explicit ResultError(const std::string& text) : std::runtime_error(text) {}
};

// Taking the value of an error result throws bad_result_access_with<ResultError>.
template <class T>
using ErrorResult =
    boost::outcome_v2::result<T, ResultError, boost::outcome_v2::policy::throw_bad_result_access<ResultError, void>>;
using WriteResult = ErrorResult<void>;

}  // namespace kwarel::calibration
