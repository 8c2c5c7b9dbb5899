/*
 * Turns a formula typed by the user into an index image, first as a preview on the map and then as
 * a saved layer. Choosing a source layer stores a snapshot of it, clears the preview and updates
 * the variable names; editing the formula queues a validation. computePreview and saveCustomIndex
 * work from the snapshot and the texts, which textMutex guards because background tasks read them.
 * A preview returns to the back end's own thread in applyPreview, where a generation number tells
 * whether it is still wanted. Stored formulas are kept in a model beside this, filtered by the
 * typed name.
 */
#include "kwproject/services/indexes/IndexCalculatorBackend.h"

#include "common/storage/Boundary.h"
#include "coordinates/GeoImageTransform.h"
#include "coordinates/GeolocatedImage.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "image/Histogram.h"
#include "image/ValidityMasks.h"
#include "imageio/RegionReader.h"
#include "json_storage/DataStorageInterface.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/HistogramLegendData.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwproject/models/CustomIndexModel.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/indexes/IndexFiles.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMetaEnum>
#include <QSortFilterProxyModel>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Pixels of the preview without a value stay transparent over the map: where the formula gives
// none (NaN) and where the source itself has none (its Alpha band). The formula still gives a
// number from the empty pixels of the source ("nir * 2" gives 0 there): shown as it is, the
// preview paints a mosaic's empty border in the colour of a real index value, as if it were
// crop, where the saved layer leaves it clear.
void hideWhereNoValue(QImage& picture, const corv::image::ImageBase& index, const corv::image::ImageBase& source)
{
    // An index that is not a float image cannot hold NaN in the way tested below, so its picture
    // is left alone.
    const auto* values = dynamic_cast<const corv::image::Image<float>*>(&index);
    if (!values || values->bandCount() == 0)
        return;
    const auto& band = values->band(0).pixels;
    // The mask is applied pixel by pixel, so index and picture need the same size.
    if (band.rows() != picture.height() || band.cols() != picture.width())
        return;
    // Starts from the source's own validity. If that mask has another size it cannot be matched to
    // the pixels and is replaced by one that keeps everything, which leaves just the NaN test.
    corv::image::MaskMatrix valid = corv::image::alphaMask(source);
    if (valid.rows() != band.rows() || valid.cols() != band.cols())
        valid.setOnes(band.rows(), band.cols());
    const float* data = band.data();
    std::uint8_t* keep = valid.data();
    for (Eigen::Index i = 0; i < band.size(); ++i)
        if (std::isnan(data[i]))
            keep[i] = 0;
    // Nothing has to be hidden, so the picture is spared the conversion and the second pass.
    if (valid.minCoeff() != 0)
        return;
    // The loop below writes the fourth byte of each pixel, which is alpha in this format.
    if (picture.format() != QImage::Format_RGBA8888)
        picture = picture.convertToFormat(QImage::Format_RGBA8888);
    const auto cols = static_cast<qsizetype>(band.cols());
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        // The mask is one run of values, row after row. With 100 columns, pixel x 5 of row 2 is
        // mask value 205, and its alpha is byte 23 of the picture's row 2.
        const std::uint8_t* row = keep + y * cols;
        for (qsizetype x = 0; x < cols; ++x)
            if (row[x] == 0)
                line[4 * x + 3] = 0;
    }
}

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using corv::image::BandType;
constexpr const char* kLog = "IndexCalculator: ";
constexpr int kNameRole = Qt::UserRole + 1;

QString layerTypeKey(application::LayerType type)
{
    // valueToKey gives null for a value that is not in the enum; the key is then empty text.
    const char* key = QMetaEnum::fromType<application::LayerType>().valueToKey(static_cast<int>(type));
    return QString::fromLatin1(key ? key : "");
}

// Names and formulas compare without regard to case and runs of white space.
bool sameText(const QString& a, const QString& b)
{
    // simplified() trims the ends and turns inner runs of white space into one space, but does not
    // remove them. "NIR  + Red" equals "nir + red", while "nir+red" does not.
    return a.simplified().toLower() == b.simplified().toLower();
}

// Several codes share one text. A code that is not listed keeps the message shown so far, which is
// why the current text is passed in.
QString errorText(int code, const QString& current)
{
    switch (code) {
    case 0:
        return {};
    case 1:
        return IndexCalculatorBackend::tr("Invalid character");
    case 2:
        return IndexCalculatorBackend::tr("Invalid formula");
    case 6:
        return IndexCalculatorBackend::tr("Missing brackets");
    case 7:
    case 8:
        return IndexCalculatorBackend::tr("Incorrect brackets");
    case 9:
        return IndexCalculatorBackend::tr("Incorrect argument count");
    case 11:
        return IndexCalculatorBackend::tr("Unexpected symbol");
    case 13:
        return IndexCalculatorBackend::tr("Variable not available");
    case 3:
    case 4:
    case 5:
    case 10:
    case 12:
    case 14:
        return IndexCalculatorBackend::tr("Syntax error");
    default:
        return current;
    }
}

