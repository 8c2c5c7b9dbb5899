/*
 * Runs small models through ONNXSession and checks results, errors, threading, profiling, the
 * optimised model cache and the forwarding of engine messages. The fixture gives each test its own
 * list of heralds, which the record callback fills and heard searches, and a temporary directory
 * for model copies. Tests that cache work on such copies, because the cache is written beside the
 * model and would otherwise land in the shared test data.
 */
#include "kwarel_infer/OnnxSession.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <opencv2/core.hpp>

#include "TestSupport.h"
#include "kwarel_infer/Errors.h"
#include "testing/TempDir.h"

using namespace kwarel::infer;
using namespace kwarel::infer::onnx;
using kwarel::herald::Herald;
using kwarel::infer::test::dataFile;

namespace {

using kwarel::infer::test::floats;

std::vector<float> values(const Tensor& t) {
  // Reinterprets the raw bytes, so the tensor must be float32; size counts elements, not bytes.
  const float* p = reinterpret_cast<const float*>(t.data.data());
  return {p, p + t.size};
}

class OnnxSessionTest : public tillora::testing::TempDirTest {
protected:
  std::vector<Herald> heralds;
  // Captures this, so it must not be called once the fixture is gone.
  kwarel::herald::HeraldCallback record = [this](const Herald& h) { heralds.push_back(h); };
  test::ScopedTestKey key;

  std::string copyModel(const std::string& name) {
    const auto target = tempDir / name;
    std::filesystem::copy_file(dataFile(name), target);
    return target.string();
  }
  // A negative level matches the message at any level.
  bool heard(const std::string& message, int level = -1) const {
    for (const auto& h : heralds)
      if (h.message == message && (level < 0 || h.level == level)) return true;
    return false;
  }
};

TEST_F(OnnxSessionTest, RunsNamedTensorsAndKeepsOutputOrder) {
  ONNXSession session(dataFile("two_inputs.eonnx"), Backend::CPU, 0, record, false, false);
  EXPECT_EQ(session.inputCount, 2u);
  EXPECT_EQ(session.outputNames, (std::vector<std::string>{"diff", "sum"}));
  EXPECT_TRUE(heard("Using encrypted not optimized model", 0));
  // The tensors are listed as b, then a, while the model declares a first: they must be matched by
  // name. The model yields a - b and a + b, so {1, 2, 3, 4} and ones give 0 to 3 and 2 to 5;
  // swapped inputs would turn the signs of diff.
  TensorsMap in{{"b", floats({1, 4}, {1, 1, 1, 1})}, {"a", floats({1, 4}, {1, 2, 3, 4})}};
  const TensorsMap out = session.infer(in);
  EXPECT_EQ(values(out.at("sum")), (std::vector<float>{2, 3, 4, 5}));
  EXPECT_EQ(values(out.at("diff")), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(out.at("sum").shape, (std::vector<uint64_t>{1, 4}));
}

TEST_F(OnnxSessionTest, OneDimensionalTensorsKeepTheirRank) {
  ONNXSession session(dataFile("flat.eonnx"), Backend::CPU, 0, record, false, false);
  const Tensor w = session.infer({{"v", floats({4}, {10, 20, 30, 40})}}).at("w");
  EXPECT_EQ(w.shape, (std::vector<uint64_t>{4}));
  EXPECT_EQ(values(w), (std::vector<float>{11, 22, 33, 44}));
}

TEST_F(OnnxSessionTest, ProfilingWritesTimesUnderItsPrefix) {
  const auto previous = std::filesystem::current_path();
  // The profile is written to the current directory, so the test moves there for the session's
  // lifetime and goes back once the inner block has destroyed it.
  std::filesystem::current_path(tempDir.path());
  {
    ONNXSession session(dataFile("two_inputs.eonnx"), Backend::CPU, 0, record, true, false);
    session.infer({{"a", floats({1, 4}, {1, 1, 1, 1})}, {"b", floats({1, 4}, {1, 1, 1, 1})}});
  }
  std::filesystem::current_path(previous);
  int profiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tempDir.path()))
    profiles += entry.path().filename().string().rfind("ort_profiling_WIN", 0) == 0;
  EXPECT_EQ(profiles, 1);
}

