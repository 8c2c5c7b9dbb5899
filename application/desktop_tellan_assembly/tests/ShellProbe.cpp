// The program with one more domain module for the tests: the operation "test::operation", which
// succeeds, or fails when "--test::outcome fail" is given (warns with "warn"), and records the
// project it ran in.
#include "ApplicationFacade.h"
#include "../../desktop_common/tests/ProjectsIOBackendTestAccess.h"
#include "ApplicationInitializationService.h"
#include "InitializationTestAccess.h"
#include "TilloraMain.h"
#include "ProbeItems.h"

#include "BenchMemory.h"

#include "common/CommandLineOutcome.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "style/Fonts.h"
#include "testing/FileSizeLimit.h"

#include "utils/Log.h"

#include <algorithm>
#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMetaType>
#include <QTimer>

namespace {
// The id of the stored project changed last: the first card of the dashboard.
QString newestStoredProjectId()
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return {};
    auto stored = storage->projects();
    if (stored.empty())
        return {};
    const auto newest = std::max_element(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return a->modificationDate() < b->modificationDate();
    });
    return data::storage::uuidToString((*newest)->uuid());
}
} // namespace

namespace {

QString g_outcome = QStringLiteral("succeed");

void record(const QString& text)
{
    if (const QByteArray path = qgetenv("TILLORA_PROBE_RECORD"); !path.isEmpty()) {
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
}

// The first visible item of that name, depth first.
QQuickItem* visibleItem(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = visibleItem(child, name))
            return found;
    return nullptr;
}

int countItems(QQuickItem* item, const QString& name, bool visibleOnly = false)
{
    if (!item || (visibleOnly && !item->isVisible()))
        return 0;
    int count = item->objectName() == name ? 1 : 0;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        count += countItems(child, name, visibleOnly);
    return count;
}

// The visible texts of that object name, each as the scene rectangle its letters take.
void collectTextRects(QQuickItem* item, const QString& name, QList<QRectF>& rects)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == name) {
        const double width = item->property("contentWidth").toDouble(), height = item->property("contentHeight").toDouble();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        rects << QRectF(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectTextRects(child, name, rects);
}

// Exports the project as an archive through the application's archive back end, imports the
// archive again and ends the operation with the outcome ("<archive name>|<imported name>").
void archiveRoundTrip(data::common::CommandLineOperation& operation, QObject* project)
{
    auto* facade = QCoreApplication::instance()->findChild<application::ApplicationFacade*>(QString(), Qt::FindDirectChildrenOnly);
    auto* backend = facade ? facade->projectsIOBackend() : nullptr;
    if (!backend || !project) {
        data::common::failOperation(operation, QStringLiteral("no archive back end"));
        return;
    }
    const QString folder = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_ARCHIVES"));
    QObject::connect(backend, &projectsIO::ProjectsIOBackend::exportFinished, backend, [&operation, backend] {
        const QFileInfoList archives = QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(*backend)).entryInfoList({QStringLiteral("*.kwz")}, QDir::Files);
        if (projectsIO::ProjectsIOBackendTestAccess::lastResult(*backend) != application::Result::SUCCESS || archives.size() != 1) {
            data::common::failOperation(operation, QStringLiteral("the export wrote %1 archives").arg(archives.size()));
            return;
        }
        QObject::connect(backend, &projectsIO::ProjectsIOBackend::importOneFinished, backend, [&operation, backend, archives](QUuid id) {
            if (id.isNull() || projectsIO::ProjectsIOBackendTestAccess::importedProjects(*backend).size() != 1 || !projectsIO::ProjectsIOBackendTestAccess::failedImports(*backend).isEmpty()) {
                data::common::failOperation(operation, QStringLiteral("the import failed: ") + projectsIO::ProjectsIOBackendTestAccess::failedImports(*backend).join(QLatin1Char(',')));
                return;
            }
            record(archives.first().fileName() + QLatin1Char('|') + projectsIO::ProjectsIOBackendTestAccess::importedProjects(*backend).first().name);
            operation.finish();
        }, Qt::SingleShotConnection);
        backend->importProject(archives.first().absoluteFilePath());
    }, Qt::SingleShotConnection);
    backend->exportProjects(QUrl::fromLocalFile(folder),
                            {QVariantHash{{QStringLiteral("projectId"), QUuid(project->property("id").toString())},
                                          {QStringLiteral("projectName"), project->property("name").toString()}}},
                            false);
}