// An index layer's image with exactly one grey band: its band is the variable "index".
bool isSingleGreyIndex(const ImageLayer* layer, const std::vector<corv::image::BandInfo>& bands)
{
    // With more bands, or with a band of another type, the bands keep their own variable names.
    // sourceBandInfos and takeSourceSnapshot both use this test, so the names offered and the
    // formula evaluated agree on when "index" applies.
    return layer && layer->imageLayerType() == application::ImageLayerType::INDEX && bands.size() == 1 &&
           bands.front().type == BandType::Gray;
}

} // namespace

// What a preview computed on the pool, applied to the map objects in the back end's thread.
struct IndexCalculatorBackend::PreviewResult {
    // The value of previewGeneration when the work began. applyPreview drops the result if the
    // counter has moved since.
    int generation = 0;
    // The text as the user typed it, compared with the current text in applyPreview to tell
    // whether it was edited meanwhile.
    QString formula;
    // Guarded, because the layer can be deleted while the preview is computed. applyPreview then
    // starts from a new MapImageData.
    QPointer<ImageLayer> source;
    corv::geoimage::GeoImageTransform transform;
    QImage image;
    QImage shader;
    corv::image::Histogram<std::uint64_t> histogram;
    // Lower and upper quantile of the index values, used as the limits of the preview's colours.
    std::pair<double, double> tails;
};

