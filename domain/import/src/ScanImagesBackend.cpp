/*
 * Runs the import of photos: collects the files, has the pipeline read them, and turns the
 * resulting dataset report into warnings, errors, estimates and settings for the import screen.
 * addFilesOrFolder collects on a background thread, generateDatasetReport then starts the read,
 * and m_scanFinished ends it, whether called by the continuation or by the destructor.
 * updateDatasetReport is the one place that stores a report, and what depends on it is refreshed
 * from there. takeProcessingInput finally moves the settings, report and pipeline out; after it
 * these members are empty, which is why many methods test them first.
 */
#include "import/ScanImagesBackend.h"

#include "core/BusyStateController.h"
#include "core/FileService.h"

#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "import/DatasetChecks.h"
#include "EnumKey.h"
#include "import/PhotoUsage.h"
#include "import/ProcessingAnalytics.h"
#include "pipeline/Pipeline.h"
#include "pipeline/Settings.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>

#include <algorithm>
#include <limits>

using scanImages::ScannedImageType;

namespace {

const char* kLog = "ScanImagesBackend: ";

// A negative n leaves %n alone; from 0 on, translate picks the plural form and fills %n. Numbered
// markers such as %1 stay for the caller's arg().
QString text(const char* source, int n = -1)
{
    return QCoreApplication::translate("ScanImagesBackend", source, nullptr, n);
}

QString productName()
{
    return Product::instance() ? Product::instance()->name() : QCoreApplication::applicationName();
}

// Where the help centre explains camera parameters files: the link of the unsupported-camera
// entries (none without a product).
QVariant cameraParametersHelp()
{
    return Product::instance() ? QVariant(Product::instance()->cameraParametersFileKnowledgeBaseUrl()) : QVariant();
}

// Where the help centre explains captures made with "dewarping" on.
QVariant dewarpingHelp()
{
    return Product::instance() ? QVariant(Product::instance()->dewarpingLearnMoreUrl()) : QVariant();
}

QString customCameraNews()
{
    return text("Good news! Support for custom cameras can be added to %1 by downloading an XML file.").arg(productName());
}

// The folders of the scanned images, each once.
QStringList imageFolders(const corv::pipeline::DatasetReport& report)
{
    QStringList folders;
    for (const auto& capture : report.captures)
        for (const std::string& path : capture.imagePaths()) {
            const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
            if (!folders.contains(folder))
                folders.append(folder);
        }
    return folders;
}

// The images whose recorded position no place on Earth has, each with what is wrong with it.
QStringList impossiblePositions(const corv::pipeline::DatasetReport& report)
{
    QStringList found;
    for (const auto& warning : report.importWarnings) {
        const QString details = QString::fromStdString(warning.details);
        // These warnings are told apart only by how their details begin, so a change of that
        // wording in the pipeline would leave this list empty.
        if (!details.startsWith(QLatin1String("Impossible GPS")))
            continue;
        QString why = details.section(QLatin1Char(';'), 0, 0);
        for (const auto& image : warning.files)
            found.append(QStringLiteral("%1 (%2)").arg(QFileInfo(QString::fromStdString(image.path)).fileName(), why));
    }
    return found;
}

// No image has a position. Positions that were recorded but are impossible (a latitude of 1000)
// are named with their images: told "No GPS information found", the user looks for tags that are
// there, with the photos that hold the wrong values never named. A ground-control list beside
// the images is not what places them: without saying what does, a folder with gcp_list.txt ended
// with that sentence and no way forward.
QString noGpsText(const corv::pipeline::DatasetReport& report)
{
    // Impossible positions come before the other two texts: with one bad position among many
    // images without tags, only the bad one is named.
    const QStringList impossible = impossiblePositions(report);
    if (!impossible.isEmpty()) {
        constexpr int kNamed = 5;
        // With 7 bad images, 5 are named and "and 2 more" follows; with 5 nothing is added.
        QString named = QStringList(impossible.mid(0, kNamed)).join(QStringLiteral(", "));
        if (impossible.size() > kNamed)
            named += text(" and %n more", int(impossible.size() - kNamed));
        return text("The GPS positions recorded in your images are invalid: %1.").arg(named);
    }
    const QString none = text("No GPS information found in your images.");
    const QStringList folders = imageFolders(report);
    // Only the folders of images that were read are looked in, as imageFolders goes by the
    // report's captures. Without captures there is no folder, and the plain text is returned.
    const bool groundControlList = std::any_of(folders.begin(), folders.end(), [](const QString& folder) {
        return QFileInfo::exists(folder + QStringLiteral("/gcp_list.txt"));
    });
    if (!groundControlList)
        return none;
    return none + QLatin1Char(' ') +
           text("The ground-control list gcp_list.txt is not read: %1 places each image at the GPS position (and with "
                "the camera angles) recorded in the image itself. Write each image's position into its EXIF GPS tags "
                "(for example with exiftool) and import the images again.")
               .arg(productName());
}

// The part of a photo's file name that names its capture event: up to the last "_" of its base
// name ("IMG_0000" of "IMG_0000_3.tif"); empty without one.
QString eventPrefix(const QString& path)
{
    // completeBaseName drops only the last suffix, so a.b_1.tif gives a.b. A name whose only
    // underscore comes first, such as _1.tif, gives an empty prefix, which imagesPerEvent takes as
    // no known event.
    const QString base = QFileInfo(path).completeBaseName();
    const qsizetype underscore = base.lastIndexOf(QLatin1Char('_'));
    return underscore > 0 ? base.left(underscore) : QString();
}

// How many images a capture event of the camera is: the most any event has, counting the files of
// an event that the scan could not read. Those are told by their names: cameras of several bands
// name the files of one event alike up to their last "_" (IMG_0000_1.tif ... IMG_0000_5.tif), a
// prefix that no other event's files share.
std::size_t imagesPerEvent(const corv::pipeline::DatasetReport& report, const QStringList& unread)
{
    QHash<QString, int> events; // by prefix: the events whose files all have it
    std::vector<QString> prefixes;
    for (const auto& capture : report.captures) {
        const QStringList paths = import::checks::imagePaths(capture);
        // A capture keeps its prefix only if its files all share it; one that differs clears it.
        // The empty prefix is still pushed, so that prefixes[i] stays in step with
        // report.captures[i].
        QString prefix = paths.isEmpty() ? QString() : eventPrefix(paths.first());
        for (const QString& path : paths)
            if (eventPrefix(path) != prefix)
                prefix.clear();
        prefixes.push_back(prefix);
        if (!prefix.isEmpty())
            ++events[prefix];
    }
    std::size_t images = 1;
    for (std::size_t i = 0; i < report.captures.size(); ++i) {
        std::size_t count = report.captures[i].imagePaths().size();
        // Unread files count towards an event only when no other event has its prefix. IMG_0000
        // with 3 files read, and IMG_0000_4.tif and IMG_0000_5.tif unread, counts 5. Single images
        // P_0001.jpg and P_0002.jpg give two events the same prefix P, so no unread file is added
        // to either.
        if (!prefixes[i].isEmpty() && events.value(prefixes[i]) == 1)
            count += std::size_t(std::count_if(unread.begin(), unread.end(), [&](const QString& path) {
                return eventPrefix(path) == prefixes[i];
            }));
        images = std::max(images, count);
    }
    return images;
}

// Fewer positioned captures than a map needs: how many there are, what a map is made of, and
// the files the scan could not read with why (`unread`, "name (why)", by name).
QString tooFewPositionedText(const corv::pipeline::DatasetReport& report, int positioned, const QStringList& unreadPaths,
                             const QStringList& unread)
{
    // The wording turns on this number: 1 speaks of images, more speaks of capture events and
    // explains what they are.
    const std::size_t images = imagesPerEvent(report, unreadPaths);
    const int needed = int(corv::pipeline::kMinCapturesForMap);
    // Every capture read has a position: there are too few of them, whatever their GPS says.
    const bool allPositioned = positioned == int(report.captures.size());
    // Appended after the arg() calls below, because arg() would also replace a marker like %1
    // inside a file name.
    const QString leftOut =
        unread.isEmpty() ? QString() : QLatin1Char(' ') + text("Files left out: %1.").arg(unread.join(QStringLiteral(", ")));
    // With 2 positioned captures out of 2 the text says that only 2 images were read; with 2 out
    // of 6 it says that only 2 have a GPS position.
    if (images == 1)
        return (allPositioned ? (positioned == 1 ? text("Only one image was read") : text("Only %1 images were read").arg(positioned))
                : positioned == 1 ? text("Only one image has a GPS position")
                                  : text("Only %1 images have a GPS position").arg(positioned)) +
               text(": a map is made of at least %1 overlapping images of one flight.").arg(needed) + leftOut;
    return (allPositioned ? (positioned == 1 ? text("Only one capture event was read")
                                             : text("Only %1 capture events were read").arg(positioned))
            : positioned == 1 ? text("Only one capture event has a GPS position")
                              : text("Only %1 capture events have a GPS position").arg(positioned)) +
           text(" (a capture event is the %1 images of the bands taken at once): a map is made of at least %2 "
                "overlapping capture events of one flight.")
               .arg(images)
               .arg(needed) +
           leftOut;
}

} // namespace

