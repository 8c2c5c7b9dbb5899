/*
 * Turns patch scores into the optimiser's cost terms: a caller passes two masks and the
 * parameters, and evaluate runs the score drivers on the selected patches, then changes scores to
 * residuals and flips the derivative signs in place. A shared base holds copies of the projection
 * lists and plain pointers to the larger inputs, and the form number settles at compile time which
 * extra members exist. The id list and the external buffers are scratch space, so calls that share
 * them must not overlap. The forward form also depends on call order, since it carries scores from
 * one call to the next.
 */
#pragma once

// Cost functions of the patch optimiser: one residual 1 - ZNCC per projection and, when asked,
// its derivatives with respect to (depth, theta, phi), written per patch column by column at
// 3 offsets[p] + j K + k. Three forms, one per DiffMethod value.
#include <type_traits>
#include <variant>

#include "kwarel_patchscores/ScoreDerivatives.h"

namespace kwarel::densify {

namespace detail {

// Stands in for a member that one form does not have.
struct NoMember {};
// MemberOf<false, float> is NoMember, so code that uses an absent member has to sit behind if
// constexpr or in a class whose form has it.
template <bool present, typename T>
using MemberOf = std::conditional_t<present, T, NoMember>;

// The members of the three forms (0 forward, 1 central, 2 exact) in one layout; a member that a
// form lacks takes no room.
template <int form, typename CameraSet, typename ImageSet, typename Reference>
struct PatchCostBase {
  static constexpr bool kExact = form == 2;
  static constexpr bool kForward = form == 0;

  ScoreSettings settings;
  [[no_unique_address]] MemberOf<!kExact, float> epsilon;
  // Cameras, images, reference and buffers are held by address and must outlive the cost object.
  // The vectors are copies, so later changes to the caller's lists have no effect here.
  const CameraSet* cameras;
  std::vector<int32_t> offsets;
  std::vector<PatchFrame> frames;
  std::vector<int32_t> layout;  // a second copy of the offsets: evaluate reads P and ranges from it
  std::vector<uint16_t> camIds;
  std::vector<uint8_t> levelIds;
  const ImageSet* images;
  Reference* reference;
  ProjectionBuffers* buffers;
  [[no_unique_address]] MemberOf<kExact, JacobianBuffers*> jacobianBuffers;
  // Patches selected for the driver call at hand, rebuilt before each one.
  std::vector<int32_t> ids;
  // One raw score per projection, indexed like the residuals.
  [[no_unique_address]] MemberOf<kForward, std::vector<float>> baseScores;
  [[no_unique_address]] MemberOf<kExact, std::vector<uint8_t>> scoreMask;
  [[no_unique_address]] MemberOf<kExact, std::vector<uint8_t>> jacobianMask;
  int threads;

  PatchCostBase(int threads_, const ScoreSettings& s, const ImageSet& img, const CameraSet& cams,
                const std::vector<PatchFrame>& fr, Reference& ref, const std::vector<int32_t>& off,
                const std::vector<uint16_t>& cam, const std::vector<uint8_t>& lev, ProjectionBuffers& buf)
      : settings(s), cameras(&cams), offsets(off), frames(fr), layout(off), camIds(cam), levelIds(lev),
        images(&img), reference(&ref), buffers(&buf), threads(threads_) {}

  // The layout needs its closing entry: {0, 2, 5} means 2 patches, and patch 1 has K = 3
  // projections at 2 to 4 and derivatives at 6 to 14.
  int patchCount() const { return static_cast<int>(layout.size()) - 1; }
  int projections(int p) const { return layout[p + 1] - layout[p]; }

  // Gives an ascending list without duplicates, which keeps the output ranges of parallel workers
  // apart: mask {1, 0, 1} becomes ids {0, 2}. The mask needs patchCount() entries.
  void selectIds(const uint8_t* mask) {
    ids.clear();
    for (int p = 0; p < patchCount(); ++p)
      if (mask[p] != 0) ids.push_back(p);
  }

  void scoreInto(const float* parameters, float* out) {
    // The id list limits the work, while frames, parameters and layout stay indexed by patch id,
    // so nothing is repacked here. What lands in out are scores, not yet residuals.
    evaluatePatchScores(threads, settings, *images, *cameras, *reference, static_cast<int>(ids.size()), ids.data(),
                        frames.data(), parameters, layout.data(), nullptr, camIds.data(), levelIds.data(), out,
                        nullptr, *buffers);
  }

