/*
 * Lists the band combinations in which an image layer can be shown, as rows of integer types, and
 * hands out the channel mapping behind a type. A reduced read of the GeoTIFF goes to
 * finishAnalysis, which checks it and passes it to analyse, where rows and value ranges are
 * rebuilt inside a model reset. The read runs on a thread pool if overviews exist at construction;
 * otherwise it runs in the model's thread once they appear, as it does when the layer's creation
 * type changes. Rows, ranges and image are changed in the model's thread alone, so the lookups
 * take no lock.
 */
#include "kwproject/models/FalseColorCompositeModel.h"

#include "agIndex/FalseColorCompositeTables.h"
#include "kwimage/FalseColorCompositeApply.h"
#include "coordinates/GeolocatedImage.h"
#include "core/DisplayTexts.h"
#include "image/BandNaming.h"
#include "imageio/RegionReader.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FalseColorCompositeNames.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fcc = corv::falseColorComposite;
using corv::image::BandType;

namespace {

// Row types from this value up stand for one band of the image: 300 plus the band's index, so 302
// is band 2. Table types have to stay below it, or nameOf, updateTypesUsed and
// falseColorCompositeData would take them for bands.
constexpr int kSingleBand = 300;

// Copies one band into out as floats if the image holds pixels of type T; otherwise returns false
// and leaves out untouched.
template <class T>
bool bandValues(const corv::image::ImageBase& image, std::size_t band, std::vector<float>& out)
{
    const auto* typed = dynamic_cast<const corv::image::Image<T>*>(&image);
    if (!typed)
        return false;
    const auto& pixels = typed->band(band).pixels;
    // The conversion to float can round 32-bit integers beyond 2^24.
    out.assign(pixels.data(), pixels.data() + pixels.size());
    return true;
}

std::vector<float> valuesOf(const corv::image::ImageBase& image, std::size_t band)
{
    std::vector<float> values;
    // The chain stops at the first pixel type that matches. Another pixel type leaves the vector
    // empty, which bandValueRange turns into the range 0 to 1.
    bandValues<std::uint8_t>(image, band, values) || bandValues<std::uint16_t>(image, band, values) ||
        bandValues<std::int32_t>(image, band, values) || bandValues<float>(image, band, values);
    return values;
}

// A channel is resolved when one of its band types occurs, or it names a band that exists.
bool resolves(const corv::image::ImageBase& image, const fcc::ChannelSource& channel)
{
    if (channel.bandTypes.empty())
        return channel.bandIndex < image.bandCount();
    return std::any_of(channel.bandTypes.begin(), channel.bandTypes.end(),
                       [&](BandType type) { return image.hasBand(type); });
}

// A copy of the table's entry of that type; none when the table has no such type.
std::optional<fcc::FalseColorCompositeData> findComposite(
    const std::map<application::FalseColorCompositeType, fcc::FalseColorCompositeData>& table,
    application::FalseColorCompositeType type)
{
    const auto found = table.find(type);
    return found == table.end() ? std::nullopt : std::optional<fcc::FalseColorCompositeData>(found->second);
}

} // namespace

FalseColorCompositeModel::FalseColorCompositeModel(QObject* parent) : QAbstractListModel(parent) {}