// Takes over the given settings, or makes its own when they are null. The camera file reaches the
// pipeline only after it has been validated; otherwise the factory is called without one.
// m_pipeline stays null when there is no factory, and generateDatasetReport reports that later, so
// construction itself goes on.
ScanImagesBackend::ScanImagesBackend(MapService* mapService, const corv::config::Config& configuration,
                                     const QString& cameraParametersFile, ProcessingSettings* settings,
                                     BusyStateController* busyStateController,
                                     bool showProcessingSettingsOnFirstReport, QObject* parent)
    : QObject(parent),
      m_circleRenderBackend(new CaptureEventCircleRenderBackend(mapService, this)),
      m_busyStateController(busyStateController),
      m_processingSettings(settings ? settings : new ProcessingSettings()),
      m_scanImagesSummary(new ScanImagesSummary(this)),
      m_showProcessingSettingsOnFirstReport(showProcessingSettingsOnFirstReport)
{
    // The member owns the settings from here on. A QObject parent left in place would delete the
    // object as well, a second time.
    m_processingSettings->setParent(nullptr);
    // Switching radiometry changes the description of the reflectance targets and the warning
    // about sequoia_therm.dat, so both are refreshed with it.
    connect(m_processingSettings.get(), &ProcessingSettings::enableRadiometryChanged, this,
            &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
    connect(m_processingSettings.get(), &ProcessingSettings::enableRadiometryChanged, this, &ScanImagesBackend::updateWarningsModel);
    QString cameraFile;
    const QFileInfo info(cameraParametersFile);
    if (!cameraParametersFile.isEmpty() && info.isFile() && info.isReadable()) {
        // The pipeline's camera database takes the custom cameras only when the file holds them well.
        const auto error = corv::pipeline::validateCameraDatabase(QFile::encodeName(info.absoluteFilePath()).toStdString());
        if (error)
            qWarning().noquote() << kLog + QStringLiteral("Error initializing camera database:\n") +
                                        QString::fromStdString(*error) + QStringLiteral("\nignoring custom camera XML");
        else
            cameraFile = info.absoluteFilePath();
    } else {
        qWarning().noquote() << kLog
                                    + QStringLiteral("Camera parameters file doesn't exist or unreadable. \nignoring custom camera XML");
    }
    if (const auto factory = import::pipelineFactory())
        m_pipeline = factory(configuration, cameraFile);
}

// A set m_scanFinished means that the scan's end has not been announced yet. A running scan is
// cancelled and awaited; one whose thread has ended but whose continuation has not run keeps
// m_cancel as it was, so its result may still be announced as a success. The wait comes before
// finished(), which uses the pipeline the thread works on.
ScanImagesBackend::~ScanImagesBackend()
{
    if (m_scanFinished) {
        if (scanning()) {
            qDebug().noquote().nospace() << kLog << "Waiting for file scan to complete...";
            m_cancel.exchange(true);
            m_scanningFuture.waitForFinished();
        }
        // A copy: the continuation clears the stored one while it runs.
        const std::function<void()> finished = m_scanFinished;
        finished();
    }
    // The collecting thread works on m_scanImagesSummary, a child of this object that QObject's
    // destructor deletes after this body, so the thread must have ended by then.
    m_collectionFuture.waitForFinished();
}

// False before the first scan and again as soon as m_scanFinished resets the future, thus already
// when the end of a scan is announced.
bool ScanImagesBackend::scanning() const { return m_scanningFuture.isStarted() && !m_scanningFuture.isFinished(); }

void ScanImagesBackend::fail(const QString& text, bool notify)
{
    // The reason is stored before the signal, so that a receiver can read it. The signal comes
    // last, as a receiver may delete this object.
    m_failureText = text;
    if (notify)
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_IMPORTING_IMAGE_FOLDER);
    emit scanningImagesCompleted(application::Result::FAILED);
}

