// Model deciphering, encoder input preparation and tiny-model sessions.
// Peers: python3-cryptography's ChaCha20Poly1305 on the same file (see the figure printed by
// `INFER_BENCH_PEER=1`), cv::resize + cv::dnn::blobFromImage for the same tensor.
#include <benchmark/benchmark.h>

#include <botan/cipher_mode.h>
#include <botan/hex.h>

#include <opencv2/dnn.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchMemory.h"
#include "kwarel_infer/ModelFile.h"
#include "kwarel_infer/SessionFactory.h"
#include "kwarel_sam/Sessions.h"
#include "testing/SharedData.h"

namespace {

// A throwaway key for the benchmark's own file, never a product key.
const std::string kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// Decimal megabytes, returned in bytes: "32" gives 32,000,000. Text that atoi reads as zero, and
// negative numbers, fall back to 64.
std::size_t megabytes() {
  const char* v = std::getenv("INFER_BENCH_MB");
  return static_cast<std::size_t>(v && std::atoi(v) > 0 ? std::atoi(v) : 64) * 1000 * 1000;
}

// Writes an enciphered file of random content (magic, nonce, tag, ciphertext).
std::string writeEncipheredFile(std::size_t size) {
  const std::string path = (std::filesystem::temp_directory_path() / "infer_bench.eonnx").string();
  std::vector<uint8_t> plain(size);
  // The fixed seed gives the same content in every run.
  std::mt19937 random(3);
  for (auto& b : plain) b = static_cast<uint8_t>(random());
  auto cipher = Botan::Cipher_Mode::create("ChaCha20Poly1305", Botan::ENCRYPTION);
  cipher->set_key(Botan::hex_decode_locked(kKey));
  const uint8_t nonce[12] = {};
  cipher->start(nonce, 12);
  Botan::secure_vector<uint8_t> buffer(plain.begin(), plain.end());
  // finish works in place and appends the 16-byte tag, so the buffer grows from size to size + 16
  // bytes and the tag begins at offset size.
  cipher->finish(buffer);
  std::ofstream out(path, std::ios::binary);
  const uint8_t magic[8] = {0x5D, 0x1F, 0x0A, 0xC4, 0x8E, 0x7B, 0x29, 0x31};
  out.write(reinterpret_cast<const char*>(magic), 8);
  out.write(reinterpret_cast<const char*>(nonce), 12);
  // The file carries the tag ahead of the ciphertext, while the cipher left it behind, so the two
  // parts are written separately. The header takes 8 + 12 + 16 = 36 bytes.
  out.write(reinterpret_cast<const char*>(buffer.data() + size), 16);
  // Only size bytes are written here, which leaves out the tag at the buffer's end.
  out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(size));
  return path;
}