// Four threads run the session 50 times each; the number of answers that were not the caller's.
int wrongConcurrentAnswers(ONNXSession& session) {
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        // Each thread has its own range, 0 to 49, 100 to 149 and so on, so an answer that reached
        // the wrong thread differs from the expected v + 1 and v - 1. Values this small are exact
        // in float, which permits the comparison with !=.
        const float v = static_cast<float>(t * 100 + i);
        TensorsMap in{{"a", floats({1, 4}, {v, v, v, v})}, {"b", floats({1, 4}, {1, 1, 1, 1})}};
        const auto out = session.infer(in);
        if (values(out.at("sum"))[3] != v + 1 || values(out.at("diff"))[0] != v - 1) ++wrong;
      }
    });
  for (auto& t : threads) t.join();
  return wrong;
}

TEST_F(OnnxSessionTest, ConcurrentRunsOnOneSession) {
  ONNXSession session(dataFile("two_inputs.eonnx"), Backend::CPU, 0, record, false, false);
  EXPECT_EQ(wrongConcurrentAnswers(session), 0);
}

TEST_F(OnnxSessionTest, InputCountIsCheckedFirst) {
  ONNXSession session(dataFile("two_inputs.eonnx"), Backend::CPU, 0, record, false, false);
  try {
    session.infer({{"a", floats({1, 4}, {1, 2, 3, 4})}});
    FAIL();
  } catch (const InferenceError& e) {
    EXPECT_STREQ(e.what(), "The numbers of inputs (1) does not match what the model expect (2)");
  }
}

TEST_F(OnnxSessionTest, WrongInputsBecomeAnInferenceError) {
  ONNXSession session(dataFile("two_inputs.eonnx"), Backend::CPU, 0, record, false, false);
  try {
    // The count is right but c is not an input of the model, so this gets past the count check and
    // ends in the general run error, with the detail in debugInfo.
    session.infer({{"a", floats({1, 4}, {1, 2, 3, 4})}, {"c", floats({1, 4}, {1, 2, 3, 4})}});
    FAIL();
  } catch (const InferenceError& e) {
    EXPECT_STREQ(e.what(), "Cannot run the tensors through the model");
    EXPECT_FALSE(e.debugInfo().empty());
  }
}

TEST_F(OnnxSessionTest, ResizeMatchesTheTensorResize) {
  // The engine's ONNX Resize (linear, align_corners) is the reference for resizeTensor.
  ONNXSession session(dataFile("resize.eonnx"), Backend::CPU, 0, record, false, false);
  Tensor x(TensorType::float32, {1, 1, 5, 7});
  float* p = reinterpret_cast<float*>(x.data.data());
  // Spreads uneven values from -3.5 to 6.5 over the 35 cells: i = 1 gives 37 % 11 = 4, hence 0.5,
  // and i = 2 gives 8, hence 4.5. A smooth ramp could hide an error in picking neighbours.
  for (int i = 0; i < 35; ++i) p[i] = static_cast<float>((i * 37) % 11) - 3.5f;
  const Tensor y = session.infer({{"x", x}}).at("y");
  ASSERT_EQ(y.shape, (std::vector<uint64_t>{1, 1, 11, 9}));
  Tensor x3 = x;
  // Drops the leading batch dimension of 1, which leaves the 35 values where they are. Rank and
  // strides are set by hand because changing the shape does not recompute them; size stays valid.
  x3.shape = {1, 5, 7};
  x3.ndims = 3;
  x3.strides = {35, 7, 1};
  const Tensor mine = resizeTensor(x3, 11, 9);
  const auto a = values(y), b = values(mine);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-5) << i;
}

TEST_F(OnnxSessionTest, CacheIsWrittenOwnerOnlyAndLoadedNextTime) {
  const std::string model = copyModel("two_inputs.eonnx");
  const std::string cache = optimizedModelPath(model, Backend::CPU);
  EXPECT_EQ(std::filesystem::path(cache).filename().string(),
            std::string("two_inputs_ort_") + CV_VERSION + "_optimized_cpu.eonnx");
  EXPECT_NE(optimizedModelPath(model, Backend::DirectML), cache);
  {
    ONNXSession first(model, Backend::CPU, 0, record, false, true);
    EXPECT_TRUE(heard("Optimizing model for the first time. This will be slow."));
  }
  ASSERT_TRUE(std::filesystem::exists(cache));
  struct stat st {};
  ASSERT_EQ(::stat(cache.c_str(), &st), 0);
  // The mask removes the file type bits, leaving read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir.path()), {}), 2);  // no temporary left
  // Forgets the first session's heralds, so the message below can only come from the second.
  heralds.clear();
  ONNXSession second(model, Backend::CPU, 0, record, false, true);
  EXPECT_TRUE(heard("Loading pre-optimized model.", 0));
  EXPECT_EQ(second.outputNames.size(), 2u);
}