// Brings the object to its cleared state: the source snapshot first, then the empty preview, then
// the stored formulas with their filter. The NaN limits of the colour map stay until applyPreview
// sets those of a computed index.
IndexCalculatorBackend::IndexCalculatorBackend(QAbstractItemModel* layersModel, AbstractLayer* initial,
                                               std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : QObject(parent),
      initialLayer(initial),
      sources(new LayersListFilterModel(layersModel, initial, LayersListFilterModel::IMAGE_LAYERS, this)),
      images(std::move(imageManager)),
      storedFormulas(new CustomIndexModel(this)),
      previewId(QUuid::createUuid()),
      previewImage(new MapImageData()),
      previewLegend(new HistogramLegendData(this)),
      previewColors(new ColorMapData(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                                     application::ColorMapOutOfBoundsMode::TRANSPARENT,
                                     {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
                                     this))
{
    // Queued, so validation runs from the event loop after the setter has returned, and it reads
    // the formula as it is then.
    connect(this, &IndexCalculatorBackend::formulaChanged, this, &IndexCalculatorBackend::validateFormula,
            Qt::QueuedConnection);
    connect(this, &IndexCalculatorBackend::indexNameChanged, this, &IndexCalculatorBackend::updateIndexNameFilterString);
    connect(sources, &AbstractLayerFilterModel::selectedIndexChanged, this, &IndexCalculatorBackend::takeSourceSnapshot);
    takeSourceSnapshot();
    clearPreview();
    loadStoredFormulas();
}

IndexCalculatorBackend::~IndexCalculatorBackend()
{
    // The initial layer may have been hidden by a preview, and it has to be visible again once the
    // calculator is gone.
    showInitialLayer();
    MixpanelEventsHelper::finishEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION);
    // Reads previewImage to see whether a picture is registered, so it has to come before the
    // delete below.
    removePreviewImage();
    {
        std::lock_guard<std::mutex> guard(sourceMutex);
        previewSource.reset();
    }
    delete previewImage;
}

QAbstractItemModel* IndexCalculatorBackend::sourceLayersModel() const
{
    return sources;
}

QAbstractItemModel* IndexCalculatorBackend::customIndexFilterModel() const
{
    return storedFilter;
}

QStringList IndexCalculatorBackend::keyWords() const
{
    // Built on the first call and shared by later ones, with "C" placed before the other keywords.
    static const QStringList keys = QStringList{QStringLiteral("C")} + indexes::customIndexKeywords();
    return keys;
}

QString IndexCalculatorBackend::indexName() const
{
    // Returned as a copy made under the lock, because saveCustomIndex reads the name from a
    // background thread.
    std::lock_guard<std::mutex> guard(textMutex);
    return name;
}

void IndexCalculatorBackend::setIndexName(const QString& value)
{
    // Compared and stored in simplified form, so typing an extra space at the end changes nothing
    // and emits nothing.
    const QString simplified = value.simplified();
    {
        std::lock_guard<std::mutex> guard(textMutex);
        if (simplified == name)
            return;
        name = simplified;
    }
    // Emitted after the lock is released. updateIndexNameFilterString runs directly from this
    // signal and calls indexName(), which takes the same mutex; emitted under the lock, it would
    // block itself.
    emit indexNameChanged();
}

QString IndexCalculatorBackend::formula() const
{
    std::lock_guard<std::mutex> guard(textMutex);
    return text;
}

void IndexCalculatorBackend::setFormula(const QString& value)
{
    {
        std::lock_guard<std::mutex> guard(textMutex);
        // Unlike the name, the formula is kept exactly as typed, so that the error position
        // matches the text the user sees.
        if (value == text)
            return;
        text = value;
    }
    // Outside the lock for the same reason as in setIndexName: a receiver may read formula()
    // straight away.
    emit formulaChanged();
}

void IndexCalculatorBackend::setFormulaError(const QString& value)
{
    if (value == error)
        return;
    error = value;
    emit formulaErrorChanged();
}

void IndexCalculatorBackend::setFormulaErrorPosition(int position)
{
    if (position == errorPosition)
        return;
    errorPosition = position;
    emit formulaErrorPositionChanged();
}

void IndexCalculatorBackend::setPreviewed(bool value)
{
    if (value == previewed)
        return;
    previewed = value;
    emit previewedFormulaChanged();
}

ImageLayer* IndexCalculatorBackend::selectedSourceLayer() const
{
    return sources->selectedImageLayer();
}

void IndexCalculatorBackend::showInitialLayer()
{
    // Undoes the hiding done by applyPreview. If the initial layer is gone or is not an image
    // layer, the cast gives null and nothing happens.
    if (auto* layer = qobject_cast<ImageLayer*>(initialLayer.data()); layer && layer->mapImageData())
        layer->mapImageData()->setVisible(true);
}

void IndexCalculatorBackend::setSelectedSourceLayer(int row)
{
    showInitialLayer();
    sources->setSelectedIndex(row);
    // The list announces only a changed row, yet rows inserted above the selection (a new layer)
    // put another layer at the same row: the tasks must read the layer shown now.
    takeSourceSnapshot();
    // After the snapshot, because clearPreview raises the generation. A task that already sees the
    // new generation then also finds the new source.
    clearPreview();
    updateBandNames();
}

// The band list used for validation and for the variable names. It is empty without a selected
// layer or without its image.
std::vector<corv::image::BandInfo> IndexCalculatorBackend::sourceBandInfos() const
{
    ImageLayer* source = selectedSourceLayer();
    const auto image = source && images ? images->geoTiffImage(source->id()) : nullptr;
    if (!image)
        return {};
    std::vector<corv::image::BandInfo> bands = image->bandInfos();
    // Relabelled in the copy alone; the image still calls its band grey. That is why
    // evaluatedFormula has to translate the name back before computing.
    if (isSingleGreyIndex(source, bands))
        bands.front().type = BandType::Index;
    return bands;
}

void IndexCalculatorBackend::takeSourceSnapshot()
{
    // Copies what the tasks need from the layer while in the thread that may touch it. Without a
    // selected layer the snapshot keeps its defaults, and the tasks take a null id as "no source".
    SourceSnapshot taken;
    if (ImageLayer* source = selectedSourceLayer()) {
        const auto image = images ? images->geoTiffImage(source->id()) : nullptr;
        taken.layer = source;
        taken.id = source->id();
        taken.fileName = source->fileName();
        taken.processingOptions = source->processingOptions();
        taken.layerType = source->layerType();
        taken.greyIndex = image && isSingleGreyIndex(source, image->bandInfos());
    }
    // The lock covers just the assignment. The layer and image are queried before it, so a task
    // waiting for the texts is not held up by that.
    std::lock_guard<std::mutex> guard(textMutex);
    snapshot = taken;
}

IndexCalculatorBackend::SourceSnapshot IndexCalculatorBackend::sourceSnapshot() const
{
    std::lock_guard<std::mutex> guard(textMutex);
    return snapshot;
}

// On failure the result is left untouched and the caller keeps the layer. On success the result
// points to the layer, and the caller has to give up its own hold on it.
bool IndexCalculatorBackend::createCustomIndexImageLayer(ImageLayer* layer, const QString& path, QThread* target,
                                                         GenericResult<ImageLayer*, application::Result>& result) const
{
    if (!indexes::loadIndexLayerImage(layer, path, images, target,
                                      "IndexCalculator: Failed to create custom index image layer: "))
        return false;
    result = {layer, application::Result::SUCCESS};
    return true;
}

namespace {

bool isWordCharacter(QChar c)
{
    // ASCII only, so an accented letter next to "index" counts as a word boundary.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// Every whole word "index" (any case) of the formula as "gray". The formula is the user's text, so
// it is scanned by hand; a word is a run of ASCII letters, digits and underscores.
QString withIndexAsGray(const QString& formula)
{
    static const QString word = QStringLiteral("index");
    QString out;
    out.reserve(formula.size());
    const qsizetype n = formula.size();
    qsizetype i = 0;
    while (i < n) {
        // The length is tested before the slice is taken, because sliced() must not reach past the
        // end. The characters before and after decide whether the word is whole: "Index * 2 +
        // index_1" becomes "gray * 2 + index_1", since the underscore continues the second word.
        const bool starts = (i == 0 || !isWordCharacter(formula[i - 1])) && i + word.size() <= n
                            && QStringView(formula).sliced(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
                            && (i + word.size() == n || !isWordCharacter(formula[i + word.size()]));
        if (starts) {
            out += QStringLiteral("gray");
            // Jumps over the whole word, so its letters are not copied as well.
            i += word.size();
        } else {
            out += formula[i];
            ++i;
        }
    }
    return out;
}

} // namespace

// The formula as the computation needs it. The user's text is translated just for a single grey
// index band, where the image knows the variable as "gray" but the user is offered "index".
QString IndexCalculatorBackend::evaluatedFormula() const
{
    const QString user = formula();
    if (!sourceSnapshot().greyIndex)
        return user;
    return withIndexAsGray(user);
}

void IndexCalculatorBackend::updateBandNames()
{
    const auto bands = sourceBandInfos();
    const QStringList variables = indexes::bandVariableNames(bands);
    if (variables != names) {
        names = variables;
        emit bandNamesChanged();
    }
    // Done even when the names are unchanged, because the notes also depend on the measurement
    // system.
    updateBandsInfo(bands);
}

// Explains, to users who do not work in metric units, that elevation and thermal variables enter
// the formula in metric ones.
void IndexCalculatorBackend::updateBandsInfo(const std::vector<corv::image::BandInfo>& bands)
{
    if (LocalizationService::measurementSystem() == application::MeasurementSystem::METRIC) {
        unitNotes.clear();
        return;
    }
    // Written with the user's decimal sign, so the unit reads "0.01 K" or "0,01 K".
    const QString thermalUnit = QLocale().toString(0.01, 'f', 2) + QStringLiteral(" K");
    unitNotes.clear();
    for (const auto& band : bands) {
        QString variable;
        QString unit;
        if (band.type == BandType::Dsm) {
            variable = QStringLiteral("dsm");
            unit = QStringLiteral("m");
        } else if (band.type == BandType::ThermalIr) {
            variable = QStringLiteral("thermal");
            unit = thermalUnit;
        } else {
            continue;
        }
        const QString note =
            tr("The variable \"%1\" has the metric unit \"%2\" when evaluating the formula.").arg(variable, unit);
        // Two thermal bands would give the same sentence twice; it is listed once.
        if (!unitNotes.contains(note))
            unitNotes.append(note);
    }
    emit bandsInfoChanged();
}

void IndexCalculatorBackend::validateFormula()
{
    const QString current = formula();
    // Validates the typed text and not the evaluated one: the band list already carries the
    // "index" relabelling, so the user's own variable name is accepted.
    const indexes::FormulaStatus status = indexes::validateCustomFormula(sourceBandInfos(), current);
    setFormulaError(errorText(status.code, error));
    // A position at or after the end of the text points to no character and becomes -1. For a
    // formula of five characters, 4 is kept and 5 becomes -1.
    setFormulaErrorPosition(status.position < current.size() ? status.position : -1);
    if (!current.isEmpty() && !error.isEmpty())
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                               MixpanelProperty::INVALID_FORMULA_COUNT, 1,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
    // The text has changed since the last preview, so it has to be previewed again.
    setPreviewed(false);
}

void IndexCalculatorBackend::updateIndexNameFilterString()
{
    // The filter is made by loadStoredFormulas, the last step of the constructor.
    if (storedFilter)
        storedFilter->setFilterFixedString(indexName());
}

// Resets text, errors, cached source and map picture. It is used for the first state and whenever
// a source layer is chosen.
void IndexCalculatorBackend::clearPreview()
{
    ++previewGeneration; // previews still running are dropped when they finish
    setFormula(QString());
    setPreviewed(false);
    // The error state is set by hand because setFormula emits nothing when the text was already
    // empty, and then no validation would follow.
    setFormulaErrorPosition(0);
    setFormulaError(tr("Invalid formula"));
    {
        std::lock_guard<std::mutex> guard(sourceMutex);
        // The cached image belongs to the former source layer; dropping it makes the next preview
        // read the new one.
        previewSource.reset();
    }
    // Has to run before the image source is emptied on the next line: a non-empty source is its
    // sign that a picture is registered, and the picture would otherwise stay in the image
    // manager.
    removePreviewImage();
    previewImage->setImageSource(QString());
    previewColors->setColorConversionShaderImageSource(QString());
}

void IndexCalculatorBackend::removePreviewImage()
{
    if (previewImage && !previewImage->imageSource().isEmpty() && images)
        images->removeQImage(previewId);
}

void IndexCalculatorBackend::infoIconClicked()
{
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::CUSTOM_INDEX_GENERATION, MixpanelProperty::INFO_UI_CLICKED);
}

void IndexCalculatorBackend::startCustomIndexEvent(const QString& projectId)
{
    // Opens the event with a start value for each property; later steps overwrite them or add to
    // them. The time and the pixel size start at -1, which no computed preview reports. The
    // destructor finishes the event.
    MixpanelEventsHelper::startEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                     {{MixpanelProperty::PROJECT_ID, projectId},
                                      {MixpanelProperty::CUSTOM_INDEX_GENERATION_FORMULA, QString()},
                                      {MixpanelProperty::PREVIEW_CLICKED, false},
                                      {MixpanelProperty::INDEX_GENERATION_FINISHED, false},
                                      {MixpanelProperty::INVALID_FORMULA_COUNT, 0},
                                      {MixpanelProperty::PROCESSING_TIME, -1},
                                      {MixpanelProperty::SOURCE_LAYER_TYPE, QString()},
                                      {MixpanelProperty::MAP_GSD, -1},
                                      {MixpanelProperty::INFO_UI_CLICKED, false},
                                      {MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_CALCULATION, false},
                                      {MixpanelProperty::NEEDED_DISK_SPACE_INDEX_CALCULATION, 0}});
}

// --- stored formulas ---

void IndexCalculatorBackend::loadStoredFormulas()
{
    // Without a storage the list stays empty, but the model and its filter are still set up.
    QList<CustomIndexModel::Entry> entries;
    if (const auto storage = StorageProvider::storage()) {
        const auto records = storage->indexFormulas();
        entries.reserve(static_cast<qsizetype>(records.size()));
        for (const auto& record : records) {
            if (!record)
                continue;
            // Entries are looked up and removed by id, so one without an id could not be handled
            // later.
            if (record->uuid().isNull()) {
                CORV_LOG(corv::log::Error) << kLog << "Could not retrieve custom index formula id "
                                           << record->uuid().toString().toStdString();
                continue;
            }
            entries.append({record->displayName(), record->formula(), record->uuid()});
        }
    }
    storedFormulas->setItems(entries);
    storedFilter = new QSortFilterProxyModel(this);
    storedFilter->setSourceModel(storedFormulas);
    // The proxy filters on the display role by default; this points it at the name.
    storedFilter->setFilterRole(kNameRole);
}

// Tells whether the name is already taken by a different formula. If "NDVI" is stored, "ndvi" with
// another formula gives true, while "ndvi" with the same formula gives false, as saving then
// reuses that record. The first row with the name decides.
bool IndexCalculatorBackend::isIndexDuplicate(const QString& candidateName, const QString& candidateFormula) const
{
    for (int row = 0; row < storedFormulas->rowCount(); ++row) {
        const QModelIndex index = storedFormulas->index(row);
        if (!sameText(storedFormulas->data(index, CustomIndexModel::NameRole).toString(), candidateName))
            continue;
        return !sameText(storedFormulas->data(index, CustomIndexModel::FormulaRole).toString(), candidateFormula);
    }
    return false;
}

// Both name and formula have to match. A null id means that the pair is not stored yet.
QUuid IndexCalculatorBackend::findStoredFormulaId() const
{
    const QString currentName = indexName();
    const QString currentFormula = formula();
    for (int row = 0; row < storedFormulas->rowCount(); ++row) {
        const QModelIndex index = storedFormulas->index(row);
        if (sameText(storedFormulas->data(index, CustomIndexModel::NameRole).toString(), currentName) &&
            sameText(storedFormulas->data(index, CustomIndexModel::FormulaRole).toString(), currentFormula))
            return storedFormulas->data(index, CustomIndexModel::IdRole).value<QUuid>();
    }
    return {};
}

void IndexCalculatorBackend::saveFormulaToDatabase()
{
    const QString currentName = indexName();
    const QString currentFormula = formula();
    if (currentName.isEmpty() || currentFormula.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid custom index will not be saved to global database";
        return;
    }
    data::storage::IndexFormula record;
    const QUuid stored = findStoredFormulaId();
    // Keeping the id of an equal entry updates that record. A new id here would add the same
    // formula again with each save.
    record.setUuid(stored.isNull() ? QUuid::createUuid() : stored);
    record.setDisplayName(currentName);
    record.setFormula(currentFormula);
    const auto storage = StorageProvider::storage();
    if (!storage || !storage->saveIndexFormula(record))
        CORV_LOG(corv::log::Error) << kLog << "Failed to save custom index " << currentName.toStdString()
                                   << " to global database";
}

void IndexCalculatorBackend::deleteCustomIndexFromDatabase(const QUuid& id)
{
    const CustomIndexModel::Entry* entry = storedFormulas->itemById(id);
    if (!entry) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to find custom index with id " << id.toString().toStdString();
        return;
    }
    auto message = NotificationService::notificationWithArgument(
        notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_CUSTOM_INDEX, entry->name);
    // The answer comes later, so the callback keeps the id and a guarded pointer, not the entry,
    // which may be gone from the model by then. The record is removed from the storage even if the
    // back end no longer exists.
    QPointer<IndexCalculatorBackend> self(this);
    message.optionCallbacks.insert(notification::YES, [self, id] {
        if (const auto storage = StorageProvider::storage())
            storage->removeIndexFormula(id);
        if (self)
            self->storedFormulas->removeById(id);
    });
    NotificationService::publish(message);
}

