// The model download against a files service and an S3 stand-in on 127.0.0.1, and the service's
// reactions to the drawing modes and to the download's outcome.
#include "SAMPipelineTestAccess.h"
#include "SamProjectFixture.h"

#include "cloud/helpers/DeploymentHosts.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "common/helpers/SettingsBase.h"
#include "core/NotificationService.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwsam/SAMModelProvider.h"
#include "kwsam/SAMPipeline.h"
#include "SAMServiceTestAccess.h"
#include "kwsam/SAMService.h"
#include "localization/LocalizationService.h"
#include "login/LoginManager.h"
#include "testing/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace kwsam;
using layer_testing::waitUntil;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;

namespace {

// A signed-in user whose token never changes.
class StubProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
  // The callback runs before this call returns, so the token is there at once and no event loop is
  // needed for it.
  void requestAccessToken(QObject*, TokenCallback callback) override {
    callback(cloud::GenericStatus::SUCCESS, QStringLiteral("test-token"));
  }
};

// A provider whose session cannot be refreshed (no cloud to ask).
class UnrefreshableProvider : public StubProvider {
public:
  // The refresh fails before the call returns, with an empty token. Plain token requests are
  // inherited and still succeed.
  void refreshAccessToken(QObject*, TokenCallback callback) override {
    callback(cloud::GenericStatus::NETWORK_ERROR, QString());
  }
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Runs the provider against two loopback servers. The files server answers each request with the
// text in reply, which carries the credentials and the list of names; the s3 server then hands out
// the objects by their exact request path. A test chooses the outcome through reply, objects and
// replyDelayMs before it starts a download.
class ModelDownloadTest : public samtest::SamProjectTest {
protected:
  void SetUp() override {
    samtest::SamProjectTest::SetUp();
    // Starts without model files, so modelExists() is false until a test downloads or installs
    // them.
    QDir(models).removeRecursively();
    // The keys are request paths: the bucket name given in credentials(), then the file name.
    objects["/models/sam_encoder_vit_b.eonnx"] = readFile(INFER_TEST_DATA "/sam/sam_encoder_vit_b.eonnx");
    objects["/models/sam_decoder_vit_b.eonnx"] = readFile(INFER_TEST_DATA "/sam/sam_decoder_vit_b.eonnx");
    s3 = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& r) {
      std::lock_guard<std::mutex> lock(mutex);
      HttpResponse response;
      const auto found = objects.find(r.target);
      if (found == objects.end()) {
        // An unknown object gets a 404 with an XML error body, the way S3 reports a missing key.
        response.status = 404;
        response.reason = "Not Found";
        response.body = "<Error><Code>NoSuchKey</Code></Error>";
      } else {
        response.body = found->second;
      }
      return response;
    });
    files = std::make_unique<LoopbackHttpServer>([this](const HttpRequest&) {
      // The delay is slept through before the mutex is taken, so a held reply does not block
      // setReply() or the s3 handler, which use the same mutex.
      if (replyDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(replyDelayMs));
      std::lock_guard<std::mutex> lock(mutex);
      HttpResponse response;
      response.body = reply;
      return response;
    });
    // The addresses come from the running servers, so the settings can be written only after both
    // exist.
    settings.setValue("Deployment", "S3Endpoint", QString::fromStdString(s3->baseUrl()));
    settings.setValue(kModelsServiceGroup, kModelsServiceKey, QString::fromStdString(files->baseUrl() + "/sam"));
  }
  void TearDown() override {
    // Settings left behind would point later tests at servers that are gone. Some tests have
    // already removed the service key, so removing it must also work when it is absent.
    settings.remove("Deployment", "S3Endpoint");
    settings.remove(kModelsServiceGroup, kModelsServiceKey);
    samtest::SamProjectTest::TearDown();
  }

  // Runs one download and returns its outcome. The spy is connected before the start, so a signal
  // sent from within startDownloading() is counted too. If no signal comes within 60 seconds, the
  // expectation fails and the result is FAILED, which keeps first() from being called on an empty
  // spy.
  application::Result download(SAMModelProvider& provider) {
    QSignalSpy finished(&provider, &SAMModelProvider::downloadFinished);
    provider.startDownloading();
    provider.startDownloading();  // ignored while the first runs
    EXPECT_TRUE(waitUntil([&] { return finished.count() > 0; }, 60000));
    // Gives a second downloadFinished, caused by the repeated start, time to show up before the
    // count is checked.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 1);
    return finished.isEmpty() ? application::Result::FAILED : finished.first().first().value<application::Result>();
  }

  void setReply(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    reply = text;
  }

  // Wraps a JSON array in the service's reply. The text goes in as it is, so credentials("[]")
  // gives an empty Files list and the caller has to quote the names. The tests look for the key
  // and token values in the log, so a change here has to be made there as well.
  std::string credentials(const std::string& filesJson) const {
    return R"({"BucketName":"models","AccessKeyId":"AKIDSAM","SecretAccessKey":"very-secret-key",)"
           R"("SessionToken":"session-token-sam","Region":"eu-west-1","Files":)" + filesJson + "}";
  }

  common::helpers::SettingsBase settings;
  StubProvider user;
  std::mutex mutex;
  std::map<std::string, std::string> objects;
  std::string reply;
  // Atomic because the files handler reads it without holding the mutex.
  std::atomic<int> replyDelayMs{0};
  // The servers are declared last and so destroyed first, while the mutex, the objects and the
  // reply that their handlers use still exist.
  std::unique_ptr<LoopbackHttpServer> s3;
  std::unique_ptr<LoopbackHttpServer> files;
};

}  // namespace

