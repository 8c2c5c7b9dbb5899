// Contributed magic tool runs going up to loopback stand-ins of the dataset service and the object
// storage: the signed labels information (checked with Python's hmac), presigned form posts
// (bodies read back with Python's email parser), files already uploaded left out, and the
// background manager's queue, retries, expiry, permanent failures and restart.
#include "didar_adar/vadi_dura/VadiDuraManager.h"
#include "VadiDuraManagerTestAccess.h"
#include "didar_adar/vadi_dura/VadiDuraUploader.h"

#include "PlantCountingTestSupport.h"

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "common/helpers/SettingsBase.h"
#include "didar_adar/DidarAdarSettings.h"
#include "didar_adar/vadi_dura/LabelsInformation.h"
#include "VadiDuraLoopback.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <atomic>
#include <mutex>

namespace didar_adar::vadi_dura {
// The uploader's labels information and file digests, which only its own steps use.
struct VadiDuraUploaderTestAccess {
    static QJsonObject createLabelsInformation(const DidarAdarRunInput& run)
    {
        return VadiDuraUploader::createLabelsInformation(run);
    }
    static QString fileSha256Base64(const QString& path) { return VadiDuraUploader::fileSha256Base64(path); }
};
} // namespace didar_adar::vadi_dura


using namespace didar_adar::vadi_dura;
using namespace plant_counting_testing;
using namespace vadi_dura_testing;
using vadi_dura_testing::accessToken;
using vadi_dura_testing::Tokens;

namespace {

// The arguments reach the script as sys.argv[1] onwards. Trimming drops the newline that print
// adds, so the result compares directly with a digest. Callers take an empty result as no answer
// from Python and skip that comparison.
QString python(const QString& script, const QStringList& arguments = {})
{
    return run("python3", QStringList{"-c", script} + arguments).trimmed();
}

// Gives a test its own loopback services and points the host setting, the signing key, the
// application version and the opt-in at them. These are shared beyond the fixture, so TearDown has
// to set them back for the tests that follow.
class VadiDuraUploadTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        services = std::make_unique<VadiDuraServices>();
        setHost(services->base());
        VadiDuraServiceSettings::setSigningKey(kKey);
        QCoreApplication::setApplicationVersion("2.14.0");
        didar_adar::DidarAdarSettings::instance()->setVadiDuraEnabled(true);
        // cleanPath drops a trailing slash, so folder + "/name" has a single separator.
        folder = QDir::cleanPath(ApplicationPaths::tempStoragePath());
    }
    void TearDown() override
    {
        // The host is cleared before the services go, so the setting does not name a server that
        // has stopped.
        setHost({});
        VadiDuraServiceSettings::setSigningKey({});
        didar_adar::DidarAdarSettings::instance()->setVadiDuraEnabled(false);
        QCoreApplication::setApplicationVersion(QString());
        services.reset();
        ProjectTest::TearDown();
    }
    // An empty url stands for having no service, in which case the uploader is expected to send
    // nothing.
    static void setHost(const QString& url) { common::helpers::SettingsBase().setValue("Deployment", "VadiDuraHost", url); }
    // Returns the path so that a call can fill a cell's field directly. An existing file is
    // overwritten, and the file is closed by the time the caller goes on.
    QString writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A run of `cells` cells, wanted and unwanted in turn, with their label files.
    DidarAdarRunInput makeRun(int cells)
    {
        DidarAdarRunInput run;
        run.metadata.layerName = "Ortho";
        run.metadata.layerSize = 250.0;
        run.metadata.gsd = 0.05;
        run.metadata.bandNames = {"Red", "Green", "Blue", "Alpha"};
        // Even indexes get type 0, the wanted kind, so the count is rounded up: 3 cells have the
        // types 0, 1, 0 and give (3 + 1) / 2 = 2.
        run.metadata.positiveLabels = (cells + 1) / 2;
        for (int i = 0; i < cells; ++i) {
            DidarAdarSelectedCell cell;
            cell.cellType = i % 2;
            corv::geometry::GeometryPart<corv::coordinates::LatLng> square;
            // Corners are latitude first. Squares lie one degree of latitude apart, so the
            // footprints of two cells differ and do not touch.
            square.outer = {{52.0 + i, 13.0}, {52.1 + i, 13.0}, {52.1 + i, 13.1}, {52.0 + i, 13.1}};
            cell.geometry.parts.push_back(square);
            // The two numbers differ from cell to cell, and the run's id is part of the path, so
            // neither cells nor runs share label files.
            const QString base = labelFileBasePath(run.objectId(), i, 2 * i);
            // The index in the bytes gives the files of different cells different digests, so a
            // mix-up between cells shows.
            cell.tiffPath = writeFile(base + ".tif", QByteArray("TIFF ") + QByteArray::number(i) + QByteArray(500, 'x'));
            cell.rgbPath = writeFile(base + ".png", QByteArray("\x89PNG ") + QByteArray::number(i));
            run.selectedCells.append(cell);
        }
        return run;
    }
    static QString sha256Base64(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toBase64());
    }
    // Starts the upload and waits up to a minute for the first closing signal, finished or, if a
    // spy for it is given, failed permanently. Returns false if neither came. A caller that passes
    // no failed spy waits the whole minute when the run fails permanently.
    bool upload(VadiDuraUploader& uploader, const DidarAdarRunInput& run, QSignalSpy& finished, QSignalSpy* failed = nullptr)
    {
        uploader.uploadRunInput(run);
        const bool ended = waitUntil([&] { return finished.size() + (failed ? failed->size() : 0) > 0; }, 60000);
        // The condition does not come true, so this is a plain wait of 100 ms. A second closing
        // signal would arrive in it and show in the size of the spies.
        waitUntil([] { return false; }, 100); // nothing more may follow
        return ended;
    }

    std::unique_ptr<VadiDuraServices> services;
    QString folder;
    std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
};

} // namespace

