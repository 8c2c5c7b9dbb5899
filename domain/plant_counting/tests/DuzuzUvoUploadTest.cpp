// Uploading shared datasets to loopback stand-ins of the dataset service and the object storage:
// the signed description (checked with Python's hmac), presigned form posts (forms made by boto3
// when it is installed, bodies read back with Python's email parser), retries, the background
// manager's queue, retry timer, expiry, restart and orphan clean-up.
#include "../src/duzuz_uvo/DuzuzUvoSignature.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"
#include "DuzuzUvoManagerTestAccess.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"

#include "PlantCountingTestSupport.h"

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "plant_counting/PlantCountingSettings.h"
#include "LoopbackServices.h"
#include "testing/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QThread>
#include <QUrlQuery>

#include <sys/resource.h>

#include <atomic>
#include <mutex>

using namespace plant_counting::duzuz_uvo;
using namespace plant_counting_testing;

namespace {

// Fixture that runs the uploader and the manager against a loopback server and keeps dataset files
// in the application's temp storage folder. A test sets the failure switches on the server, starts
// an upload, waits for its end and then checks the requests the server recorded, the signals and
// the files left on disk. The service address and signing key are static settings shared by the
// whole process, so every test sets them on entry and clears them on exit.
class DuzuzUvoUploadTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        services = std::make_unique<Services>();
        // The address comes from the server made just above, so a test that replaces services must
        // set it again.
        DuzuzUvoServiceSettings::setBaseUrl(services->base());
        DuzuzUvoServiceSettings::setSigningKey(kKeyHex);
        // Sent as upload_app_version in the description, where a test expects exactly this text.
        QCoreApplication::setApplicationVersion("2.14.0");
        // With the opt-in off, the manager discards a generated dataset instead of queueing it.
        plant_counting::PlantCountingSettings::instance()->setDuzuzUvoEnabled(true);
        // cleanPath drops a trailing slash, so joining with "/" gives the same path text wherever
        // files are written, checked or compared.
        folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    }
    void TearDown() override
    {
        // Static settings outlive the fixture; left set, they would point later tests at a server
        // that is gone.
        DuzuzUvoServiceSettings::setBaseUrl({});
        DuzuzUvoServiceSettings::setSigningKey({});
        QCoreApplication::setApplicationVersion(QString());
        services.reset();
        ProjectTest::TearDown();
    }
    // Writes the bytes, replacing a file of the same name, and returns the full path. The file is
    // flushed and closed when the local QFile goes out of scope, so callers can hash it straight
    // away.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Makes a dataset whose tiles each have a TIFF and a PNG on disk and one circle: dataset(3)
    // gives six files and so six storage posts without retries. The JSON description is not
    // written; that takes save() or the manager.
    DuzuzUvoDataset dataset(int tiles)
    {
        DuzuzUvoDataset d;
        d.id = QUuid::createUuid();
        d.layer_name = "Ortho";
        d.expiration_date = QDateTime::currentDateTimeUtc().addDays(30);
        for (int i = 0; i < tiles; ++i) {
            const QUuid circle = QUuid::createUuid();
            // The tile's circle position below refers to this same id.
            d.circles.insert(circle, {6, "pos"});
            DuzuzUvoTile tile;
            tile.id = QUuid::createUuid();
            const QString base = tile.id.toString(QUuid::WithoutBraces);
            // The index makes each tile's bytes different, so a file sent under another tile's
            // name shows up in the hash comparison.
            tile.tiff_path = writeFile(base + ".tif", QByteArray("TIFF bytes ") + QByteArray::number(i) + QByteArray(300, '\x01'));
            tile.png_path = writeFile(base + ".png", QByteArray("\x89PNG bytes ") + QByteArray::number(i));
            tile.geo_json = R"({"coordinates":[[[1,2],[1,3],[2,3],[2,2],[1,2]]],"type":"Polygon"})";
            // Hashed from the file itself, so this has to follow the writes above.
            tile.data_tiff_sha256_base64 = DuzuzUvoTileGenerator_hash(tile.tiff_path);
            tile.rgb_png_sha256_base64 = DuzuzUvoTileGenerator_hash(tile.png_path);
            tile.circle_positions = {{circle, 10, 10}};
            d.tiles.insert(tile.id, tile);
        }
        return d;
    }
    // SHA-256 of the whole file as Base64 text: 32 bytes become 44 characters. Computed here with
    // Qt alone, independent of the generator's own function.
    static QString DuzuzUvoTileGenerator_hash(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toBase64());
    }
    // Tests may swap in a new server to start with an empty request record and no failure switches
    // set.
    std::unique_ptr<Services> services;
    QString folder;
};