  // Runs f concurrently and in no fixed order, so f may write only inside the ranges of its own
  // patch. Free workers take the next 32 patches, which evens out differing projection counts.
  template <typename F>
  void forEachPatch(F&& f) {
    const int P = patchCount();
    const int workers = resolveThreadCount(threads);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
    for (int p = 0; p < P; ++p) f(p);
  }
};

}  // namespace detail

// The two finite-difference forms. Forward keeps the base scores of the latest residuals of each
// patch (0 before any) and differences against them; central moves each parameter both ways.
template <bool central, typename CameraSet, typename ImageSet, typename Reference>
class DifferencePatchCost : detail::PatchCostBase<central ? 1 : 0, CameraSet, ImageSet, Reference> {
  using Base = detail::PatchCostBase<central ? 1 : 0, CameraSet, ImageSet, Reference>;

 public:
  DifferencePatchCost(int threads, const ScoreSettings& settings, float epsilon, const ImageSet& images,
                      const CameraSet& cameras, const std::vector<PatchFrame>& frames, Reference& reference,
                      const std::vector<int32_t>& offsets, const std::vector<uint16_t>& camIds,
                      const std::vector<uint8_t>& levelIds, ProjectionBuffers& buffers)
      : Base(threads, settings, images, cameras, frames, reference, offsets, camIds, levelIds, buffers) {
    this->epsilon = epsilon;
    // The last offset is the projection total, so the list must hold at least its closing 0. The
    // central form has no such member, hence the compile-time test.
    if constexpr (!central) this->baseScores.assign(static_cast<std::size_t>(offsets.back()), 0.0f);
  }

  // Scores come first and derivatives second, over separately built id lists. In the forward form,
  // a patch with only its derivative mask set is differenced against its last saved scores, so the
  // parameters must be the ones those scores were taken at.
  void evaluate(const uint8_t* scoreMask, const uint8_t* jacobianMask, const float* parameters, float* residuals,
                float* derivatives) {
    this->selectIds(scoreMask);
    this->scoreInto(parameters, residuals);
    if constexpr (!central) {
      // The forward differences are taken against these scores: they are saved before they
      // become residuals.
      this->forEachPatch([&](int p) {
        // Entries that were not rescored must be skipped: a residual of 0.2 left from an earlier
        // call would turn back into the score 0.8.
        if (scoreMask[p] == 0) return;
        for (int o = this->layout[p]; o < this->layout[p + 1]; ++o) {
          this->baseScores[o] = residuals[o];
          residuals[o] = 1.0f - residuals[o];
        }
      });
    }
    // This overwrites the list of scored patches, so the final loop goes by the masks instead of
    // ids.
    this->selectIds(jacobianMask);
    const int P = static_cast<int>(this->ids.size());
    if constexpr (central) {
      // Central differences read neither residuals nor saved scores, so this form can leave its
      // scores unconverted until the last loop.
      evaluateScoreCentralDifferences(this->threads, this->settings, this->epsilon, *this->images, *this->cameras,
                                      *this->reference, P, this->ids.data(), this->frames.data(), parameters,
                                      this->layout.data(), this->camIds.data(), this->levelIds.data(), derivatives,
                                      *this->buffers);
    } else {
      evaluateScoreForwardDifferences(this->threads, this->settings, this->epsilon, *this->images, *this->cameras,
                                      *this->reference, P, this->ids.data(), this->frames.data(), parameters,
                                      this->layout.data(), this->camIds.data(), this->levelIds.data(),
                                      this->baseScores.data(), derivatives, *this->buffers);
    }
    this->forEachPatch([&](int p) {
      if constexpr (central) {
        if (scoreMask[p] != 0)
          for (int o = this->layout[p]; o < this->layout[p + 1]; ++o) residuals[o] = 1.0f - residuals[o];
      }
      if (jacobianMask[p] == 0) return;
      // The residual is 1 - score, so its derivative is the score's with the sign changed. The
      // difference drivers already write parameter columns, so no reordering is needed.
      for (int o = 3 * this->layout[p]; o < 3 * this->layout[p + 1]; ++o) derivatives[o] = -derivatives[o];
    });
  }
};

template <typename CameraSet, typename ImageSet, typename Reference>
using ForwardDifferencePatchCost = DifferencePatchCost<false, CameraSet, ImageSet, Reference>;
template <typename CameraSet, typename ImageSet, typename Reference>
using CentralDifferencePatchCost = DifferencePatchCost<true, CameraSet, ImageSet, Reference>;

// The exact form gets scores and derivatives from a single driver call, so it needs no step size
// and no saved scores.
template <typename CameraSet, typename ImageSet, typename Reference>
class ExactPatchCost : detail::PatchCostBase<2, CameraSet, ImageSet, Reference> {
  using Base = detail::PatchCostBase<2, CameraSet, ImageSet, Reference>;

