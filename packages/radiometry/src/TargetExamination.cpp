/*
 * Looks for a reflectance target in candidate images, measures it and picks the images to use for
 * each camera. examineTargetImages walks the captures and writes an outcome into the targetResult
 * of the candidates it handles, going through examineTargetImage and, when a target is found and
 * the needed data is present, measureTargetImage. chooseReflectanceTargets is meant to run
 * afterwards: it only reads those results, scores them, and prefers one complete capture over a
 * mix of single images. The candidates therefore carry the state from one phase to the next.
 */
#include "radiometry/TargetExamination.h"

#include "radiometry/CorrectionTypeEstimation.h"

#include "ioimage/Errors.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace kwarel::radiometry::optical {
namespace {

using Reason = ReflectanceTargetFailureReason;

// Measures the areas of a detected target on the scaled bands and stores either a success or a
// failure in the candidate. The observation supplies both the polygons and the camera orientation;
// a candidate without a location is measured with a default one.
void measureTargetImage(TargetImageCandidate& candidate, const ioimage::Image& image,
                        const reflectancetarget::TargetObservation& observation)
{
    const auto bands = ioimage::converters::toScaledBands(image, candidate.loadingTransformation);
    RadiometricCorrectionInput input;
    input.sensorInfo = candidate.sensorInfo;
    input.imageInfo = candidate.imageInfo;
    input.location = candidate.location.value_or(Location{});
    input.loadingTransformation = candidate.loadingTransformation;
    PixelPolygons polygons;
    for (const auto& area : observation.reflectAreas) polygons.push_back(area.pixelPolygon);
    auto result = measureTarget(polygons, observation.orientation, input, {}, 0.5, candidate.correctionType, bands, {});
    if (const auto* error = std::get_if<Error>(&result)) {
        candidate.targetResult = TargetFailure{Reason::RadiometricCorrectionFailed, error->what()};
        return;
    }
    auto& measurement = std::get<TargetMeasurement>(result);
    // One bad record rejects the whole image. The count is tested first, so an area without pixels
    // fails there and never reaches the division. With 100 pixels, 95 valid ones pass and 94 do
    // not.
    for (const auto& area : measurement)
        for (const auto& record : area)
            if (record.validPixelCount < 3 ||
                static_cast<double>(record.validPixelCount) / static_cast<double>(record.pixelCount) < 0.95) {
                candidate.targetResult = TargetFailure{Reason::BadlyExposed, ""};
                return;
            }
    candidate.targetResult = TargetSuccess{observation, std::move(measurement)};
}

// Points into the captures handed to chooseReflectanceTargets, so it must not outlive them or
// survive a change to those vectors.
struct ImageRecord {
    uint64_t cameraUid = 0;
    std::optional<double> score;
    const TargetImageCandidate* candidate = nullptr;
};

// The score stays empty unless each image of the capture has one.
struct CaptureRecord {
    std::vector<ImageRecord> images;
    std::optional<double> score;
};

// A missing score never wins, and any score beats a missing one. Equal scores are not better, so
// the earlier entry keeps its place.
bool better(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a) return false;
    return !b || *a > *b;
}

// Sum over areas and channels of 10 / v^2 + w^2 (v the corrected coefficient of variation, w the
// valid share of the image); nothing when a record cannot be scored.
std::optional<double> imageScore(const TargetImageCandidate& candidate)
{
    const auto* success = std::get_if<TargetSuccess>(&candidate.targetResult);
    if (!success) return std::nullopt;
    const double pixels = static_cast<double>(candidate.camera.width) * static_cast<double>(candidate.camera.height);
    // A degenerate measurement cannot be ranked; it must not outrank every other image either.
    if (!(pixels > 0)) return std::nullopt;
    double score = 0.0;
    for (const auto& area : success->measurement) {
        for (const auto& record : area) {
            // Dividing by a mean this close to zero would give a meaningless variation, so the
            // image gets no score at all rather than a partial sum.
            if (std::abs(record.mean) <= 2.220446e-16f) return std::nullopt;
            const float v = record.standardDeviation / record.mean;
            const double w = static_cast<double>(record.validPixelCount) / pixels;
            // The noise term dominates: a variation of 0.04 adds 10 / 0.0016 = 6250, while w is a
            // share of the whole image and adds at most 1.
            score += 10.0 / (static_cast<double>(v) * v) + w * w;
        }
    }
    return score;
}

} // namespace

