/*
 * Groups image ids into connected blocks from pairwise links, and does the grouping lazily.
 * addLink() only records a link and marks the result stale; blockCount(), block() and blocks()
 * call update() first, which rebuilds when stale. References they return point into the cached
 * blocks, so a read that follows a new link invalidates them.
 */
#include "kwarel_calibration_processing/ImageBlocks.h"

#include "ImageBlocksProbe.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>

#include <map>
#include <stdexcept>

namespace kwarel::calibration {

struct ImageBlocks::Impl {
  std::vector<std::set<int32_t>> blocks;
  std::map<int32_t, std::set<int32_t>> links;
  bool dirty = false;
  uint64_t computations = 0;  // how many times the blocks were computed

  void update() {
    if (!dirty) return;
    dirty = false;
    ++computations;
    using Graph = boost::adjacency_list<boost::listS, boost::vecS, boost::undirectedS>;
    Graph graph;
    // Ids can be sparse or negative, so each gets the next dense vertex number. Links 7-9 and 9-12
    // give 7 vertex 0, 9 vertex 1 and 12 vertex 2, and idOf leads back.
    std::map<int32_t, std::size_t> vertexOf;
    std::vector<int32_t> idOf;
    const auto vertex = [&](int32_t id) {
      const auto [it, fresh] = vertexOf.try_emplace(id, idOf.size());
      if (fresh) {
        idOf.push_back(id);
        boost::add_vertex(graph);
      }
      return it->second;
    };
    for (const auto& [small, larger] : links) {
      const std::size_t a = vertex(small);
      for (const int32_t id : larger) boost::add_edge(a, vertex(id), graph);
    }
    std::vector<int> component(idOf.size());
    const int count = idOf.empty() ? 0 : boost::connected_components(graph, component.data());
    blocks.assign(static_cast<std::size_t>(count), {});
    for (std::size_t v = 0; v < idOf.size(); ++v) blocks[static_cast<std::size_t>(component[v])].insert(idOf[v]);
  }
};

uint64_t ImageBlocksProbe::computations(const ImageBlocks& blocks) { return blocks.impl_->computations; }

std::unique_ptr<ImageBlocks> ImageBlocks::create() { return std::unique_ptr<ImageBlocks>(new ImageBlocks()); }

ImageBlocks::ImageBlocks() : impl_(std::make_unique<Impl>()) {}
ImageBlocks::~ImageBlocks() = default;

void ImageBlocks::addLink(int32_t a, int32_t b) {
  // An id linked only to itself therefore appears in no block.
  if (a == b) return;
  impl_->dirty = true;
  // With the smaller id as key, (3, 8) and (8, 3) are one entry.
  impl_->links[std::min(a, b)].insert(std::max(a, b));
}

int32_t ImageBlocks::blockCount() {
  impl_->update();
  return static_cast<int32_t>(impl_->blocks.size());
}

const std::set<int32_t>& ImageBlocks::block(uint64_t k) {
  impl_->update();
  if (k >= impl_->blocks.size()) throw std::runtime_error("Invalid block index.");
  return impl_->blocks[k];
}

const std::vector<std::set<int32_t>>& ImageBlocks::blocks() {
  impl_->update();
  return impl_->blocks;
}

}  // namespace kwarel::calibration