TEST_F(ModelDownloadTest, DownloadsTheListedModelsOnce) {
  // The 7 and the null are not file names. They are passed over without spoiling the download, and
  // the two strings lead to exactly two S3 requests.
  setReply(credentials(R"(["sam_encoder_vit_b.eonnx", 7, "sam_decoder_vit_b.eonnx", null])"));
  SAMModelProvider provider(&user);
  EXPECT_FALSE(provider.modelExists());
  samtest::LogCapture log;
  EXPECT_EQ(download(provider), application::Result::SUCCESS);
  EXPECT_TRUE(provider.modelExists());
  EXPECT_TRUE(readFile(models + "sam_encoder_vit_b.eonnx") == objects["/models/sam_encoder_vit_b.eonnx"]);
  EXPECT_TRUE(readFile(models + "sam_decoder_vit_b.eonnx") == objects["/models/sam_decoder_vit_b.eonnx"]);
  // The temporary name must be gone once the model is in place.
  EXPECT_FALSE(QFile::exists(models + "sam_encoder_vit_b.eonnx.tmp_download"));
  ASSERT_EQ(files->requests().size(), 1u);
  EXPECT_EQ(files->requests().front().method, "GET");
  EXPECT_EQ(files->requests().front().target, "/sam");
  EXPECT_EQ(s3->requests().size(), 2u);
  EXPECT_FALSE(log.contains("very-secret-key"));
  EXPECT_FALSE(log.contains("session-token-sam"));

  // Present files are never fetched again.
  EXPECT_EQ(download(provider), application::Result::SUCCESS);
  EXPECT_TRUE(log.contains("SAMModelProvider: sam_encoder_vit_b.eonnx already exists."));
  // The server's list keeps growing over both runs, so two still means that the second run fetched
  // nothing.
  EXPECT_EQ(s3->requests().size(), 2u);
}

