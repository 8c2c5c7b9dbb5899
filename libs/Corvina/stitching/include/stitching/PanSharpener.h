#pragma once

#include "image/Image.h"

#include <Eigen/Core>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corv::stitching {

// Transfers the detail of a panchromatic band to the colour and near-infrared bands of each
// finished orthomosaic tile. One object per stitching run, shared by its tile tasks: the weight
// lists are filled before the tiles are written and only read afterwards.
class PanSharpener {
public:
    PanSharpener(bool enabled, bool calculateWeights, bool allowNegativeWeights)
        : enabled(enabled), calculateWeights(calculateWeights), allowNegativeWeights(allowNegativeWeights)
    {
    }

    // The bands whose colour samples feed the weight fit: the layers to sharpen, in band order,
    // then the panchromatic band (the last one). Empty unless weights are to be calculated and
    // there is a panchromatic band.
    std::vector<std::size_t> bandsToSample(const std::vector<image::BandInfo>& bands) const;
    // The colour balancing asks for the bands to sample under this name.
    std::vector<std::size_t> sampledBands(const std::vector<image::BandInfo>& bands) const
    {
        return bandsToSample(bands);
    }
    // The panchromatic band (the last one when several) and the bands to sharpen, in band order;
    // none without a panchromatic band.
    static std::optional<std::pair<std::size_t, std::vector<std::size_t>>>
    findBands(const std::vector<image::BandInfo>& bands);
    // One record per sampled band (the panchromatic band last): its description and its mean at
    // every grid point. Fits the weights that make the weighted layers match the panchromatic band
    // in the least-squares sense (without negative weights unless allowed) and keeps them.
    struct BandSamples {
        image::BandInfo band;
        std::vector<double> values;
    };
    // An empty list clears the weighted layers and keeps the weights.
    void computeWeights(const std::vector<BandSamples>& samples);
    // The colour balancing hands its samples over under this name.
    void fitWeights(const std::vector<BandSamples>& samples) { computeWeights(samples); }

    // Householder least squares of pan over the bands' samples; logs (INFO) "pan weights N=...,
    // rel err=..." with the band names and the weights.
    static Eigen::VectorXd leastSquaresWeights(const std::vector<double>& pan,
                                               const std::vector<const BandSamples*>& bands);
    // The least-squares weights; without negative weights the smallest negative one's band is left
    // out (weight 0) and the others fitted again, until none is negative.
    static std::vector<double> solveWeights(const std::vector<double>& pan,
                                            const std::vector<const BandSamples*>& bands, bool allowNegative);
    // "|<type name>" of every band.
    static std::string bandNamesText(const std::vector<const BandSamples*>& bands);


    // Panchromatic band (the last one, null when none) and the bands to sharpen, in band order.
    template <class T>
    struct Layers {
        image::Band<T>* pan = nullptr;
        std::vector<image::Band<T>*> sharpen;
    };
    template <class T>
    static Layers<T> sharpeningBands(image::Image<T>& image);

    // One weight per band to sharpen: the calculated ones (std::logic_error when they were
    // calculated for other layers) or 1 / n, warned about once per run.
    std::vector<double> weightsFor(const std::vector<image::BandInfo>& layers);

    // The tile sharpening's names for the band selection and the weights.
    template <class T>
    static Layers<T> selectLayers(image::Image<T>& image)
    {
        return sharpeningBands(image);
    }
    std::vector<double> layerWeights(const std::vector<image::BandInfo>& layers) { return weightsFor(layers); }

    // Multiplies every band to sharpen by pan / max(Σ weight × band, ε), in place. Pixels whose
    // weighted sum is at most ε keep their values.
    template <class T>
    void sharpenTile(std::uint64_t index, image::Image<T>& image);

    bool enabled;                       // "pan_sharpening"
    bool calculateWeights;              // "pan_sharpening_calculate_weights"
    bool allowNegativeWeights;          // "pan_sharpening_allow_negative_weights"
    std::atomic<bool> used{false};      // a tile has been sharpened
    std::vector<image::BandInfo> bandInfos; // the weighted layers, in weight order
    std::vector<double> weights;        // one per entry of bandInfos
    std::atomic<bool> warnedNoWeights{false};
};

// The image composition's tile pan sharpening, one per pixel type: PanSharpener::sharpenTile.
template <class T>
void panSharpenTile(PanSharpener& sharpener, std::uint64_t index, image::Image<T>& image)
{
    sharpener.sharpenTile(index, image);
}

extern template void PanSharpener::sharpenTile(std::uint64_t, image::Image<std::uint8_t>&);
extern template void PanSharpener::sharpenTile(std::uint64_t, image::Image<std::uint16_t>&);
extern template void PanSharpener::sharpenTile(std::uint64_t, image::Image<std::int32_t>&);
extern template void PanSharpener::sharpenTile(std::uint64_t, image::Image<float>&);

} // namespace corv::stitching