void ScanImagesBackend::importImages(const QList<QUrl>& filesOrFolder, int existingLayerCount,
                                     const QVariantList& existingLayerTypes)
{
    import::analytics::startProcessingFinished(existingLayerCount, existingLayerTypes);
    addFilesOrFolder(filesOrFolder);
}

QStringList ScanImagesBackend::imageNameFilters(FileExtensionHelper::Extension allowed)
{
    using Extension = FileExtensionHelper::Extension;
    const QStringList patterns =
        FileExtensionHelper::nameFilters(allowed == Extension::INVALID ? Extension::TIF_AND_JPG : allowed);
    // The folder walk matches names case-sensitively, and cameras write ".JPG" and ".TIF": with
    // the lower-case patterns alone a camera's folder would give no image at all. Each pattern is
    // therefore also taken in upper case.
    QStringList filters = patterns;
    for (const QString& pattern : patterns)
        if (!filters.contains(pattern.toUpper()))
            filters << pattern.toUpper();
    return filters;
}

// Collects the files in the background, then decides in the continuation what comes next: a
// question to the user for mixed types, a failure for no image at all, a notice or silence when
// nothing was added, otherwise the read. The image count is taken beforehand, since the summary
// adds to what earlier calls found.
void ScanImagesBackend::addFilesOrFolder(const QList<QUrl>& filesOrFolder)
{
    if (filesOrFolder.isEmpty())
        return;
    const int countBefore = m_scanImagesSummary->imageCount();
    // Both lambdas share one handle, so the BUSY set on the thread is taken back to IDLE through
    // the same handle.
    const std::shared_ptr<BusyStateHandle> busy =
        m_busyStateController ? m_busyStateController->createHandle() : nullptr;
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Scanning %1 files or folder...").arg(filesOrFolder.size())).toStdString();
    const QStringList filters = imageNameFilters(m_allowedImageExtension);
    QPointer<ScanImagesSummary> summary = m_scanImagesSummary;
    m_collectionFuture = qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [summary, filesOrFolder, filters, busy] {
            if (busy)
                busy->setBusyState(BusyStateController::BUSY);
            if (summary)
                summary->addFilesOrFolder(filesOrFolder, filters);
            else
                CORV_LOG(corv::log::Error) << kLog << "No scanimages summery available";
        },
        [this, countBefore, filesOrFolder, busy] {
            if (busy)
                busy->setBusyState(BusyStateController::IDLE);
            // Mixed types stop here without a read; it goes on only when
            // restrictToScannedImageType is called with a type. This test comes first, so the
            // counts below are not looked at for a mixed set.
            if (m_scanImagesSummary->scannedImageType() == ScannedImageType::MIXED) {
                emit showRestrictScannedImageTypeDialog();
                return;
            }
            if (m_scanImagesSummary->imageCount() == 0) {
                fail(NotificationService::composeNotification(notification::Type::ERROR,
                                                              notification::Code::FAILED_IMPORTING_IMAGE_FOLDER, 0)
                         .message,
                     true);
                return;
            }
            // Nothing new, for example from a folder that holds no file of the allowed kind. The
            // earlier report stays, and the user is told only if a folder was among the input; no
            // read starts and no scanningImagesCompleted follows.
            if (m_scanImagesSummary->imageCount() == countBefore) {
                const bool folder = std::any_of(filesOrFolder.begin(), filesOrFolder.end(),
                                                [](const QUrl& url) { return QFileInfo(url.toLocalFile()).isDir(); });
                if (folder)
                    NotificationService::showNotificationWithArgument(
                        notification::Type::ERROR, notification::Code::FAILED_IMPORTING_MORE_IMAGE_FOLDER,
                        FileExtensionHelper::asString(m_allowedImageExtension));
                return;
            }
            generateDatasetReport(m_scanImagesSummary->scannedImageType());
        });
}

void ScanImagesBackend::restrictToScannedImageType(ScannedImageType scannedImageType)
{
    generateDatasetReport(scannedImageType);
}