// Replies that are well formed but bring no model and replies that cannot be used at all end
// alike, as INCOMPLETE. The cases are told apart by the text they leave in the log.
TEST_F(ModelDownloadTest, RepliesThatDoNotGiveTheModelEndIncomplete) {
  struct Case {
    const char* name;
    std::string reply;
    const char* logged;
  };
  // Replies that fail to parse are masked as raw text, so the masking has to find the end of a
  // value by itself. In "A\"B" the escaped quote does not end the value, and the whole of it
  // becomes ***. The number 7 is no string and stays, while the string value after it is still
  // masked.
  const Case cases[] = {
      {"empty list", credentials("[]"), "download finished 0"},
      {"other names only", credentials(R"(["readme.txt"])"), "starting download the file readme.txt"},
      {"path outside the folder", credentials(R"(["../sam_encoder_vit_b.eonnx", "sub/x.eonnx"])"),
       "refusing the file name ../sam_encoder_vit_b.eonnx"},
      {"not JSON", R"({"AccessKeyId":"AKIDSAM","SecretAccessKey":"very-secret-key","SessionToken":"session-token-sam")",
       "failed to parse the json response: "},
      {"an array", "[1, 2]", "failed to parse the json response: [1, 2]"},
      // An almost-JSON reply is logged with its credential values masked.
      {"masked", R"({"AccessKeyId" : "A\"B", "Region":"r")", R"(failed to parse the json response: {"AccessKeyId" : "***", "Region":"r")"},
      // A value that never closes is masked to the end; a key without a string value stays.
      {"unterminated", "{\"Region\":\"r\", \"SessionToken\"  :  \"session-token-sam",
       "failed to parse the json response: {\"Region\":\"r\", \"SessionToken\"  :  \"***"},
      {"not a string", R"({"SecretAccessKey": 7, "AccessKeyId":"AKIDSAM")",
       R"(failed to parse the json response: {"SecretAccessKey": 7, "AccessKeyId":"***")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setReply(c.reply);
    // A new provider and a new log capture for each case, so neither state nor text from an
    // earlier reply can satisfy a later check.
    SAMModelProvider provider(&user);
    samtest::LogCapture log;
    EXPECT_EQ(download(provider), application::Result::INCOMPLETE);
    EXPECT_TRUE(log.contains(c.logged)) << log.text();
    EXPECT_FALSE(log.contains("very-secret-key"));
    EXPECT_FALSE(log.contains("session-token-sam"));
    EXPECT_FALSE(provider.modelExists());
    // Joined to the models folder unchecked, the name ../sam_encoder_vit_b.eonnx would end up
    // here, one level higher.
    EXPECT_FALSE(QFile::exists(data + "sam_encoder_vit_b.eonnx"));
  }
}

// The files are stored as they arrive: their content is the segmentation's to open.
TEST_F(ModelDownloadTest, FilesAreStoredAsTheyArrive) {
  objects["/models/sam_encoder_vit_b.eonnx"] = "<html>captive portal</html>";
  setReply(credentials(R"(["sam_encoder_vit_b.eonnx", "sam_decoder_vit_b.eonnx"])"));
  SAMModelProvider provider(&user);
  EXPECT_EQ(download(provider), application::Result::SUCCESS);
  QFile stored(models + "sam_encoder_vit_b.eonnx");
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), QByteArray("<html>captive portal</html>"));
  stored.close();
  EXPECT_TRUE(QFile::exists(models + "sam_decoder_vit_b.eonnx"));
  // A missing object fails its task; a leftover temporary file is not the model.
  ASSERT_TRUE(QFile::remove(models + "sam_encoder_vit_b.eonnx"));
  objects.erase("/models/sam_encoder_vit_b.eonnx");
  QFile leftover(models + "sam_encoder_vit_b.eonnx.tmp_download");
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();
  // The decoder is still there from the first run, but the encoder exists under its temporary name
  // alone, and that does not count.
  EXPECT_FALSE(provider.modelExists());
  // The encoder's request now gets a 404. One failed file is enough for INCOMPLETE, even though
  // the decoder is already present.
  EXPECT_EQ(download(provider), application::Result::INCOMPLETE);
}