// The file is made before the memory readings start, so that the buffers used to encipher it do
// not set the peak that is reported.
void BM_DecryptFile(benchmark::State& state) {
  const std::size_t size = megabytes();
  const std::string path = writeEncipheredFile(size);
  kwarel::infer::setModelKey(kKey);
  tillora::bench::resetPeakRss();
  const double before = tillora::bench::statusMiB("VmRSS:");
  for (auto _ : state) benchmark::DoNotOptimize(kwarel::infer::decrypt_file(path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  // Growth of the peak resident memory as a multiple of the file size. VmHWM is the high-water
  // mark, in MiB here: a growth of 122 MiB on 64,000,000 bytes gives about 2.
  state.counters["peak_rss_over_file"] =
      (tillora::bench::statusMiB("VmHWM:") - before) * 1024 * 1024 / static_cast<double>(size);
  std::filesystem::remove(path);
}
// A fixed iteration count spares the library's search for one, which would call the function, and
// so write the large file, several times.
BENCHMARK(BM_DecryptFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Without the shared photo a uniform image of 4000 x 3000 pixels stands in, so the benchmarks
// still run.
cv::Mat photo() {
  const auto path = tillora::testing::sharedData("brighton_beach/DJI_0018.JPG");
  if (!path) return cv::Mat(3000, 4000, CV_8UC3, cv::Scalar(80, 120, 160));
  return cv::imread(path->string());
}

// Loading and conversion to four channels happen before the loop; only preprocessImage is timed.
void BM_PreprocessImage(benchmark::State& state) {
  cv::Mat bgra;
  cv::cvtColor(photo(), bgra, cv::COLOR_BGR2BGRA);
  kwarel::sam::ImageMatrix image(bgra.rows, bgra.cols);
  // One flat copy works because a newly allocated cv::Mat has no padding between rows. For 4000 x
  // 3000 pixels it moves 48,000,000 bytes.
  std::memcpy(image.data(), bgra.data, bgra.total() * 4);
  for (auto _ : state) benchmark::DoNotOptimize(kwarel::sam::preprocessImage(image));
}
BENCHMARK(BM_PreprocessImage)->Unit(benchmark::kMillisecond);

// The peer: OpenCV resize, then the blob with the same mean and scale, padded to the square.
void BM_PeerResizeBlob(benchmark::State& state) {
  const cv::Mat bgr = photo();
  for (auto _ : state) {
    // The longer side becomes 1024: a photo of 4000 x 3000 gets the scale 0.256 and is resized to
    // 1024 x 768.
    const float scale = 1024.f / static_cast<float>(std::max(bgr.rows, bgr.cols));
    cv::Mat resized, rgb, normalised, padded;
    cv::resize(bgr, resized, cv::Size(static_cast<int>(bgr.cols * scale), static_cast<int>(bgr.rows * scale)), 0, 0,
               cv::INTER_LINEAR);
    // Conversion to float comes before the subtraction, since 8-bit values would be clipped at
    // zero. The channels are still in BGR order in this matrix, and the means and divisors below
    // follow that order.
    resized.convertTo(rgb, CV_32FC3);
    cv::subtract(rgb, cv::Scalar(103.53, 116.28, 123.675), normalised);
    cv::divide(normalised, cv::Scalar(57.375, 57.12, 58.395), normalised);
    // Padding goes to the bottom and right only, so image coordinates keep their origin. It is
    // added after normalising, so the border is exactly 0 in the tensor. A 1024 x 768 image gets
    // 256 rows.
    cv::copyMakeBorder(normalised, padded, 0, 1024 - normalised.rows, 0, 1024 - normalised.cols, cv::BORDER_CONSTANT);
    // Mean and scale are already applied, so the blob call only swaps red and blue and reorders
    // the data to 1 x 3 x 1024 x 1024.
    benchmark::DoNotOptimize(cv::dnn::blobFromImage(padded, 1.0, cv::Size(), cv::Scalar(), true, false, CV_32F));
  }
}
BENCHMARK(BM_PeerResizeBlob)->Unit(benchmark::kMillisecond);

// The model is enciphered, so its key is set before the first session is made. INFER_TEST_DATA has
// to be defined by the build.
void BM_SessionCreation(benchmark::State& state) {
  kwarel::infer::setModelKey(kKey);
  const std::string model = std::string(INFER_TEST_DATA) + "/sam/sam_decoder_vit_b.eonnx";
  for (auto _ : state)
    benchmark::DoNotOptimize(kwarel::infer::createSession(kwarel::infer::Backend::CPU, model,
                                                          kwarel::infer::ignoreHeralds(), false, false));
}
BENCHMARK(BM_SessionCreation)->Unit(benchmark::kMillisecond);

// Both sessions are created once outside the loop; a pass is one encoder run followed by one
// decoder run on its embeddings.
void BM_EncoderAndDecoder(benchmark::State& state) {
  kwarel::infer::setModelKey(kKey);
  const std::string folder = INFER_TEST_DATA;
  kwarel::sam::EncoderSession encoder(folder, kwarel::sam::silentHeraldCallback, kwarel::sam::Device::CPU_ONLY, false);
  kwarel::sam::DecoderSession decoder(folder, kwarel::sam::silentHeraldCallback);
  // The matrix takes rows first, so this is an image 80 wide and 48 high.
  const kwarel::sam::ImageMatrix image = kwarel::sam::ImageMatrix::Constant(48, 80, 0xFF808080);
  for (auto _ : state) {
    const auto encoded = encoder.run(image);
    // The size is given here as width, height, the reverse of the matrix's order. The embeddings
    // are read through encoded, which must therefore live until the decoder has finished.
    benchmark::DoNotOptimize(decoder.run(*encoded.embeddings, {{10, 10, true}}, {80, 48}, 0));
  }
}
BENCHMARK(BM_EncoderAndDecoder)->Unit(benchmark::kMillisecond);

// The peer's figures come from onnxruntime-node on the plain .onnx files: session creation and
// one run of each model on zero inputs, as these two do.
void BM_SessionCreationEncoder(benchmark::State& state) {
  kwarel::infer::setModelKey(kKey);
  const std::string model = std::string(INFER_TEST_DATA) + "/sam/sam_encoder_vit_b.eonnx";
  for (auto _ : state)
    benchmark::DoNotOptimize(kwarel::infer::createSession(kwarel::infer::Backend::CPU, model,
                                                          kwarel::infer::ignoreHeralds(), false, false));
}
BENCHMARK(BM_SessionCreationEncoder)->Unit(benchmark::kMillisecond);

// Session creation stays outside the loop, so this measures inference alone.
void BM_InferEncoder(benchmark::State& state) {
  kwarel::infer::setModelKey(kKey);
  auto session = kwarel::infer::createSession(kwarel::infer::Backend::CPU,
                                              std::string(INFER_TEST_DATA) + "/sam/sam_encoder_vit_b.eonnx",
                                              kwarel::infer::ignoreHeralds(), false, false);
  // The input holds 3 x 1024 x 1024 = 3,145,728 floats, or 12,582,912 bytes. It is built once and
  // reused by every pass.
  const kwarel::infer::TensorsMap inputs{{"x", kwarel::infer::Tensor(kwarel::infer::TensorType::float32, {1, 3, 1024, 1024})}};
  for (auto _ : state) benchmark::DoNotOptimize(session->infer(inputs));
}
BENCHMARK(BM_InferEncoder)->Unit(benchmark::kMillisecond);

void BM_InferDecoder(benchmark::State& state) {
  kwarel::infer::setModelKey(kKey);
  auto session = kwarel::infer::createSession(kwarel::infer::Backend::CPU,
                                              std::string(INFER_TEST_DATA) + "/sam/sam_decoder_vit_b.eonnx",
                                              kwarel::infer::ignoreHeralds(), false, false);
  using kwarel::infer::Tensor;
  using kwarel::infer::TensorType;
  // The second dimension of point_coords and point_labels is the number of points and has to
  // agree: two points with two coordinates each, and two labels.
  kwarel::infer::TensorsMap inputs{{"image_embeddings", Tensor(TensorType::float32, {1, 256, 64, 64})},
                                   {"point_coords", Tensor(TensorType::float32, {1, 2, 2})},
                                   {"point_labels", Tensor(TensorType::float32, {1, 2})},
                                   {"mask_input", Tensor(TensorType::float32, {1, 1, 256, 256})},
                                   {"has_mask_input", Tensor(TensorType::float32, {1})},
                                   {"orig_im_size", Tensor(TensorType::float32, {2})}};
  // The tensor's storage is untyped bytes, so it is viewed as floats. The shape {2} leaves room
  // for exactly these two values, height and then width.
  auto* size = reinterpret_cast<float*>(inputs.at("orig_im_size").data.data());
  size[0] = 48;
  size[1] = 80;
  for (auto _ : state) benchmark::DoNotOptimize(session->infer(inputs));
}
BENCHMARK(BM_InferDecoder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
