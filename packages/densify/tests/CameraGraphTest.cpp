/*
 * Tests how camera graphs are built from seed visibility, split into connected components and
 * partitioned. The neighbours of v stand in adjncy from xadj[v] up to, but not including, xadj[v +
 * 1], and an edge is listed in the rows of both its ends. Results are compared with fixed values,
 * with Boost's component labels and, where it is installed, with the gpmetis program.
 */
#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "kwarel_densify/CameraGraph.h"

using namespace kwarel::densify;

namespace {

// A strip of cameras where each sees seeds shared with its next two cameras.
std::vector<CameraIdList> stripSeeds(uint64_t cameras, int seedsPerPair) {
  // With 4 cameras and one seed per pair the lists are {0, 1, 2}, {1, 2, 3} and {2, 3}; the last
  // start has no second neighbour.
  std::vector<CameraIdList> lists;
  for (uint64_t c = 0; c + 1 < cameras; ++c)
    for (int s = 0; s < seedsPerPair; ++s) lists.push_back(c + 2 < cameras ? CameraIdList{c, c + 1, c + 2} : CameraIdList{c, c + 1});
  return lists;
}

// Walks the graph from the first camera and ignores neighbours outside the part, so a link that
// runs through another part does not count. A camera is pushed only on its first insertion into
// seen, which ends the walk on cycles.
bool isConnected(const CameraGraph& g, const CameraIdList& part) {
  if (part.empty()) return true;
  const std::set<uint64_t> members(part.begin(), part.end());
  std::set<uint64_t> seen{part.front()};
  std::vector<uint64_t> stack{part.front()};
  while (!stack.empty()) {
    const uint64_t v = stack.back();
    stack.pop_back();
    for (uint64_t e = g.xadj[v]; e < g.xadj[v + 1]; ++e) {
      const uint64_t u = g.adjncy[e];
      if (members.count(u) != 0 && seen.insert(u).second) stack.push_back(u);
    }
  }
  return seen.size() == members.size();
}

// The generator is seeded, so runs of one build repeat the same graph. The distribution's output
// may differ between standard libraries, so tests should not rely on particular edges.
CameraGraph randomGraph(uint64_t n, int seeds, uint32_t rngSeed) {
  std::mt19937 rng(rngSeed);
  std::uniform_int_distribution<uint64_t> pick(0, n - 1);
  std::vector<CameraIdList> lists;
  for (int s = 0; s < seeds; ++s) {
    const uint64_t a = pick(rng);
    CameraIdList l{a};
    // Mostly local overlaps, as along flight lines.
    for (uint64_t d = 1; d <= 3; ++d)
      if (a + d < n && rng() % 2 == 0) l.push_back(a + d);
    lists.push_back(l);
  }
  return buildCameraGraph(n, lists, 2);
}

}  // namespace

TEST(CameraGraph, BuildsSymmetricRowsWithTheSharedCountThreshold) {
  EXPECT_EQ(buildCameraGraph(0, {}, 1).xadj, (std::vector<uint64_t>{0}));
  EXPECT_TRUE(partitionCameraGraph(4, buildCameraGraph(0, {}, 1), 0).empty());
  // 0-1 share 3 seeds, 1-2 share 2, camera 3 shares nothing.
  const std::vector<CameraIdList> lists{{0, 1}, {1, 0, 2}, {0, 1}, {2, 1}, {3}};
  const CameraGraph g3 = buildCameraGraph(4, lists, 3);
  EXPECT_EQ(g3.xadj, (std::vector<uint64_t>{0, 1, 2, 2, 2}));
  EXPECT_EQ(g3.adjncy, (std::vector<uint64_t>{1, 0}));
  const CameraGraph g2 = buildCameraGraph(4, lists, 2);
  // Seeds 1 and 3 are shared by cameras 1 and 2, so a threshold of 2 admits that edge and camera
  // 1's row becomes 0, 2.
  EXPECT_EQ(g2.adjncy, (std::vector<uint64_t>{1, 0, 2, 1}));
  EXPECT_EQ(connectedComponents(g2), (std::vector<CameraIdList>{{0, 1, 2}, {3}}));
  EXPECT_THROW(buildCameraGraph(3, {{0, 3}}, 1), std::out_of_range);
}