TEST_F(ModelDownloadTest, AProviderGoingWhileTheCredentialsAreAskedForDoesNotWaitForThem) {
  setReply(credentials(R"(["sam_encoder_vit_b.eonnx"])"));
  // Holds the reply for 3 seconds, so that the provider can be destroyed while its request is
  // still open.
  replyDelayMs = 3000;
  auto provider = std::make_unique<SAMModelProvider>(&user);
  provider->startDownloading();
  // Waits until the request has reached the server; destroying the provider earlier would not test
  // an open request.
  ASSERT_TRUE(waitUntil([&] { return !files->requests().empty(); }, 10000));
  QElapsedTimer clock;
  clock.start();
  provider.reset();
  // Destruction has to take less than 2.5 seconds. Sitting out the 3 second reply would exceed
  // that, since the request has only just arrived.
  EXPECT_LT(clock.elapsed(), 2500);
  // Waits beyond the held reply, 3200 ms against 3000, so that a late answer has its chance to
  // start a download before the file is looked for.
  QTest::qWait(3200);
  EXPECT_FALSE(QFile::exists(models + "sam_encoder_vit_b.eonnx"));
}

TEST_F(ModelDownloadTest, WithoutAConfiguredServiceTheFilesServiceIsNotReached) {
  // Without this setting there is no address to ask: the run ends as INCOMPLETE with a logged
  // failure, and the files server sees no request.
  settings.remove(kModelsServiceGroup, kModelsServiceKey);
  SAMModelProvider provider(&user);
  samtest::LogCapture log;
  EXPECT_EQ(download(provider), application::Result::INCOMPLETE);
  EXPECT_TRUE(log.contains("failed to download the model: ")) << log.text();
  EXPECT_TRUE(files->requests().empty());
}

// Whether the model can be had, asked before a segmentation tool arms: with its files, or with a
// model service (a download without sign-in); with neither the user is told why, once.
TEST_F(ModelDownloadTest, TheModelCanBeHadFromItsFilesOrAService) {
  {
    SAMService service(&user, nullptr);
    EXPECT_TRUE(service.modelUnavailableReason().isEmpty()) << "a model service is configured";
  }
  settings.remove(kModelsServiceGroup, kModelsServiceKey);
  {
    SAMService service(&user, nullptr);
    // The reason names the models folder, in the platform's own path notation, so the user can see
    // where the files are expected.
    EXPECT_TRUE(service.modelUnavailableReason().contains(QDir::toNativeSeparators(models)))
        << service.modelUnavailableReason().toStdString();
    // The spy stays connected over the language change, so its count goes from 1 to 2: one notice
    // for each failed check.
    QSignalSpy notified(NotificationService::instance(), &NotificationService::notificationChanged);
    EXPECT_FALSE(service.checkModelObtainable());
    ASSERT_EQ(notified.count(), 1);
    const auto notification = notified.last().first().value<NotificationDataPtr>();
    EXPECT_EQ(notification->type, notification::Type::MESSAGE);
    EXPECT_EQ(notification->title, "AI tools not available");
    EXPECT_FALSE(notification->message.startsWith("R0")) << notification->message.toStdString();

    // In German the notice reads in German, still naming the folder.
    LocalizationService language(QCoreApplication::instance());
    language.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_FALSE(service.checkModelObtainable());
    // The language is set back before the next ASSERT, which leaves the scope when it fails and
    // would skip the reset.
    language.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    ASSERT_EQ(notified.count(), 2);
    const auto german = notified.last().first().value<NotificationDataPtr>();
    EXPECT_EQ(german->title, QString::fromUtf8("KI-Werkzeuge nicht verfügbar"));
    EXPECT_TRUE(german->message.startsWith("Die KI-Werkzeuge")) << german->message.toStdString();
    EXPECT_TRUE(german->message.contains(QDir::toNativeSeparators(models))) << german->message.toStdString();
  }
  // SetUp removed the folder, so it is created again before the models go in.
  QDir().mkpath(models);
  installModels();
  {
    SAMService service(&user, nullptr);
    QSignalSpy notified(NotificationService::instance(), &NotificationService::notificationChanged);
    // The service setting is still removed at this point, so the files alone make the check pass,
    // and no notice is sent.
    EXPECT_TRUE(service.checkModelObtainable());
    EXPECT_EQ(notified.count(), 0);
  }
}

