// Gradient pyramid and LDAH keypoint detection: difference-of-Gaussians extrema over three octaves
// of three scales, refined by a quadratic fit and oriented from a 36-bin gradient histogram.

#include "Estimates.h"
#include "Logging.h"
#include "Tasks.h"
#include "cuda/CudaLaunchers.h"
#include "kernels/DetectorElements.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace processing {

namespace keypointDetector {

__constant__ int kwdScales = element::kDetectorScales;
__constant__ float kwdInitSigmaEmbedded = element::kDetectorInitSigma;
__constant__ float FPIE = 3.14159265358979f;

// Shared by the detector kernels; the host object owns a device copy of itself.
struct DetectorKernels {
    DetectorKernels* deviceCopy = nullptr; // meaningless on the device
    float** dogLevels = nullptr;           // ring of three difference-of-Gaussians images
    int* recordCount = nullptr;
    KwcKeypoint* records = nullptr;
    float* candidateSigma = nullptr;
    float* candidateRow = nullptr;
    float* candidateCol = nullptr;
    std::uint8_t octave = 0;
    float* candidateResponse = nullptr;
    int pitch = 0;

    KWC_STATUS detectLevel(float octaveFactor, const CudaTexture2D& magnitude, const CudaTexture2D& orientation,
                           int rows, int cols, int* extremumMap, int level, int candidateCapacity,
                           int recordCapacity, Context& context);
};

__global__ void globalMaxMinDetector(const DetectorKernels* k, int rows, int cols, int* extremumMap, int level,
                                     int* candidateCounter, int candidateCapacity)
{
    __shared__ int pitch;
    if (threadIdx.x == 0 && threadIdx.y == 0) pitch = k->pitch;
    __syncthreads();
    const int r = static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y) + element::kDetectorBorder;
    const int c = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x) + element::kDetectorBorder;
    const element::DogRing ring{k->dogLevels[(level - 1) % 3], k->dogLevels[level % 3], k->dogLevels[(level + 1) % 3],
                                pitch};
    const element::Candidates out{k->candidateSigma, k->candidateRow, k->candidateCol, k->candidateResponse};
    element::detectExtremumAt(ring, rows, cols, r, c, level, extremumMap, candidateCounter, candidateCapacity, out);
}

__global__ void globalFillKptDetect(const DetectorKernels* k, int rows, int cols, int candidateCount,
                                    cudaTextureObject_t magnitude, cudaTextureObject_t orientation, int recordCapacity,
                                    float octaveFactor, int level)
{
    __shared__ float histograms[32 * element::kHistogramBins];
    const int i = static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
    if (i >= candidateCount) return;
    element::fillKeypointsAt(TextureSampler<float>{magnitude}, TextureSampler<float>{orientation}, rows, cols,
                             k->candidateRow[i], k->candidateCol[i], k->candidateSigma[i], k->candidateResponse[i],
                             histograms + threadIdx.x * element::kHistogramBins, k->records, k->recordCount,
                             recordCapacity, octaveFactor, k->octave, level);
}