TEST_F(VadiDuraUploadTest, LabelsInformationOfARun)
{
    DidarAdarRunInput run = makeRun(3);
    // A run without an acquisition time must send null, not an empty string; the end of the test
    // sets a time and expects it back unchanged.
    run.metadata.acquisitionTime.reset();
    // A hole and a cell of another kind: the outer ring only, and the other kind in neither map.
    corv::geometry::GeometryPart<corv::coordinates::LatLng>& first = run.selectedCells[0].geometry.parts.front();
    // The hole lies inside the square of the first cell. The expected footprint below has one
    // ring, so a hole that leaked into it would change the text.
    first.holes.push_back({{52.02, 13.02}, {52.03, 13.02}, {52.03, 13.03}});
    // The third cell was a wanted one. Taking it out leaves one entry in each map: cell 0 in
    // pos_labels and cell 1 in neg_labels.
    run.selectedCells[2].cellType = 2;
    const QJsonObject info = VadiDuraUploaderTestAccess::createLabelsInformation(run);
    EXPECT_EQ(info["id"].toString(), run.objectId().toString(QUuid::WithoutBraces));
    EXPECT_EQ(info["upload_app_version"].toString(), "2.14.0");
    EXPECT_TRUE(info["layer_acquisition_time"].isNull());
    // 250 goes as 250.000000001, 0.05 unchanged.
    EXPECT_DOUBLE_EQ(info["layer_size_in_square_meters"].toDouble(), 250.000000001);
    EXPECT_DOUBLE_EQ(info["gsd_in_meters_per_pixel"].toDouble(), 0.05);
    EXPECT_EQ(info["data_tiff_band_names"].toArray().size(), 4);
    const QJsonObject pos = info["pos_labels"].toObject();
    const QJsonObject neg = info["neg_labels"].toObject();
    ASSERT_EQ(pos.size(), 1);
    ASSERT_EQ(neg.size(), 1);
    const QJsonObject entry = pos[run.selectedCells[0].objectId.toString(QUuid::WithoutBraces)].toObject();
    // The text is compared as a whole because it is also part of what gets signed: the order of
    // the keys, the spacing and the number format count. Latitude and longitude are swapped on the
    // way, so the corner (52.1, 13) becomes [13,52.1].
    EXPECT_EQ(entry["geo_json"].toString(),
              R"({"coordinates":[[[13,52],[13,52.1],[13.1,52.1],[13.1,52]]],"type":"Polygon"})");
    EXPECT_EQ(entry["data_tiff_sha256_base64"].toString(), sha256Base64(run.selectedCells[0].tiffPath));
    // The digest as sha256sum gives it, in base64 by Python.
    const QString outside = python("import base64,hashlib,sys\n"
                                   "print(base64.b64encode(hashlib.sha256(open(sys.argv[1],'rb').read()).digest()).decode())",
                                   {run.selectedCells[0].rgbPath});
    if (!outside.isEmpty()) {
        EXPECT_EQ(entry["rgb_png_sha256_base64"].toString(), outside);
    }
    // A file that cannot be read gives an empty digest.
    EXPECT_EQ(VadiDuraUploaderTestAccess::fileSha256Base64(folder + "/missing.tif"), "");
    // A folder exists but cannot be opened as a file, so it gives an empty digest too.
    EXPECT_EQ(VadiDuraUploaderTestAccess::fileSha256Base64(folder), "");
    run.metadata.acquisitionTime = "2025-07-01T09:30:00+00:00";
    EXPECT_EQ(VadiDuraUploaderTestAccess::createLabelsInformation(run)["layer_acquisition_time"].toString(), "2025-07-01T09:30:00+00:00");
}