// With a login manager a missing model is asked for only through the session check, whatever
// the model service: where no cloud is configured the check cannot refresh the session and says so, nothing is
// downloaded and the drawing mode stays as it was.
TEST_F(ModelDownloadTest, WithALoginManagerTheSessionCheckComesFirst) {
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  addOrthophoto(ortho);
  // With a cloud configured the session check could take another course, and the failure expected
  // below would not be certain.
  if (cloud::helpers::cloudConfigured()) GTEST_SKIP() << "a cloud is configured on this machine";
  settings.remove(kModelsServiceGroup, kModelsServiceKey);
  // The mode that must still be set after the failed session check.
  project->setProjectState(application::ProjectState::ANNOTATE);
  login::LoginManager login(nullptr, nullptr, nullptr, nullptr, nullptr);
  UnrefreshableProvider noCloud;
  SAMService service(&noCloud, &login);
  QSignalSpy notified(NotificationService::instance(), &NotificationService::notificationChanged);
  QSignalSpy finished(kwsam::SAMServiceTestAccess::modelProvider(service), &SAMModelProvider::downloadFinished);
  samtest::LogCapture log;
  // Choosing the segmentation polygon is what makes the service look for the model. The spies and
  // the log capture are set up before it, so they miss nothing that happens during the call.
  project->annotationBackend()->addPolygonStart(geometry::VisualGeometryType::ANNOTATION_SAM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return notified.count() > 0; }, 10000));
  EXPECT_EQ(notified.count(), 1);
  EXPECT_EQ(notified.last().first().value<NotificationDataPtr>()->code, notification::Code::SESSION_EXPIRED);
  EXPECT_FALSE(log.contains("the tool stays off")) << log.text();
  EXPECT_EQ(project->projectState(), application::ProjectState::ANNOTATE) << "the mode does not change";
  // Gives a download started by mistake a moment to report before its absence is checked.
  QTest::qWait(50);
  EXPECT_EQ(finished.count(), 0) << "nothing is downloaded";
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*SAMService::pipeline()));
}