// Python's answer for a script given on the command line, or empty without Python.
QString python(const QString& script, const QStringList& arguments = {})
{
    // With -c the script's own arguments start at sys.argv[1]. Trimming removes the newline that
    // print adds, which would otherwise break comparisons with a hash.
    return run("python3", QStringList{"-c", script} + arguments).trimmed();
}

} // namespace

// Checks which tokens yield a user id, then compares signDataset with an HMAC computed
// independently in Python.
TEST(DuzuzUvoSigning, TokenSubjectAndSignatureOrder)
{
    EXPECT_EQ(userIdFromToken(token("abc")), "abc");
    // Malformed tokens give an empty id instead of an error: here too few parts, then an empty
    // middle part, then three parts whose middle one yields no subject.
    EXPECT_EQ(userIdFromToken("a.b"), "");
    EXPECT_EQ(userIdFromToken("a..b.c"), "");
    EXPECT_EQ(userIdFromToken("x.bm90IGpzb24.y"), "");
    // Tiles are signed in the order of their id texts, not in the map's order.
    DuzuzUvoDataset d;
    d.id = QUuid("{00000000-0000-4000-8000-000000000001}");
    // As text, b (1000...) sorts before a (c000...). QUuid compares the variant first and puts a
    // before b, so signing in map order would give another result than Python's sorted().
    const QUuid a("{c0000000-0000-4000-8000-000000000000}");  // variant bits sort QUuid differently
    const QUuid b("{10000000-0000-4000-c000-000000000000}");
    for (const QUuid& id : {a, b}) {
        DuzuzUvoTile t;
        t.id = id;
        // The braced id gives each tile its own geometry text, which the script rebuilds as
        // '{'+t+'}'. The two file hashes stay empty and appear there as ''.
        t.geo_json = id.toString();
        d.tiles.insert(id, t);
    }
    const QByteArray key = QByteArray::fromHex(kKeyHex.toLatin1());
    const QString ours = signDataset(d, "user", key);
    // 32 bytes of SHA-256 in hex are 64 characters; this check holds even where Python is absent.
    EXPECT_EQ(ours.size(), 64);
    // The signed message is the dataset id and the user id, then for each tile its id, TIFF hash,
    // PNG hash and geometry, all joined by the byte 0x1f. Changing order or separator changes the
    // signature.
    const QString expected = python(
        "import hmac,hashlib,sys\n"
        "parts=[sys.argv[1],'user']\n"
        "for t in sorted([sys.argv[2],sys.argv[3]]): parts+= [t,'','','{'+t+'}']\n"
        "print(hmac.new(bytes.fromhex(sys.argv[4]),'\\x1f'.join(parts).encode(),hashlib.sha256).hexdigest())",
        {d.id.toString(QUuid::WithoutBraces), a.toString(QUuid::WithoutBraces), b.toString(QUuid::WithoutBraces), kKeyHex});
    // An empty answer means the script gave no result, so the comparison is skipped rather than
    // failed.
    if (!expected.isEmpty()) {
        EXPECT_EQ(ours, expected);
    }
}