FalseColorCompositeModel::FalseColorCompositeModel(QPointer<ImageLayer> imageLayer, const QString& tiffPath,
                                                   QObject* parent)
    : QAbstractListModel(parent), layer(std::move(imageLayer)), path(tiffPath)
{
    // Without a layer nothing is connected and the model stays empty.
    if (!layer) {
        CORV_LOG(corv::log::Error) << "FalseColorCompositeModel: Invalid imageLayer.";
        return;
    }
    // These copies let sendEvent name the layer from the destructor, even if the layer is gone by
    // then.
    layerName = layer->displayName();
    layerIsMsp = layer->isMSP();
    const auto tiff = layer->geoTiffImage();
    if (!tiff) {
        CORV_LOG(corv::log::Warning) << "FalseColorCompositeModel: Failed to create composite model,";
        return;
    }
    if (tiff->hasOverviews()) {
        startBackgroundAnalysis();
    } else {
        // Analysed once, at the first notice that the overviews exist.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(tiff.get(), &GeoTiffImage::hasOverviewsChanged, this, [this, connection](bool has) {
            if (!has)
                return;
            // The lambda reaches its own connection through the shared pointer, which is filled in
            // once connect has returned. Cutting it here keeps later notices from starting another
            // read.
            disconnect(*connection);
            finishAnalysis(readAnalysed(path));
        });
    }
    // Queued, so the request goes out from the event loop, after the call that finished the
    // analysis has returned.
    connect(
        this, &FalseColorCompositeModel::compositeDataReady, this,
        [this] {
            const auto project = ProjectService::instance()->currentProject();
            if (!project)
                return;
            // The left map's requester follows one image at a time: a read asked for another layer
            // disconnects it from the selected layer's running read, whose picture is then never
            // placed (the selected orthomosaic stays blank until the map moves), and a hidden layer
            // would be read for nothing. So only the selected layer, or a layer that is gone
            // (null, which reads nothing), is asked for.
            if (layer && project->selectedLayer() != layer.data())
                return;
            emit project->requestMapImageUpdate(application::MapPosition::LEFT, layer.data());
        },
        Qt::QueuedConnection);
    connect(layer.data(), &AbstractLayer::creationTypeChanged, this, [this] {
        // The pool may still be reading the same path; that read is let finish before the next one
        // starts.
        waitForAnalysis();
        finishAnalysis(readAnalysed(path));
    });
}

FalseColorCompositeModel::~FalseColorCompositeModel()
{
    sendEvent();
    // The pool task uses path through this, so the wait has to end before the members are
    // destroyed.
    waitForAnalysis();
}

void FalseColorCompositeModel::waitForAnalysis()
{
    // A default-constructed future is not valid: no background read was started and there is
    // nothing to wait for.
    if (task.isValid())
        task.waitForFinished();
}

void FalseColorCompositeModel::startBackgroundAnalysis()
{
    // The read runs on the pool; rows change in the model's thread. The destructor waits for the
    // task, so the model outlives the queued hand-over it posts.
    task = QtConcurrent::run(qtgenerics::services::BackgroundService::instance()->threadPool.data(), [this] {
        auto read = readAnalysed(path);
        // The read is moved into the queued call, and Qt drops that call if the model is destroyed
        // before delivery.
        QMetaObject::invokeMethod(
            this, [this, read = std::move(read)]() mutable { finishAnalysis(std::move(read)); }, Qt::QueuedConnection);
    });
}

// Works from its argument alone, so it can run on the pool as well as in the model's thread. A
// failed read gives null, which finishAnalysis turns into an empty list.
std::shared_ptr<corv::geoimage::GeolocatedImage> FalseColorCompositeModel::readAnalysed(const QString& tiffPath)
{
    try {
        // The overviews of this file may be written meanwhile (a creation-type change re-runs the
        // analysis); read under the file's shared lock GDAL never sees a half-written file.
        const auto lock = fileaccess::lockForReading(tiffPath);
        corv::imageio::GeoTiffRegionReader reader(tiffPath.toStdString());
        auto read = reader.read(reader.requestForMaxMegapixels(1.0));
        return read ? std::shared_ptr<corv::geoimage::GeolocatedImage>(std::move(read)) : nullptr;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "FalseColorCompositeModel: error creating FalseColorCompositeModel:"
                                   << error.what();
    }
    return nullptr;
}