TEST_F(OnnxSessionTest, DamagedCacheFallsBackAndStays) {
  const std::string model = copyModel("two_inputs.eonnx");
  const std::string cache = optimizedModelPath(model, Backend::CPU);
  tempDir.writeFile(std::filesystem::path(cache).filename().string(), "damaged");
  ONNXSession session(model, Backend::CPU, 0, record, false, true);
  bool warned = false;
  // Looks for a level 2 herald that begins with this text and the cache path; whatever follows the
  // path is not pinned.
  for (const auto& h : heralds)
    warned |= h.level == 2 && h.message.rfind("Could not load pre-optimized model (" + cache + ")", 0) == 0;
  EXPECT_TRUE(warned);
  // The damaged file is left as it was: the session falls back to the model and does not write the
  // cache again.
  EXPECT_EQ(tillora::testing::readFile(cache), "damaged");
  EXPECT_EQ(session.infer({{"a", floats({1, 4}, {1, 1, 1, 1})}, {"b", floats({1, 4}, {1, 1, 1, 1})}}).size(), 2u);
}

TEST_F(OnnxSessionTest, UnusableModelsCacheNothing) {
  test::ScopedTestKey restore;
  setModelKey(std::string(64, '0'));
  const std::string model = copyModel("two_inputs.eonnx");
  EXPECT_THROW(ONNXSession(model, Backend::CPU, 0, record, false, true), ModelDecryptionError);
  EXPECT_FALSE(std::filesystem::exists(optimizedModelPath(model, Backend::CPU)));

  setModelKey(test::kTestKey);
  // This file has to get past decryption and then be refused as a model. A ModelDecryptionError
  // would also land in the handler below, so the text is what tells the two apart.
  const std::string garbage = copyModel("not_a_model.eonnx");
  try {
    ONNXSession s(garbage, Backend::CPU, 0, record, false, true);
    FAIL();
  } catch (const InferenceSetupError& e) {
    EXPECT_STREQ(e.what(), "Cannot create ONNXSession");
    EXPECT_FALSE(e.debugInfo().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(optimizedModelPath(garbage, Backend::CPU)));
}

TEST_F(OnnxSessionTest, DirectMLHasNoDeviceHere) {
  EXPECT_TRUE(listDirectMLDevices().empty());
  try {
    ONNXSession s(dataFile("two_inputs.eonnx"), Backend::DirectML, -1, record, false, false);
    FAIL();
  } catch (const InferenceSetupError& e) {
    EXPECT_STREQ(e.what(), "Cannot create DML ONNXSession: No supported device.");
  }
  // The herald goes out before the constructor throws, so it is heard although no session exists.
  EXPECT_TRUE(heard("DirectML is enabled", 0));
}

}  // namespace

// Engine messages reach the herald as "ONNXRT": errors and fatal ones at level 3, the rest at 0.
TEST(OnnxLogToHerald, SeverityDecidesTheLevel) {
  using kwarel::infer::onnx::EngineSeverity;
  std::vector<kwarel::herald::Herald> sent;
  kwarel::herald::HeraldCallback collect = [&sent](const kwarel::herald::Herald& h) { sent.push_back(h); };
  const std::pair<EngineSeverity, int32_t> cases[] = {{EngineSeverity::Verbose, 0}, {EngineSeverity::Info, 0},
                                                      {EngineSeverity::Warning, 0}, {EngineSeverity::Error, 3},
                                                      {EngineSeverity::Fatal, 3}};
  for (const auto& [severity, level] : cases) {
    sent.clear();
    kwarel::infer::onnx::logToHerald(&collect, severity, "onnxruntime", "", "graph.cc:1", "node failed");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].level, level);
    EXPECT_NE(sent[0].name.find("ONNXRT"), std::string::npos) << sent[0].name;
    EXPECT_EQ(sent[0].message, "node failed");
  }
  // Calling an empty function would throw, so logToHerald has to drop the message both for that
  // and for a null pointer.
  kwarel::herald::HeraldCallback empty;
  kwarel::infer::onnx::logToHerald(&empty, EngineSeverity::Fatal, "", "", "", "dropped");
  kwarel::infer::onnx::logToHerald(nullptr, EngineSeverity::Fatal, "", "", "", "dropped");
}
