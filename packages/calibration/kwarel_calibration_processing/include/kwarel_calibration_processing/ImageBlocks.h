#pragma once

// Connected groups of images linked by shared tracks.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace kwarel::calibration {

class ImageBlocks;
// The camera blocks' name for the graph of linked images and its blocks.
using CameraBlockGraph = ImageBlocks;

class ImageBlocks {
 public:
  // An empty graph: no links, nothing to compute.
  static std::unique_ptr<ImageBlocks> create();
  ~ImageBlocks();
  ImageBlocks(const ImageBlocks&) = delete;
  ImageBlocks& operator=(const ImageBlocks&) = delete;

  // A link of an id to itself is ignored; only linked ids belong to blocks.
  void addLink(int32_t a, int32_t b);
  int32_t blockCount();
  // Throws std::runtime_error "Invalid block index." past the last block.
  const std::set<int32_t>& block(uint64_t k);
  // Blocks are numbered by their first id in the order the links were walked (ascending).
  const std::vector<std::set<int32_t>>& blocks();

 private:
  friend struct ImageBlocksProbe;
  ImageBlocks();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kwarel::calibration