TEST_F(VadiDuraUploadTest, SignedLabelsThenFormPostsOfEveryFile)
{
    VadiDuraUploader uploader(tokens);
    QSignalSpy finished(&uploader, &VadiDuraUploader::uploadFinished);
    QSignalSpy states(&uploader, &VadiDuraUploader::stateChanged);
    QSignalSpy expiry(&uploader, &VadiDuraUploader::notifyExpirationDate);
    const DidarAdarRunInput run = makeRun(4);
    services->failLabels = 2; // the third attempt goes through
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(upload(uploader, run, finished));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.first().at(1).toBool());
    ASSERT_EQ(expiry.size(), 1);
    // The server grants 3600 seconds and the uploader turns them into a point in time when the
    // reply comes. That moment lies between before and now, so the date must lie between the two,
    // each moved on by 3600 seconds.
    EXPECT_GE(expiry.first().at(1).toDateTime(), before.addSecs(3600));
    EXPECT_LE(expiry.first().at(1).toDateTime(), QDateTime::currentDateTimeUtc().addSecs(3600));
    // One state per file, each marking its own file.
    ASSERT_EQ(states.size(), 8);
    int tiffs = 0, pngs = 0;
    for (const auto& s : states) {
        const auto information = s.at(2).value<VadiDuraUploadingInformation>();
        tiffs += information.tiffLoaded;
        pngs += information.rgbLoaded;
        // The information holds the flag of the one file the state is about, not what the cell has
        // reached so far. Were it cumulative, the second state of a cell would have both flags
        // set, and the sums below would exceed 4.
        EXPECT_NE(information.tiffLoaded, information.rgbLoaded);
    }
    EXPECT_EQ(tiffs, 4);
    EXPECT_EQ(pngs, 4);

    const auto labels = services->requests("POST", "/v1/datasets");
    // Two posts were refused and the third was accepted, so back() is the one that counts.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels.back().headers.at("authorization"), "Bearer " + accessToken(kUser).toStdString());
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(labels.back().body)).object();
    // Four cells have the types 0, 1, 0, 1, which makes two unwanted ones.
    EXPECT_EQ(body["neg_labels"].toObject().size(), 2);
    // The signature recomputed with Python's hmac from what was sent: id, user, then per label in
    // the order of (label id, "neg" < "pos") the id, the tag, the digests and the footprint.
    QTemporaryDir scratch;
    // The body is checked as the server received it, so the signature has to match the bytes sent
    // and not just the object the uploader built.
    const QString bodyPath = writeFile(scratch.filePath("body.json"), QByteArray::fromStdString(labels.back().body));
    const QString recomputed =
        python("import hmac,hashlib,json,sys\n"
               "b=json.load(open(sys.argv[1]))\n"
               "e=[(k,t,v) for t,g in (('pos',b['pos_labels']),('neg',b['neg_labels'])) for k,v in g.items()]\n"
               "p=[b['id'],sys.argv[2]]\n"
               "for k,t,v in sorted(e,key=lambda x:(x[0],x[1])): p+=[k,t,v['data_tiff_sha256_base64'],v['rgb_png_sha256_base64'],v['geo_json']]\n"
               "print(hmac.new(bytes.fromhex(sys.argv[3]),'\\x1f'.join(p).encode(),hashlib.sha256).hexdigest())",
               {bodyPath, kUser, kKey});
    if (!recomputed.isEmpty()) {
        EXPECT_EQ(body["sun_intensity_hash"].toString(), recomputed);
    }

    // Presigned forms asked once per cell, by cell id; storage posts without Authorization, the
    // form fields in name order and the label file last under its stored path.
    const auto presigned = services->requests("GET", "/v1/datasets/presigned-post-requests-for-label");
    EXPECT_EQ(presigned.size(), 4u);
    const auto posts = services->requests("POST", "/bucket");
    // Four cells with a TIFF and a PNG each make 8 posts.
    ASSERT_EQ(posts.size(), 8u);
    QSet<QString> files;
    for (const HttpRequest& post : posts) {
        EXPECT_EQ(post.headers.count("authorization"), 0u);
        // The multipart boundary stands in the request's Content-Type header and not in the body.
        // Putting that header and a blank line in front turns the body into a message that the
        // email parser can split.
        QByteArray raw = ("Content-Type: " + post.headers.at("content-type") + "\r\n\r\n").c_str();
        // Appended by length, so zero bytes in the body do not cut it short.
        raw += QByteArray::fromStdString(post.body);
        const QString rawPath = writeFile(scratch.filePath("post.bin"), raw);
        const QString parsed =
            python("import email,sys,hashlib,json\n"
                   "m=email.message_from_binary_file(open(sys.argv[1],'rb'))\n"
                   "print(json.dumps([(x.get_param('name',header='content-disposition'),"
                   "x.get_param('filename',header='content-disposition'),"
                   "hashlib.sha256(x.get_payload(decode=True)).hexdigest()) for x in m.get_payload()]))",
                   {rawPath});
        // Without Python the set of files stays empty, which also skips the count after the loop.
        if (parsed.isEmpty())
            continue;
        const QJsonArray parts = QJsonDocument::fromJson(parsed.toUtf8()).array();
        // Four form fields and the file. The names sort by character code, capitals before small
        // letters, hence AWSAccessKeyId, key, policy, signature.
        ASSERT_EQ(parts.size(), 5);
        EXPECT_EQ(parts[0][0].toString(), "AWSAccessKeyId");
        EXPECT_EQ(parts[1][0].toString(), "key");
        EXPECT_EQ(parts[3][0].toString(), "signature");
        const QJsonArray file = parts[4].toArray();
        EXPECT_EQ(file[0].toString(), "file");
        const QString path = file[1].toString();
        // The filename of the part is the full path of the label file, so the test can open it and
        // compare the digest of the bytes sent with the file on disk.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file[2].toString(), QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()));
        files.insert(path);
    }
    if (!files.isEmpty()) {
        // The set drops repeats, so 8 paths out of 8 posts show that no file went up twice in
        // place of another.
        EXPECT_EQ(files.size(), 8);
    }
}

