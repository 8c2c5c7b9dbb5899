/*
 * Runs patch grabbing and scoring on a CUDA device, with the CPU code as the path for small
 * batches. loadImages puts the camera images into device arrays and textures,
 * grabReferenceTextures stores the reference patches in a GpuScoreWorkspace, and the two compute
 * functions then score batches against them, so the calls must come in that order. Counts below
 * the workspace's switchThreshold go to the CPU functions, which work on images.host and w.mirror.
 * Larger grabs copy their results back into the mirror, so a later small batch can still be scored
 * on the host.
 */
#include "kwarel_patchscores/GpuBackend.h"

#include <algorithm>
#include <string>

namespace kwarel::patchscores {

namespace {

constexpr uint64_t kMinimumFreeDeviceBytes = 100000000;  // 10^8, checked before every image

std::runtime_error unexpectedCudaError(DeviceApi& device, int code) {
  return std::runtime_error("Unexpected cuda error (" + std::to_string(code) + "): \"" + device.errorText(code) +
                           "\"");
}

void checkUnexpected(DeviceApi& device, int code) {
  if (code != 0) throw unexpectedCudaError(device, code);
}

std::runtime_error tableError(const char* what, int code) {
  return std::runtime_error(std::string(what) + " (" + std::to_string(code) + ")");
}

// The table pointer is stored in the set before the copy starts, so if the copy fails the throw
// leaves the new memory owned by the set, whose destructor frees it.
template <typename T>
void uploadTable(DeviceApi& device, T*& table, const T* values, std::size_t count, const char* allocText,
                 const char* copyText) {
  void* pointer = nullptr;
  if (const int code = device.malloc(pointer, count * sizeof(T)); code != 0) throw tableError(allocText, code);
  table = static_cast<T*>(pointer);
  if (const int code = device.copyToDevice(pointer, values, count * sizeof(T)); code != 0) {
    throw tableError(copyText, code);
  }
}

// The pointers are reset once the blocks are released, so the set's destructor won't free them
// again and uploadTable can fill them anew.
void freeTables(GpuImageSet& set) {
  for (void* table : {static_cast<void*>(set.handleTable), static_cast<void*>(set.widthTable),
                      static_cast<void*>(set.heightTable)}) {
    if (table != nullptr) checkUnexpected(set.device, set.device.free(table));
  }
  set.handleTable = nullptr;
  set.widthTable = nullptr;
  set.heightTable = nullptr;
}

}  // namespace

GpuImageSet::GpuImageSet(DeviceApi& d) : device(d) {}

// Error codes are dropped here, because an exception leaving a destructor would end the program.
// Textures go before the arrays they were created on.
GpuImageSet::~GpuImageSet() {
  for (uint64_t texture : textures) device.destroyTexture(texture);
  for (void* table : {static_cast<void*>(handleTable), static_cast<void*>(widthTable), static_cast<void*>(heightTable)})
    if (table != nullptr) device.free(table);
  for (const Array& a : arrays) device.freeArray(a.array);
}

GpuImageSetPtr createGpuImageSet(DeviceApi& device) { return std::make_unique<GpuImageSet>(device); }

// Replaces the images of the set, reusing device arrays of the same size from the previous load.
// Arrays move from old to set.arrays one by one, textures and lookup tables are rebuilt, and
// leftover arrays are freed at the end.
void loadImages(GpuImageSet& set, const std::vector<CameraImageProvider>& providers) {
  DeviceApi& device = set.device;
  std::vector<GpuImageSet::Array> old = std::move(set.arrays);
  set.arrays.clear();
  // Whatever happens below, arrays not reused stay with the set, which frees them.
  struct KeepOld {
    GpuImageSet& set;
    std::vector<GpuImageSet::Array>& old;
    // Also runs on a normal return, but by then old is empty and nothing is added.
    ~KeepOld() { set.arrays.insert(set.arrays.end(), old.begin(), old.end()); }
  } keep{set, old};
  // The host images load first: if a provider throws, the old textures are still in place and the
  // old arrays return to the set through keep.
  loadImages(set.host, providers);
  // The old textures refer to arrays that are about to be overwritten or freed, so they are
  // destroyed before either happens.
  for (uint64_t texture : set.textures) checkUnexpected(device, device.destroyTexture(texture));
  set.textures.clear();
  for (std::size_t k = 0; k < set.host.images.size(); ++k) {
    const int width = set.host.widths[k], height = set.host.heights[k];
    uint64_t freeBytes = 0, totalBytes = 0;
    // A failing query leaves its figures unset: that is an error of its own, not a full device.
    checkUnexpected(device, device.memGetInfo(freeBytes, totalBytes));
    // The test applies even when an array will be reused. Exactly 100000000 free bytes pass;
    // 99999999 throw.
    if (freeBytes < kMinimumFreeDeviceBytes) throw GpuAllocationError(freeBytes, totalBytes);
    uint64_t array = 0;
    // Only an exact match of width and height can be reused; a larger array is not taken for a
    // smaller image.
    auto same = std::find_if(old.begin(), old.end(),
                             [&](const GpuImageSet::Array& a) { return a.width == width && a.height == height; });
    if (same != old.end()) {
      // Removes the entry by moving the last one into its place, since the order of old doesn't
      // matter. The array must leave old, or a second image of the same size would take it too and
      // the cleanup below would free it.
      array = same->array;
      *same = old.back();
      old.pop_back();
    } else if (const int code = device.mallocArray(array, width, height); code != 0) {
      // Running out of memory gets its own exception type carrying the figures queried just above;
      // other codes are reported as unexpected errors.
      if (code == kCudaErrorMemoryAllocation) throw GpuAllocationError(freeBytes, totalBytes);
      throw unexpectedCudaError(device, code);
    }
    // The set takes the array before the copy and the texture creation, so a failure in either
    // leaves it to be freed by the set.
    set.arrays.push_back({array, width, height});
    checkUnexpected(device, device.copyToArray(array, set.host.images[k].data(), width, height));
    uint64_t texture = 0;
    checkUnexpected(device, device.createTexture(array, texture));
    set.textures.push_back(texture);
  }
  // What remains had no image of its size in this load. An entry is popped only after its free
  // succeeded, so a failing one stays in old and goes back to the set.
  while (!old.empty()) {
    checkUnexpected(device, device.freeArray(old.back().array));
    old.pop_back();
  }
  freeTables(set);
  const std::size_t count = set.textures.size();
  uploadTable(device, set.handleTable, set.textures.data(), count, "Failed to allocate texture handles device memory",
              "Failed to copy texture handles to device");
  // The device tables hold 32-bit integers, so the host sizes are converted into temporary
  // vectors. All three tables share the index of set.textures.
  std::vector<int32_t> widths(set.host.widths.begin(), set.host.widths.end());
  std::vector<int32_t> heights(set.host.heights.begin(), set.host.heights.end());
  uploadTable(device, set.widthTable, widths.data(), count, "Failed to allocate images info device memory",
              "Failed to copy images info to device");
  uploadTable(device, set.heightTable, heights.data(), count, "Failed to allocate images info device memory",
              "Failed to copy images info to device");
}

// Afterwards images.host is empty, so the set can serve only calls that reach the device, with
// counts at or above switchThreshold.
void releaseHostImages(GpuImageSet& set) { clearImages(set.host); }

MemoryFootprint memoryUsage(const GpuImageSet& set) {
  const MemoryFootprint host = memoryUsage(set.host);
  // Each image takes 16 bytes in the lookup tables: 8 for the texture handle and 4 each for width
  // and height. A 640 x 480 image adds 307200 pixel bytes, 307216 in all.
  uint64_t device = 16 * set.arrays.size();
  for (std::size_t k = 0; k < set.host.widths.size(); ++k) {
    device += static_cast<uint64_t>(set.host.widths[k]) * static_cast<uint64_t>(set.host.heights[k]);
  }
  return {host.first + set.arrays.capacity() * sizeof(GpuImageSet::Array) + set.textures.capacity() * 8, device};
}

DeviceBuffer::~DeviceBuffer() {
  if (pointer_ != nullptr) device_->free(pointer_);
}

// Makes room for count elements and never shrinks. With capacity 100, a request for 60 keeps the
// block and sets the size to 60, while 150 allocates a new one. Growing discards the contents and
// changes the address, so pointers taken with as() before this call must not be used after it.
void DeviceBuffer::ensure(uint64_t count) {
  if (capacity_ < count) {
    void* fresh = nullptr;
    // The new block is allocated before the old one is freed, so a failed allocation leaves the
    // buffer as it was, at the price of holding both blocks for a moment.
    if (const int code = device_->malloc(fresh, count * elementSize_); code != 0) {
      throw GpuAllocationError(device_->errorText(code));
    }
    if (pointer_ != nullptr) device_->free(pointer_);
    pointer_ = fresh;
    capacity_ = count;
  }
  size_ = count;
}

// The number given to each buffer is its element size in bytes: 4 for floats and 32-bit integers,
// 2 for image indices, 1 for flags.
GpuScoreWorkspace::GpuScoreWorkspace(DeviceApi& d, int32_t threshold)
    : device(d), switchThreshold(threshold), refMeans(d, 4), refDeviations(d, 4), refMads(d, 4), refTextures(d, 4),
      imageIndices(d, 2), offsets(d, 4), refPatches(d, 4), corners(d, 4), scores(d, 4), dispersions(d, 4),
      madScratch(d, 4), spareFlags(d, 1), jacobianFlags(d, 1), jacobians(d, 4) {}


GpuScoreWorkspacePtr createGpuScoreWorkspace(int32_t threshold, DeviceApi& device) {
  return std::make_unique<GpuScoreWorkspace>(device, threshold);
}

namespace {

// The device buffers in their table order, for reserve and the memory count.
std::vector<DeviceBuffer*> buffersOf(GpuScoreWorkspace& w) {
  // reserve pairs this list with its counts by position, so a buffer added or moved here needs the
  // same change there.
  return {&w.refMeans, &w.refDeviations, &w.refMads, &w.refTextures, &w.imageIndices, &w.offsets,      &w.refPatches,
          &w.corners,  &w.scores,        &w.dispersions, &w.madScratch, &w.spareFlags, &w.jacobianFlags, &w.jacobians};
}

}  // namespace

// Reads the host mirror without touching the device; this works after a device grab because that
// grab downloads its results into the mirror.
void copyReferenceDeviations(const GpuScoreWorkspace& w, std::vector<float>& out) {
  copyReferenceDeviations(w.mirror, out);
}
void copyReferenceMads(const GpuScoreWorkspace& w, std::vector<float>& out) { copyReferenceMads(w.mirror, out); }

void reserve(GpuScoreWorkspace& w, int P, int I, int n) {
  reserve(w.mirror, P, I, n);
  const uint64_t p = P, i = I, N = static_cast<uint64_t>(n) * n;
  // With P = 2, I = 5 and n = 3, N is 9: the textures and the scratch take 18 floats each, offsets
  // takes 3 entries, and corners and jacobians take 40 floats each.
  const uint64_t counts[] = {p, p, p, p * N, i, p + 1, p, 8 * i, i, i, p * N, p, p, 8 * i};
  std::size_t k = 0;
  for (DeviceBuffer* buffer : buffersOf(w)) buffer->ensure(counts[k++]);
}

MemoryFootprint memoryUsage(const GpuScoreWorkspace& w) {
  uint64_t device = 0;
  // The const_cast is there only because buffersOf takes a mutable workspace; nothing is modified
  // through it.
  for (DeviceBuffer* buffer : buffersOf(const_cast<GpuScoreWorkspace&>(w))) device += buffer->bytes();
  return {memoryUsage(w.mirror).first, device};
}

namespace {

void checkLaunch(DeviceApi& device, int code) {
  if (code != 0) throw std::runtime_error("CUDA Error: " + device.errorText(code));
}

// An empty transfer returns early, so the device isn't called with the null pointer of a buffer
// that never grew.
void upload(DeviceApi& device, void* target, const void* source, uint64_t bytes) {
  if (bytes == 0) return;
  if (const int code = device.copyToDevice(target, source, bytes); code != 0) {
    throw std::runtime_error("Unexpected cuda error (" + std::to_string(code) + "): \"" + device.errorText(code) + "\"");
  }
}

void download(DeviceApi& device, void* target, const void* source, uint64_t bytes) {
  if (bytes == 0) return;
  if (const int code = device.copyToHost(target, source, bytes); code != 0) {
    throw std::runtime_error("Unexpected cuda error (" + std::to_string(code) + "): \"" + device.errorText(code) + "\"");
  }
}

// The grab's per-call device arrays, freed when the call ends.
struct CallArray {
  DeviceApi& device;
  void* pointer = nullptr;
  CallArray(DeviceApi& d, uint64_t bytes) : device(d) {
    // If this throws, the destructor doesn't run for this object, but a CallArray built earlier in
    // the same scope is still freed.
    if (const int code = device.malloc(pointer, bytes); code != 0) throw GpuAllocationError(device.errorText(code));
  }
  ~CallArray() {
    if (pointer != nullptr) device.free(pointer);
  }
};

// Copies one batch to the device and fills the part of the launch shared by all score kernels. The
// caller adds the outputs its kernel needs. The reference pointers and the patch size come from
// the last grab, which must have run on the device.
ScoreLaunch uploadBatch(const GpuImageSet& images, GpuScoreWorkspace& w, int B, const int32_t* refPatch,
                        const float* corners, const uint16_t* imageIndex, const int32_t* offsets) {
  const uint64_t I = static_cast<uint64_t>(offsets[B]);
  w.imageIndices.ensure(I);
  upload(w.device, w.imageIndices.as<void>(), imageIndex, 2 * I);
  w.offsets.ensure(B + 1);
  upload(w.device, w.offsets.as<void>(), offsets, 4 * (B + 1));
  w.refPatches.ensure(B);
  upload(w.device, w.refPatches.as<void>(), refPatch, 4 * B);
  w.corners.ensure(8 * I);
  upload(w.device, w.corners.as<void>(), corners, 32 * I);
  w.scores.ensure(I);
  // The pointers are taken only now, after the ensure calls above, since growing a buffer changes
  // its address.
  ScoreLaunch launch;
  launch.n = w.patchSize;
  launch.blockCount = B;
  launch.handles = images.handleTable;
  launch.itemCount = static_cast<int>(I);
  launch.refPatches = w.refPatches.as<int32_t>();
  launch.offsets = w.offsets.as<int32_t>();
  launch.imageIndices = w.imageIndices.as<uint16_t>();
  launch.corners = w.corners.as<float>();
  launch.refTextures = w.refTextures.as<float>();
  launch.refMeans = w.refMeans.as<float>();
  launch.refDeviations = w.refDeviations.as<float>();
  launch.scores = w.scores.as<float>();
  return launch;
}

}  // namespace

// Samples P reference patches and keeps their textures, means and deviations for later scoring.
// With P == 0 it returns before changing the workspace, so the previous grab stays current.
template <InterpAnchor A>
void grabReferenceTextures(unsigned threads, const GpuImageSet& images, int n, int P, const uint16_t* imageIndex,
                           const float* corners, GpuScoreWorkspace& w, DispersionMethod method) {
  if (P == 0) return;
  w.patchSize = n;
  w.patchCount = P;
  if (P < w.switchThreshold) {
    grabReferenceTextures<A>(threads, images.host, n, P, imageIndex, corners, w.mirror, method);
    return;
  }
  // Widened before the multiplication, so n * n is computed in 64 bits. For n = 5 and P = 1000, N
  // is 25 and the textures take 25000 floats.
  const uint64_t N = static_cast<uint64_t>(n) * n;
  w.refMeans.ensure(P);
  w.refDeviations.ensure(P);
  w.refTextures.ensure(P * N);
  // Only the grab needs these inputs, so they live in per-call arrays and not in the workspace;
  // they are freed on return or on a throw.
  CallArray indices(w.device, 2ull * P), quads(w.device, 32ull * P);
  upload(w.device, indices.pointer, imageIndex, 2ull * P);
  upload(w.device, quads.pointer, corners, 32ull * P);
  const bool mad = method == DispersionMethod::Mad;
  GrabLaunch launch;
  launch.n = n;
  launch.patchCount = P;
  launch.handles = images.handleTable;
  launch.imageIndices = static_cast<const uint16_t*>(indices.pointer);
  launch.corners = static_cast<const float*>(quads.pointer);
  launch.textures = w.refTextures.as<float>();
  launch.means = w.refMeans.as<float>();
  launch.deviations = w.refDeviations.as<float>();
  // The Mad kernel needs a scratch copy's worth of room, n * n floats per patch, and an extra
  // output; other methods leave both launch fields at their defaults.
  if (mad) {
    w.refMads.ensure(P);
    w.madScratch.ensure(P * N);
    launch.scratch = w.madScratch.as<float>();
    launch.mads = w.refMads.as<float>();
  }
  checkLaunch(w.device, w.device.launchGrab(A, mad, launch));
  // The mirror gets the same results a CPU grab would leave there, which the small-batch path and
  // the copyReference functions read.
  ReferenceTextures& m = w.mirror;
  m.patchSize = n;
  m.patchCount = P;
  m.means.resize(P);
  m.deviations.resize(P);
  m.textures.resize(P * N);
  download(w.device, m.means.data(), launch.means, 4ull * P);
  download(w.device, m.deviations.data(), launch.deviations, 4ull * P);
  download(w.device, m.textures.data(), launch.textures, 4 * P * N);
  if (mad) {
    m.mads.resize(P);
    download(w.device, m.mads.data(), launch.mads, 4ull * P);
  }
}

// Scores B blocks of items against their reference patches, writing one score per item. Passing
// null for dispersions skips that output, and method then has no effect on the device path.
template <InterpAnchor A>
void computePatchScores(unsigned threads, const GpuImageSet& images, GpuScoreWorkspace& w, int B,
                        const int32_t* refPatch, const float* corners, const uint16_t* imageIndex,
                        const int32_t* offsets, float* scores, float* dispersions, DispersionMethod method) {
  if (B == 0) return;
  if (B < w.switchThreshold) {
    computePatchScores<A>(threads, images.host, w.mirror, B, refPatch, corners, imageIndex, offsets, scores,
                          dispersions, method);
    return;
  }
  ScoreLaunch launch = uploadBatch(images, w, B, refPatch, corners, imageIndex, offsets);
  const uint64_t I = static_cast<uint64_t>(offsets[B]);
  ScoreKernel kernel = ScoreKernel::ZNCC;
  if (dispersions != nullptr) {
    w.dispersions.ensure(I);
    // The plain ZNCC kernel can write the deviations itself, so Std only supplies an output
    // pointer and keeps the kernel.
    if (method == DispersionMethod::Std) {
      launch.deviations = w.dispersions.as<float>();
    } else if (method == DispersionMethod::Mad) {
      // Scratch is sized per block and not per item: a patch size of 7 with B = 100 takes 4900
      // floats, however many items the blocks hold.
      w.madScratch.ensure(static_cast<uint64_t>(w.patchSize) * w.patchSize * B);
      launch.scratch = w.madScratch.as<float>();
      launch.mads = w.dispersions.as<float>();
      kernel = ScoreKernel::ZNCCAndMAD;
    } else {
      throw std::runtime_error(kInvalidDispersion);
    }
  }
  checkLaunch(w.device, w.device.launchScore(A, kernel, launch));
  download(w.device, scores, launch.scores, 4 * I);
  // Both methods write to w.dispersions, through launch.deviations or launch.mads, so one download
  // serves either.
  if (dispersions != nullptr) download(w.device, dispersions, w.dispersions.as<float>(), 4 * I);
}

// Scores a batch like computePatchScores and also returns 8 Jacobian floats per item, so scores
// needs room for offsets[B] floats and jacobians for 8 times as many.
template <InterpAnchor A>
void computePatchScoresAndJacobians(unsigned threads, const GpuImageSet& images, GpuScoreWorkspace& w, int B,
                                    const int32_t* refPatch, const float* corners, const uint16_t* imageIndex,
                                    const int32_t* offsets, const uint8_t* scoreFlags, const uint8_t* jacobianFlags,
                                    float* scores, float* jacobians) {
  if (B == 0) return;
  if (B < w.switchThreshold) {
    computePatchScoresAndJacobians<A>(threads, images.host, w.mirror, B, refPatch, corners, imageIndex, offsets,
                                      scoreFlags, jacobianFlags, scores, jacobians);
    return;
  }
  ScoreLaunch launch = uploadBatch(images, w, B, refPatch, corners, imageIndex, offsets);
  const uint64_t I = static_cast<uint64_t>(offsets[B]);
  // One flag byte per block, not per item, so the upload is B bytes long.
  w.jacobianFlags.ensure(B);
  upload(w.device, w.jacobianFlags.as<void>(), jacobianFlags, B);
  w.jacobians.ensure(8 * I);
  launch.jacobianFlags = w.jacobianFlags.as<uint8_t>();
  launch.jacobians = w.jacobians.as<float>();
  checkLaunch(w.device, w.device.launchScore(A, ScoreKernel::ZNCCJac, launch));
  download(w.device, scores, launch.scores, 4 * I);
  download(w.device, jacobians, launch.jacobians, 32 * I);
}

#define KWAREL_GPU_BACKEND(A)                                                                                       \
  template void grabReferenceTextures<A>(unsigned, const GpuImageSet&, int, int, const uint16_t*, const float*,    \
                                         GpuScoreWorkspace&, DispersionMethod);                                    \
  template void computePatchScores<A>(unsigned, const GpuImageSet&, GpuScoreWorkspace&, int, const int32_t*,       \
                                      const float*, const uint16_t*, const int32_t*, float*, float*,               \
                                      DispersionMethod);                                                           \
  template void computePatchScoresAndJacobians<A>(unsigned, const GpuImageSet&, GpuScoreWorkspace&, int,           \
                                                  const int32_t*, const float*, const uint16_t*, const int32_t*,   \
                                                  const uint8_t*, const uint8_t*, float*, float*);
// The templates are defined in this source file, so each anchor callers use must be instantiated
// here.
KWAREL_GPU_BACKEND(InterpAnchor::TopLeft)
KWAREL_GPU_BACKEND(InterpAnchor::Center)
#undef KWAREL_GPU_BACKEND

}  // namespace kwarel::patchscores
