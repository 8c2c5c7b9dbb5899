// A stored project with the real orthophoto and surface model exported as a folder: every file
// byte-identical to its source (cmp), the document beside them, the chosen folder opened, busy
// state and analytics closed; the missing-file and free-space questions; a cancel writes no document.
#include "export/project/ProjectExport.h"
#include "../src/project/ProjectExportListing.h"

#include "ExportFileChecks.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/ProgressUpdater.h"
#include "core/StorageProvider.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "FileServiceTestAccess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

using exportChecks::shellQuoted;
using tillora::testing::hasCommand;
using tillora::testing::runCommand;

namespace {

// The progress bar: counts what it is told and, when asked, cancels at the first step.
class TestProgressTarget : public helpers::progress::ProgressTarget {
    Q_OBJECT
public:
    void startProgress(quint32) override {}
    // The lock guards the list, as QStringList takes no concurrent writes. The message also marks
    // where copying begins, so steps reported before it do not trigger the cancel.
    void setProgressMessage(const QString& text) override
    {
        std::lock_guard lock(mutex);
        messages << text;
        if (text == QString("Exporting…"))
            exporting = true;
    }
    void incrementProgress(float step) override
    {
        total = total + step;
        // exchange returns the old value, so the signal goes out once until a test sets cancelled
        // back to false. The flag is left alone while the other two conditions do not hold.
        if (cancelAtFirstStep && exporting && !cancelled.exchange(true))
            emit progressCancelled();
    }
    void completeProgress() override { completed = true; }
    void stopProgress() override { stopped = true; }

    std::mutex mutex;
    QStringList messages;
    std::atomic<float> total{0.0f};
    std::atomic<bool> completed{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> exporting{false};
    std::atomic<bool> cancelAtFirstStep{false};
    std::atomic<bool> cancelled{false};

signals:
    void progressCancelled();
};

} // namespace

// The fixture stands in for everything around an export: stored records, progress bar, folder
// opener and notification listeners. Tests start an export and then read what these collected.
class ProjectExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ortho = rendertest::orthophoto();
        const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        // A skip leaves SetUp here, with no project open and no listener connected. TearDown still
        // runs and has to cope with that.
        if (!ortho || !dsm)
            GTEST_SKIP() << "shared data (orthophoto, EX_DSM1) is not present";
        if (!hasCommand("cmp"))
            GTEST_SKIP() << "cmp missing";
        // Comes before the records below, because its constructor installs the storage they are
        // saved in and puts ortho.tif in the projects data folder.
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        ImageLayer* surface = open->addImageLayer(*dsm, "Surface", application::ImageLayerType::DSM);
        ASSERT_TRUE(open->copied);
        ASSERT_NE(surface, nullptr);
        // The copy gets a generated name, so it has to be read back from the layer.
        surfaceFile = surface->fileName();
        // The stored records of a project "Farm" with both rasters.
        data::storage::Project record;
        // This stored project has its own id and is separate from the open one, although both are
        // called "Farm". The export finds it in storage by that id.
        record.setUuid(QUuid::createUuid());
        record.setName("Farm");
        for (const auto& [name, file] : {std::pair<QString, QString>{"Field 1", "ortho.tif"}, {"Surface", surfaceFile}}) {
            data::storage::Layer layer;
            layer.setUuid(QUuid::createUuid());
            layer.setDisplayName(name);
            layer.setLayerType(static_cast<int>(application::LayerType::IMAGE));
            layer.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
            layer.setFileName(file);
            ASSERT_TRUE(StorageProvider::storage()->saveLayer(layer));
            // The project refers to its layers by id only, so each layer is saved on its own
            // first.
            record.addLayer(layer.uuid());
        }
        ASSERT_TRUE(StorageProvider::storage()->saveProject(record));
        projectId = record.uuid().toString(QUuid::WithoutBraces);
        out = QString::fromStdString((dir.path() / "out").string());
        // Made beforehand, so a test that finds it empty afterwards knows the export wrote
        // nothing.
        QDir().mkpath(out);
        helpers::progress::ProgressTarget::setTarget(&progress);
        // Records the address instead of opening a window on the machine that runs the tests, and
        // reports success to the exporter.
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // There is no context object, so the lambda runs directly in the emitting thread and
        // nothing cuts the connection when the fixture dies. The handle is kept so that TearDown
        // can do it.
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) { notifications << n; });
        noticeConnection = QObject::connect(NotificationService::instance(), &NotificationService::noticeShown,
                                            [this](const QString& text) { notices << text; });
    }
    void TearDown() override
    {
        // The service, the opener and the progress target outlive the fixture, so whatever points
        // into it is taken back here. After a skipped SetUp these calls find nothing to undo,
        // which does no harm.
        QObject::disconnect(connection);
        QObject::disconnect(noticeConnection);
        fileService::setUrlOpener({});
        helpers::progress::ProgressTarget::setTarget(nullptr);
        open.reset();
    }
    // Searches from the newest backwards, so a question asked twice yields the later one. Null
    // means that no notification with this code has arrived.
    NotificationDataPtr lastNotification(notification::Code code) const
    {
        for (auto it = notifications.rbegin(); it != notifications.rend(); ++it)
            if ((*it)->code == code)
                return *it;
        return nullptr;
    }
    // Starts the export and waits for its end; false when it did not end within a minute.
    bool exportAndWait()
    {
        finishedCount = 0;
        // The callback counts instead of setting a flag, so a test can also notice an export that
        // reports its end twice. qWaitFor keeps the event loop running meanwhile.
        projectExporter::exportProject(projectId, QUrl::fromLocalFile(out), &context, &busy, [this] { ++finishedCount; });
        return QTest::qWaitFor([&] { return finishedCount > 0; }, 60000);
    }
    bool identical(const QString& a, const QString& b) const
    {
        // cmp -s prints nothing and the echo runs only when it succeeds. A difference or an absent
        // file therefore gives empty output, which counts as not identical.
        return runCommand("cmp -s " + shellQuoted(a.toStdString()) + " " + shellQuoted(b.toStdString()) +
                          " && echo same") == "same\n";
    }

    tillora::testing::TempDir dir;
    std::optional<std::filesystem::path> ortho;
    std::unique_ptr<rendertest::OpenProject> open;
    QString surfaceFile;
    QString projectId;
    QString out;
    TestProgressTarget progress;
    QObject context;
    BusyStateController busy{0};
    QList<QUrl> opened;
    QList<NotificationDataPtr> notifications;
    QStringList notices;
    QMetaObject::Connection connection;
    QMetaObject::Connection noticeConnection;
    int finishedCount = 0;
};