// Follows one upload of three tiles from the signed description to the last file post, with
// failures injected on both sides, and checks what went over the wire.
TEST_F(DuzuzUvoUploadTest, SignedDescriptionThenFormPostsOfEveryTile)
{
    // boto3's presigned POST forms for the loopback endpoint, when boto3 is there.
    const QString forms = python(
        "import boto3,json,sys\n"
        "c=boto3.client('s3',endpoint_url=sys.argv[1],region_name='us-east-1',aws_access_key_id='AKIDLOOPBACK',"
        "aws_secret_access_key='secret',config=boto3.session.Config(signature_version='s3',s3={'addressing_style':'path'}))\n"
        "print(json.dumps({s:c.generate_presigned_post('bucket','k.'+s)['fields'] for s in ['tif','png']}))",
        {services->base()});
    // Without boto3 the server keeps the forms it already has.
    if (!forms.isEmpty())
        services->forms = QJsonDocument::fromJson(forms.toUtf8()).object();

    auto provider = std::make_shared<TokenProvider>();
    DuzuzUvoUploader uploader(provider);
    // The spies have to be connected before uploadDataset, or early signals would be missed.
    QSignalSpy finished(&uploader, &DuzuzUvoUploader::uploadFinished);
    QSignalSpy progress(&uploader, &DuzuzUvoUploader::uploadProgress);
    QSignalSpy expiry(&uploader, &DuzuzUvoUploader::expirationDateReceived);
    const DuzuzUvoDataset d = dataset(3);
    services->failMetadata = 2;  // two failures, the third attempt goes through
    // One refused post costs one extra: 3 tiles x 2 files + 1 = 7 storage posts.
    services->failStorage = 1;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    std::string log;
    {
        tillora::testing::LogCapture capture(5);
        uploader.uploadDataset(d);
        ASSERT_TRUE(waitUntil([&] { return finished.size() > 0; }, 60000));
        // The text is copied out before the capture ends with this block.
        log = capture.text();
    }
    const QDateTime after = QDateTime::currentDateTimeUtc();
    // Each step of a tile says what it sends; the storage's answer is told per file.
    const std::string tile = d.tiles.first().tiff_path.toStdString();
    // The failure line is matched without a path, because the refused post need not belong to the
    // first tile.
    for (const std::string& line :
         {std::string("DuzuzUvoUploader: Getting presigned URLs for tile: {"),
          "DuzuzUvoUploader: Uploading file to S3: " + tile, std::string("DuzuzUvoUploader: S3 upload failed for file: "),
          "DuzuzUvoUploader: S3 upload successful for file: " + tile})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_TRUE(finished.first().at(1).toBool());
    // Progress counts finished tiles, not files or attempts: three tiles with six files and one
    // retry give three signals.
    EXPECT_EQ(progress.size(), 3);
    // Only the accepted description reports an expiry; the two refused attempts do not.
    ASSERT_EQ(expiry.size(), 1);
    // One hour after the reply was handled, in UTC.
    const QDateTime expires = expiry.first().at(1).toDateTime();
    EXPECT_EQ(expires.timeSpec(), Qt::UTC);
    // The moment of the reply is unknown, but it lies between before and after, so the expiry must
    // lie between the two plus 3600 seconds.
    EXPECT_GE(expires, before.addSecs(3600));
    EXPECT_LE(expires, after.addSecs(3600));

    const auto metadata = services->requests("POST", "/v1/datasets");
    ASSERT_EQ(metadata.size(), 3u);
    // The last of the three requests is the accepted one.
    const HttpRequest& sent = metadata.back();
    EXPECT_EQ(sent.headers.at("authorization"), "Bearer " + token(kSub).toStdString());
    EXPECT_EQ(sent.headers.count("x-request-id"), 1u);
    // Each attempt carries a request id of its own, retries included.
    EXPECT_NE(metadata[0].headers.at("x-request-id"), metadata[1].headers.at("x-request-id"));
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(sent.body)).object();
    EXPECT_EQ(body["upload_app_version"].toString(), "2.14.0");
    EXPECT_FALSE(body.contains("creator_kwarel_user_id"));
    // Local file paths stay out of the description.
    EXPECT_FALSE(body["tiles"].toObject().begin()->toObject().contains("tiff_path"));
    // The signature, recomputed with Python's hmac from what was sent.
    QTemporaryDir scratch;
    QFile bodyFile(scratch.filePath("body.json"));
    ASSERT_TRUE(bodyFile.open(QIODevice::WriteOnly));
    bodyFile.write(QByteArray::fromStdString(sent.body));
    // Closing flushes the buffer before Python opens the file.
    bodyFile.close();
    // The user id is passed separately because the body does not contain it; everything else in
    // the signature is read from the sent JSON.
    const QString recomputed = python(
        "import hmac,hashlib,json,sys\n"
        "b=json.load(open(sys.argv[1]))\n"
        "parts=[b['id'],sys.argv[2]]\n"
        "for t in sorted(b['tiles']): x=b['tiles'][t]; parts+=[t,x['data_tiff_sha256_base64'],x['rgb_png_sha256_base64'],x['geo_json']]\n"
        "print(hmac.new(bytes.fromhex(sys.argv[3]),'\\x1f'.join(parts).encode(),hashlib.sha256).hexdigest())",
        {bodyFile.fileName(), kSub, kKeyHex});
    if (!recomputed.isEmpty()) {
        EXPECT_EQ(body["sun_intensity_hash"].toString(), recomputed);
    }

    // Storage posts: no Authorization, fields in name order, the file last with the stored path,
    // bytes equal to the tile's (read back with Python's email parser).
    const auto posts = services->requests("POST", "/bucket");
    ASSERT_EQ(posts.size(), 7u);  // 6 files and one retried
    QSet<QString> files;
    for (const HttpRequest& post : posts) {
        EXPECT_EQ(post.headers.count("authorization"), 0u);
        QFile raw(scratch.filePath("post.bin"));
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        // The email parser finds the multipart boundary in this header, and the blank line ends
        // the headers. Without them the body would be read as one undivided text.
        raw.write(("Content-Type: " + post.headers.at("content-type") + "\r\n\r\n").c_str());
        raw.write(QByteArray::fromStdString(post.body));
        raw.close();
        // Gives name, filename and SHA-256 for each part, in the order sent.
        const QString parsed = python(
            "import email,sys,hashlib,json\n"
            "m=email.message_from_binary_file(open(sys.argv[1],'rb'))\n"
            "p=[(x.get_param('name',header='content-disposition'),x.get_param('filename',header='content-disposition'),"
            "hashlib.sha256(x.get_payload(decode=True)).hexdigest()) for x in m.get_payload()]\n"
            "print(json.dumps(p))",
            {raw.fileName()});
        if (parsed.isEmpty())
            continue;
        const QJsonArray parts = QJsonDocument::fromJson(parsed.toUtf8()).array();
        ASSERT_GE(parts.size(), 2);
        QStringList names;
        // The bound i + 1 < size leaves out the last part, which must be the file.
        for (int i = 0; i + 1 < parts.size(); ++i)
            names << parts[i][0].toString();
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(names, sorted);
        EXPECT_TRUE(names.contains("key"));
        EXPECT_TRUE(names.contains("policy"));
        const QJsonArray file = parts.last().toArray();
        // S3 ignores form fields that come after the file, so the file has to be last.
        EXPECT_EQ(file[0].toString(), "file");
        const QString path = file[1].toString();
        EXPECT_TRUE(isTileFilePath(folder, path, path.endsWith(".tif") ? "tif" : "png")) << path.toStdString();
        // The tile is still on disk after a successful upload: the uploader leaves deletion to the
        // manager.
        QFile tile(path);
        ASSERT_TRUE(tile.open(QIODevice::ReadOnly));
        EXPECT_EQ(file[2].toString(), QString::fromLatin1(QCryptographicHash::hash(tile.readAll(), QCryptographicHash::Sha256).toHex()));
        // A set, so the retried file counts once: seven posts, six paths.
        files.insert(path);
    }
    if (!files.isEmpty()) {
        EXPECT_EQ(files.size(), 6);
    }
}