TEST_F(VadiDuraUploadTest, WhatIsSentAndHowEachUploadEnds)
{
    // One way an upload can go: setUp alters a fresh run of two cells or the behaviour of the
    // server, and the rest is the expected outcome. storagePosts is also the expected number of
    // stateChanged signals.
    struct Row {
        const char* name;
        std::function<void(DidarAdarRunInput&)> setUp;
        bool finished;  // else failed permanently
        bool success;
        size_t labelPosts;
        size_t presigned;
        size_t storagePosts;
    };
    // Marks the files as uploaded but leaves isCellGeometryUploaded alone, so the labels
    // information is still due unless a row sets that as well.
    const auto markAll = [](DidarAdarRunInput& r) {
        for (auto& cell : r.selectedCells)
            cell.uploadingInformation.tiffLoaded = cell.uploadingInformation.rgbLoaded = true;
    };
    // Untouched, two cells cost 1 labels post, 2 form requests and 4 storage posts. Labels and
    // forms get three attempts: the row of refused forms drops one cell, so its 3 requests are the
    // attempts for the cell that is left. A storage post gets one attempt, and its failure does
    // not stop the others, so the count stays at 4. Another user's run ends with success false
    // before a request goes out, while a missing file fails permanently.
    const Row rows[] = {
        {"everything went up before", [&](DidarAdarRunInput& r) { markAll(r); r.isCellGeometryUploaded = true; }, true, true, 0, 0, 0},
        {"labels still due, files up", markAll, true, true, 1, 0, 0},
        {"one PNG left", [&](DidarAdarRunInput& r) { markAll(r); r.selectedCells[1].uploadingInformation.rgbLoaded = false; r.isCellGeometryUploaded = true; }, true, true, 0, 1, 1},
        {"a file missing, even one uploaded", [&](DidarAdarRunInput& r) { markAll(r); QFile::remove(r.selectedCells[0].rgbPath); }, false, false, 0, 0, 0},
        {"another user's run", [](DidarAdarRunInput& r) { r.creatorKwarelUserId = "someone else"; }, true, false, 0, 0, 0},
        {"labels refused three times", [this](DidarAdarRunInput&) { services->failLabels = 3; }, true, false, 3, 0, 0},
        {"forms refused three times", [this](DidarAdarRunInput& r) { r.isCellGeometryUploaded = true; r.selectedCells.removeLast(); services->failPresigned = 3; }, true, false, 0, 3, 0},
        {"one storage post fails, no retry", [this](DidarAdarRunInput&) { services->failStorage = 1; }, true, false, 1, 2, 4},
        {"no upload time in the reply", [this](DidarAdarRunInput&) { services->withUploadTime = false; }, true, true, 1, 2, 4},
    };
    for (const Row& row : rows) {
        services = std::make_unique<VadiDuraServices>();
        setHost(services->base());
        DidarAdarRunInput run = makeRun(2);
        // Must follow the creation of the services: several rows set counters on the current
        // services, and a server replaced afterwards would not have them.
        row.setUp(run);
        VadiDuraUploader uploader(tokens);
        QSignalSpy finished(&uploader, &VadiDuraUploader::uploadFinished);
        QSignalSpy failed(&uploader, &VadiDuraUploader::uploadFailedPermanently);
        QSignalSpy expiry(&uploader, &VadiDuraUploader::notifyExpirationDate);
        QSignalSpy states(&uploader, &VadiDuraUploader::stateChanged);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        ASSERT_TRUE(upload(uploader, run, finished, &failed)) << row.name;
        EXPECT_EQ(finished.size(), row.finished ? 1 : 0) << row.name;
        // The two closing signals exclude each other: a run gives one of them, once.
        EXPECT_EQ(failed.size(), row.finished ? 0 : 1) << row.name;
        if (row.finished && !finished.isEmpty()) {
            EXPECT_EQ(finished.first().at(1).toBool(), row.success) << row.name;
        }
        EXPECT_EQ(services->requests("POST", "/v1/datasets").size(), row.labelPosts) << row.name;
        EXPECT_EQ(services->requests("GET", "/v1/datasets/presigned").size(), row.presigned) << row.name;
        EXPECT_EQ(services->requests("POST", "/bucket").size(), row.storagePosts) << row.name;
        // A storage post that fails is reported with a state as well, so states and posts are
        // equal in number.
        EXPECT_EQ(static_cast<size_t>(states.size()), row.storagePosts) << row.name;
        if (std::string(row.name) == "no upload time in the reply") {
            ASSERT_EQ(expiry.size(), 1);
            const QDateTime at = expiry.first().at(1).toDateTime();
            // With no upload time in the reply the run expires at once, so the date lies close to
            // now rather than 3600 seconds ahead. The second on either side is slack.
            EXPECT_GE(at, before.addSecs(-1));
            EXPECT_LE(at, QDateTime::currentDateTimeUtc().addSecs(1));
        }
        if (std::string(row.name) == "one storage post fails, no retry") {
            int unmarked = 0;
            for (const auto& s : states) {
                const auto information = s.at(2).value<VadiDuraUploadingInformation>();
                // The state of the failed post has neither flag set, which is how a listener knows
                // that the file is still due. The other three posts each set one flag.
                unmarked += !information.tiffLoaded && !information.rgbLoaded;
            }
            EXPECT_EQ(unmarked, 1);
        }
    }

    // Without a signing key, or without a service, nothing is sent.
    for (const bool withKey : {false, true}) {
        services = std::make_unique<VadiDuraServices>();
        setHost(withKey ? QString() : services->base());
        VadiDuraServiceSettings::setSigningKey(withKey ? kKey : QString());
        VadiDuraUploader uploader(tokens);
        QSignalSpy finished(&uploader, &VadiDuraUploader::uploadFinished);
        ASSERT_TRUE(upload(uploader, makeRun(1), finished));
        EXPECT_FALSE(finished.first().at(1).toBool());
        EXPECT_TRUE(services->server->requests().empty());
    }
}