TEST_F(ProjectExportTest, FolderHoldsTheDocumentAndByteIdenticalFiles)
{
    // Taken before the export as the list to compare against. Both rasters must be in it, or the
    // comparison below would not cover them.
    const ProjectFileList list = ProjectService::listProjectFiles(projectId, false, false, 1 | 8, 0);
    ASSERT_FALSE(list.failed);
    ASSERT_TRUE(list.files.contains("ortho.tif"));
    ASSERT_TRUE(list.files.contains(surfaceFile));

    ASSERT_TRUE(exportAndWait());
    EXPECT_EQ(finishedCount, 1);
    int compared = 0;
    for (const QString& file : list.files) {
        const QString source = ApplicationPaths::projectsDataPath() + file;
        if (!QFileInfo::exists(source))
            continue;  // the snapshot, not made for this project
        ++compared;
        EXPECT_TRUE(identical(source, out + "/Farm/Data/" + file)) << file.toStdString();
    }
    // Files without a source are passed over above, so this makes sure that at least the two
    // rasters were really compared.
    EXPECT_GE(compared, 2);
    QFile document(out + "/Farm/Farm.kwf");
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(document.readAll()).object();
    EXPECT_EQ(json.value("name").toString(), "Farm");
    EXPECT_EQ(json.value("layers").toArray().size(), 2);
    EXPECT_TRUE(json.value("exported").toBool());
    // The chosen folder (not the project folder) is opened and named by the notice; the bar went
    // full and completed.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(opened.front().toLocalFile()), out);
    EXPECT_EQ(notices, QStringList({"Export finished: the files are in " + QDir::cleanPath(out)}));
    EXPECT_EQ(progress.messages.count("Exporting…"), 1);
    // Set by completeProgress(), not by the sum of the steps, which stops one share short of full.
    EXPECT_TRUE(progress.completed);
    // Every listed file, the missing snapshot too, moved the bar by one share of m + 1.
    EXPECT_NEAR(progress.total.load(), float(list.files.size()) / float(list.files.size() + 1), 1e-4);
    EXPECT_EQ(lastNotification(notification::Code::PROJECT_EXPORT_FAILED), nullptr);
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::PROJECT_EXPORTED));
    // The busy state may end a little after the finish callback, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 5000));

    // A chosen folder already named after the project receives it directly.
    out += "/Farm";
    // The folder still holds the first export, so this run also writes over existing files. The
    // absence of a nested Farm/Farm.kwf shows that no second folder level was added.
    ASSERT_TRUE(exportAndWait());
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm.kwf"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Farm.kwf"));
}