// Sets the type, narrows the later name filters to it and starts the read on a background thread.
// It returns at once; the result comes through m_scanFinished and scanningImagesCompleted, except
// without a pipeline, where fail() signals before the return.
void ScanImagesBackend::generateDatasetReport(ScannedImageType scannedImageType)
{
    m_scanImagesSummary->setScannedImageType(scannedImageType);
    import::analytics::startImagesScanned();
    QStringList paths;
    for (const QUrl& url : m_scanImagesSummary->files())
        paths.append(url.toLocalFile());
    const auto allowed = scannedImageType == ScannedImageType::TIF   ? FileExtensionHelper::Extension::TIF
                         : scannedImageType == ScannedImageType::JPG ? FileExtensionHelper::Extension::JPG
                                                                     : FileExtensionHelper::Extension::TIF_AND_JPG;
    // The extension also governs later additions: after a scan of JPG files, addFilesOrFolder
    // builds its name filters for JPG only.
    if (allowed != m_allowedImageExtension) {
        m_allowedImageExtension = allowed;
        emit allowedImageExtensionChanged();
    }
    import::analytics::setProcessingImageType(import::keyOf(scannedImageType));
    // No pipeline could be made (none registered, or its camera database failed): the read would
    // call into a pipeline that does not exist and end the program; the scan fails with the
    // reason instead, which the import screen and a headless run report.
    if (!m_pipeline) {
        const QString reason = QStringLiteral("the processing pipeline could not be created");
        qWarning().noquote() << kLog + reason;
        fail(reason, false);
        return;
    }
    // Clears a cancellation left from an earlier scan; without this the new scan would be
    // announced as cancelled when it ends.
    m_cancel.exchange(false);
    ProgressService* progressService = ProgressService::instance();
    const std::shared_ptr<BusyStateHandle> busy =
        m_busyStateController ? m_busyStateController->createHandle() : nullptr;
    // Kept so that m_scanFinished can disconnect it. ProgressService is shared, and otherwise each
    // scan would leave one more connection behind that answers cancellations of other work.
    const QMetaObject::Connection cancelConnection =
        connect(progressService, &ProgressService::progressCancelled, this, [this] {
            CORV_LOG(corv::log::Notice) << kLog << "Canceling scanning files...";
            m_cancel.exchange(true);
        });
    // Runs once per scan, from the continuation or from the destructor. Whichever comes first
    // empties m_scanFinished, and the other finds nothing to call.
    m_scanFinished = [this, busy, cancelConnection] {
        // Cleared before the result is announced: a receiver of scanningImagesCompleted may delete
        // this back end, and the continuation must not touch it after that.
        m_scanFinished = nullptr;
        CORV_LOG(corv::log::Notice) << kLog << "Scanning files thread finished.";
        m_scanningFuture = {};
        QObject::disconnect(cancelConnection);
        const bool cancelled = m_cancel.load();
        if (busy)
            busy->setBusyState(BusyStateController::IDLE);
        ProgressService* progress = ProgressService::instance();
        progress->setProgress(1.0f);
        // A cancelled scan leaves the stored report and both models as they were; only the
        // progress and the busy state are wound up.
        if (cancelled) {
            progress->stopProgress();
        } else {
            // A photo whose position lies alone far from the flight (a fix taken before take-off, a
            // GPS glitch of thousands of kilometres) would stretch the map over empty ground: the run
            // would plan an output far beyond any disk and fail hours later. Such captures are set
            // aside with their reason, which the log and the report give.
            setAsideStrayCaptures();
            // The report is asked for again here, because setAsideStrayCaptures may have removed
            // captures since it took its own.
            updateDatasetReport(m_pipeline->datasetReport());
            progress->completeProgress();
        }
        emit scanningImagesCompleted(cancelled ? application::Result::CANCELLED : application::Result::SUCCESS);
    };
    if (busy)
        busy->setBusyState(BusyStateController::BUSY);
    // cancellable and visible, without a precalculated time estimate
    progressService->startProgress(3);
    progressService->setProgressMessage(text("Scanning files…"));
    progressService->setCancelNotificationCode(notification::Code::CONFIRM_CANCEL_PROCESSING);
    progressService->setProgress(0.0f);
    import::ProcessingPipeline* pipeline = m_pipeline.get();
    // The thread gets a plain pointer to the pipeline and its own copy of the paths. The pipeline
    // must therefore live until the scan has ended, which the destructor ensures by waiting.
    m_scanningFuture = qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [this, pipeline, paths, progressService] {
            qDebug().noquote().nospace() << kLog << "Scanning thread started.";
            QElapsedTimer timer;
            timer.start();
            pipeline->addImagePaths(paths, [this, progressService](float fraction) {
                // Called during the read on a background thread, so the fraction leaves as a
                // signal, which Qt can deliver in the receiver's own thread. The clamp turns a
                // value such as 1.02 into 1. The false returned after a cancellation is how the
                // request reaches the pipeline.
                emit progressService->requestSetProgress(std::clamp(fraction, 0.0f, 1.0f));
                return !m_cancel.load();
            });
            qDebug().noquote() << kLog + QStringLiteral("Adding files done, took %1 ms.").arg(timer.elapsed());
        },
        [this] {
            // A copy: the continuation clears the stored one while it runs.
            if (const std::function<void()> finished = m_scanFinished)
                finished();
        });
}

// Finds captures far from the rest, removes them from the pipeline and remembers in m_setAside
// why. Unlike in removeImagePaths, the summary keeps their files, so that they can still be
// reported with their reason: updateErrorsModel passes m_setAside to givenPhotos.
void ScanImagesBackend::setAsideStrayCaptures()
{
    // A copy held for the whole method: stray.index points into its captures, and the removal at
    // the end changes what the pipeline would report.
    const corv::pipeline::DatasetReport report = m_pipeline->datasetReport();
    // A photo scanned again is judged again.
    for (const QString& path : import::checks::processedFiles(report))
        m_setAside.remove(QFileInfo(path).absoluteFilePath());
    QStringList paths;
    for (const import::checks::StrayCapture& stray : import::checks::strayCaptures(report)) {
        const auto& capture = report.captures[size_t(stray.index)];
        const QString reason = import::checks::strayReason(stray, capture);
        for (const QString& path : import::checks::imagePaths(capture)) {
            qWarning().noquote() << kLog + QStringLiteral("%1 left out: %2").arg(path, reason);
            // Keyed by absolute path, as in the removal above; another spelling of the path would
            // leave stale entries behind.
            m_setAside.insert(QFileInfo(path).absoluteFilePath(), reason);
            paths.append(path);
        }
    }
    if (!paths.isEmpty())
        m_pipeline->removeImagePaths(paths);
}

void ScanImagesBackend::updateDatasetReport()
{
    if (m_pipeline)
        updateDatasetReport(m_pipeline->datasetReport());
}

