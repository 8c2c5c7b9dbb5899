#pragma once

// The progress a node holds and its share in its parent's, which only the tree itself reads.

#include "kwarel_calibration_tpautomarking/TaskProgress.h"

namespace kwarel::tpautomarking {

struct TaskProgressTestAccess {
  static double total(const TaskProgress& node) { return node.total_; }
  static double done(const TaskProgress& node) { return node.done_; }
  static double weight(const TaskProgress& node) { return node.weight_; }
};

}  // namespace kwarel::tpautomarking