void examineTargetImage(TargetImageCandidate& candidate, bool radiometryPossible)
{
    try {
        const auto drivers = ioimage::readers::defaultDrivers();
        const auto image =
            ioimage::readers::openImage(drivers, {candidate.imagePath, 0}, ioimage::ReadOptions::None, std::nullopt);
        // Integer images span their pixel type's range; float images, whose type range no float
        // can span, are ranged by their data (over the float type's range every float image would
        // come out black and no target would ever be found in one). The rounded values are held
        // to 0..255 before the 8-bit cast, which is undefined for values outside that range.
        const auto parameters = ioimage::converters::defaultPixelRangeAndWeights(image->properties());
        const auto grey = ioimage::converters::toLuminance(*image, parameters, true);
        const reflectancetarget::GreyImage grey8 =
            grey.array().round().cwiseMax(0.0f).cwiseMin(255.0f).cast<uint8_t>().matrix();
        const auto detection = reflectancetarget::detectTarget(candidate.camera, candidate.shutter, grey8);
        // Detection comes before the radiometry question, so ImageIncompatible is set only for an
        // image that does show a target. examineTargetImages relies on this when it skips further
        // images of the same camera.
        if (detection.index() == 0) {
            candidate.targetResult = TargetFailure{Reason::NoTargetDetected, ""};
        } else if (radiometryPossible) {
            measureTargetImage(candidate, *image, std::get<reflectancetarget::TargetObservation>(detection));
        } else {
            candidate.targetResult = TargetFailure{Reason::ImageIncompatible, ""};
        }
    } catch (const ioimage::Exception& e) {
        // Handlers are tried from top to bottom, so this one must stay ahead of the general one
        // for image library errors to be reported as I/O errors.
        candidate.targetResult = TargetFailure{Reason::IoError, e.what()};
    } catch (const std::exception& e) {
        candidate.targetResult = TargetFailure{Reason::Unknown, e.what()};
    }
}

void examineTargetImages(std::vector<CandidateCapture>& captures, const std::function<void(float)>& progress,
                         const std::function<bool()>& cancel)
{
    size_t total = 0;
    for (const auto& capture : captures) total += capture.size();
    // Captures are held by reference, so results written earlier in the same run are seen too.
    const auto incompatibleCamera = [&captures](uint64_t uid) {
        for (const auto& capture : captures)
            for (const auto& image : capture)
                if (image.cameraUid == uid) {
                    const auto* failure = std::get_if<TargetFailure>(&image.targetResult);
                    if (failure && failure->reason == Reason::ImageIncompatible) return true;
                }
        return false;
    };
    size_t handled = 0;
    for (auto& capture : captures) {
        for (auto& candidate : capture) {
            // Reports the share finished before this candidate: four images give 0, 0.25, 0.5 and
            // 0.75. Without images the loop body never runs, so total is not 0 here.
            if (progress) progress(static_cast<float>(handled) / static_cast<float>(total));
            ++handled;
            // Cancelling keeps the results gathered so far and leaves the remaining candidates
            // unexamined.
            if (cancel && cancel()) return;
            // Index 0 means not examined yet. Skipping the rest lets a repeated call continue
            // where a cancelled one stopped.
            if (candidate.targetResult.index() != 0) continue;
            const auto check = checkInputs(candidate.sensorInfo, candidate.imageInfo, std::nullopt);
            if (check.problems != 0) {
                candidate.targetResult = TargetFailure{Reason::InvalidInput, ""};
                continue;
            }
            const uint32_t missing = missingDataFor(candidate.sensorInfo, candidate.imageInfo, candidate.correctionType);
            // Once a target has been found in one image that lacks data, more such images of that
            // camera are not opened. They keep index 0 and so carry no failure.
            if (missing != 0 && incompatibleCamera(candidate.cameraUid)) continue;
            examineTargetImage(candidate, missing == 0);
        }
    }
}