// Stores the report and refreshes what hangs on it. The order matters: the switches are preset
// first, then m_datasetReport is assigned, since the methods called after that read the member and
// not the argument. Both models are filled before importedDataHasError is asked.
void ScanImagesBackend::updateDatasetReport(const corv::pipeline::DatasetReport& report)
{
    // Only the first report presets the switches; later ones, after more images or a removal,
    // leave the user's choices alone. takeProcessingInput empties the report, which makes the next
    // one a first one again.
    const bool first = !m_datasetReport.has_value();
    if (first && m_processingSettings) {
        m_processingSettings->setEnableAlgorithmicRigRelativesCorrection(report.rigRelativesAvailable());
        // Radiometry starts on only when the data allows it and its correction types agree. A
        // change signals at once and runs updateWarningsModel while no report is stored, which
        // yields an empty model; the call further down fills it.
        m_processingSettings->setEnableRadiometry(report.radiometryPossible() && report.correctionTypeInconsistencies().empty());
        m_processingSettings->setEnableGPU(report.gpuAllowed);
    }
    m_datasetReport = report;
    m_circleRenderBackend->setDatasetReport(&*m_datasetReport);
    // reflectanceTargetDetectionType reads m_datasetReport, so this must follow the assignment
    // above.
    if (m_processingSettings)
        m_processingSettings->setReflectanceTargetsUsed(reflectanceTargetDetectionType() !=
                                                        ReflectanceTargetDetectionType::NONE);
    if (!report.captures.empty()) {
        // The limits start the wrong way round, so without a single valid time earliest stays
        // above latest and no acquisition time is set.
        qint64 earliest = std::numeric_limits<qint64>::max();
        qint64 latest = std::numeric_limits<qint64>::min();
        for (const auto& capture : report.captures) {
            const QDateTime time = QDateTime::fromString(QString::fromStdString(capture.captureTime()),
                                                         QStringLiteral("yyyy:MM:dd hh:mm:ss"));
            if (!time.isValid())
                continue;
            // Captures from 10:00:00 to 10:20:00 give the middle 10:10:00 and a duration of 1200
            // seconds.
            earliest = std::min(earliest, time.toSecsSinceEpoch());
            latest = std::max(latest, time.toSecsSinceEpoch());
        }
        // The acquisition texts take the time they are given as the flight's middle.
        if (earliest <= latest)
            m_scanImagesSummary->setAcquisitionTime(earliest + (latest - earliest) / 2, float(latest - earliest));
    }
    emit datasetReportChanged();
    emit reflectanceTargetDetectionDescriptionChanged();
    updateWarningsModel();
    updateErrorsModel();
    import::analytics::recordScanAnalytics(report, *m_scanImagesSummary, reflectanceTargetDetectionType(),
                                           report.radiometryPossible(), estimatedProcessingTime(), estimatedOutputSize());
    // The settings open by themselves only after a first report without errors; neither a report
    // with errors nor a later import opens them.
    if (first && !Product::isDornal() && importedDataHasError() == false && m_showProcessingSettingsOnFirstReport)
        emit showProcessingSettings();
    if (!report.correctionTypeInconsistencies().empty())
        NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::INCONSISTENT_CORRECTION_TYPE);
    const auto [outdatedFirmware, unsupportedCameras] = corv::pipeline::DatasetReport::cameraChecks(report);
    m_unsuportedCamerasDetected = unsupportedCameras;
    emit unsuportedCamerasDetectedChanged();
    if (outdatedFirmware) {
        // Composed here and not sent through notify(), because the message holds a marker for the
        // product's name that must be filled before publishing.
        NotificationData warning = NotificationService::composeNotification(
            notification::Type::WARNING, notification::Code::DEPRECATED_CAMERA_FIRMWARE_DETECTED, 0);
        warning.message = warning.message.arg(productName());
        NotificationService::publish(warning);
    }
}

import::checks::ProcessingTimeEstimateInput ScanImagesBackend::estimateInput() const
{
    import::checks::ProcessingTimeEstimateInput input;
    // Needs m_processingSettings, which is null after takeProcessingInput; the three estimate
    // methods test it before they call this one.
    input.imageCount = m_scanImagesSummary->imageCount();
    input.storageMiB = double(m_scanImagesSummary->storageSize() / 1048576);
    input.orthoMinGsd = m_processingSettings->orthoMinGsd();
    input.enableOrthoMinGsd = m_processingSettings->enableOrthoMinGsd();
    input.accurate = m_processingSettings->workFlowType() == ProcessingSettings::WorkFlowType::ACCURATE;
    input.notTif = m_scanImagesSummary->scannedImageType() != scanImages::ScannedImageType::TIF ? 1 : 0;
    // The time estimate also takes the size limit and the flight's facts (the photos' pixels and
    // size, the box of their positions): from the count and storage alone it gave brighton_beach's
    // one-minute run about four minutes on 4 processors, and a TIFF flight on 15 processors its
    // floor of one second, so the bar's remaining time was wrong from the start.
    input.maxSizeMegapixels = m_processingSettings->enableOrthoMaxSizeMPixels() ? m_processingSettings->orthoMaxSizeMPixels() : 0.0;
    if (m_datasetReport)
        import::checks::addFlightFacts(*m_datasetReport, input);
    return input;
}

double ScanImagesBackend::estimatedOutputSize() const
{
    return m_processingSettings ? import::checks::estimatedOutputSize(estimateInput()) : 0.0;
}

double ScanImagesBackend::estimatedProcessingTime() const
{
    return m_processingSettings ? import::checks::estimatedProcessingTime(estimateInput()) : 0.0;
}

import::checks::StageSeconds ScanImagesBackend::estimatedStageSeconds() const
{
    return m_processingSettings ? import::checks::estimatedStageSeconds(estimateInput()) : import::checks::StageSeconds();
}

QString ScanImagesBackend::bandConfigurationText() const
{
    // A single configuration means that the capture events agree, so there is nothing to warn
    // about. With two or more, each gets a line, such as "3 of 40 capture events have 4 band(s)."
    if (!m_datasetReport || m_datasetReport->bandConfigurations.size() < 2)
        return {};
    const corv::pipeline::DatasetReport& report = *m_datasetReport;
    const int all = int(report.captures.size());
    QStringList lines;
    for (const auto& configuration : report.bandConfigurations)
        lines.append(text("%1 of %2 capture events have %n band(s).", int(configuration.bands.size()))
                         .arg(int(configuration.captureIndices().size()))
                         .arg(all));
    return lines.join('\n');
}