// --- preview ---

std::shared_ptr<corv::geoimage::GeolocatedImage> IndexCalculatorBackend::readPreviewSource(const QString& path)
{
    // Noted before the slow read, so that the comparison at the end notices a clear that happened
    // during it.
    const int generation = previewGeneration;
    {
        std::lock_guard<std::mutex> guard(sourceMutex);
        // Editing the formula does not change the source, so repeated previews of one layer share
        // a single read. The mutex is released again before the file is read.
        if (previewSource) {
            CORV_LOG(corv::log::Debug) << kLog << "No need to read preview source image";
            return previewSource;
        }
    }
    CORV_LOG(corv::log::Debug) << kLog << "Reading preview source image";
    std::shared_ptr<corv::geoimage::GeolocatedImage> read;
    try {
        // Thrown inside the try block so that it ends in the same log line and null result as a
        // failed read.
        if (!indexes::opensAsGeoTiff(path))
            throw std::runtime_error("not a GeoTIFF file: " + path.toStdString());
        // Held to the end of the try block, and so across both the opening and the reading of the
        // file.
        const auto lock = fileaccess::lockForReading(path);
        corv::imageio::GeoTiffRegionReader reader(path.toStdString(), 1);
        // At least one, so the limit below never divides by zero.
        const double bands = static_cast<double>(std::max<std::size_t>(1, reader.reader().bandCount()));
        // The budget of 20 megapixels is shared by the bands: a file with four bands may be read
        // with 5 megapixels for each.
        const double limit = 20.0 / bands;
        auto request = reader.requestForMaxMegapixels(limit);
        // The reader rounds its power-of-two reduction down, which reads up to four times the
        // megapixels asked for (80 MP of a one-band file where 20 are the most the preview may
        // hold in memory). Rounded up instead, the read stays within the limit.
        const double wanted = std::sqrt(static_cast<double>(request.rows) * static_cast<double>(request.cols) / 1e6 / limit);
        // Takes the next power of two at or above the wanted reduction. For 10000 by 8000 pixels
        // and four bands, wanted is the root of 80 / 5, which is 4, so the scale is at least 4 and
        // the read has 2500 by 2000 pixels. The maximum keeps a stronger reduction if the reader
        // already chose one.
        if (wanted > 1.0)
            request.scale = std::max(request.scale, std::exp2(std::ceil(std::log2(wanted))));
        read = reader.read(request);
    } catch (const std::exception& failure) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to read image for preview because: " << failure.what();
        return nullptr;
    }
    if (!read) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to read preview source image";
        return nullptr;
    }
    // Cached after the source layer changed, the image of the previous source would serve every
    // later preview of the new one: they would all show the index of the wrong layer.
    std::lock_guard<std::mutex> guard(sourceMutex);
    if (generation == previewGeneration)
        previewSource = read;
    return read;
}