 public:
  ExactPatchCost(int threads, const ScoreSettings& settings, const ImageSet& images, const CameraSet& cameras,
                 const std::vector<PatchFrame>& frames, Reference& reference,
                 const std::vector<int32_t>& offsets, const std::vector<uint16_t>& camIds,
                 const std::vector<uint8_t>& levelIds, ProjectionBuffers& buffers, JacobianBuffers& jacobianBuffers)
      : Base(threads, settings, images, cameras, frames, reference, offsets, camIds, levelIds, buffers) {
    this->jacobianBuffers = &jacobianBuffers;
  }

  void evaluate(const uint8_t* scoreMask, const uint8_t* jacobianMask, const float* parameters, float* residuals,
                float* derivatives) {
    const int P = this->patchCount();
    this->scoreMask.assign(scoreMask, scoreMask + P);
    this->jacobianMask.assign(jacobianMask, jacobianMask + P);
    this->ids.clear();
    // A patch wanted by either mask is listed once: masks {1, 0, 0} and {0, 0, 1} give ids {0, 2}.
    // The masks travel with the request so that the driver can tell the two cases apart.
    for (int p = 0; p < P; ++p)
      if (this->scoreMask[p] != 0 || this->jacobianMask[p] != 0) this->ids.push_back(p);
    evaluatePatchScoresAndJacobian(this->threads, this->settings, *this->images, *this->cameras, *this->reference,
                                   static_cast<int>(this->ids.size()), this->ids.data(), this->frames.data(),
                                   parameters, this->layout.data(), nullptr, this->camIds.data(),
                                   this->levelIds.data(), residuals, *this->buffers,
                                   {this->scoreMask.data(), this->jacobianMask.data(), derivatives,
                                    *this->jacobianBuffers});
    this->forEachPatch([&](int p) {
      const int first = this->layout[p], K = this->projections(p);
      // An invalid projection, scored -1 by the driver, becomes 1 - (-1) = 2, the largest residual
      // a ZNCC score can give.
      if (this->scoreMask[p] != 0)
        for (int o = first; o < first + K; ++o) residuals[o] = 1.0f - residuals[o];
      if (this->jacobianMask[p] != 0) {
        // Projection-major (3 per projection) into parameter columns, changing sign.
        std::vector<float> block(derivatives + 3 * first, derivatives + 3 * (first + K));
        // The copy is needed because the transposition writes into the range it reads. With K = 2,
        // (a0 a1 a2 b0 b1 b2) becomes (-a0 -b0 -a1 -b1 -a2 -b2).
        for (int k = 0; k < K; ++k)
          for (int j = 0; j < 3; ++j) derivatives[3 * first + j * K + k] = -block[3 * k + j];
      }
    });
  }
};

// The patch optimiser's names for the three cost forms.
template <typename CameraSet, typename ImageSet, typename Reference>
using ForwardDifferenceEvaluator = ForwardDifferencePatchCost<CameraSet, ImageSet, Reference>;
template <typename CameraSet, typename ImageSet, typename Reference>
using CentralDifferenceEvaluator = CentralDifferencePatchCost<CameraSet, ImageSet, Reference>;
template <typename CameraSet, typename ImageSet, typename Reference>
using ExactEvaluator = ExactPatchCost<CameraSet, ImageSet, Reference>;

// The optimiser holds one form; the index is the DiffMethod value.
template <typename CameraSet, typename ImageSet, typename Reference>
using PatchScoreEvaluator = std::variant<ForwardDifferenceEvaluator<CameraSet, ImageSet, Reference>,
                                         CentralDifferenceEvaluator<CameraSet, ImageSet, Reference>,
                                         ExactEvaluator<CameraSet, ImageSet, Reference>>;

}  // namespace kwarel::densify