QString ScanImagesBackend::imagesWithoutGpsText() const
{
    if (!m_datasetReport || m_datasetReport->capturesWithoutGps.empty())
        return {};
    const corv::pipeline::DatasetReport& report = *m_datasetReport;
    QStringList lines;
    const std::uint64_t firstIndex = report.capturesWithoutGps.front();
    // Takes the first such capture's image count for all of them: 3 captures of 5 images give 15.
    // An index outside the captures gives 0, which drops the line with the count.
    const int n = firstIndex < report.captures.size()
                      ? int(report.captures[firstIndex].imagePaths().size() * report.capturesWithoutGps.size())
                      : 0;
    if (n > 0)
        lines.append(text("%n image(s) without GPS information.", n) + "\n");
    for (const std::uint64_t index : report.capturesWithoutGps)
        if (index < report.captures.size())
            lines += import::checks::imagePaths(report.captures[index]);
    return lines.join('\n');
}

QString ScanImagesBackend::unsupportedCamerasText() const
{
    if (!m_datasetReport)
        return {};
    QStringList blocks;
    for (const auto& camera : m_datasetReport->cameras) {
        if (camera.supported || camera.modelName().empty())
            continue;
        QString block = text("Camera found") + QStringLiteral("<br/><ul><li>%1</li><li>%2</li><li>%3</li>")
                                                 .arg(QString::fromStdString(camera.modelName()),
                                                      QString::fromStdString(camera.imageSize()),
                                                      QString::fromStdString(camera.focalLength()));
        if (!camera.lensModel().empty())
            block += QStringLiteral("<li>%1</li>").arg(QString::fromStdString(camera.lensModel()));
        blocks.append(block + QStringLiteral("</ul>"));
    }
    return blocks.join(QStringLiteral("<br/>"));
}

QString ScanImagesBackend::unprocessedFilesText(const QSet<QString>& files) const
{
    QString lines;
    // A QSet has no fixed order, so the lines may come in a different order each time.
    // updateErrorsModel sorts its paths instead.
    for (const QString& file : files)
        lines += file + QLatin1Char('\n');
    return lines;
}

// Builds the entries anew from the stored report on each call. The model object is made once and
// then only cleared and refilled. The signal goes out if the model was just made, had entries or
// has some now; an empty model that stays empty is silent.
void ScanImagesBackend::updateWarningsModel()
{
    bool changed = false;
    if (!m_warningsModel) {
        m_warningsModel = new ScanImagesSummaryModel(this);
        changed = true;
    } else if (!m_warningsModel->isEmpty()) {
        m_warningsModel->clear();
        changed = true;
    }
    if (m_datasetReport) {
        const corv::pipeline::DatasetReport& report = *m_datasetReport;
        // The thermal file is asked for only with radiometry on, which is why the constructor ties
        // this method to enableRadiometryChanged. The serial is kept as the entry's extra data, by
        // which setSequoiaThermDatFilePath addresses the entry later.
        if (m_processingSettings && m_processingSettings->enableRadiometry())
            for (const std::string& missing : report.sequoiaSerialsMissingThermalFile()) {
                const QString serial = QString::fromStdString(missing);
                m_warningsModel->addEntry(
                    text("sequoia_therm.dat is missing."), ScanImagesSummaryModel::SEQUOIA_THERM_DAT_MISSING,
                    text("The %1 file is missing for the Sequoia+ camera with serial number '%2' in your dataset. Please "
                         "copy that file into your dataset directory or click on locate, the app will copy it for you.")
                        .arg(sequoiaThermDatFileName(), serial),
                    serial);
            }
        const auto unsupported = std::count_if(report.cameras.begin(), report.cameras.end(),
                                               [](const auto& camera) { return !camera.supported; });
        // Only for a partly supported set: 1 unsupported camera of 2 gives this warning, 2 of 2 do
        // not. A report without valid captures gets its entry in updateErrorsModel.
        if (unsupported > 0 && unsupported < qsizetype(report.cameras.size()))
            m_warningsModel->addEntry(text("One or more cameras are not supported at this time."),
                                      ScanImagesSummaryModel::UNSUPPORTED_CAMERAS,
                                      unsupportedCamerasText() + "<br/>" + customCameraNews() + "<br/><br/>",
                                      cameraParametersHelp());
        if (!report.captures.empty() && !report.capturesWithoutGps.empty())
            m_warningsModel->addEntry(text("Images without GPS data."), ScanImagesSummaryModel::TEXT, imagesWithoutGpsText());
        if (const QString bands = bandConfigurationText(); !bands.isEmpty())
            m_warningsModel->addEntry(text("Band configuration warning."), ScanImagesSummaryModel::TEXT, bands);
        const QSet<QString> unprocessed = m_scanImagesSummary->unprocessedFiles(report);
        // When all files failed, updateErrorsModel says so with its own entry, and a list of them
        // here would repeat it.
        if (!unprocessed.isEmpty() && unprocessed.size() < m_scanImagesSummary->imageCount())
            m_warningsModel->addEntry(text("Some files in your dataset could not be processed."), ScanImagesSummaryModel::TEXT,
                                      unprocessedFilesText(unprocessed));
        // Dewarped images may give maps shifted by several metres.
        if (import::checks::firstDewarpedDjiImage(report))
            m_warningsModel->addEntry(
                text("Data acquired with \"dewarping\" turned on"), ScanImagesSummaryModel::DJI_MAVIC3_DEWARPING,
                text("The images were captured with the \"dewarping\" feature of the drone turned on. If dewarping is left "
                     "on during image capture, it may cause the resulting maps to be shifted by several meters, "
                     "compromising both relative and absolute accuracy.")
                    + "<br/><br/>",
                dewarpingHelp());
        changed = changed || !m_warningsModel->isEmpty();
    }
    if (changed)
        emit warningsModelChanged();
}