// Does the heavy part of a preview: reading, evaluating, colouring. It changes no map object
// itself but queues the result for applyPreview. False means that no result was queued.
bool IndexCalculatorBackend::computePreview(QThread* target)
{
    Q_UNUSED(target) // the map objects are made in the back end's thread
    QElapsedTimer timer;
    timer.start();
    auto result = std::make_shared<PreviewResult>();
    // Taken before the snapshot. The other way round, a source changed in between could pair the
    // old layer with the new generation, and applyPreview would accept it.
    result->generation = previewGeneration;
    const SourceSnapshot source = sourceSnapshot();
    std::shared_ptr<corv::geoimage::GeolocatedImage> sourceImage;
    // A layer file name from a damaged project could point outside the data folder.
    if (!source.id.isNull() && indexes::isSafeLayerFileName(source.fileName))
        sourceImage = readPreviewSource(ApplicationPaths::projectsDataPath() + source.fileName);
    if (!sourceImage || !sourceImage->image()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot read geoTiff for preview";
        return false;
    }
    result->source = source.layer;
    result->formula = formula();
    // Evaluated with the grey band's image name, the typed text left as it is: rewritten, the
    // stored formula would no longer validate on the layer it was made for.
    const auto index = indexes::computeCustomIndexOnImage(*sourceImage->image(), evaluatedFormula());
    if (!index) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot calculate custom index for preview";
        return false;
    }
    result->image = ImageConverter::toQImage(*index, {}, 0.0f, 0.0f, false);
    if (result->image.isNull()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot convert preview image to QImage";
        return false;
    }
    hideWhereNoValue(result->image, *index, *sourceImage->image());
    // Taken from the image that was read, which may be reduced, and not from the file, so that it
    // fits the size of the picture.
    result->transform = corv::geoimage::GeoImageTransform(sourceImage->units());
    result->histogram = corv::image::bandHistogram(*index, 0, 256);
    result->tails = corv::image::histogramQuantiles(result->histogram, 0.01f, 0.99f);
    const double pixelSize = result->transform.pixelSizeInMeters();
    const auto rows = static_cast<double>(sourceImage->units().rows);
    const auto cols = static_cast<double>(sourceImage->units().cols);
    {
        // The colour table of the preview's colour map, worked out here on a copy of its settings.
        ColorMapData colors(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                            application::ColorMapOutOfBoundsMode::TRANSPARENT,
                            {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()});
        // applyPreview makes the same calls with the same figures on previewColors. The two have
        // to stay alike, or the colour table would not belong to the limits shown with it.
        colors.updateImageBasedProperties({result->histogram.min, result->histogram.max}, result->tails, pixelSize,
                                          rows, cols);
        colors.setUserSetMinValue(result->tails.first);
        colors.setUserSetMaxValue(result->tails.second);
        const auto conversion = helpers::colormode::computeColorConversion(result->histogram, colors);
        result->shader = helpers::colormode::colorConversionShaderImage(conversion.table.buckets);
    }
    if (result->shader.isNull()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot generate color conversion shader image for preview";
        return false;
    }
    // The map objects change in the back end's thread; a back end gone meanwhile drops the result.
    QPointer<IndexCalculatorBackend> self(this);
    QMetaObject::invokeMethod(
        this, [self, result] { if (self) self->applyPreview(result); }, Qt::QueuedConnection);

    // Counted as soon as the computation succeeds, so a preview that applyPreview later drops as
    // outdated is included. The time is cut to whole seconds: 2.7 seconds are reported as 2.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::CUSTOM_INDEX_GENERATION,
        {{MixpanelProperty::MAP_GSD, pixelSize},
         {MixpanelProperty::CUSTOM_INDEX_GENERATION_FORMULA, result->formula},
         {MixpanelProperty::PROCESSING_TIME, static_cast<qint64>(timer.elapsed() / 1000)},
         {MixpanelProperty::SOURCE_LAYER_TYPE, layerTypeKey(source.layerType)},
         {MixpanelProperty::INDEX_GENERATION_FINISHED, true}});
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CLOSED,
                                           MixpanelProperty::NUMBER_OF_CUSTOM_INDICES_GENERATED, 1,
                                           MixpanelEventsHelper::PropertyUpdateMode::Add);
    return true;
}

