// The program with one more domain module for the tests: the operation "test::operation", which
// succeeds, or fails when "--test::outcome fail" is given, and records the project it ran in.
#include "ApplicationFacade.h"
#include "ApplicationInitializationService.h"
#include "TilloraMain.h"
#include "ProbeItems.h"

#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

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

int countItems(QQuickItem* item, const QString& name)
{
    if (!item)
        return 0;
    int count = item->objectName() == name ? 1 : 0;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        count += countItems(child, name);
    return count;
}

// Exports the project as an archive through the application's archive back end, imports the
// archive again and ends the operation with the outcome ("<archive name>|<imported name>").
void archiveRoundTrip(data::common::CommandLineOperation& operation, QObject* project)
{
    auto* facade = QCoreApplication::instance()->findChild<application::ApplicationFacade*>(QString(), Qt::FindDirectChildrenOnly);
    auto* backend = facade ? facade->projectsIOBackend() : nullptr;
    if (!backend || !project) {
        operation.fail(QStringLiteral("no archive back end"));
        return;
    }
    const QString folder = QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_ARCHIVES"));
    QObject::connect(backend, &projectsIO::ProjectsIOBackend::exportFinished, backend, [&operation, backend] {
        const QFileInfoList archives = QDir(backend->exportFolder()).entryInfoList({QStringLiteral("*.kwz")}, QDir::Files);
        if (backend->lastResult() != application::Result::SUCCESS || archives.size() != 1) {
            operation.fail(QStringLiteral("the export wrote %1 archives").arg(archives.size()));
            return;
        }
        QObject::connect(backend, &projectsIO::ProjectsIOBackend::importOneFinished, backend, [&operation, backend, archives](QUuid id) {
            if (id.isNull() || backend->importedProjects().size() != 1 || !backend->failedImports().isEmpty()) {
                operation.fail(QStringLiteral("the import failed: ") + backend->failedImports().join(QLatin1Char(',')));
                return;
            }
            record(archives.first().fileName() + QLatin1Char('|') + backend->importedProjects().first().name);
            operation.finish();
        }, Qt::SingleShotConnection);
        backend->importProject(QUrl::fromLocalFile(archives.first().absoluteFilePath()));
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

// Gives the new project an orthomosaic layer of the GeoTIFF named by TILLORA_PROBE_ORTHO (copied
// into the projects data folder) and the boundaries of the vector file named by
// TILLORA_PROBE_BOUNDARY; both are stored as the project stores every added layer. With
// TILLORA_PROBE_DSM also a surface model (see above).
QString addFixtureLayers(QObject* context)
{
    auto* project = qobject_cast<Project*>(context);
    if (!project)
        return QStringLiteral("no open project");
    auto& layers = LayerService::instance();
    std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer(QStringLiteral("Orthomosaic"), project->imageManager(), {}, {}));
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::copy(QString::fromLocal8Bit(qgetenv("TILLORA_PROBE_ORTHO")), path))
        return QStringLiteral("cannot copy the GeoTIFF to ") + path;
    if (layers.loadLayerImage(layer.get(), path, project->imageManager()) != application::LayerServiceErrorCode::NONE)
        return QStringLiteral("cannot open the GeoTIFF layer");
    project->addLayer(layer.release());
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
                // Asks the dashboard for its export dialog, as its settings page does, and records
                // whether the dialog opened with the stored projects listed.
                {QCommandLineOption(QStringLiteral("test::exportDialog"), QStringLiteral("open the export dialog")),
                 [](QList<QString>) {
                     auto* timer = new QTimer(QCoreApplication::instance());
                     timer->setInterval(50);
                     auto requested = std::make_shared<bool>(false);
                     auto ticks = std::make_shared<int>(0);
                     QObject::connect(timer, &QTimer::timeout, [requested, ticks] {
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             if (!quick)
                                 continue;
                             QQuickItem* host = findItem(quick->contentItem(), QStringLiteral("dashboardHost"));
                             QQuickItem* page = findItem(host, QStringLiteral("dashboardPage"));
                             if (!page)
                                 continue;
                             if (!*requested) {
                                 *requested = QMetaObject::invokeMethod(page, "exportRequested");
                                 continue;
                             }
                             QObject* dialog = host->findChild<QObject*>(QStringLiteral("projectsExportDialog"));
                             QObject* info = dialog ? dialog->findChild<QObject*>(QStringLiteral("selectionInfo")) : nullptr;
                             const QString text = info ? info->property("text").toString() : QString();
                             // The listing fills the dialog in the background.
                             if ((!dialog || text.isEmpty()) && ++*ticks < 200)
                                 continue;
                             record(dialog && dialog->property("visible").toBool()
                                        ? QStringLiteral("opened|") + text
                                        : QStringLiteral("not opened|%1|%2").arg(dialog != nullptr).arg(text));
                             QCoreApplication::exit(0);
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
                // Opens the first stored project from the dashboard as a click on its card does.
                {QCommandLineOption(QStringLiteral("test::openFirstProject"), QStringLiteral("open a stored project from the dashboard")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject* projects) {
                         const QVariantList stored = projects->property("projects").toList();
                         if (stored.isEmpty())
                             return false;
                         QMetaObject::invokeMethod(projects, "loadDBProject",
                                                   Q_ARG(QString, stored.first().toMap().value(QStringLiteral("id")).toString()),
                                                   Q_ARG(application::ProjectState, application::ProjectState::DEFAULT));
                         return true;
                     });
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
                     QObject::connect(timer, &QTimer::timeout, [timer, ticks, settled] {
                         for (QWindow* window : QGuiApplication::allWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             QQuickItem* image = quick ? findItem(quick->contentItem(), QStringLiteral("selectedLayerImage")) : nullptr;
                             if (!image)
                                 continue;
                             const bool shown = image->isVisible();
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
                             record((shown && layer ? layer->property("displayName").toString() : QStringLiteral("no picture")) + QLatin1Char('|')
                                    + QString::number(countItems(quick->contentItem(), QStringLiteral("boundaryOutline"))));
                             QCoreApplication::exit(0);
                         }
                     });
                     timer->start();
                 }},
                // Creates a project from the dashboard as its button does, once the dashboard shows.
                {QCommandLineOption(QStringLiteral("test::createProject"), QStringLiteral("create a project from the dashboard")),
                 [](QList<QString>) {
                     whenDashboardShows([](QObject* projects) {
                         return QMetaObject::invokeMethod(projects, "createEmptyProject", Q_ARG(int, 0), Q_ARG(QString, QString()));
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
                        operation.fail(error);
                    else
                        operation.finish();
                    return;
                }
                if (g_outcome == QLatin1String("archive")) {
                    archiveRoundTrip(operation, project);
                    return;
                }
                if (g_outcome == QLatin1String("fail"))
                    operation.fail(QStringLiteral("the test operation was told to fail"));
                else
                    operation.finish();
            })};
    }
};

} // namespace

int main(int argc, char* argv[])
{
    application::services::ApplicationInitializationService::addLeadingDomainModule([] { return std::make_shared<TestModule>(); });
    return runTillora(argc, argv);
}