TEST_F(ProjectExportTest, MissingLayerFileIsAskedAboutAndSkipped)
{
    // Only the file goes. The stored layer still names it, which is what makes the export ask.
    ASSERT_TRUE(QFile::remove(ApplicationPaths::projectsDataPath() + surfaceFile));
    projectExporter::exportProject(projectId, QUrl::fromLocalFile(out), &context, &busy, [this] { ++finishedCount; });
    // Read without waiting: the question is raised before exportProject returns.
    NotificationDataPtr question = lastNotification(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->type, notification::Type::QUESTION);
    EXPECT_TRUE(question->message.contains("'Farm'"));
    // Calling the stored callback plays the user's click. A refusal ends the export at once, so
    // the finish callback has already run by the next line.
    question->optionCallbacks[notification::CANCEL]();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm"));

    finishedCount = 0;
    // Cleared so that the lookup below cannot return the question already answered.
    notifications.clear();
    projectExporter::exportProject(projectId, QUrl::fromLocalFile(out), &context, &busy, [this] { ++finishedCount; });
    question = lastNotification(notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS);
    ASSERT_NE(question, nullptr);
    question->optionCallbacks[notification::YES]();
    // After a yes the files are copied in the background, so this path needs the wait that the
    // cancel did not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finishedCount > 0; }, 60000));
    EXPECT_TRUE(identical(ApplicationPaths::projectsDataPath() + "ortho.tif", out + "/Farm/Data/ortho.tif"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Data/" + surfaceFile));
    // The layer whose file is missing stays in the document.
    QFile document(out + "/Farm/Farm.kwf");
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(document.readAll())["layers"].toArray().size(), 2);
}

TEST_F(ProjectExportTest, TooLittleSpaceAsksFirstAndCancelWritesNothing)
{
    ProjectFileList list = ProjectService::listProjectFiles(projectId, false, false, 1 | 8, 0);
    // 2 to the power of 60 bytes is about 1.15 million terabytes, more than the disk has free. The
    // cast comes before the shift because a plain int is too narrow for it. The file names stay
    // real, so "Continue" can still copy them.
    list.totalSize = qint64(1) << 60;
    projectExporter::exportProjectListing(&context, list, out, &busy, [this] { ++finishedCount; });
    const NotificationDataPtr warning = lastNotification(notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->type, notification::Type::WARNING);
    // A placeholder left in the text would mean that one of the values was not filled in.
    EXPECT_FALSE(warning->message.contains("%1"));
    EXPECT_FALSE(warning->message.contains("%2"));
    QTest::qWait(20); // the debounce timer's turn: nothing is busy while the question is open
    EXPECT_FALSE(busy.isBusy());
    warning->optionCallbacks[notification::CANCEL]();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(QDir(out).isEmpty());
    EXPECT_FALSE(progress.messages.contains("Exporting…"));

    // "Continue" copies as if there were room.
    projectExporter::exportProjectListing(&context, list, out, &busy, [this] { ++finishedCount; });
    // Both warnings are in the list by now, and the search from the end picks the second.
    lastNotification(notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT)->optionCallbacks[notification::YES]();
    // The cancelled attempt already counted one, so the end of this export is the second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finishedCount > 1; }, 60000));
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Farm.kwf"));
}

TEST_F(ProjectExportTest, CancelWritesNoDocumentAndKeepsWhatWasThere)
{
    progress.cancelAtFirstStep = true;
    ASSERT_TRUE(exportAndWait());
    EXPECT_TRUE(progress.cancelled);
    // The copy stopped at its first file: the folders made before it stay, the stopped file is
    // gone and no project document was written.
    EXPECT_TRUE(QFileInfo::exists(out + "/Farm/Data"));
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Farm.kwf"));
    QDirIterator files(out + "/Farm", QDir::Files, QDirIterator::Subdirectories);
    // The streamed text is evaluated only when the check fails, so next() is not called on an
    // exhausted iterator.
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    ASSERT_TRUE(QDir(out + "/Farm").removeRecursively());

    // A project folder that was there before keeps what it held.
    ASSERT_TRUE(QDir().mkpath(out + "/Farm"));
    QFile kept(out + "/Farm/notes.txt");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("mine");
    kept.close();
    // Without this the exchange in incrementProgress would see the earlier cancel and let the
    // second export run through.
    progress.cancelled = false;
    ASSERT_TRUE(exportAndWait());
    EXPECT_TRUE(progress.cancelled);
    // Lists files at the top level only, so a Data folder left by the stopped copy does not matter
    // here.
    EXPECT_EQ(QDir(out + "/Farm").entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"notes.txt"});
    EXPECT_FALSE(QFileInfo::exists(out + "/Farm/Farm.kwf"));
    // Nothing clears this list in between, so it speaks for both cancelled runs. A cancel opens no
    // folder and, as checked next, is not reported as a failure.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(lastNotification(notification::Code::PROJECT_EXPORT_FAILED), nullptr);
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::PROJECT_EXPORTED));
}

TEST_F(ProjectExportTest, UnknownProjectFailsWithANotification)
{
    // A fresh random id matches no stored project. The failure is found before anything is copied,
    // so the callback has run by the time the call returns.
    projectExporter::exportProject(QUuid::createUuid().toString(), QUrl::fromLocalFile(out), &context, &busy,
                                   [this] { ++finishedCount; });
    EXPECT_EQ(finishedCount, 1);
    EXPECT_NE(lastNotification(notification::Code::PROJECT_EXPORT_FAILED), nullptr);
    EXPECT_TRUE(QDir(out).isEmpty());
}

#include "ProjectExportTest.moc"