void IndexCalculatorBackend::applyPreview(const std::shared_ptr<PreviewResult>& result)
{
    // The preview was cleared or the source layer changed while it ran: shown now, it would put
    // the index of the previous source layer on the map as the preview of the one chosen since.
    if (result->generation != previewGeneration)
        return;
    MapImageData* placed = nullptr;
    // A copy of the source layer's map data is the starting point; the steps below replace its
    // transform, image and visibility.
    if (result->source && result->source->mapImageData())
        placed = result->source->mapImageData()->copy();
    else
        placed = new MapImageData();
    placed->populate(result->transform);
    placed->setImageSource(QString());
    placed->setVisible(true);
    // The old object still has to exist here, since its image source tells whether a picture is
    // registered. It also has to happen before addQImage, which uses the same id: done later, it
    // would remove the new picture.
    removePreviewImage();
    delete previewImage;
    previewImage = placed;

    const auto pixelSize = result->transform.pixelSizeInMeters();
    previewColors->updateImageBasedProperties({result->histogram.min, result->histogram.max}, result->tails,
                                              pixelSize, static_cast<double>(result->transform.rows),
                                              static_cast<double>(result->transform.cols));
    previewColors->setUserSetMinValue(result->tails.first);
    previewColors->setUserSetMaxValue(result->tails.second);
    previewLegend->setLegendType(application::LegendType::NONE);
    previewLegend->setHistogram(result->histogram);
    if (images) {
        // The picture is registered before the map object is given its id, so the id already leads
        // to an image.
        images->addQImage(previewId, result->image);
        previewImage->setImageId(previewId);
        previewColors->setColorConversionShaderImage(result->shader, previewId, *images);
    }
    // The initial layer is hidden so that it does not lie on the map together with the preview.
    // showInitialLayer brings it back.
    if (auto* layer = qobject_cast<ImageLayer*>(initialLayer.data()); layer && layer->mapImageData())
        layer->mapImageData()->setVisible(false);
    emit previewDataChanged();
    // A formula edited while the preview ran still asks for a new preview: marked previewed, the
    // edited formula could be saved as a layer without ever having been shown.
    setPreviewed(result->formula == formula());
}