KWC_STATUS DetectorKernels::detectLevel(float octaveFactor, const CudaTexture2D& magnitude,
                                        const CudaTexture2D& orientation, int rows, int cols, int* extremumMap,
                                        int level, int candidateCapacity, int recordCapacity, Context& context)
{
    int recordsBefore = 0;
    cudaMemcpyAsync(&recordsBefore, recordCount, sizeof(int), cudaMemcpyDeviceToHost, streamOf(context));
    DeviceArray<int> candidateCounter(1);
    cudaMemsetAsync(candidateCounter.data(), 0, sizeof(int), streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;

    // An octave without interior has no launch grid: the device would refuse it.
    if (rows - 10 < 1 || cols - 10 < 1) return KWC_CUDA_ERROR;
    const dim3 block(16, 16);
    const dim3 grid(static_cast<unsigned>(std::ceil(static_cast<float>(cols - 10) / 16.0f)),
                    static_cast<unsigned>(std::ceil(static_cast<float>(rows - 10) / 16.0f)));
    globalMaxMinDetector<<<grid, block, 0, streamOf(context)>>>(deviceCopy, rows, cols, extremumMap, level,
                                                                candidateCounter.data(), candidateCapacity);
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    int candidates = 0;
    cudaMemcpyAsync(&candidates, candidateCounter.data(), sizeof(int), cudaMemcpyDeviceToHost, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    if (candidates <= 0) return KWC_SUCCESS;

    const int used = std::min(candidates, candidateCapacity);
    globalFillKptDetect<<<(used + 31) / 32, 32, 0, streamOf(context)>>>(deviceCopy, rows, cols, used,
                                                                          magnitude.object(), orientation.object(),
                                                                          recordCapacity, octaveFactor, level);
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    int records = 0;
    cudaMemcpyAsync(&records, recordCount, sizeof(int), cudaMemcpyDeviceToHost, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    // Filling the caller's array exactly is fine; records that found no room are a failure.
    if (!estimate::keypointCountFits(records, recordCapacity)) {
        logMessage(3, "Too many keypoints: " + std::to_string(records) + " found, maximum " +
                          std::to_string(recordCapacity));
        return KWC_CUDA_ERROR;
    }
    if (octave == 0 && level == 1) logMemoryUsage(context.device, 1);
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

// One detection: all buffers at input size, reused by the smaller octaves with the same pitch.
class LdahDetector {
public:
    LdahDetector(std::size_t rows, std::size_t cols)
        : m_rows(rows), m_cols(cols), m_recordCapacity(static_cast<int>(estimate::maximumKeypointsLdah(rows, cols))),
          m_candidateCapacity(static_cast<int>(rows * cols / 50))
    {
    }

    KWC_STATUS detect(const float* image, KwcKeypoint* keypoints, std::size_t* keypointCount, Context& context);

private:
    KWC_STATUS processOctave(CudaBufferPitched<float>& base, CudaBufferPitched<float>& nextSource, int rows, int cols,
                             float octaveFactor, int candidateCapacity, int recordCapacity, int pitch,
                             Context& context);
    void copyImage(CudaBufferPitched<float>& to, const CudaBufferPitched<float>& from, int rows, int cols, Context& c)
    {
        cudaMemcpy2DAsync(to.data(), to.pitchBytes(), from.data(), from.pitchBytes(),
                          static_cast<std::size_t>(cols) * sizeof(float), static_cast<std::size_t>(rows),
                          cudaMemcpyDeviceToDevice, streamOf(c));
    }
    std::size_t pitchBytes() const { return static_cast<std::size_t>(m_pitch) * sizeof(float); }

    std::size_t m_rows, m_cols;
    int m_recordCapacity, m_candidateCapacity;
    int m_octave = 0;
    int m_pitch = 0;
    DetectorKernels m_kernels;
    std::unique_ptr<DeviceArray<DetectorKernels>> m_deviceKernels;
    std::unique_ptr<DeviceArray<float*>> m_dogPointers;
    CudaBufferPitched<float> m_dog[4];
    CudaBufferPitched<float> m_work[5];
    std::unique_ptr<DeviceArray<KwcKeypoint>> m_records;
    std::unique_ptr<DeviceArray<int>> m_recordCount;
    std::unique_ptr<DeviceArray<float>> m_candidates[4];
};

KWC_STATUS LdahDetector::detect(const float* image, KwcKeypoint* keypoints, std::size_t* keypointCount, Context& context)
{
    m_recordCount = std::make_unique<DeviceArray<int>>(1);
    cudaMemsetAsync(m_recordCount->data(), 0, sizeof(int), streamOf(context));
    CudaBufferPitched<float> base(m_cols, m_rows);
    m_pitch = base.pitch();
    cudaMemcpy2DAsync(base.data(), base.pitchBytes(), image, m_cols * sizeof(float), m_cols * sizeof(float), m_rows,
                      cudaMemcpyHostToDevice, streamOf(context));
    if (!gaussianBlur(base, static_cast<int>(m_rows), static_cast<int>(m_cols), std::sqrt(2.31), m_pitch, context))
        return KWC_CUDA_ERROR;

    for (auto& d : m_dog) d.allocate(m_cols, m_rows);
    m_dogPointers = std::make_unique<DeviceArray<float*>>(3);
    float* ring[3] = {m_dog[1].data(), m_dog[2].data(), m_dog[3].data()};
    cudaMemcpy(m_dogPointers->data(), ring, sizeof ring, cudaMemcpyHostToDevice);
    m_records = std::make_unique<DeviceArray<KwcKeypoint>>(static_cast<std::size_t>(m_recordCapacity));
    for (auto& w : m_work) w.allocate(m_cols, m_rows);
    for (auto& c : m_candidates) c = std::make_unique<DeviceArray<float>>(static_cast<std::size_t>(m_candidateCapacity));
    m_deviceKernels = std::make_unique<DeviceArray<DetectorKernels>>(1);
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;

    int rows = static_cast<int>(m_rows), cols = static_cast<int>(m_cols);
    float factor = 1.0f;
    for (m_octave = 0; m_octave <= 2; ++m_octave) {
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        const KWC_STATUS status = processOctave(base, m_dog[0], rows, cols, factor, m_candidateCapacity,
                                                m_recordCapacity, m_pitch, context);
        if (status != KWC_SUCCESS) return status;
        const int oldRows = rows, oldCols = cols;
        rows >>= 1;
        cols >>= 1;
        CudaTexture2D next(m_dog[0].data(), static_cast<std::size_t>(oldCols), static_cast<std::size_t>(oldRows), pitchBytes());
        if (!launchHalfImage(base.data(), next, rows, cols, m_pitch, context)) return KWC_CUDA_ERROR;
        factor *= 2.0f;
    }

    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    int count = 0;
    cudaMemcpyAsync(&count, m_recordCount->data(), sizeof(int), cudaMemcpyDeviceToHost, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    count = std::min(count, m_recordCapacity);
    if (count > 0)
        cudaMemcpyAsync(keypoints, m_records->data(), static_cast<std::size_t>(count) * sizeof(KwcKeypoint),
                        cudaMemcpyDeviceToHost, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;
    *keypointCount = static_cast<std::size_t>(count);
    return KWC_SUCCESS;
}

KWC_STATUS LdahDetector::processOctave(CudaBufferPitched<float>& base, CudaBufferPitched<float>& nextSource,
                                       int rows, int cols, float octaveFactor, int candidateCapacity,
                                       int recordCapacity, int pitch, Context& context)
{
    const std::size_t pixels = static_cast<std::size_t>(rows > 0 ? rows : 0) * static_cast<std::size_t>(cols > 0 ? cols : 0);
    DeviceArray<int> extremumMap(pixels);
    if (pixels) cudaMemsetAsync(extremumMap.data(), 0, pixels * sizeof(int), streamOf(context));
    m_kernels.deviceCopy = m_deviceKernels->data();
    m_kernels.dogLevels = m_dogPointers->data();
    m_kernels.recordCount = m_recordCount->data();
    m_kernels.records = m_records->data();
    m_kernels.candidateSigma = m_candidates[0]->data();
    m_kernels.candidateRow = m_candidates[1]->data();
    m_kernels.candidateCol = m_candidates[2]->data();
    m_kernels.candidateResponse = m_candidates[3]->data();
    m_kernels.octave = static_cast<std::uint8_t>(m_octave);
    m_kernels.pitch = pitch;
    cudaMemcpyAsync(m_deviceKernels->data(), &m_kernels, sizeof m_kernels, cudaMemcpyHostToDevice, streamOf(context));
    if (synchronize(context) != 0) return KWC_CUDA_ERROR;

    CudaBufferPitched<float>& w1 = m_work[0];
    CudaBufferPitched<float>& w2 = m_work[1];
    CudaBufferPitched<float>& w3 = m_work[2];
    CudaBufferPitched<float>& w4 = m_work[3];
    CudaBufferPitched<float>& w5 = m_work[4];
    const std::size_t r = static_cast<std::size_t>(rows), c = static_cast<std::size_t>(cols);
    const std::size_t pitchBytes = static_cast<std::size_t>(pitch) * sizeof(float);
    const double k = std::pow(2.0, 1.0 / 3.0);
    const double g = std::sqrt(k * k - 1.0);
    copyImage(w1, base, rows, cols, context);
    double sigma = element::kDetectorInitSigma;
    for (int i = 1; i <= 5; ++i) {
        copyImage(w3, w1, rows, cols, context);
        if (!gaussianBlur(w3, rows, cols, sigma * g, pitch, context)) return KWC_CUDA_ERROR;
        {
            CudaTexture2D t1(w1.data(), c, r, pitchBytes), t3(w3.data(), c, r, pitchBytes);
            if (!launchDifference(t1, t3, m_dog[((i - 1) % 3) + 1].data(), rows, cols, pitch, context))
                return KWC_CUDA_ERROR;
        }
        sigma *= k;
        if (i == 4) copyImage(nextSource, w1, rows, cols, context); // deviation 3.2: the next octave's source
        if (i >= 3) {
            CudaTexture2D t2(w2.data(), c, r, pitchBytes);
            launchGradient(t2, w4.data(), w5.data(), rows, cols, pitch, context);
            if (synchronize(context) != 0) return KWC_CUDA_ERROR;
            CudaTexture2D magnitude(w4.data(), c, r, pitchBytes), orientation(w5.data(), c, r, pitchBytes);
            const KWC_STATUS status = m_kernels.detectLevel(octaveFactor, magnitude, orientation, rows, cols,
                                                            extremumMap.data(), i - 2, candidateCapacity,
                                                            recordCapacity, context);
            if (status != KWC_SUCCESS) return status;
        }
        copyImage(w2, w1, rows, cols, context);
        copyImage(w1, w3, rows, cols, context);
    }
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace keypointDetector

KWC_STATUS ldahDetectTask(const float* image, std::size_t rows, std::size_t cols, KwcKeypoint* keypoints,
                          std::size_t* keypointCount, Context& context)
{
    // Below the detector's border there is nothing to detect in and no capacity to fill.
    if (rows < 44 || cols < 44) return KWC_CUDA_ERROR;
    keypointDetector::LdahDetector detector(rows, cols);
    return detector.detect(image, keypoints, keypointCount, context);
}

KWC_STATUS gradientPyramidTask(const float* image, std::size_t rows, std::size_t cols, float* const* magnitudeLevels,
                               float* const* orientationLevels, std::size_t lastOctave, std::size_t scalesPerOctave,
                               float sigma, Context& context)
{
    if (scalesPerOctave == 0) return KWC_CUDA_ERROR; // no scale space to build
    const std::size_t S = scalesPerOctave;
    const float k = std::pow(2.0f, 1.0f / static_cast<float>(S - 1));
    const float g = std::sqrt(k * k - 1.0f);
    CudaBufferPitched<float> a(cols, rows), d(cols, rows), b(cols, rows), o(cols, rows);
    const int pitch = a.pitch();
    cudaMemcpy2DAsync(a.data(), a.pitchBytes(), image, cols * sizeof(float), cols * sizeof(float), rows,
                      cudaMemcpyHostToDevice, streamOf(context));
    int h = static_cast<int>(rows), w = static_cast<int>(cols);
    if (!gaussianBlur(a, h, w, std::sqrt(static_cast<double>(sigma) * sigma - 0.25), pitch, context))
        return KWC_CUDA_ERROR;
    logMemoryUsage(context.device, 0);
    for (std::size_t octave = 0; octave <= lastOctave; ++octave) {
        if (h <= 0 || w <= 0) return KWC_CUDA_ERROR;
        const std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(float);
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        cudaMemcpy2DAsync(d.data(), d.pitchBytes(), a.data(), a.pitchBytes(), rowBytes, static_cast<std::size_t>(h),
                          cudaMemcpyDeviceToDevice, streamOf(context));
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        CudaTexture2D texture(d.data(), static_cast<std::size_t>(w), static_cast<std::size_t>(h), d.pitchBytes());
        float s = sigma;
        for (std::size_t j = 1; j < S; ++j) {
            if (!gaussianBlur(d, h, w, static_cast<double>(s * g), pitch, context)) return KWC_CUDA_ERROR;
            launchGradient(texture, b.data(), o.data(), h, w, pitch, context);
            cudaMemcpy2DAsync(magnitudeLevels[octave * S + j], rowBytes, b.data(), b.pitchBytes(), rowBytes,
                              static_cast<std::size_t>(h), cudaMemcpyDeviceToHost, streamOf(context));
            cudaMemcpy2DAsync(orientationLevels[octave * S + j], rowBytes, o.data(), o.pitchBytes(), rowBytes,
                              static_cast<std::size_t>(h), cudaMemcpyDeviceToHost, streamOf(context));
            if (synchronize(context) != 0) return KWC_CUDA_ERROR;
            s *= k;
        }
        h >>= 1;
        w >>= 1;
        if (synchronize(context) != 0) return KWC_CUDA_ERROR;
        if (octave < lastOctave && !launchHalfImage(a.data(), texture, h, w, pitch, context)) return KWC_CUDA_ERROR;
    }
    return synchronize(context) == 0 ? KWC_SUCCESS : KWC_CUDA_ERROR;
}

} // namespace processing