// Takes over the result of a read and decides what analyse gets. On failure analyse still runs,
// with a null image, so that rows of an earlier analysis do not stay listed.
void FalseColorCompositeModel::finishAnalysis(std::shared_ptr<corv::geoimage::GeolocatedImage> read)
{
    geolocated = std::move(read);
    if (!geolocated) {
        analyse(nullptr, false, false);
        return;
    }
    if (!geolocated->image()) {
        CORV_LOG(corv::log::Error) << "FalseColorCompositeModel: Failed to load image:" << path.toStdString();
        geolocated.reset();
        analyse(nullptr, false, false);
        return;
    }
    if (!layer) {
        CORV_LOG(corv::log::Error) << "FalseColorCompositeModel: Invalid imageLayer.";
        geolocated.reset();
        analyse(nullptr, false, false);
        return;
    }
    const bool msp = layer->isMSP();
    const bool satellite = layer->creationType() == application::LayerCreationType::SATELLITE;
    // The aliasing shared_ptr points at the image but shares ownership of the whole read, so image
    // stays valid when a later read replaces geolocated.
    analyse(std::shared_ptr<const corv::image::ImageBase>(geolocated, geolocated->image()), msp, satellite);
}

// Reports the names collected by updateTypesUsed as one event, or nothing if none was picked. A
// composite picked twice appears twice.
void FalseColorCompositeModel::sendEvent() const
{
    if (picked.isEmpty())
        return;
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::startEvent(MixpanelEventType::FALSE_COMPOSITE_USED,
                                     {{MixpanelProperty::FALSE_COMPOSITE_TYPES_USED, picked},
                                      {MixpanelProperty::LAYER_NAME, layerName},
                                      {MixpanelProperty::FALSE_COMPOSITE_IS_MSP, layerIsMsp}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::FALSE_COMPOSITE_USED);
}

// Takes the 2nd and 98th percentile, estimated from a histogram, so that a few extreme pixels do
// not stretch the range. Zeros and NaN are left out first; a large zero border would otherwise
// pull the low limit down.
fcc::BandValueRange FalseColorCompositeModel::bandValueRange(const std::vector<float>& all)
{
    std::vector<float> values;
    values.reserve(all.size());
    for (float v : all)
        if (!std::isnan(v) && v != 0.0f)
            values.push_back(v);
    if (values.empty())
        return {0.0f, 1.0f};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const float min = *lo;
    const float max = *hi;
    // A constant band has no spread to divide into bins, so both limits are its value.
    if (min == max)
        return {min, max};
    const float width = (max - min) / 2048.0f;
    // A tiny spread can underflow to 0 when divided by 2048, and the bin computation below would
    // then divide by zero.
    if (width == 0.0f)
        return {min, max};
    std::vector<std::size_t> bins(2048, 0);
    for (float v : values) {
        const auto bin = static_cast<std::int64_t>(std::floor((v - min) / width));
        // The maximum lands on bin 2048, one past the end, and is clamped into the last one. With
        // min 1 and max 2049 the width is 1: value 21 goes to bin 20, value 2049 to bin 2047.
        ++bins[static_cast<std::size_t>(std::clamp<std::int64_t>(bin, 0, 2047))];
    }
    const double n = static_cast<double>(values.size());
    // The limits are counts of values: 100 values give 2 and 98. With 10 values they round to 0
    // and 10, so low falls in the first bin and high in the last.
    const auto lowCount = static_cast<std::size_t>(std::round(2.0 / 100.0 * n));
    const auto highCount = static_cast<std::size_t>(std::round(98.0 / 100.0 * n));
    std::size_t total = 0;
    bool lowFound = false;
    float low = min;
    float high = max;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        total += bins[i];
        if (!lowFound && total >= lowCount) {
            // The limit is the centre of the bin where the running total reaches the count. With
            // min 1, width 1 and 100 values of which the second smallest is 21, low becomes 1 +
            // 20.5 = 21.5.
            low = min + (static_cast<float>(i) + 0.5f) * width;
            lowFound = true;
        }
        // Tested after the low limit in the same pass, so one crowded bin can set both limits.
        if (total >= highCount) {
            high = min + (static_cast<float>(i) + 0.5f) * width;
            break;
        }
    }
    if (low > high)
        return {min, max};
    return {low, high};
}