// Takes one project through the drawing modes, first without the model and then with it.
// SAMService::pipeline() is static and returns nothing before the first service is made. The
// chosen tool also sets the default simplification distance: 1 for annotations, 15 for boundaries
// and 2 for obstacles.
TEST_F(ModelDownloadTest, ServiceFollowsTheDrawingModes) {
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  addOrthophoto(ortho);
  EXPECT_FALSE(SAMService::pipeline());
  {
    // The model missing and no login manager: the download starts at once and its failure leaves
    // the tool with the error notification.
    settings.remove(kModelsServiceGroup, kModelsServiceKey);
    project->setProjectState(application::ProjectState::ANNOTATE);
    SAMService service(&user, nullptr);
    EXPECT_EQ(service.minSimplificationDistance(), 1);
    EXPECT_EQ(service.maxSimplificationDistance(), 20);
    // Until a tool is chosen the default is 0, which lies below the smallest distance of 1.
    EXPECT_EQ(service.defaultSimplificationDistance(), 0);
    QSignalSpy notified(NotificationService::instance(), &NotificationService::notificationChanged);
    QSignalSpy finished(kwsam::SAMServiceTestAccess::modelProvider(service), &SAMModelProvider::downloadFinished);
    samtest::LogCapture log;
    project->annotationBackend()->addPolygonStart(geometry::VisualGeometryType::ANNOTATION_SAM);
    EXPECT_EQ(service.defaultSimplificationDistance(), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, 60000));
    EXPECT_TRUE(log.contains("SamService: SAM model download failed, stopping the pipeline."));
    // Other notices may come first, so at least one is required and the last one is examined.
    ASSERT_GE(notified.count(), 1);
    const auto notification = notified.last().first().value<NotificationDataPtr>();
    EXPECT_EQ(notification->code, notification::Code::FAILED_TO_DOWLOAD_SAM_MODELS);
    EXPECT_EQ(notification->title, "No internet connection");
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT) << "the tool is left";
  }
  // The service went out of scope with the block above, and its pipeline is no longer offered.
  EXPECT_FALSE(SAMService::pipeline());

  installModels();
  SAMService service(&user, nullptr);
  auto pipeline = SAMService::pipeline();
  // Connected before the tool is chosen, because initStarted is sent while addBoundaryStart()
  // runs: its count is read right after the call, without waiting.
  QSignalSpy initStarted(pipeline.get(), &SAMPipeline::initStarted);
  QSignalSpy distance(&service, &SAMService::defaultSimplificationDistanceChanged);
  project->createBoundaryBackend();
  project->boundaryBackend()->addBoundaryStart(geometry::VisualGeometryType::BOUNDARY_SAM);
  EXPECT_EQ(service.defaultSimplificationDistance(), 15);
  EXPECT_EQ(distance.count(), 1);
  EXPECT_EQ(initStarted.count(), 1);
  QSignalSpy initFinished(pipeline.get(), &SAMPipeline::initFinished);
  // Unlike its start, the end of the initialisation is not expected at once, so the test waits up
  // to 90 seconds before it asks isReady().
  ASSERT_TRUE(waitUntil([&] { return initFinished.count() > 0; }, 90000));
  EXPECT_TRUE(service.isReady());
  // Changing from one segmentation tool to another keeps the running pipeline and changes just the
  // default distance, here from 15 to 2.
  project->boundaryBackend()->addBoundaryStart(geometry::VisualGeometryType::OBSTACLE_SAM);
  EXPECT_EQ(service.defaultSimplificationDistance(), 2);
  EXPECT_EQ(initStarted.count(), 1) << "start on a started pipeline does nothing";
  // Any annotation change sets the default to 1, and a non-segmentation mode stops the pipeline.
  project->annotationBackend()->addAnnotationStart(application::GeometryType::POLYGON);
  EXPECT_EQ(service.defaultSimplificationDistance(), 1);
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
  // Leaving the boundary segmentation type stops it as well; a held pipeline outlives the service.
  project->boundaryBackend()->addBoundaryStart(geometry::VisualGeometryType::BOUNDARY);
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));

  // Clearing the selected layer in boundary segmentation leaves the tool and stops the pipeline.
  project->setProjectState(application::ProjectState::BOUNDARY);
  project->boundaryBackend()->addBoundaryStart(geometry::VisualGeometryType::BOUNDARY_SAM);
  EXPECT_TRUE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline)) << "the layer already has its overview: started at once";
  project->setSelectedLayer({});
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
  EXPECT_NE(project->projectState(), application::ProjectState::BOUNDARY);

  // The service of a closed project may go after the next project's was made: it leaves that
  // one's pipeline alone.
  auto* earlier = new SAMService(&user, nullptr);
  // Plain pointers let the older service be deleted first, which objects in one scope, destroyed
  // in reverse order, could not show. Making this one replaces the pipeline that
  // SAMService::pipeline() returns.
  auto* next = new SAMService(&user, nullptr);
  const auto current = SAMService::pipeline();
  EXPECT_NE(current, pipeline);
  delete earlier;
  EXPECT_EQ(SAMService::pipeline(), current);
  // Deleting the service that owns the current pipeline clears the static access. It does not fall
  // back to the pipeline of the first service, which is still alive here.
  delete next;
  EXPECT_FALSE(SAMService::pipeline());
}