// Captures are grouped by their set of cameras, and each group is decided on its own. Within a
// group the best fully scored capture supplies its images; only when there is none are images
// picked camera by camera from different captures.
std::unordered_map<uint64_t, ChosenTarget> chooseReflectanceTargets(const std::vector<CandidateCapture>& captures,
                                                                    const MessageCallback& messages)
{
    std::vector<std::pair<std::set<uint64_t>, std::vector<CaptureRecord>>> groups;
    for (const auto& capture : captures) {
        CaptureRecord record;
        std::set<uint64_t> uids;
        bool complete = true;
        double sum = 0.0;
        for (const auto& image : capture) {
            const auto score = imageScore(image);
            record.images.push_back({image.cameraUid, score, &image});
            uids.insert(image.cameraUid);
            if (score)
                sum += *score * *score;
            else
                complete = false;
        }
        // The sum of squares ranks captures: image scores 3 and 4 give 25. A capture without
        // images counts as complete with score 0, but has nothing to choose.
        if (complete) record.score = sum;
        auto group = std::find_if(groups.begin(), groups.end(), [&uids](const auto& g) { return g.first == uids; });
        if (group == groups.end()) {
            groups.emplace_back(uids, std::vector<CaptureRecord>{});
            // The insertion may have moved the storage, so the iterator is taken afresh.
            group = std::prev(groups.end());
        }
        group->second.push_back(std::move(record));
    }

    std::unordered_map<uint64_t, ChosenTarget> chosen;
    const auto choose = [&chosen](const ImageRecord& image) {
        const auto& c = *image.candidate;
        // Requires a scored image, since only those hold a TargetSuccess. emplace does not
        // overwrite, so a camera that occurs in several groups keeps the choice of the first
        // group.
        chosen.emplace(image.cameraUid, ChosenTarget{c.imagePath, c.number, c.value, std::get<TargetSuccess>(c.targetResult)});
    };
    for (const auto& [uids, records] : groups) {
        const CaptureRecord* best = nullptr;
        for (const auto& record : records)
            if (!best || better(record.score, best->score)) best = &record;
        if (best && best->score) {
            for (const auto& image : best->images) choose(image);
            continue;
        }
        for (const uint64_t uid : uids) {
            const ImageRecord* bestImage = nullptr;
            for (const auto& record : records)
                for (const auto& image : record.images) {
                    if (image.cameraUid != uid) continue;
                    if (!bestImage || better(image.score, bestImage->score)) bestImage = &image;
                    // Only the first image of this camera in a capture is considered.
                    break;
                }
            if (bestImage && bestImage->score) choose(*bestImage);
        }
    }

    if (messages) {
        std::ostringstream report;
        report << "Available reflectance targets:";
        if (captures.empty()) report << " none";
        for (const auto& [uids, records] : groups) {
            for (const auto& record : records) {
                report << "- [";
                for (const auto& image : record.images) {
                    const auto& c = *image.candidate;
                    report << " " << c.imagePath << " [" << c.number << "] ";
                    if (image.score) {
                        report << "type " << toString(std::get<TargetSuccess>(c.targetResult).observation.type)
                               << " score " << *image.score;
                        const auto entry = chosen.find(c.cameraUid);
                        // The chosen entry is a copy, so it is recognised by path and number
                        // rather than by address.
                        if (entry != chosen.end() && entry->second.imagePath == c.imagePath &&
                            entry->second.number == c.number)
                            report << " BEST";
                    } else if (const auto* failure = std::get_if<TargetFailure>(&c.targetResult)) {
                        if (failure->reason == Reason::NoTargetDetected)
                            report << "no target detected";
                        else
                            report << "is unusable: " << toString(failure->reason) << " " << failure->message;
                    }
                    report << "\n   ";
                }
                if (record.score)
                    report << "] capture score " << *record.score << "\n";
                else
                    report << "] --\n";
            }
        }
        messages(report.str());
    }
    return chosen;
}

} // namespace kwarel::radiometry::optical