// Replaces rows, ranges and image within one model reset. A null image leaves an empty list and
// sends no compositeDataReady.
void FalseColorCompositeModel::analyse(std::shared_ptr<const corv::image::ImageBase> analysed, bool isMsp,
                                       bool satellite)
{
    beginResetModel();
    rows.clear();
    ranges.clear(); // measured anew by every run; RGB images have none
    image = std::move(analysed);
    if (!image) {
        endResetModel();
        return;
    }
    // Exceptions are caught inside the reset so that endResetModel is still reached.
    try {
        // The tables are ordered maps, so rows follow ascending type within a table.
        for (const auto& [type, composite] : isMsp ? fcc::multispectralComposites() : fcc::rgbComposites()) {
            if (corv::image::isCompositeAvailable(*image, composite.channels))
                rows.push_back(static_cast<int>(type));
        }
        // These are listed without asking isCompositeAvailable.
        if (isMsp && satellite) {
            for (const auto& entry : fcc::satelliteComposites())
                rows.push_back(static_cast<int>(entry.first));
        }
        if (isMsp) {
            const auto infos = image->bandInfos();
            std::vector<fcc::BandValueRange> measured;
            for (std::size_t i = 0; i < infos.size(); ++i) {
                // Alpha gets neither a row nor a range. Rows keep the band's index in the image
                // while measured closes the gap: with alpha at index 3 of 5 bands, the rows are
                // 300, 301, 302 and 304, with four ranges.
                if (infos[i].type == BandType::Alpha)
                    continue;
                rows.push_back(kSingleBand + static_cast<int>(i));
                measured.push_back(bandValueRange(valuesOf(*image, i)));
            }
            // Handed over after the loop, so an exception while measuring leaves ranges empty
            // rather than half filled.
            ranges = std::move(measured);
        }
        ready = true;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "FalseColorCompositeModel: error creating FalseColorCompositeModel:"
                                   << error.what();
    }
    endResetModel();
    if (ready)
        emit compositeDataReady();
}

int FalseColorCompositeModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

// A band type beyond the image's bands is logged and then looked up like a composite; an empty
// name becomes an invalid QVariant.
QVariant FalseColorCompositeModel::nameOf(int type) const
{
    if (type >= kSingleBand) {
        const auto band = static_cast<std::size_t>(type - kSingleBand);
        if (image && band < image->bandCount())
            return bandName(band);
        CORV_LOG(corv::log::Warning)
            << "FalseColorCompositeModel: Band enum value out of bounds for actual image bands.";
    }
    const QString name = helpers::falseColorComposite::displayName(static_cast<application::FalseColorCompositeType>(type));
    return name.isEmpty() ? QVariant() : QVariant(name);
}

QVariant FalseColorCompositeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const int type = rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TypeRole:
        return type;
    case NameRole:
        return nameOf(type);
    case DescriptionRole:
        return helpers::falseColorComposite::compositeDescription(static_cast<application::FalseColorCompositeType>(type));
    case ApplicationsRole:
        return helpers::falseColorComposite::compositeApplications(static_cast<application::FalseColorCompositeType>(type));
    case TraitsRole:
        return helpers::falseColorComposite::compositeTraits(static_cast<application::FalseColorCompositeType>(type));
    case BandsRole:
        return QStringList{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    case DisplayedBandsRole: {
        QStringList labels = displayedBandNames(type);
        // An empty list means that not even the red channel was resolved, so general labels stand
        // in.
        if (labels.isEmpty() && image) {
            const bool blue = image->hasBand(BandType::Blue) || image->hasBand(BandType::BlueNarrow);
            labels = {QStringLiteral("Red"), QStringLiteral("Green"),
                      blue ? QStringLiteral("Blue") : QStringLiteral("(Red + Green) / 2")};
        }
        return labels;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> FalseColorCompositeModel::roleNames() const
{
    return {{TypeRole, "type"},   {NameRole, "name"},   {DescriptionRole, "description"},
            {ApplicationsRole, "applications"}, {TraitsRole, "traits"}, {BandsRole, "bands"},
            {DisplayedBandsRole, "displayedBands"}};
}

// Calls data for each entry of roleNames, so a role added there shows up here without further
// change. A row out of range gives an empty map.
QVariantMap FalseColorCompositeModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= rowCount())
        return map;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return map;
}