// Rebuilds the errors in the same way as updateWarningsModel does the warnings. Entries from
// several checks can stand together: the one about cameras, one reason from the chain about
// positions, the one for no image processed, and the news about custom cameras.
void ScanImagesBackend::updateErrorsModel()
{
    bool changed = false;
    if (!m_errorsModel) {
        m_errorsModel = new ScanImagesSummaryModel(this);
        changed = true;
    } else if (!m_errorsModel->isEmpty()) {
        m_errorsModel->clear();
        changed = true;
    }
    if (m_datasetReport) {
        const corv::pipeline::DatasetReport& report = *m_datasetReport;
        bool whollyUnsupported = false;
        if (report.cameras.empty()) {
            m_errorsModel->addEntry(text("No cameras were detected."), ScanImagesSummaryModel::TEXT);
        } else if (import::checks::validCaptureCount(report) == 0) {
            // Remembered so that the text about custom cameras comes as the last entry, after the
            // reasons that the following checks add.
            whollyUnsupported = true;
            m_errorsModel->addEntry(text("Your camera(s) is not supported at this time.", int(report.cameras.size())) +
                                        "<br/><br/>" + unsupportedCamerasText(),
                                    ScanImagesSummaryModel::TEXT);
        }
        const int positioned = import::checks::positionedCaptureCount(report);
        // The chain below gives at most one reason. Its first test also holds for a report with no
        // captures at all, as 0 equals 0. The distance is weighed only when neither missing
        // positions nor a too small number of them has matched.
        const double spread = import::checks::captureSpreadMeters(report);
        // noGpsText: images holding impossible positions are not told "No GPS information found".
        if (report.capturesWithoutGps.size() == report.captures.size())
            m_errorsModel->addEntry(noGpsText(report), ScanImagesSummaryModel::TEXT);
        // Too few positioned captures, or captures of areas far apart, cannot make one map: let
        // through, the run starts, fails seconds in and reports only a pipeline error
        // ("FAILED_PROCESSING: in BUNDLE_ADJUSTMENT: ...") the user cannot act on. The scan
        // refuses them here, with the reason in the user's words.
        else if (positioned > 0 && positioned < int(corv::pipeline::kMinCapturesForMap)) {
            // The files the scan could not read, each with why, in the order of their names.
            const QSet<QString> unprocessed = m_scanImagesSummary->unprocessedFiles(report);
            QStringList paths(unprocessed.begin(), unprocessed.end());
            paths.sort();
            const import::GivenPhotos given = import::givenPhotos(m_scanImagesSummary->files(), report, m_setAside);
            QStringList unread;
            for (const QString& path : std::as_const(paths)) {
                // A file with no known reason is listed by its name alone, since value() gives an
                // empty string for a missing key.
                const QString why = given.reasons.value(QFileInfo(path).absoluteFilePath());
                unread << (why.isEmpty() ? QFileInfo(path).fileName()
                                         : QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), why));
            }
            m_errorsModel->addEntry(tooFewPositionedText(report, positioned, paths, unread), ScanImagesSummaryModel::TEXT);
        } else if (spread > import::checks::kMaxCaptureSpreadMeters)
            m_errorsModel->addEntry(text("The images lie up to %1 km apart: a map is made of the overlapping images of "
                                         "one area. Import the images of each area on their own.")
                                        .arg(QLocale::c().toString(spread / 1000.0, 'f', 0)),
                                    ScanImagesSummaryModel::TEXT);
        if (m_scanImagesSummary->unprocessedFiles(report).size() == m_scanImagesSummary->imageCount())
            m_errorsModel->addEntry(text("No image was processed."), ScanImagesSummaryModel::TEXT);
        if (whollyUnsupported)
            m_errorsModel->addEntry(QString(m_errorsModel->rowCount() < 2 ? "<br/><br/>" : "<br/><br/><br/>") +
                                        customCameraNews() + "<br/>",
                                    ScanImagesSummaryModel::UNSUPPORTED_CAMERAS, {}, cameraParametersHelp());
        changed = changed || !m_errorsModel->isEmpty();
    }
    if (changed)
        emit errorsModelChanged();
}

// Composed on each read from the report and the settings, with no stored text, so a change has to
// be signalled: enableRadiometryChanged, updateDatasetReport and retranslate do that. Empty while
// radiometry is impossible or switched off.
QString ScanImagesBackend::reflectanceTargetDetectionDescription() const
{
    if (!m_datasetReport || !m_datasetReport->radiometryPossible() || !m_processingSettings || !m_processingSettings->enableRadiometry())
        return {};
    using Detection = ReflectanceTargetDetectionType;
    switch (reflectanceTargetDetectionType()) {
    case Detection::ALL_CAMERAS:
        return text("Reflectance targets found! Performing radiometric correction using reflectance target information.");
    case Detection::SOME_BUT_NOT_ALL_CAMERAS:
        return text("Some reflectance targets were not found. Performing radiometric correction without reflectance targets.");
    case Detection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE:
        return text("Reflectance targets were found, however, the reflectance factor could not be determined for all bands. "
                    "Performing radiometric correction without reflectance targets.");
    case Detection::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE:
        return text("Reflectance targets were found, however, some of the reflectance target images are missing information "
                    "for the radiometric correction. Performing radiometric correction without reflectance targets.");
    case Detection::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE:
        return text("Reflectance targets were found, however, some bands are not well exposed. Performing radiometric "
                    "correction without reflectance targets.");
    case Detection::NONE:
        break;
    }
    return text("Reflectance targets could not be found. Performing radiometric correction without targets.");
}

ScanImagesBackend::ReflectanceTargetDetectionType ScanImagesBackend::reflectanceTargetDetectionType() const
{
    // A dataset that allows no radiometry counts as one without targets, whatever the pipeline
    // detected; updateDatasetReport then also stores reflectanceTargetsUsed as false.
    if (!m_datasetReport || !m_datasetReport->radiometryPossible())
        return ReflectanceTargetDetectionType::NONE;
    const int value = static_cast<int>(m_datasetReport->reflectanceTargetDetection);
    // The pipeline's value is carried over by number, so both enumerations must keep the same
    // numbering. A value outside 1 to 5 becomes NONE, and with it the text for targets that were
    // not found.
    if (value < 1 || value > 5)
        return ReflectanceTargetDetectionType::NONE;
    return static_cast<ReflectanceTargetDetectionType>(value);
}

bool ScanImagesBackend::isRadiometryAvailable() const { return m_datasetReport && m_datasetReport->radiometryPossible(); }