// --- saving ---

bool IndexCalculatorBackend::computeCustomIndexFile(const QString& sourcePath, const QString& destinationPath,
                                                    const indexes::ProgressCallback& progress)
{
    // An exception is turned into false here. Passed on, it would leave saveCustomIndex before the
    // progress bar is stopped and the cancel connection removed.
    try {
        return indexes::computeCustomIndex(destinationPath, sourcePath, evaluatedFormula(), progress).code == 0;
    } catch (const std::exception& failure) {
        CORV_LOG(corv::log::Error) << "Index Calculator: Failed to calculate custom index because: " << failure.what();
    }
    return false;
}

// Computes the index at the full path of a new layer file and returns the layer. The caller tells
// three outcomes apart: a layer with SUCCESS, no layer with SUCCESS after cancelling, and no layer
// with FAILED.
GenericResult<ImageLayer*, application::Result> IndexCalculatorBackend::saveCustomIndex(QSet<QString> existingNames,
                                                                                        QThread* target)
{
    GenericResult<ImageLayer*, application::Result> result{nullptr, application::Result::FAILED};
    const SourceSnapshot source = sourceSnapshot();
    // A layer file name from a damaged project could make the save read outside the data folder.
    if (source.id.isNull() || !indexes::isSafeLayerFileName(source.fileName)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to generate geolocated image for custom index";
        return result;
    }
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    ProgressService* progress = ProgressService::instance();
    // Direct, so the flag is set in the thread that emits the signal, without waiting for an event
    // loop. The progress callback sees it at its next call.
    const auto cancelConnection = connect(progress, &ProgressService::progressCancelled, this,
                                          [cancelled] { *cancelled = true; }, Qt::DirectConnection);
    // Requests, as this runs on a pool thread: cancellable, bar visible, no precalculated estimate.
    emit progress->requestStartProgress(true, true, false);
    emit progress->requestSetProgressMessage(tr("Saving Custom Index\u2026"));
    emit progress->requestSetCancelNotificationCode(notification::Code::CONFIRM_CANCEL_PROCESSING);

    const QString typedName = indexName();
    const QString evaluated = evaluatedFormula();
    // Just the layer's name is made unique among the existing ones. The index name inside the
    // layer stays as typed, so several layers can carry the same index.
    const QString layerName = helpers::uniqueName(existingNames, typedName, false);
    const ColorMapSettings colors = indexes::newIndexLayerColors(application::ColorMode::RED_GREEN);
    std::unique_ptr<ImageLayer> layer(LayerService::instance().createIndexLayer(
        layerName, images, typedName, evaluated, colors, source.processingOptions, source.id));
    const QString data = ApplicationPaths::projectsDataPath();
    const QString sourcePath = data + source.fileName;
    // The new layer supplies the file name. Without a layer the path is empty, and the test below
    // skips the computation.
    const QString destination = layer ? data + layer->fileName() : QString();
    const auto callback = [progress, cancelled](float fraction) {
        emit progress->requestSetProgress(fraction);
        return !*cancelled;
    };
    const bool computed = layer && computeCustomIndexFile(sourcePath, destination, callback);
    // Tested first, so a computation that the user stopped is not logged and reported as a
    // failure. The layer is then deleted by its unique_ptr.
    if (*cancelled) {
        CORV_LOG(corv::log::Notice) << kLog << "Cancelled index generation";
        result = {nullptr, application::Result::SUCCESS};
        emit progress->requestStopProgress();
    } else if (computed) {
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                               MixpanelProperty::NEEDED_DISK_SPACE_INDEX_CALCULATION,
                                               fileService::fileSize(destination));
        if (createCustomIndexImageLayer(layer.get(), destination, target, result))
            layer.release(); // handed out in the result
        emit progress->requestCompleteProgress();
    } else {
        CORV_LOG(corv::log::Error) << kLog << "Failed to generate geolocated image for custom index";
        emit progress->requestStopProgress();
    }
    // The service outlives this call, so without this each save would leave one more connection
    // behind. The early return above comes before the connection is made.
    disconnect(cancelConnection);
    return result;
}