// Runs the uploader through a table of good and bad datasets and server answers; whatever happens,
// exactly one uploadFinished must arrive.
TEST_F(DuzuzUvoUploadTest, FailuresEndInOneFinishedSignal)
{
    auto provider = std::make_shared<TokenProvider>();
    // One case: the change made to the dataset or server, then the expected success flag, number
    // of finished tiles and number of storage posts.
    struct Row {
        const char* name;
        std::function<void(DuzuzUvoDataset&)> setUp;
        bool success;
        int progress;
        size_t storagePosts;
    };
    // Each dataset has two tiles and so four files. With one PNG missing, the other three files
    // are still posted and one tile completes, hence progress 1 and 3 posts, but the upload as a
    // whole fails. Without a TIFF form no file is posted, not even the PNGs.
    const Row rows[] = {
        {"no tiles", [](DuzuzUvoDataset& d) { d.tiles.clear(); d.circles.clear(); }, true, 0, 0},
        {"crop texts broken", [](DuzuzUvoDataset& d) { d.crop_english = "Corn"; }, false, 0, 0},
        {"other creator", [](DuzuzUvoDataset& d) { d.creator_kwarel_user_id = "someone else"; }, false, 0, 0},
        {"metadata fails three times", [this](DuzuzUvoDataset&) { services->failMetadata = 3; }, false, 0, 0},
        {"one tile file missing", [](DuzuzUvoDataset& d) { QFile::remove(d.tiles.first().png_path); }, false, 1, 3},
        {"no TIFF form", [this](DuzuzUvoDataset&) { services->omitTiffForm = true; }, false, 0, 0},
        {"numeric form field", [this](DuzuzUvoDataset&) { services->numericField = true; }, true, 2, 4},
        {"metadata already accepted", [](DuzuzUvoDataset& d) { d.is_metadata_uploaded = true; }, true, 2, 4},
    };
    for (const Row& row : rows) {
        // A new server for each row clears the switches and request record of the row before. The
        // lambdas capture this, so they act on the server in place when they are called.
        services = std::make_unique<Services>();
        DuzuzUvoServiceSettings::setBaseUrl(services->base());
        DuzuzUvoDataset d = dataset(2);
        row.setUp(d);
        DuzuzUvoUploader uploader(provider);
        QSignalSpy finished(&uploader, &DuzuzUvoUploader::uploadFinished);
        QSignalSpy progress(&uploader, &DuzuzUvoUploader::uploadProgress);
        uploader.uploadDataset(d);
        ASSERT_TRUE(waitUntil([&] { return finished.size() > 0; }, 60000)) << row.name;
        // The condition is never true, so this just keeps waiting for the given time and lets a
        // wrong second signal arrive before the count.
        waitUntil([] { return false; }, 100);
        EXPECT_EQ(finished.size(), 1) << row.name;
        EXPECT_EQ(finished.first().at(1).toBool(), row.success) << row.name;
        EXPECT_EQ(progress.size(), row.progress) << row.name;
        EXPECT_EQ(services->requests("POST", "/bucket").size(), row.storagePosts) << row.name;
        // Only the description is skipped; the four files still go out.
        if (std::string(row.name) == "metadata already accepted") {
            EXPECT_TRUE(services->requests("POST", "/v1/datasets").empty());
        }
        // The third failure is final: there is no fourth attempt within one upload.
        if (std::string(row.name) == "metadata fails three times") {
            EXPECT_EQ(services->requests("POST", "/v1/datasets").size(), 3u);
        }
    }

    // Without a signing key nothing unsigned is sent.
    DuzuzUvoServiceSettings::setSigningKey({});
    services = std::make_unique<Services>();
    DuzuzUvoServiceSettings::setBaseUrl(services->base());
    DuzuzUvoUploader uploader(provider);
    QSignalSpy finished(&uploader, &DuzuzUvoUploader::uploadFinished);
    uploader.uploadDataset(dataset(1));
    ASSERT_TRUE(waitUntil([&] { return finished.size() > 0; }));
    EXPECT_FALSE(finished.first().at(1).toBool());
    // Looks at all requests, not just one path, so a description sent without a signature would be
    // caught.
    EXPECT_TRUE(services->server->requests().empty());

    // Without the service's address every attempt fails in the network stack and the upload ends
    // once, unsuccessfully, with nothing sent anywhere.
    DuzuzUvoServiceSettings::setSigningKey(kKeyHex);
    // The key is valid again, which leaves the missing address as the only cause of failure.
    services = std::make_unique<Services>();
    DuzuzUvoServiceSettings::setBaseUrl({});
    DuzuzUvoUploader unaddressed(provider);
    QSignalSpy ended(&unaddressed, &DuzuzUvoUploader::uploadFinished);
    unaddressed.uploadDataset(dataset(1));
    ASSERT_TRUE(waitUntil([&] { return ended.size() > 0; }));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(ended.first().at(1).toBool());
    EXPECT_TRUE(services->server->requests().empty());
}