// Adds a surface-model layer "Surface" of the GeoTIFF named by TILLORA_PROBE_DSM, with the
// annotations of the vector file named by TILLORA_PROBE_DSM_ANNOTATIONS when set.
QString addFixtureSurfaceModel(Project* project)
{
    auto& layers = LayerService::instance();
    std::unique_ptr<ImageLayer> layer(layers.createDsmLayer(QStringLiteral("Surface"), project->imageManager(), {}, {}, {}));
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::copy(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_DSM")), path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QStringLiteral("cannot copy the surface model to ") + path;
    if (layers.loadLayerImage(layer.get(), path, project->imageManager()) != application::LayerServiceErrorCode::NONE)
        return QStringLiteral("cannot open the surface model");
    ImageLayer* added = layer.release();
    project->addLayer(added);
    if (const QByteArray notes = qgetenv("TILLORA_PROBE_DSM_ANNOTATIONS"); !notes.isEmpty()) {
        const QUrl file = QUrl::fromLocalFile(QString::fromLocal8Bit(notes));
        added->layerItemsController()->loadItemsModel();
        if (!added->layerItemsController()->importFromFile(file, geometry::VisualGeometryType::ANNOTATION).testFlag(helpers::layerItems::NONE)
            || !added->saveItems())
            return QStringLiteral("cannot import the surface model's annotations");
    }
    return {};
}

// An orthomosaic layer of that name over a copy (in the projects data folder) of the GeoTIFF named
// by TILLORA_PROBE_ORTHO, its image opened; null with `error` said when that fails.
std::unique_ptr<ImageLayer> makeFixtureOrthomosaic(Project* project, const QString& name, QString& error)
{
    auto& layers = LayerService::instance();
    std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer(name, project->imageManager(), {}, {}));
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::copy(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_ORTHO")), path)) {
        error = QStringLiteral("cannot copy the GeoTIFF to ") + path;
        return nullptr;
    }
    if (layers.loadLayerImage(layer.get(), path, project->imageManager()) != application::LayerServiceErrorCode::NONE) {
        error = QStringLiteral("cannot open the GeoTIFF layer");
        return nullptr;
    }
    return layer;
}

// Gives the new project an orthomosaic layer of the GeoTIFF named by TILLORA_PROBE_ORTHO (copied
// into the projects data folder) and the boundaries of the vector file named by
// TILLORA_PROBE_BOUNDARY; both are stored as the project stores every added layer.
// TILLORA_PROBE_LAYERS (default 1) such layers are made, each with its own copy. With
// TILLORA_PROBE_DSM also a surface model (see above).
QString addFixtureLayers(QObject* context)
{
    auto* project = qobject_cast<Project*>(context);
    if (!project)
        return QStringLiteral("no open project");
    const int count = std::max(1, qEnvironmentVariableIntValue("TILLORA_PROBE_LAYERS"));
    for (int i = 0; i < count; ++i) {
        const QString name = i == 0 ? QStringLiteral("Orthomosaic") : QStringLiteral("Orthomosaic %1").arg(i + 1);
        QString error;
        std::unique_ptr<ImageLayer> layer = makeFixtureOrthomosaic(project, name, error);
        if (!layer)
            return error;
        // With TILLORA_PROBE_SATELLITE (a provider name) the first layer is stored as bought
        // satellite imagery of that provider, so the next run rebuilds it as a satellite layer.
        if (const QString provider = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_SATELLITE")); i == 0 && !provider.isEmpty()) {
            layer->setCreationType(application::LayerCreationType::SATELLITE);
            auto& options = layer->record().satelliteOptions();
            options.setSatellitePlusInstrumentName(QStringLiteral("WorldView-3"));
            options.setSatelliteProcessingInfo(QStringLiteral("Pan-sharpened, orthorectified"));
            options.setSatelliteProviderType(provider == QLatin1String("MAXAR") ? 1 : 0);
        }
        // The first layer's annotations, read from TILLORA_PROBE_ANNOTATIONS and stored as the
        // program stores them.
        if (const QString annotations = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_ANNOTATIONS"));
            i == 0 && !annotations.isEmpty()) {
            LayerItemsController* items = layer->layerItemsController();
            if (!items || !items->loadItemsModel()
                || !items->importFromFile(QUrl::fromLocalFile(annotations), geometry::VisualGeometryType::ANNOTATION)
                        .testFlag(helpers::layerItems::NONE)
                || !items->saveItems())
                return QStringLiteral("cannot import the annotations");
        }
        project->addLayer(layer.release());
    }
    auto* boundary = new BoundaryLayer(QUuid::createUuid());
    const QUrl file = QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_BOUNDARY")));
    if (!boundary->layerItemsController()->importFromFile(file, geometry::VisualGeometryType::BOUNDARY).testFlag(helpers::layerItems::NONE)
        || !boundary->saveItems()) {
        delete boundary;
        return QStringLiteral("cannot import the boundary");
    }
    project->addLayer(boundary);
    if (!qEnvironmentVariableIsEmpty("TILLORA_PROBE_DSM"))
        return addFixtureSurfaceModel(project);
    return {};
}

