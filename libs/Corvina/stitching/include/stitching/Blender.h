#pragma once

#include "image/Image.h"
#include "stitching/BlenderParameters.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corv::stitching {

// Configuration and log names; "UNKNOWN!" for values outside the kinds.
std::string toString(BlenderType type);
// The blender type's name for a raw type value: "UNKNOWN!" outside 0-4.
inline std::string blenderTypeName(int type) { return toString(static_cast<BlenderType>(type)); }
std::string toString(WindowType type);
// The value whose name is the whole text (case-sensitive), else the fallback.
BlenderType parseBlenderType(const std::string& text, BlenderType fallback);
WindowType parseWindowType(const std::string& text, WindowType fallback);

// 16-bit layer weights of a tile, row-major; 65535 is the full weight.
using WeightPlane = image::Matrix<std::uint16_t>;

// Mixes the layer images of one tile into its output. Plane 0 starts at 65535 and the others at
// 0, so a pixel whose weights are never computed takes layer 0 alone.
template <class T>
class Blender {
public:
    virtual BlenderType blenderType() const = 0;
    virtual std::size_t layerCount() const = 0;
    virtual void computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                                     const std::vector<double>& nadirCosines,
                                     const std::vector<double>& borderWeights) = 0;
    virtual bool usesNadirRanking() const { return false; }
    // output arrives with its bands set up; the kinds write their pixel arrays.
    virtual void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) = 0;
    virtual ~Blender() = default;

    std::vector<WeightPlane>& weightPlanes() { return weightPlanes_; }
    const std::vector<WeightPlane>& weightPlanes() const { return weightPlanes_; }

protected:
    Blender(std::size_t planes, std::int64_t rows, std::int64_t cols);
    std::vector<WeightPlane> weightPlanes_;
};

template <class T>
class BlenderNone final : public Blender<T> {
public:
    BlenderNone(std::int64_t rows, std::int64_t cols) : Blender<T>(0, rows, cols) {}
    BlenderType blenderType() const override { return BlenderType::None; }
    std::size_t layerCount() const override { return 2; }
    void computePixelWeights(std::size_t, std::size_t, const std::vector<double>&, const std::vector<double>&,
                             const std::vector<double>&) override
    {
    }
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override;
};

template <class T>
class BlenderLinear final : public Blender<T> {
public:
    BlenderLinear(std::int64_t rows, std::int64_t cols) : Blender<T>(2, rows, cols) {}
    BlenderType blenderType() const override { return BlenderType::Linear; }
    std::size_t layerCount() const override { return 2; }
    void computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                             const std::vector<double>& nadirCosines,
                             const std::vector<double>& borderWeights) override;
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override;
};

template <class T>
class BlenderWindow final : public Blender<T> {
public:
    // gsd: metres per tile pixel. A Ratio window clamps its amount to [0, 1].
    BlenderWindow(std::int64_t rows, std::int64_t cols, double gsd, double windowAmount, WindowType windowType);
    BlenderType blenderType() const override { return BlenderType::Window; }
    std::size_t layerCount() const override { return 2; }
    void computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                             const std::vector<double>& nadirCosines,
                             const std::vector<double>& borderWeights) override;
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override;

private:
    // The stored amount, after the Ratio clamp, read by the tests through their probe.
    friend struct BlenderProbe;

    double gsd;
    double windowAmount;
    WindowType windowType;
};

template <class T>
class BlenderNadirs : public Blender<T> {
public:
    BlenderNadirs(std::int64_t rows, std::int64_t cols, std::size_t numImages)
        : Blender<T>(numImages, rows, cols), numImages(numImages)
    {
    }
    BlenderType blenderType() const override { return BlenderType::Nadirs; }
    std::size_t layerCount() const override { return numImages; }
    bool usesNadirRanking() const override { return true; }
    void computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                             const std::vector<double>& nadirCosines,
                             const std::vector<double>& borderWeights) override;
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override;

protected:
    std::size_t numImages;
};

// Drops, per pixel, the samples far from the per-band median before the weighted mean, so that
// objects which moved between exposures leave no ghosts.
template <class T>
class BlenderNadirsRobust : public BlenderNadirs<T> {
public:
    BlenderNadirsRobust(std::int64_t rows, std::int64_t cols, std::size_t numImages, std::size_t numThreads)
        : BlenderNadirs<T>(rows, cols, numImages), numThreads(numThreads)
    {
    }
    BlenderType blenderType() const override { return BlenderType::NadirsRobust; }
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override;

protected:
    std::size_t numThreads;
};

// The blender of one tile of rows x cols for the configured kind (gsd: metres per output pixel,
// threadCount: the robust blend's workers); empty for a kind outside the five.
template <class T>
std::unique_ptr<Blender<T>> createBlender(const BlenderParameters& parameters, std::int64_t rows, std::int64_t cols,
                                          std::size_t threadCount, double gsd);

} // namespace corv::stitching