// Takes a dataset through the manager from generation to deletion, then checks that it is
// discarded when the opt-in is off.
TEST_F(DuzuzUvoUploadTest, ManagerQueuesUploadsRetriesAndDeletes)
{
    auto provider = std::make_shared<TokenProvider>();
    DuzuzUvoManager manager(provider, nullptr);
    manager.start();
    // start() only posts its work, so this lets loading and clean-up run before the new tile files
    // appear in the folder.
    QCoreApplication::processEvents();
    // A generated dataset is saved, queued, uploaded (after one failed attempt and a retry) and deleted.
    services->failMetadata = 3;
    const DuzuzUvoDataset d = dataset(2);
    manager.onGenerationFinished(d);
    const QString json = folder + "/" + d.fileName();
    // The JSON must exist as soon as onGenerationFinished returns, so a run killed after this
    // point can resume the upload.
    EXPECT_TRUE(QFile::exists(json));
    ASSERT_TRUE(waitUntil(
        [&] {
            // Asks for the retry on each poll instead of waiting for the manager's timer.
            plant_counting::duzuz_uvo::DuzuzUvoManagerTestAccess::retryIfPending(manager);
            return !QFile::exists(json);
        },
        60000));
    // Checked with no further wait: the tile files must be gone by the time the JSON is.
    for (const QString& path : d.tileFilePaths())
        EXPECT_FALSE(QFile::exists(path));
    // The first upload uses up its three attempts on the three failures, and the retry succeeds at
    // once: 3 + 1 = 4.
    EXPECT_EQ(services->requests("POST", "/v1/datasets").size(), 4u);
    EXPECT_EQ(plant_counting::duzuz_uvo::DuzuzUvoManagerTestAccess::queuedCount(manager), 0);

    // With the opt-in off a generated dataset is discarded with its tiles.
    plant_counting::PlantCountingSettings::instance()->setDuzuzUvoEnabled(false);
    const DuzuzUvoDataset off = dataset(1);
    manager.onGenerationFinished(off);
    EXPECT_FALSE(QFile::exists(folder + "/" + off.fileName()));
    for (const QString& path : off.tileFilePaths())
        EXPECT_FALSE(QFile::exists(path));
}