// Gives the new project an operation layer over the surface model named by TILLORA_PROBE_DSM
// (copied into the projects data folder) with 1 m cells and three zones in bands across the
// middle of the grid, stored with its zone grid file as a restored layer would be. Its base, the
// copied surface model, is no layer of the project (unless asked for, see below).
QString addOperationFixtureLayer(QObject* context)
{
    auto* project = qobject_cast<Project*>(context);
    if (!project)
        return QStringLiteral("no open project");
    const QString data = ApplicationPaths::projectsDataPath();
    QDir().mkpath(data);
    if (!QFile::copy(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_DSM")), data + QStringLiteral("surface.tif")))
        return QStringLiteral("cannot copy the surface model");
    data::storage::Layer record;
    const QUuid id = QUuid::createUuid();
    record.setUuid(id);
    record.setDisplayName(QStringLiteral("Prescription"));
    record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record.setFileName(QStringLiteral("surface.tif"));
    record.setColorMapRange(330.0, 332.0);
    auto& settings = record.targetedOperationsSettings();
    settings.gridSettings().setCellSize(1.0);
    settings.setPrescriptionRates({{0, 0.001}, {1, 0.002}, {2, 0.003}});
    const QString grid = QStringLiteral("tops_zgf_") + id.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
    settings.setZonesGridFileName(grid);
    // The grid of a 608 x 2193 raster of 3.128 cm pixels at 1 m: 76 cells a side.
    QImage zones(76, 76, QImage::Format_Grayscale8);
    zones.fill(0);
    for (int y = 2; y < 70; ++y)
        for (int x = 20; x < 40; ++x)
            zones.scanLine(y)[x] = uchar(y < 25 ? 1 : y < 50 ? 2 : 3);
    if (!zones.save(data + grid, "PNG"))
        return QStringLiteral("cannot write the zone grid");
    AbstractLayer* layer = LayerService::instance().createLayer(data, record, project->imageManager()).layer;
    if (!layer)
        return QStringLiteral("cannot make the operation layer");
    project->addLayer(layer);
    // With TILLORA_PROBE_SURFACE_LAYER also the surface model itself as a layer "Surface".
    if (!qEnvironmentVariableIsEmpty("TILLORA_PROBE_SURFACE_LAYER"))
        if (const QString error = addFixtureSurfaceModel(project); !error.isEmpty())
            return error;
    // With TILLORA_PROBE_ORTHO also an orthomosaic "Newer flight", another base to draw it over.
    if (!qEnvironmentVariableIsEmpty("TILLORA_PROBE_ORTHO")) {
        QString error;
        std::unique_ptr<ImageLayer> ortho = makeFixtureOrthomosaic(project, QStringLiteral("Newer flight"), error);
        if (!ortho)
            return error;
        project->addLayer(ortho.release());
    }
    return {};
}

// The process's resident memory in KiB (VmRSS), 0 when it cannot be read.
long residentKiB() { return long(tillora::bench::statusMiB("VmRSS:") * 1024.0); }

// Whether the item or one of the items it draws carries the object name.
bool showsItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (showsItem(child, name))
            return true;
    return false;
}

// Once a window shows the dashboard, hands the projects service to `act` until it answers true.
void whenDashboardShows(std::function<bool(QObject* projects)> act)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWindow* window : QGuiApplication::allWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (!quick || !showsItem(quick->contentItem(), QStringLiteral("dashboardPage")))
                continue;
            QQmlContext* context = QQmlEngine::contextForObject(quick);
            QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
            QObject* projects = manager ? manager->property("projects").value<QObject*>() : nullptr;
            if (projects && act(projects)) {
                timer->stop();
                return;
            }
        }
    });
    timer->start();
}

class TestModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        return {{QCommandLineOption(QStringLiteral("test::outcome"), QStringLiteral("succeed or fail"), QStringLiteral("outcome")),
                 [](QList<QString> values) { g_outcome = values.value(0); }},
                // Records, as the command line is read, which enumerations are known by their
                // qualified names ("application::ItemType=1|...") and ends the program.
                {QCommandLineOption(QStringLiteral("test::recordEnumTypes"), QStringLiteral("record the enumeration types")),
                 [](QList<QString>) {
                     QStringList known;
                     for (const char* name : {"application::ItemType", "application::ProjectVersion", "application::SaveResult",
                                              "application::ExportType", "application::LayerCreationType"})
                         known << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(QMetaType::fromName(name).isValid() ? 1 : 0);
                     record(known.join(QLatin1Char('|')));
                     QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                 }},
                // Ends the program as soon as a window shows the item of that object name (start-up timing).
                {QCommandLineOption(QStringLiteral("test::quitOnItem"), QStringLiteral("object name"), QStringLiteral("name")),
                 [](QList<QString> values) {
                     const QString name = values.value(0);
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(5);
                     QObject::connect(timer, &QTimer::timeout, [name] {
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (auto* quick = qobject_cast<QQuickWindow*>(window))
                                 if (showsItem(quick->contentItem(), name))
                                     QCoreApplication::exit(0);
                     });
                     timer->start();
                 }},
                // Closes the main window as its close button does, once the item of that name shows.
                {QCommandLineOption(QStringLiteral("test::closeOnItem"), QStringLiteral("object name"), QStringLiteral("name")),
                 [](QList<QString> values) {
                     const QString name = values.value(0);
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(20);
                     QObject::connect(timer, &QTimer::timeout, [timer, name] {
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && showsItem(quick->contentItem(), name)) {
                                 timer->stop();
                                 quick->close();
                                 return;
                             }
                     });
                     timer->start();
                 }},
                // Opens the dashboard's export dialog as the user does, with clicks on the toolbar's
                // settings button and on the settings page's "Export projects", and records whether
                // the dialog opened with the stored projects listed.
                {QCommandLineOption(QStringLiteral("test::exportDialog"), QStringLiteral("open the export dialog")),
                 [](QList<QString>) {
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(50);
                     auto stage = std::make_shared<int>(0);
                     auto ticks = std::make_shared<int>(0);
                     QObject::connect(timer, &QTimer::timeout, [stage, ticks] {
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             if (!quick || !quick->isVisible() || !findItem(quick->contentItem(), QStringLiteral("dashboardPage"), true))
                                 continue;
                             const auto clickOn = [quick](const QString& name) {
                                 QQuickItem* item = findItem(quick->contentItem(), name, true);
                                 if (!item || !item->isEnabled())
                                     return false;
                                 const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                                 for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                                     QMouseEvent event(type, at, quick->mapToGlobal(at), Qt::LeftButton,
                                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                                     QCoreApplication::sendEvent(quick, &event);
                                 }
                                 return true;
                             };
                             ++*ticks;
                             // The sidebar slides in before its rows take clicks.
                             if (*stage == 0 && *ticks > 10 && clickOn(QStringLiteral("settingsButton"))) {
                                 *stage = 1;
                                 *ticks = 0;
                             } else if (*stage == 1 && *ticks > 10 && clickOn(QStringLiteral("exportProjectsRow"))) {
                                 *stage = 2;
                                 *ticks = 0;
                             } else if (*stage == 2) {
                                 QObject* dialog = quick->findChild<QObject*>(QStringLiteral("projectsExportDialog"));
                                 QObject* info = dialog ? dialog->findChild<QObject*>(QStringLiteral("selectionInfo")) : nullptr;
                                 const QString text = info ? info->property("text").toString() : QString();
                                 // The listing fills the dialog in the background.
                                 if ((!dialog || text.isEmpty()) && *ticks < 200)
                                     continue;
                                 record(dialog && dialog->property("visible").toBool()
                                            ? QStringLiteral("opened|") + text
                                            : QStringLiteral("not opened|%1|%2").arg(dialog != nullptr).arg(text));
                                 QCoreApplication::exit(0);
                             } else if (*ticks > 400) {
                                 record(QStringLiteral("not opened|stage %1").arg(*stage));
                                 QCoreApplication::exit(0);
                             }
                             return;
                         }
                     });
                     timer->start();
                 }},
                // Answers every question with YES, as a user pressing it.
                {QCommandLineOption(QStringLiteral("test::acceptQuestions"), QStringLiteral("answer questions with yes")),
                 [](QList<QString>) {
                     QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      QCoreApplication::instance(), [](NotificationDataPtr notification) {
                                          if (!notification || notification->type != notification::Type::QUESTION)
                                              return;
                                          // What the user would read, for the tests to check.
                                          CORV_LOG(corv::log::Notice) << "probe: question: "
                                                                    << notification->message.toStdString();
                                          const auto callback = notification->optionCallbacks.value(notification::YES);
                                          if (callback)
                                              QTimer::singleShot(0, QCoreApplication::instance(), callback);
                                      });
                 }},
                // Records how many items of that object name the dashboard shows and ends the program.
                {QCommandLineOption(QStringLiteral("test::recordCount"), QStringLiteral("object name"), QStringLiteral("name")),
                 [](QList<QString> values) {
                     const QString name = values.value(0);
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(50);
                     auto ticks = std::make_shared<int>(0);
                     auto last = std::make_shared<int>(-1);
                     QObject::connect(timer, &QTimer::timeout, [name, ticks, last] {
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && showsItem(quick->contentItem(), QStringLiteral("dashboardPage"))) {
                                 // The cards come as the list is filled: the count counts once it
                                 // has held for a second (or after ten).
                                 const int count = countItems(quick->contentItem(), name);
                                 *ticks = count == *last ? *ticks + 1 : 0;
                                 *last = count;
                                 static int total = 0;
                                 if (*ticks < 20 && ++total < 200)
                                     return;
                                 record(QString::number(count));
                                 QCoreApplication::exit(0);
                             }
                     });
                     timer->start();
                 }},
                // Records whether the dashboard lets the user work with projects once it shows
                // ("usable" or "unusable") and ends the program.
                {QCommandLineOption(QStringLiteral("test::recordDashboardUsable"), QStringLiteral("record the dashboard's state")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject* projects) {
                         QObject* dashboard = nullptr;
                         for (QWindow* window : QGuiApplication::allWindows())
                             if (QQmlContext* context = QQmlEngine::contextForObject(window))
                                 if (auto* manager = context->contextProperty(QStringLiteral("AppManager")).value<QObject*>())
                                     dashboard = manager->property("dashboard").value<QObject*>();
                         if (!projects || !dashboard)
                             return false;
                         record(dashboard->property("canInteractWithProjects").toBool() ? QStringLiteral("usable")
                                                                                         : QStringLiteral("unusable"));
                         QCoreApplication::exit(0);
                         return true;
                     });
                 }},
                // Records the families the styles' light and bold fonts resolve to once the
                // dashboard shows, and ends the program.
                {QCommandLineOption(QStringLiteral("test::recordFonts"), QStringLiteral("record the resolved font families")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject*) {
                         record(QFontInfo(style::Fonts::light14()).family() + QLatin1Char('|')
                                + QFontInfo(style::Fonts::bold16()).family());
                         QCoreApplication::exit(0);
                         return true;
                     });
                 }},
                // Opens the first stored project from the dashboard as a click on its card does.
                {QCommandLineOption(QStringLiteral("test::openFirstProject"), QStringLiteral("open a stored project from the dashboard")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject* projects) {
                         const QString newest = newestStoredProjectId();
                         if (newest.isEmpty())
                             return false;
                         QMetaObject::invokeMethod(projects, "loadDBProject",
                                                   Q_ARG(QString, newest),
                                                   Q_ARG(application::ProjectState, application::ProjectState::DEFAULT));
                         return true;
                     });
                 }},
                // Opens the first stored project from the dashboard and records, once the selected
                // layer's picture is on the map and the next frame is drawn, the times from the
                // request in milliseconds to the project view's first frame, the resident memory
                // added in KiB, the times to the project becoming current and to the picture's
                // frame ("<ms>|<KiB>|<ms>|<ms>"), then ends the program.
                {QCommandLineOption(QStringLiteral("test::timeProjectOpen"), QStringLiteral("time the opening of a project")),
                 [](QList<QString>) {
                     auto clock = std::make_shared<QElapsedTimer>();
                     auto before = std::make_shared<long>(0);
                     whenDashboardShows([clock, before](QObject* projects) {
                         const QString newest = newestStoredProjectId();
                         if (newest.isEmpty())
                             return false;
                         *before = residentKiB();
                         clock->start();
                         QMetaObject::invokeMethod(projects, "loadDBProject",
                                                   Q_ARG(QString, newest),
                                                   Q_ARG(application::ProjectState, application::ProjectState::DEFAULT));
                         return true;
                     });
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(1);
                     // When the project became current (loaded), apart from the view's own work.
                     auto current = std::make_shared<double>(-1);
                     // The project view's first frame, before the layer's picture is drawn.
                     auto viewFrame = std::make_shared<double>(-1);
                     auto viewSeen = std::make_shared<bool>(false);
                     QObject::connect(timer, &QTimer::timeout, [timer, clock, before, current, viewFrame, viewSeen] {
                         if (!clock->isValid())
                             return;
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             if (quick && !*viewSeen && findItem(quick->contentItem(), QStringLiteral("projectView"))) {
                                 *viewSeen = true;
                                 QObject::connect(quick, &QQuickWindow::frameSwapped, quick,
                                                  [clock, viewFrame] { *viewFrame = clock->nsecsElapsed() / 1e6; },
                                                  Qt::SingleShotConnection);
                             }
                             if (quick && *current < 0) {
                                 QQmlContext* context = QQmlEngine::contextForObject(quick);
                                 QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
                                 if (manager && manager->property("currentProject").value<QObject*>())
                                     *current = clock->nsecsElapsed() / 1e6;
                             }
                             QQuickItem* image = quick ? findItem(quick->contentItem(), QStringLiteral("selectedLayerImage")) : nullptr;
                             if (!image || !image->isVisible())
                                 continue;
                             timer->stop();
                             QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [clock, before, current, viewFrame] {
                                 const double picture = clock->nsecsElapsed() / 1e6;
                                 record(QStringLiteral("%1|%2|%3|%4").arg(*viewFrame >= 0 ? *viewFrame : picture, 0, 'f', 2)
                                            .arg(residentKiB() - *before).arg(*current, 0, 'f', 2).arg(picture, 0, 'f', 2));
                                 QCoreApplication::exit(0);
                             }, Qt::SingleShotConnection);
                             quick->update();
                             return;
                         }
                     });
                     timer->start();
                 }},
                // Records what the project page shows once the selected layer's picture is on the
                // map ("<layer name>|<boundary outlines>"), grabs the window to the file named by
                // TILLORA_PROBE_GRAB and ends the program.
                {QCommandLineOption(QStringLiteral("test::recordProjectView"), QStringLiteral("record the project view")),
                 [](QList<QString>) {
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(50);
                     auto ticks = std::make_shared<int>(0);
                     auto settled = std::make_shared<int>(0);
                     auto clicked = std::make_shared<bool>(false);
                     QObject::connect(timer, &QTimer::timeout, [timer, ticks, settled, clicked] {
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             QQuickItem* image = quick ? findItem(quick->contentItem(), QStringLiteral("selectedLayerImage")) : nullptr;
                             if (!image)
                                 continue;
                             // The window at TILLORA_PROBE_WINDOW_SIZE ("<width>x<height>"), as the user sizes it.
                             if (const QStringList size = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_WINDOW_SIZE")).split(QLatin1Char('x'));
                                 size.size() == 2 && (quick->width() != size[0].toInt() || quick->height() != size[1].toInt())) {
                                 quick->resize(size[0].toInt(), size[1].toInt());
                                 *settled = 0;
                                 continue;
                             }
                             const bool shown = image->isVisible();
                             // Once shown, the item named TILLORA_PROBE_CLICK is clicked, as the user
                             // would, and the frames start again.
                             if (const QString name = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_CLICK"));
                                 shown && !*clicked && *settled >= 10 && !name.isEmpty()) {
                                 *clicked = true;
                                 *settled = 0;
                                 if (QQuickItem* target = visibleItem(quick->contentItem(), name)) {
                                     const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
                                     for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                                         QMouseEvent event(type, at, quick->mapToGlobal(at), Qt::LeftButton,
                                                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                                         QCoreApplication::sendEvent(quick, &event);
                                     }
                                 }
                             }
                             // Once shown, a few frames more for the picture to be drawn.
                             if (shown ? ++*settled < 20 : ++*ticks < 1200)
                                 continue;
                             timer->stop();
                             if (const QByteArray grab = qgetenv("TILLORA_PROBE_GRAB"); !grab.isEmpty())
                                 quick->grabWindow().save(QString::fromLocal8Bit(grab));
                             QQmlContext* context = QQmlEngine::contextForObject(quick);
                             QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
                             QObject* project = manager ? manager->property("currentProject").value<QObject*>() : nullptr;
                             QObject* layer = project ? project->property("selectedLayer").value<QObject*>() : nullptr;
                             QString seen = (shown && layer ? layer->property("displayName").toString() : QStringLiteral("no picture"))
                                            + QLatin1Char('|')
                                            + QString::number(countItems(quick->contentItem(), QStringLiteral("boundaryOutline")));
                             // Further names whose visible items are counted ("name,name").
                             for (const QString& name : QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_COUNT_VISIBLE")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                                 seen += QLatin1Char('|') + QString::number(countItems(quick->contentItem(), name, true));
                             // Pairs of names whose visible items must not cover each other
                             // ("name,name;name,name"), each: 1 when both show apart, 0 when they
                             // meet, - when one is not shown.
                             const QStringList pairs = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_APART")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
                             for (const QString& pair : pairs) {
                                 const QStringList apart = pair.split(QLatin1Char(','), Qt::SkipEmptyParts);
                                 if (apart.size() != 2)
                                     continue;
                                 QQuickItem* first = visibleItem(quick->contentItem(), apart[0]);
                                 QQuickItem* second = visibleItem(quick->contentItem(), apart[1]);
                                 const auto sceneRect = [](QQuickItem* item) {
                                     return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                                 };
                                 seen += QLatin1Char('|')
                                         + (first && second ? QString::number(!sceneRect(first).intersects(sceneRect(second)))
                                                            : QStringLiteral("-"));
                             }
                             // Texts of one name side by side that must not run into each other
                             // ("name"): how many show, and the narrowest gap in pixels between two
                             // of them on one line (a negative gap: they overlap).
                             if (const QString name = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_TEXTS_APART")); !name.isEmpty()) {
                                 QList<QRectF> rects;
                                 collectTextRects(quick->contentItem(), name, rects);
                                 double gap = 1e9;
                                 for (qsizetype i = 0; i < rects.size(); ++i)
                                     for (qsizetype j = i + 1; j < rects.size(); ++j)
                                         if (rects[i].top() < rects[j].bottom() && rects[j].top() < rects[i].bottom())
                                             gap = std::min(gap, std::max(rects[i].left(), rects[j].left())
                                                                     - std::min(rects[i].right(), rects[j].right()));
                                 seen += QStringLiteral("|%1 texts, gap %2").arg(rects.size()).arg(gap < 4.0 ? QString::number(qRound(gap)) : QStringLiteral("4 or more"));
                             }
                             record(seen);
                             QCoreApplication::exit(0);
                         }
                     });
                     timer->start();
                 }},
                // Creates a project from the dashboard as its button does, once the dashboard shows.
                {QCommandLineOption(QStringLiteral("test::createProject"), QStringLiteral("create a project from the dashboard")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject* projects) {
                         return QMetaObject::invokeMethod(
                             projects, "createEmptyProject",
                             Q_ARG(application::ProjectGroupType, application::ProjectGroupType::NONE),
                             Q_ARG(QString, QString()));
                     });
                 }}};
    }
    CommandLineOperations commandLineOperations() override
    {
        return {std::make_shared<data::common::CommandLineOperation>(
            QStringLiteral("test::operation"), [](data::common::CommandLineOperation& operation, QObject* context) {
                // The open project, as QML sees it.
                QObject* project = context;
                if (const QByteArray record = qgetenv("TILLORA_PROBE_RECORD"); !record.isEmpty() && project) {
                    QFile file(QString::fromLocal8Bit(record));
                    if (file.open(QIODevice::WriteOnly))
                        file.write(project->property("name").toString().toUtf8());
                }
                if (g_outcome == QLatin1String("fixture")) {
                    if (const QString error = addFixtureLayers(context); !error.isEmpty())
                        data::common::failOperation(operation, error);
                    else
                        operation.finish();
                    return;
                }
                if (g_outcome == QLatin1String("operationFixture")) {
                    if (const QString error = addOperationFixtureLayer(context); !error.isEmpty())
                        data::common::failOperation(operation, error);
                    else
                        operation.finish();
                    return;
                }
                if (g_outcome == QLatin1String("archive")) {
                    archiveRoundTrip(operation, project);
                    return;
                }
                if (g_outcome == QLatin1String("wait")) {
                    // Holds the run (and the program's lock) as a long processing would: until the
                    // file named by TILLORA_PROBE_RELEASE exists, or for 3 s without one.
                    const QString release = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_RELEASE"));
                    if (release.isEmpty()) {
                        QTimer::singleShot(3000, [&operation] { operation.finish(); });
                        return;
                    }
                    auto* poll = new QTimer(QCoreApplication::instance());
                    QObject::connect(poll, &QTimer::timeout, poll, [poll, release, &operation] {
                        if (!QFile::exists(release))
                            return;
                        poll->deleteLater();
                        operation.finish();
                    });
                    poll->start(20);
                    return;
                }
                if (g_outcome == QLatin1String("term")) {
                    // A project of 97 layers handed to the store (as an archive import hands
                    // them), then a request to terminate while the store's writes run.
                    const auto storage = StorageProvider::storage();
                    data::storage::Project record;
                    record.setUuid(QUuid::createUuid());
                    record.setName(QStringLiteral("Imported"));
                    for (int i = 0; i < 97; ++i) {
                        data::storage::Layer layer;
                        layer.setUuid(QUuid::createUuid());
                        layer.setDisplayName(QStringLiteral("Layer %1").arg(i));
                        layer.setFileName(QStringLiteral("img_%1.tif").arg(i));
                        storage->saveLayer(layer);
                        record.addLayer(layer.uuid());
                    }
                    storage->saveProject(record);
                    std::raise(SIGTERM);
                    return;
                }
                if (g_outcome == QLatin1String("fullDisk")) {
                    // A layer handed to the project, as processing hands its placeholder, then the
                    // disk fills: every write from here on fails, and so does the operation.
                    const auto storage = StorageProvider::storage();
                    auto* open = qobject_cast<Project*>(context);
                    if (!storage || !open) {
                        data::common::failOperation(operation, QStringLiteral("no open project"));
                        return;
                    }
                    data::storage::Project record;
                    if (const auto stored = storage->project(QUuid(open->id())))
                        record.copyFrom(*stored);
                    record.setUuid(QUuid(open->id()));
                    record.setName(open->name());
                    data::storage::Layer layer;
                    layer.setUuid(QUuid::createUuid());
                    layer.setDisplayName(QStringLiteral("Orthomosaic"));
                    layer.setFileName(QStringLiteral("img_%1.tif").arg(layer.uuid().toString(QUuid::WithoutBraces)));
                    storage->saveLayer(layer);
                    record.addLayer(layer.uuid());
                    storage->saveProject(record);
                    storage->waitForPendingWrites();
                    static tillora::testing::FileSizeLimit full(1);
                    data::common::failOperation(operation, QStringLiteral("the disk is full"));
                    return;
                }
                if (g_outcome == QLatin1String("fail")) {
                    data::common::failOperation(operation, QStringLiteral("the test operation was told to fail"));
                    return;
                }
                if (g_outcome == QLatin1String("warn"))
                    data::common::warnOperation(operation, QStringLiteral("the test operation was told to warn"));
                operation.finish();
            })};
    }
};

} // namespace

int main(int argc, char* argv[])
{
    application::services::ApplicationInitializationServiceTestAccess::addLeadingDomainModule([] { return std::make_shared<TestModule>(); });
    return runTillora(argc, argv);
}