bool ScanImagesBackend::isWeatherSelectionAvailable() const
{
    // ProcessingSettings::toWorkerSettings tests the same two conditions before it uses the
    // weather; the choice offered and the choice used must agree.
    return m_datasetReport && m_datasetReport->radiometryPossible() && m_datasetReport->weatherSelectable();
}

bool ScanImagesBackend::isGpuSwitchAvailable() const { return m_datasetReport && m_datasetReport->gpuAllowed; }

bool ScanImagesBackend::isRigRelativesSwitchAvailable() const
{
    return m_datasetReport && m_datasetReport->rigRelativesAvailable();
}

bool ScanImagesBackend::isPanSharpeningAvailable() const
{
    return m_datasetReport && m_datasetReport->panSharpeningPossible();
}

void ScanImagesBackend::retranslate()
{
    // The entries hold finished translations, so a change of language needs both models built
    // again. The description is translated on each read, and the signal alone makes bindings fetch
    // it.
    updateWarningsModel();
    updateErrorsModel();
    emit reflectanceTargetDetectionDescriptionChanged();
}

// Copies the chosen file beside the images of the camera with this serial number, under the name
// from sequoiaThermDatFileName, then asks the pipeline whether the file is still missing. A
// failure is logged and leaves the warning as it is.
void ScanImagesBackend::setSequoiaThermDatFilePath(const QUrl& fileUrl, const QString& serialNumber)
{
    const QString path = fileUrl.toLocalFile();
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("User selected %1 for %2 at %3").arg(sequoiaThermDatFileName(), serialNumber, path)).toStdString();
    QString folder;
    if (m_datasetReport) {
        const std::string serial = serialNumber.toStdString();
        for (const auto& capture : m_datasetReport->captures) {
            const auto& records = capture.imageRecords();
            // Records and paths are matched by position, so a capture where their numbers differ
            // cannot tell which path belongs to a record and is passed over.
            if (records.size() != capture.imagePaths().size())
                continue;
            const auto record = std::find_if(records.begin(), records.end(),
                                             [&](const auto& image) { return image.serialNumber == serial; });
            if (record != records.end()) {
                folder = QFileInfo(QString::fromStdString(capture.imagePaths()[size_t(record - records.begin())])).absolutePath();
                break;
            }
        }
    }
    if (folder.isEmpty()) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Unable to find the directory which contains the images for the "
                                                            "Sequoia+ camera with serial number ") + serialNumber).toStdString();
        return;
    }
    const QString target = folder + QLatin1Char('/') + sequoiaThermDatFileName();
    if (fileService::copyFile(path, target, fileService::ExistingFileHandling::FAIL, {}) !=
        application::Result::SUCCESS) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Unable to copy %1 to %2").arg(path, folder)).toStdString();
        return;
    }
    // Asked from the pipeline anew, since m_datasetReport was taken before the file was copied.
    const corv::pipeline::DatasetReport fresh = m_pipeline ? m_pipeline->datasetReport() : corv::pipeline::DatasetReport();
    const auto& missing = fresh.sequoiaSerialsMissingThermalFile();
    if (std::find(missing.begin(), missing.end(), serialNumber.toStdString()) == missing.end()) {
        if (m_warningsModel)
            m_warningsModel->replaceExtraData(serialNumber, QString());
    } else {
        CORV_LOG(corv::log::Error) << (kLog + sequoiaThermDatFileName() + QStringLiteral(" is still missing after copying it.")).toStdString();
    }
}

// The files leave the summary as well as the pipeline; taken from the pipeline alone, they would
// still count among the imported images. With a report already stored, the update does not preset
// the switches again, so the user's choices stay.
void ScanImagesBackend::removeImagePaths(const QStringList& paths)
{
    if (paths.isEmpty() || !m_pipeline)
        return;
    m_scanImagesSummary->removeFiles(paths);
    m_pipeline->removeImagePaths(paths);
    updateDatasetReport(m_pipeline->datasetReport());
}

void ScanImagesBackend::removeHighlightedCaptureEvents() { askRemoveImagePaths(m_circleRenderBackend->highlightedCaptureEventPaths()); }

void ScanImagesBackend::removeSelectedCaptureEvent() { askRemoveImagePaths(m_circleRenderBackend->selectedCaptureEventPaths()); }

// Removes at once if the user has switched the question off, otherwise only from the callback for
// yes.
void ScanImagesBackend::askRemoveImagePaths(const QStringList& paths)
{
    if (ApplicationSettings::instance()->isNotificationDisabled(notification::Code::CONFIRM_REMOVE_IMAGE_FILES)) {
        removeImagePaths(paths);
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::QUESTION, notification::Code::CONFIRM_REMOVE_IMAGE_FILES, int(paths.size()));
    // The answer is tied to this back end: once it is gone the answer does nothing.
    QPointer<ScanImagesBackend> guard(this);
    // The paths are captured by value, so a selection changed while the question is open does not
    // alter what gets removed.
    question.optionCallbacks[notification::YES] = [guard, paths] {
        if (guard)
            guard->removeImagePaths(paths);
    };
    NotificationService::publish(question);
}

// Hands the settings, report and pipeline to processing by moving them, while the summary and
// m_setAside keep their content here. Afterwards the estimates of size and time return 0, the
// availability methods return false, and a new read fails for want of a pipeline.
ScanImagesBackend::ProcessingInput ScanImagesBackend::takeProcessingInput()
{
    ProcessingInput input;
    input.images = m_scanImagesSummary->files();
    input.processingSettings = std::move(m_processingSettings);
    // The circles point into the held report: they would draw from freed memory once it moves out.
    m_circleRenderBackend->setDatasetReport(nullptr);
    input.datasetReport = std::move(m_datasetReport);
    // A moved-from optional still holds a value, so without the reset updateDatasetReport would
    // not take the next report as a first one, and the methods here would read what the move left
    // behind.
    m_datasetReport.reset();
    input.setAside = m_setAside;
    input.pipeline = std::move(m_pipeline);
    // QML still bound to the settings object would read the one processing now owns.
    emit processingSettingsChanged();
    return input;
}