TEST_F(VadiDuraUploadTest, ManagerUploadsRetriesAndDeletesRuns)
{
    VadiDuraManager manager(tokens, nullptr);
    // The retry has to come within the waits of this test, which last a minute at the longest.
    VadiDuraManagerTestAccess::setRetryDelay(manager, 200);
    // Queued before the start: saved, not yet sent.
    services->failStorage = 1;
    const DidarAdarRunInput run = makeRun(2);
    // The record is on disk when this returns, before the manager is started, so a run generated
    // early outlives the session.
    manager.onGenerationFinished(run);
    const QString json = JsonObjectStorage::objectFilePath(run.objectId(), "json");
    EXPECT_TRUE(QFile::exists(json));
    // A plain wait that gives an early upload the time to show itself.
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(services->server->requests().empty());
    EXPECT_EQ(VadiDuraManagerTestAccess::queuedCount(manager), 1);

    manager.start();
    // One storage post fails: the retry sends only that file, then the run and its files go.
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(json); }, 60000));
    for (const auto& cell : run.selectedCells) {
        EXPECT_FALSE(QFile::exists(cell.tiffPath));
        EXPECT_FALSE(QFile::exists(cell.rgbPath));
    }
    // The first attempt sends the labels and 4 files, of which one fails. The retry knows from the
    // run's saved marks that the labels are up and sends the one file left, which makes 1 labels
    // post and 4 + 1 = 5 storage posts.
    EXPECT_EQ(services->requests("POST", "/v1/datasets").size(), 1u);
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 5u);
    EXPECT_EQ(VadiDuraManagerTestAccess::queuedCount(manager), 0);

    // A run whose file went missing fails permanently and is deleted though it has not expired.
    const DidarAdarRunInput broken = makeRun(1);
    // Removed before the run is queued, so the upload finds the file missing at its first attempt.
    // Waiting for a retry could not bring it back, so the run is not kept.
    QFile::remove(broken.selectedCells[0].rgbPath);
    manager.onGenerationFinished(broken);
    const QString brokenJson = JsonObjectStorage::objectFilePath(broken.objectId(), "json");
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(brokenJson); }, 60000));
    EXPECT_FALSE(QFile::exists(broken.selectedCells[0].tiffPath));

    // Switching the opt-in off schedules nothing.
    didar_adar::DidarAdarSettings::instance()->setVadiDuraEnabled(false);
    // The spy is made after the switch, so it counts what the slot call below causes. Switching on
    // again must ask for an update, which shows that the silence before came from the setting.
    QSignalSpy updates(&manager, &VadiDuraManager::updateNeeded);
    manager.onVadiDuraEnabledChanged();
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(updates.size(), 0);
    didar_adar::DidarAdarSettings::instance()->setVadiDuraEnabled(true);
    manager.onVadiDuraEnabledChanged();
    ASSERT_TRUE(waitUntil([&] { return updates.size() > 0; }));
}