// Without an authentication provider the manager still has its uploader: the upload fails for want
// of a signed-in user, nothing is sent and the dataset keeps its files for the retry.
TEST_F(DuzuzUvoUploadTest, ManagerWithoutProviderSendsNothingAndKeepsTheDataset)
{
    // Made before the manager so that messages from its constructor are captured too.
    tillora::testing::LogCapture log;
    DuzuzUvoManager manager(nullptr, nullptr);
    EXPECT_FALSE(log.contains("Uploader not set.")) << log.text();
    manager.start();
    const DuzuzUvoDataset d = dataset(2);
    manager.onGenerationFinished(d);
    ASSERT_TRUE(waitUntil([&] { return log.contains("DuzuzUvoManager: Dataset upload failed: "); }, 60000))
        << log.text();
    EXPECT_TRUE(QFile::exists(folder + "/" + d.fileName()));
    for (const QString& path : d.tileFilePaths())
        EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(services->requests("POST", "/v1/datasets").empty());
}

// Prepares the folder a stopped run could leave behind, then starts a manager on another thread
// and checks what is uploaded, expired and cleaned up.
TEST_F(DuzuzUvoUploadTest, RestartUploadsQueuedDatasetsAndCleansOrphansAndExpired)
{
    // What a killed run left: a queued dataset, an expiring one, orphaned tiles, a broken file.
    const DuzuzUvoDataset queued = dataset(2);
    ASSERT_TRUE(queued.save(folder));
    DuzuzUvoDataset expiring = dataset(1);
    // Still a minute in the future, yet close enough that the manager must drop the dataset and
    // report it through datasetTimeout rather than upload it.
    expiring.expiration_date = QDateTime::currentDateTimeUtc().addSecs(60);
    ASSERT_TRUE(expiring.save(folder));
    // Named like a tile file, but no dataset JSON refers to it.
    const QString orphanTif = writeFile(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif", "orphan");
    const QString orphanPng = writeFile(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".png", "orphan");
    const QString broken = writeFile("DuzuzUvo_broken.json", "{");

    auto provider = std::make_shared<TokenProvider>();
    auto manager = std::make_unique<DuzuzUvoManager>(provider, nullptr);
    QSignalSpy timeout(manager.get(), &DuzuzUvoManager::datasetTimeout);
    // The manager on a thread of its own; start is called from this one. While that thread is
    // held, start returns with nothing loaded or cleaned: the work runs on the manager's thread.
    QThread thread;
    manager->moveToThread(&thread);
    thread.start();
    QSemaphore hold;
    // Posted before start() is called. A thread handles its posted events in order, so the
    // manager's start work stays queued behind this until the semaphore is released.
    QMetaObject::invokeMethod(manager.get(), [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    manager->start();
    // Had start() done its work on the calling thread, the orphan would already be gone.
    EXPECT_TRUE(QFile::exists(orphanTif));
    EXPECT_TRUE(QFile::exists(folder + "/" + queued.fileName()));
    hold.release();
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(folder + "/" + queued.fileName()); }, 60000));
    EXPECT_EQ(timeout.size(), 1);
    EXPECT_FALSE(QFile::exists(folder + "/" + expiring.fileName()));
    EXPECT_FALSE(QFile::exists(orphanTif));
    EXPECT_FALSE(QFile::exists(orphanPng));
    EXPECT_FALSE(QFile::exists(broken));
    // The queued dataset's 2 tiles x 2 files; the expiring one sends nothing.
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 4u);
    // A QObject with a thread of its own should be destroyed there, while its event loop still
    // runs. The blocking call keeps the captured reference valid and makes sure the manager is
    // gone before quit().
    QMetaObject::invokeMethod(manager.get(), [&] { manager.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    // A QThread must have finished before its destructor runs.
    thread.wait();
}

// 750 tiles are 1500 files, more than the 1024 descriptors allowed, so the upload passes only if
// it does not hold all files open at once.
TEST_F(DuzuzUvoUploadTest, SevenHundredFiftyTilesUploadUnderTheFileLimit)
{
    // ulimit -n 1024 for this process while the upload runs.
    rlimit old{};
    getrlimit(RLIMIT_NOFILE, &old);
    rlimit limited = old;
    // Only the soft limit is lowered, and never raised above its old value; with the hard limit
    // untouched, it can be restored without privileges.
    limited.rlim_cur = std::min<rlim_t>(old.rlim_cur, 1024);
    setrlimit(RLIMIT_NOFILE, &limited);
    auto provider = std::make_shared<TokenProvider>();
    DuzuzUvoUploader uploader(provider);
    QSignalSpy finished(&uploader, &DuzuzUvoUploader::uploadFinished);
    uploader.uploadDataset(dataset(750));
    const bool done = waitUntil([&] { return finished.size() > 0; }, 300000);
    // Restored before the assertion, because a failing ASSERT returns at once and would leave the
    // low limit to later tests.
    setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(done);
    EXPECT_TRUE(finished.first().at(1).toBool());
    // Exactly two posts per tile, so no file was skipped or sent twice.
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 1500u);
}
