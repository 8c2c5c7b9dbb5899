/*
 * Reads input and output descriptions straight from serialised model bytes, without creating a
 * session, and checks names, ranks, element types and the rejection of bad bytes.
 */
#include "kwarel_infer/ModelGraph.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"

using namespace kwarel::infer;

namespace {

using kwarel::infer::test::readBytes;

TEST(ModelGraphTest, ReadsNamesRanksAndTypesInModelOrder) {
  const auto bytes = readBytes(test::dataFile("two_inputs.onnx"));
  const ModelGraph g = readModelGraph(bytes.data(), bytes.size());
  ASSERT_EQ(g.inputs.size(), 2u);
  EXPECT_EQ(g.inputs[0].name, "a");
  EXPECT_EQ(g.inputs[1].name, "b");
  ASSERT_EQ(g.outputs.size(), 2u);
  EXPECT_EQ(g.outputs[0].name, "diff");
  EXPECT_EQ(g.outputs[1].name, "sum");
  EXPECT_EQ(g.outputs[1].rank, 2);
  EXPECT_EQ(elementTypeName(g.outputs[1].elementType), "float32");
}

TEST(ModelGraphTest, InitialisersAreNotInputs) {
  const auto bytes = readBytes(test::dataFile("resize.onnx"));
  const ModelGraph g = readModelGraph(bytes.data(), bytes.size());
  // The model's initialisers must be left out, so that callers are asked only for x.
  ASSERT_EQ(g.inputs.size(), 1u);
  EXPECT_EQ(g.inputs[0].name, "x");
  EXPECT_EQ(g.inputs[0].rank, 4);
}

TEST(ModelGraphTest, DamagedBytesThrow) {
  auto bytes = readBytes(test::dataFile("two_inputs.onnx"));
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(readModelGraph(bytes.data(), bytes.size()), std::runtime_error);
  // These bytes parse as a valid field, so it is the absent graph that has to raise the error.
  const std::vector<uint8_t> noGraph{0x08, 0x07};  // ir_version only
  EXPECT_THROW(readModelGraph(noGraph.data(), noGraph.size()), std::runtime_error);
  EXPECT_EQ(elementTypeName(9), "bool");
  // An unassigned type code yields a name instead of an exception.
  EXPECT_EQ(elementTypeName(99), "unknown");
}

}  // namespace
