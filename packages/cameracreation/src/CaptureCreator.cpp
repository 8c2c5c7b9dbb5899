/*
 * Loads the camera databases once at construction and then, on each call, turns image paths into
 * ordered captures with grouped warnings. A call runs createCaptures over the paths, splits the
 * resulting capture positions into consistent and inconsistent ones, hands both lists to
 * finalizeCaptures and merges the warnings of the two stages. The databases and the file cache
 * live in Impl, so successive calls on one object share them. Cancellation is checked between
 * stages and yields an empty result.
 */
#include "cameracreation/CaptureCreator.h"

#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/UserCameraXml.h"

#include <map>
#include <numeric>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

InternalsDatabase loadOptional(const std::string& path)
{
    return path.empty() ? InternalsDatabase{} : loadUserCameraDatabase(path);
}

// Alternative 1 carries a database that is already loaded and is moved out of the source, an unset
// one counting as an empty database. Alternatives 2 and 3 hold paths, and the file is read here.
InternalsDatabase loadUser(UserDatabaseSource& source)
{
    switch (source.index()) {
    case 1: {
        auto& owned = std::get<1>(source);
        return owned ? std::move(*owned) : InternalsDatabase{};
    }
    case 2: return loadUserCameraDatabase(std::get<JsonUserDatabasePath>(source).path);
    case 3: return loadXmlUserDatabase(std::get<XmlUserDatabasePath>(source).path);
    default: return InternalsDatabase{};
    }
}

// Compares the image identifier but not the capture identifier in the details, so a page reported
// under two capture identifiers still counts as the same image.
bool sameImage(const WarningImage& a, const WarningImage& b)
{
    return a.path == b.path && a.page == b.page && a.details.has_value() == b.details.has_value() &&
           (!a.details || a.details->imageUid == b.details->imageUid);
}

bool sameImages(const std::vector<WarningImage>& a, const std::vector<WarningImage>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameImage(a[i], b[i])) return false;
    return true;
}

} // namespace

struct CaptureCreator::Impl {
    CameraDatabases databases;
    FileCaptureCache cache;
};

CaptureCreator::CaptureCreator(CaptureCreatorConfig config) : impl_(std::make_unique<Impl>())
{
    impl_->databases.cameraModels = loadCameraDatabase(config.cameraModelsDatabasePath);
    impl_->databases.legacy = loadOptional(config.legacyInternalsDatabasePath);
    impl_->databases.user = loadUser(config.userDatabase);
    impl_->databases.mixpanel = loadOptional(config.additionalInternalsDatabasePath);
}

CaptureCreator::CaptureCreator() = default;
CaptureCreator::CaptureCreator(CaptureCreator&&) noexcept = default;
CaptureCreator& CaptureCreator::operator=(CaptureCreator&&) noexcept = default;
CaptureCreator::~CaptureCreator() = default;

CaptureCreator::CaptureCreationResult CaptureCreator::operator()(const std::vector<ioimage::ImagePath>& images,
                                                                 const Feedback& feedback,
                                                                 const MetadataCallback& metadataCallback,
                                                                 const CameraUidCallback& cameraUidCallback)
{
    // A default-constructed or moved-from object holds no Impl, hence no databases to work with.
    if (!impl_) throw std::logic_error("empty CaptureCreator");
    feedback.progress(0);
    std::vector<std::string> paths;
    paths.reserve(images.size());
    for (const auto& image : images) paths.push_back(image.path);
    kwarel::cameracreation::CaptureCreationResult created =
        createCaptures(paths, impl_->databases, impl_->cache, feedback, metadataCallback, cameraUidCallback);
    if (feedback.isCanceled()) return {};
    feedback.progress(99);

    CapturePositions positions;
    if (created.hasMultiCameraEntries) {
        positions = orderCaptureGroups(groupCaptureParts(created));
    } else {
        // Without multi-camera entries there are no rigs to compare, so all positions count as
        // consistent in their present order: three captures give 0, 1, 2.
        positions.consistent.resize(created.captures.size());
        std::iota(positions.consistent.begin(), positions.consistent.end(), size_t{0});
    }
    if (feedback.isCanceled()) return {};
    auto [captures, rigWarnings] =
        finalizeCaptures(positions.consistent, positions.inconsistent, created.sensorSignatureBySensor,
                         created.captures, created.processingReferenceByCapture);
    std::vector<CaptureWarning> warnings = created.captureWarnings;
    appendMissingReportEntries(warnings, rigWarnings);
    if (feedback.isCanceled()) return {};
    feedback.progress(100);

    CaptureCreationResult result;
    result.captures = std::move(captures);
    result.firstCameraTable = std::move(created.internalsOptimizationBySensor);
    result.secondCameraTable = std::move(created.rigRelativeSettingsBySensor);
    result.importFailures = groupReportEntries(created.imageWarnings);
    result.importWarnings = groupReportEntries(warnings);
    return result;
}

// Two warnings are the same when code and image list agree, in the same image order; the message
// is not compared. Entries just appended are searched too, so duplicates within extra also
// collapse to the first.
void appendMissingReportEntries(std::vector<CaptureWarning>& base, const std::vector<CaptureWarning>& extra)
{
    for (const auto& warning : extra) {
        bool present = false;
        for (const auto& existing : base)
            if (existing.code == warning.code && sameImages(existing.images, warning.images)) present = true;
        if (!present) base.push_back(warning);
    }
}

std::vector<CaptureWarning> groupReportEntries(const std::vector<CaptureWarning>& entries)
{
    std::vector<CaptureWarning> groups;
    std::map<std::pair<int, std::string>, size_t> byKey;
    for (const auto& entry : entries) {
        // groups.size() is the slot the entry will take if its key is new, so this must run before
        // the push_back. Keys A, B, A give two groups, the first holding the images of entries 1
        // and 3.
        const auto [it, inserted] = byKey.emplace(std::make_pair(entry.code, entry.message), groups.size());
        if (inserted) groups.push_back(entry);
        else groups[it->second].images.insert(groups[it->second].images.end(), entry.images.begin(), entry.images.end());
    }
    return groups;
}

} // namespace kwarel::cameracreation
