/*
 * Runs the encoder and decoder sessions against tiny model files and checks statuses, messages,
 * shapes and heralds. The fixture gives every test its own folder with copies of both models, and
 * a callback that stores heralds for later lookup. Embeddings from an encoder run feed a decoder
 * run in the first test; the later decoder tests use plain tensors instead. GPU failures need no
 * GPU, because the probe swaps the decoder's session for one that throws.
 */
#include "kwarel_sam/Sessions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "kwarel_infer/Errors.h"
#include "testing/TempDir.h"

using namespace kwarel::sam;
using kwarel::herald::Herald;
using kwarel::infer::Backend;
using kwarel::infer::Tensor;
using kwarel::infer::TensorsMap;
using kwarel::infer::TensorType;

namespace kwarel::sam {
// The tests' access to a decoder's inference session.
struct DecoderSessionProbe {
  static Backend backend(const DecoderSession& decoder) { return decoder.session_->backend; }
  static void replaceSession(DecoderSession& decoder, std::unique_ptr<kwarel::infer::InferenceSession> session) {
    // The decoder takes ownership and its previous session is destroyed here, so the next run goes
    // to the replacement.
    decoder.session_ = std::move(session);
  }
};
}  // namespace kwarel::sam

namespace {

// The tiny decoder's masks are 48 rows by 80 columns.
constexpr uint32_t kWidth = 80, kHeight = 48;

class SessionsTest : public tillora::testing::TempDirTest {
protected:
  std::vector<Herald> heralds;
  // Captures the fixture by pointer, so a session holding this callback must not outlive the test.
  // Sessions are locals of the test bodies, which end first.
  kwarel::herald::HeraldCallback record = [this](const Herald& h) { heralds.push_back(h); };
  // Constructed with the fixture, before SetUp and the test body, so the key is in place when the
  // first session opens a model.
  kwarel::infer::test::ScopedTestKey key;
  std::string folder;

  void SetUp() override {
    // Sessions receive the parent folder and look for their model under "sam" in it. Copying keeps
    // cache files out of the shared test data and lets tests count directory entries from a known
    // start of two.
    std::filesystem::create_directories(tempDir / "sam");
    for (const char* name : {"sam_encoder_vit_b.eonnx", "sam_decoder_vit_b.eonnx"})
      std::filesystem::copy_file(kwarel::infer::test::dataFile(std::string("sam/") + name), tempDir / "sam" / name);
    folder = tempDir.path().string();
  }
  // All three fields must match exactly. Order and repetition are not checked, so a herald sent
  // twice still passes.
  bool heard(const std::string& name, int level, const std::string& message) const {
    for (const auto& h : heralds)
      if (h.name == name && h.level == level && h.message == message) return true;
    return false;
  }
};

// A session on a GPU back end whose runs always fail.
struct FailingSession : kwarel::infer::InferenceSession {
  explicit FailingSession(Backend b) : InferenceSession(b) {}
  TensorsMap infer(const TensorsMap&) override { throw kwarel::infer::InferenceError("device lost"); }
};

TEST_F(SessionsTest, CpuEncoderAndDecoderTurnClicksIntoAMask) {
  EncoderSession encoder(folder, record, Device::CPU_ONLY);
  EXPECT_TRUE(heard("kwarel-sam-inference.EncoderSession", 1, "Using onnxrt-cpu backend."));
  // The cache of the deciphered model sits beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir / "sam"), {}), 3);

  // The matrix takes rows first, while the decoder's size argument below takes width first. The
  // left 40 columns are white and the rest dark grey, so the two clicks fall in different halves.
  ImageMatrix image(kHeight, kWidth);
  for (Eigen::Index r = 0; r < image.rows(); ++r)
    for (Eigen::Index c = 0; c < image.cols(); ++c) image(r, c) = c < 40 ? 0xFFFFFFFF : 0xFF202020;
  const EncoderResult encoded = encoder.run(image);
  ASSERT_EQ(encoded.status, 0) << encoded.message;
  EXPECT_EQ(encoded.message, "Successfully ran SAM inference");
  ASSERT_TRUE(encoded.embeddings);
  EXPECT_EQ(encoded.embeddings->shape, (std::vector<uint64_t>{1, 256, 64, 64}));

  DecoderSession decoder(folder, silentHeraldCallback);
  EXPECT_EQ(DecoderSessionProbe::backend(decoder), Backend::CPU);
  const DecoderResult decoded = decoder.run(*encoded.embeddings, {{10, 10, true}, {70, 30, false}}, {kWidth, kHeight}, 0);
  ASSERT_EQ(decoded.status, 0) << decoded.message;
  EXPECT_EQ(decoded.message, "Successfully ran SAM decoder inference");
  ASSERT_TRUE(decoded.mask);
  EXPECT_EQ(decoded.mask->rows(), kHeight);
  EXPECT_EQ(decoded.mask->cols(), kWidth);
  EXPECT_TRUE((decoded.mask->array() <= 1).all());

  // Another image size does not match the model's masks: output check.
  const DecoderResult wrongSize = decoder.run(*encoded.embeddings, {}, {100, 100}, 0);
  // Status 2 reports a failure at or after the model run, as opposed to status 1 for rejected
  // inputs. The mask stays empty.
  EXPECT_EQ(wrongSize.status, 2);
  EXPECT_FALSE(wrongSize.mask);
}

TEST_F(SessionsTest, GpuEncoderWithoutDeviceFails) {
  // Caught by hand because EXPECT_THROW would check the type but not the text, which must name the
  // model path and the device.
  try {
    EncoderSession encoder(folder, record, Device::GPU);
    FAIL();
  } catch (const InferenceSetupError& e) {
    EXPECT_EQ(std::string(e.what()), "Could not set up inference with model in " + folder +
                                         "/sam/sam_encoder_vit_b.eonnx (GPU): No backend could be loaded");
  }
}

TEST_F(SessionsTest, WrongKeyIsASetupError) {
  // Replaces the fixture's key, so it has to come before either constructor. The encoder reports
  // the failure as a setup error, whereas the decoder lets the decryption error through.
  kwarel::infer::setModelKey(std::string(64, 'a'));
  EXPECT_THROW(EncoderSession(folder, record, Device::CPU_ONLY), InferenceSetupError);
  EXPECT_THROW(DecoderSession(folder, record), kwarel::infer::ModelDecryptionError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir / "sam"), {}), 2);  // nothing cached
}