TEST(CameraGraph, ComponentsMatchBoostGraph) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    const CameraGraph g = randomGraph(300, 500, seed);
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS> bg(300);
    // The rows list an edge twice; v < neighbour adds it to the Boost graph once.
    for (uint64_t v = 0; v < 300; ++v)
      for (uint64_t e = g.xadj[v]; e < g.xadj[v + 1]; ++e)
        if (v < g.adjncy[e]) boost::add_edge(v, g.adjncy[e], bg);
    std::vector<int> label(300);
    const int count = boost::connected_components(bg, label.data());
    const auto components = connectedComponents(g);
    ASSERT_EQ(static_cast<int>(components.size()), count);
    // The two libraries may number components differently, so the labels are only compared for
    // equality within a component.
    for (const auto& c : components) {
      for (uint64_t v : c) EXPECT_EQ(label[v], label[c.front()]);
      EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    }
  }
}

TEST(CameraGraph, LargeComponentsAreCutIntoConnectedParts) {
  struct Case {
    uint64_t cameras, maxSize;
    std::size_t clusters;
  };
  // The expected number of parts is the camera count divided by the limit, rounded up: 10 / 4
  // gives 3 and 9 / 8 gives 2.
  for (const Case& c : std::vector<Case>{{10, 4, 3}, {8, 8, 1}, {9, 8, 2}}) {
    const CameraGraph g = buildCameraGraph(c.cameras, stripSeeds(c.cameras, 2), 2);
    const auto clusters = partitionCameraGraph(c.maxSize, g, 0);
    ASSERT_EQ(clusters.size(), c.clusters) << c.cameras << " / " << c.maxSize;
    std::set<uint64_t> all;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
      EXPECT_TRUE(isConnected(g, clusters[k]));
      if (k > 0) { EXPECT_GE(clusters[k - 1].size(), clusters[k].size()); }
      all.insert(clusters[k].begin(), clusters[k].end());
    }
    EXPECT_EQ(all.size(), c.cameras);
    // Repeated runs give the same parts.
    EXPECT_EQ(partitionCameraGraph(c.maxSize, g, 0), clusters);
  }
}

TEST(CameraGraph, PartsMatchGpmetisOnTheSameGraphFile) {
  if (std::system("command -v gpmetis > /dev/null 2>&1") != 0) GTEST_SKIP() << "gpmetis not installed";
  const uint64_t n = 200;
  const CameraGraph g = randomGraph(n, 2000, 9);
  // The -contig option used below needs a connected graph, so the test stops here if the random
  // one falls apart.
  ASSERT_EQ(connectedComponents(g).size(), 1u);
  const auto dir = std::filesystem::temp_directory_path() / ("camgraph_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "graph.txt";
  {
    std::ofstream out(file);
    // The METIS header holds the vertex and edge counts; adjncy has two entries per edge, hence
    // the halving. Vertices in the file are numbered from 1, hence the + 1 below. The enclosing
    // block closes the file before gpmetis reads it.
    out << n << " " << g.adjncy.size() / 2 << "\n";
    for (uint64_t v = 0; v < n; ++v) {
      for (uint64_t e = g.xadj[v]; e < g.xadj[v + 1]; ++e) out << (e > g.xadj[v] ? " " : "") << g.adjncy[e] + 1;
      out << "\n";
    }
  }
  // Five parts correspond to 200 cameras at the limit of 40 that partitionCameraGraph gets below.
  const std::string command = "gpmetis -ptype=kway -objtype=cut -ncuts=16 -seed=0 -contig " + file.string() +
                              " 5 > " + (dir / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream parts(file.string() + ".part.5");
  std::vector<CameraIdList> expected(5);
  uint64_t p = 0;
  // gpmetis writes one part number per line, counted from 0, and line v belongs to vertex v.
  for (uint64_t v = 0; v < n && parts >> p; ++v) expected[p].push_back(v);
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  auto clusters = partitionCameraGraph(40, g, 0);
  // Equal sizes may come in either order.
  std::sort(expected.begin(), expected.end());
  std::sort(clusters.begin(), clusters.end());
  EXPECT_EQ(clusters, expected);
  std::filesystem::remove_all(dir);
}

TEST(CameraGraph, ANegativeMinimumWidenedWithItsSignKeepsNoEdge) {
  // The run widens the signed parameter with its sign: -1 becomes the largest unsigned count.
  const int32_t minShared = -1;
  const CameraGraph g = buildCameraGraph(3, stripSeeds(3, 5), static_cast<uint64_t>(static_cast<int64_t>(minShared)));
  // Three cameras still have four offsets, all 0, since no pair can share that many seeds.
  EXPECT_EQ(g.xadj, (std::vector<uint64_t>{0, 0, 0, 0}));
  EXPECT_TRUE(g.adjncy.empty());
}