TEST_F(VadiDuraUploadTest, RestartResumesHalfUploadedRunsAndDropsTheRest)
{
    // What an ended session left: a run whose labels and first TIFF went up, an expiring run, an
    // unreadable record with label files, a record naming a file outside the folder, a dataset
    // file of plant counting and a JSON file that is no record.
    DidarAdarRunInput half = makeRun(2);
    // Labels and one of four files are marked as uploaded, which leaves a PNG for the first cell
    // and both files for the second.
    half.isCellGeometryUploaded = true;
    half.selectedCells[0].uploadingInformation.tiffLoaded = true;
    ASSERT_TRUE(half.save());
    DidarAdarRunInput expiring = makeRun(1);
    // The date is still a minute ahead, yet the manager is expected to time the run out on start
    // rather than begin an upload with so little time left.
    expiring.expirationDate = QDateTime::currentDateTimeUtc().addSecs(60);
    ASSERT_TRUE(expiring.save());
    const QUuid unreadable = QUuid::createUuid();
    // An opening brace alone is not valid JSON, so nothing can be read from the record. The id in
    // the file names is what ties the label file to it.
    writeFile(JsonObjectStorage::objectFilePath(unreadable, "json"), "{");
    const QString unreadableLabel = writeFile(labelFileBasePath(unreadable, 1, 1) + ".tif", "x");
    DidarAdarRunInput outside = makeRun(1);
    QTemporaryDir elsewhere;
    const QString foreign = writeFile(elsewhere.filePath("keep.tif"), "keep");
    // The record is dropped, but the file it names must survive: paths read from a record may not
    // lead to deleting files outside the storage folder.
    outside.selectedCells[0].tiffPath = foreign;
    ASSERT_TRUE(outside.save());
    // This file and the next share the folder and the .json ending with the records, so clearing
    // up by the ending alone would delete them.
    const QString duzuz = writeFile(folder + "/DuzuzUvo_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json", "{}");
    const QString notes = writeFile(folder + "/notes.json", "{}");

    auto manager = std::make_unique<VadiDuraManager>(tokens, nullptr);
    // Made before start, so that a timeout reported while the records are being read is not
    // missed.
    QSignalSpy timeout(manager.get(), &VadiDuraManager::inputTimeout);
    // The manager on a thread of its own; start is called from this one.
    QThread thread;
    manager->moveToThread(&thread);
    thread.start();
    manager->start();
    const QString halfJson = JsonObjectStorage::objectFilePath(half.objectId(), "json");
    // The upload of this run takes longest, so its end also serves as the moment to check what
    // became of the others.
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(halfJson); }, 60000));
    EXPECT_TRUE(services->requests("POST", "/v1/datasets").empty());
    // Both cells still need forms, the first for its PNG alone. Four files less the one marked
    // make the 3 storage posts.
    EXPECT_EQ(services->requests("GET", "/v1/datasets/presigned").size(), 2u);
    EXPECT_EQ(services->requests("POST", "/bucket").size(), 3u); // the first TIFF is not sent again
    EXPECT_EQ(timeout.size(), 1);
    EXPECT_FALSE(QFile::exists(JsonObjectStorage::objectFilePath(expiring.objectId(), "json")));
    EXPECT_FALSE(QFile::exists(expiring.selectedCells[0].tiffPath));
    EXPECT_FALSE(QFile::exists(JsonObjectStorage::objectFilePath(unreadable, "json")));
    EXPECT_FALSE(QFile::exists(unreadableLabel));
    EXPECT_FALSE(QFile::exists(JsonObjectStorage::objectFilePath(outside.objectId(), "json")));
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_TRUE(QFile::exists(duzuz));
    EXPECT_TRUE(QFile::exists(notes));
    // A QObject has to be destroyed on the thread it lives in. The blocking call keeps this thread
    // here until that is done, so the reference to manager stays valid and the event loop is not
    // stopped too early.
    QMetaObject::invokeMethod(manager.get(), [&] { manager.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    // A QThread must not be destroyed while it still runs, and quit merely asks it to stop.
    thread.wait();
}