TEST_F(SessionsTest, EncoderChecksItsInput) {
  EncoderSession encoder(folder, record, Device::CPU_ONLY, false);
  // Passing a tensor instead of an image bypasses the scaling to 1024, so the wrong size reaches
  // the requirement check. Both bad dimensions are reported, joined by a comma, rather than only
  // the first.
  const EncoderResult r = encoder.run(Tensor(TensorType::float32, {1, 3, 512, 512}));
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.embeddings);
  const std::string prefix = "TensorsMap does not meet requirements, ";
  EXPECT_EQ(r.message, prefix + "wrong dimension size: 512 for dimension number: 2, name: x (expected: 1024), " +
                           prefix + "wrong dimension size: 512 for dimension number: 3, name: x (expected: 1024)");
  EXPECT_TRUE(heard("kwarel-sam-inference.EncoderSession", 3, r.message));
}

TEST_F(SessionsTest, DecoderInputProblems) {
  DecoderSession decoder(folder, record);
  TensorsMap inputs = makeDecoderInputs(Tensor(TensorType::float32, {1, 256, 64, 64}), {{0, 0}}, {-1}, {kWidth, kHeight});
  // The map is complete until this entry goes, so the missing input alone causes status 1.
  inputs.erase("orig_im_size");
  EXPECT_EQ(decoder.run(inputs, 0.f, 0).status, 1);
}

TEST_F(SessionsTest, GpuFailureRetriesOnTheCpuOnce) {
  DecoderSession decoder(folder, record);
  // The model files are intact, so only the substituted session fails. The decoder must announce
  // the fallback, load a CPU session from the folder and repeat the run, which then succeeds with
  // status 0.
  DecoderSessionProbe::replaceSession(decoder, std::make_unique<FailingSession>(Backend::DirectML));
  const Tensor emb(TensorType::float32, {1, 256, 64, 64});
  const DecoderResult r = decoder.run(emb, {{5, 5, true}}, {kWidth, kHeight}, 0);
  EXPECT_EQ(r.status, 0) << r.message;
  EXPECT_EQ(DecoderSessionProbe::backend(decoder), Backend::CPU);
  EXPECT_TRUE(heard("kwarel-sam-inference.DecoderSession", 2, "Inference failed on GPU, trying to reload the model on CPU."));

  // A session already on the CPU has nothing to fall back to, so the error text is returned with
  // status 2.
  DecoderSessionProbe::replaceSession(decoder, std::make_unique<FailingSession>(Backend::CPU));
  const DecoderResult onCpu = decoder.run(emb, {}, {kWidth, kHeight}, 0);
  EXPECT_EQ(onCpu.status, 2);
  EXPECT_EQ(onCpu.message, "Unable to run inference on CPU, error: device lost");
}

TEST_F(SessionsTest, HeraldNamesAndBackendNames) {
  const Herald h = makeHerald("DecoderSession", 3, "m");
  EXPECT_EQ(h.name, "kwarel-sam-inference.DecoderSession");
  EXPECT_EQ(h.owner, "Vantrel Team");
  EXPECT_EQ(backendNames.at(Backend::DirectML), "onnxrt-directml");
  EXPECT_EQ(deviceTypeName(Device::CPU_ONLY), "CPU-only");
}

}  // namespace