int FalseColorCompositeModel::getIndex(int type) const
{
    const auto found = std::find(rows.begin(), rows.end(), type);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Asks for a redraw of the selected layer and notes the picked name for sendEvent. A composite
// without a name, or a band beyond the image, is not noted.
void FalseColorCompositeModel::updateTypesUsed(application::FalseColorCompositeType compositeType)
{
    const int type = static_cast<int>(compositeType);
    if (const auto project = ProjectService::instance()->currentProject()) {
        emit project->requestMapImageUpdate(application::MapPosition::LEFT, project->selectedLayer());
        emit project->compositeChanged();
    }
    if (type < kSingleBand) {
        const QString name = helpers::falseColorComposite::displayName(static_cast<application::FalseColorCompositeType>(type));
        if (!name.isEmpty())
            picked.append(name);
    } else if (image && static_cast<std::size_t>(type - kSingleBand) < image->bandCount()) {
        picked.append(bandName(static_cast<std::size_t>(type - kSingleBand)));
    }
}

fcc::FalseColorCompositeData FalseColorCompositeModel::falseColorCompositeData(int type) const
{
    if (!image || !ready) {
        CORV_LOG(corv::log::Warning) << "FalseColorCompositeModel: Unknown FalseColorCompositeType provided.";
        return {};
    }
    if (type >= kSingleBand) {
        const auto band = static_cast<std::size_t>(type - kSingleBand);
        if (band >= image->bandCount()) {
            CORV_LOG(corv::log::Warning) << "FalseColorCompositeModel: Invalid band index.";
            return {};
        }
        // The one band feeds red, green and blue alike. With bandTypes left empty, resolves goes
        // by the band index.
        fcc::FalseColorCompositeData single;
        fcc::ChannelSource source;
        source.bandIndex = band;
        if (band < image->bandInfos().size())
            source.label = image->bandInfos()[band].name;
        for (BandType channel : {BandType::Red, BandType::Green, BandType::Blue})
            single.channels.emplace(channel, source);
        single.bandRanges = ranges;
        return single;
    }
    const auto key = static_cast<application::FalseColorCompositeType>(type);
    // A composite meant for the other kind of image counts as unknown. The satellite table is a
    // second try for images that are not RGB.
    auto found = image->isRgb() ? findComposite(fcc::rgbComposites(), key)
                                : findComposite(fcc::multispectralComposites(), key);
    if (!found && !image->isRgb())
        found = findComposite(fcc::satelliteComposites(), key);
    if (!found) {
        CORV_LOG(corv::log::Warning) << "FalseColorCompositeModel: Unknown FalseColorCompositeType provided.";
        return {};
    }
    // Changes the copy made by findComposite, not the shared table.
    found->bandRanges = ranges;
    return *found;
}

// The band's name in the image's band-name list.
QString FalseColorCompositeModel::bandName(std::size_t band) const
{
    // The image must be set here; nameOf and updateTypesUsed test it first. An index past the list
    // gives an empty string.
    return helpers::bandNames(image->bandInfos()).value(static_cast<qsizetype>(band));
}

QString FalseColorCompositeModel::compositeName(int type) const
{
    return nameOf(type).toString();
}

// Collects labels in red, green, blue order up to the first channel that cannot be resolved: if
// green fails, red's label stands alone even when blue would resolve.
QStringList FalseColorCompositeModel::displayedBandNames(int type) const
{
    QStringList labels;
    if (!image)
        return labels;
    const auto composite = falseColorCompositeData(type);
    for (BandType channel : {BandType::Red, BandType::Green, BandType::Blue}) {
        const auto it = composite.channels.find(channel);
        if (it == composite.channels.end() || !resolves(*image, it->second))
            break;
        labels.append(QString::fromStdString(it->second.label));
    }
    return labels;
}
