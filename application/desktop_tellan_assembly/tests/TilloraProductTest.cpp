// The product's own answers: names, suffixes and the words outside services know it by.
#include "TilloraProduct.h"

#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReleaseNotes.h"
#include "common/helpers/SettingsBase.h"
#include <QImage>

#include <gtest/gtest.h>

TEST(TilloraProduct, NamesSuffixesAndServiceWords)
{
    const TilloraProduct product;
    EXPECT_EQ(product.name(), "Tillora");
    // The display form differs from the name in letter case only; QML reads it as a property.
    EXPECT_EQ(product.uiApplicationName(), "TILLORA");
    // The property is looked up by its string name. A name the class doesn't declare gives an
    // invalid QVariant, whose toString() is empty, so this line also fails when the property is
    // dropped or renamed while the getter stays.
    EXPECT_EQ(product.property("uiApplicationName").toString(), "TILLORA");
    EXPECT_EQ(product.uiApplicationName().compare(product.name(), Qt::CaseInsensitive), 0);
    EXPECT_EQ(product.productId(), application::ProductId::TILLORA);
    // The project suffix carries its leading dot and the one below does not, so code that builds a
    // file name has to add a dot for "kwz" but not for ".kwf".
    EXPECT_EQ(product.projectFileSuffix(), ".kwf");
    EXPECT_EQ(product.projectsIOFileSuffix(), "kwz");
    // The latest-release path, the account requests' "flow" and the version header.
    EXPECT_EQ(product.cloudProductKey(), "tillora");
    EXPECT_EQ(product.accountFlowName(), "tellan");
    // The same two under the names the cloud client uses.
    EXPECT_EQ(product.cloudProductName(), "tillora");
    EXPECT_EQ(product.accountFlowName(), "tellan");
    EXPECT_EQ(product.versionHeaderName(), "X-TILLORA-VERSION");
    EXPECT_TRUE(product.exampleDatasetUrl().isEmpty());
}

TEST(TilloraProduct, CompanyAndOldDataVersions)
{
    const TilloraProduct product;
    EXPECT_EQ(product.companyName(), "KWAREL");
    // They fill the notice about data of the old storage: load from 1.11.0 on, convert with 2.2.0.
    EXPECT_EQ(product.oldestLoadableDataVersion(), "1.11.0");
    EXPECT_EQ(product.requiredIntermediateVersion(), "2.2.0");
    // The notification service asks for the same values under its own names.
    EXPECT_EQ(product.oldDataConverterVersion(), product.legacyDataBridgeVersion());
}

TEST(TilloraProduct, VersionsComeFromTheBuild)
{
    const TilloraProduct product;
    const QString version = Product::applicationVersion().toString();
    // Anchored at both ends, so exactly three numeric parts pass: "2.13.6" matches, while "2.13"
    // and "2.13.6-beta" do not.
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+$)").match(version).hasMatch()) << version.toStdString();
    EXPECT_EQ(product.releaseNotesVersion(), version);
    EXPECT_EQ(product.property("releaseNotesVersion").toString(), version);
    // The version, a blank and the short source revision in parentheses.
    const QString full = product.versionString();
    // Unlike the bare version, the full string may carry one suffix before the blank, as in
    // "2.13.6-beta (1a2b3c)". The revision must be lower-case hexadecimal and not empty.
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+(-\w+)? \([0-9a-f]+\)$)").match(full).hasMatch()) << full.toStdString();
    // Any suffix comes after the bare version, so the two strings agree from the first character
    // on.
    EXPECT_TRUE(full.startsWith(version));
}

TEST(TilloraProduct, AnswersThroughTheBaseMetaObjectOnly)
{
    TilloraProduct product;
    QObject* object = &product;
    // qobject_cast to the derived class relies on the class having a meta-object of its own, so it
    // has to keep its Q_OBJECT macro even though it adds no methods or properties to the base.
    EXPECT_EQ(qobject_cast<TilloraProduct*>(object), &product);
    EXPECT_EQ(qobject_cast<Product*>(object), &product);
    const QMetaObject* own = product.metaObject();
    // methodCount() includes inherited methods and methodOffset() is the index of the first own
    // one, so equal values mean that the class declares no signal, slot or invokable itself. The
    // property check below works the same way.
    EXPECT_EQ(own->methodCount(), own->methodOffset());
    EXPECT_EQ(own->propertyCount(), own->propertyOffset());
    // The base: two signals and two invokables beyond QObject's.
    const QMetaObject& base = Product::staticMetaObject;
    QStringList methods;
    // Starting at the offset skips what QObject contributes. The indexes follow moc's order, with
    // signals ahead of invokables, and an invokable with default arguments would show up here once
    // more for each shortened form.
    for (int i = base.methodOffset(); i < base.methodCount(); ++i)
        methods << QString::fromLatin1(base.method(i).name());
    // Lists compare by order as well as content, so adding, renaming or reordering a method of the
    // base shows up here.
    EXPECT_EQ(methods, QStringList({"availableNewVersionChanged", "warnPartnerEditionVersionCompatibilityChanged",
                                    "satelliteOrderNewImageUrl", "exportOutputsUrl"}));
    // name() returns a plain char pointer; the QByteArray on the other side makes this compare the
    // characters and not the addresses. Only the first and the last property of the base are
    // pinned, which fixes both ends of the declaration order.
    EXPECT_EQ(base.property(base.propertyOffset()).name(), QByteArray("name"));
    EXPECT_EQ(base.property(base.propertyCount() - 1).name(), QByteArray("isDornal"));
}

namespace {
// Keeps the log lines written while it is installed.
struct RecordingSink : corv::utils::LogFileSink {
    // The string is borrowed, not owned: it has to outlive the sink's last write.
    explicit RecordingSink(std::string* text) : text(text) {}
    // Lines are appended with nothing added between them, which is enough for a substring search.
    void write(const std::string& line) override { *text += line; }
    std::string* text;
};
} // namespace

TEST(TilloraProduct, LogsItsCreationAtDebugLevel)
{
    std::string text;
    // The sink is handed over by unique_ptr, so the test keeps no handle to it and reads the
    // result through the local string only.
    corv::utils::installLogFileSink(std::make_unique<RecordingSink>(&text));
    // The level is global to the process, so it is remembered here and put back before the checks.
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Debug);
    { const TilloraProduct product; }
    // The second product is created one level up, where the debug line must not be written. The
    // two blocks end each product's life at once; only their construction matters.
    corv::utils::setLogLevel(corv::log::Info);
    { const TilloraProduct product; }
    corv::utils::setLogLevel(level);
    // The sink points at a local string, so logging has to leave it before the test returns. This
    // stands ahead of the ASSERT below, which returns early on failure and would skip it.
    corv::utils::logToConsole();
    const auto first = text.find("Creating product: Tillora");
    ASSERT_NE(first, std::string::npos) << text;
    // Searching again from one character past the first hit proves that there is exactly one such
    // line: the product made at Info level left none.
    EXPECT_EQ(text.find("Creating product: Tillora", first + 1), std::string::npos) << text;
}

TEST(TilloraProduct, ReleaseNotesOfTheLastReleases)
{
    const TilloraProduct product;
    const QString text = product.releaseNotesText();
    // Two calls must give the same text, so building it may not add to anything kept from the call
    // before.
    EXPECT_EQ(text, product.releaseNotesText());
    EXPECT_EQ(product.property("releaseNotesText").toString(), text);
    // Newest release first; per release its items, [New] before [Change] before [Fix], each one
    // sentence, or a sentence ending in a colon followed by one line per device.
    const struct {
        const char* version;
        int items;
        // Counts the items that have a device list, not the devices: one item followed by five
        // device lines adds 1.
        int deviceItems;
    } expected[] = {{"2.13.6", 1, 0}, {"2.13.5", 1, 0}, {"2.13.4", 8, 0},
                    {"2.13.3", 3, 0}, {"2.13.2", 3, 0}, {"2.13.0", 16, 2}};
    // The lazy group stops at the first closing list tag; a greedy one would run on to the last
    // release. The dot doesn't match a line break, so the list must be written without any.
    const QRegularExpression release(R"(Changes in release ([0-9.]+):<ul>(.*?)</ul>)");
    // Group 1 is the tag and group 3 the run of device lines, empty for a plain sentence. For
    // "[New] Supports these drones:<br>- Drone One.<br>- Drone Two." group 3 holds both "<br>- "
    // lines. The text itself may not contain "<", so no other markup gets through.
    const QRegularExpression item(R"(<li>\[(New|Change|Fix)\] [A-Z][^<]*(\.|:((<br>- [^<]+\.)+))</li>)");
    int at = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.version);
        // The match has to begin exactly at the offset. Without the anchor the search would skip
        // over stray text between two releases and the test would still pass.
        const auto match = release.match(text, at, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption);
        // An ASSERT and not an EXPECT, because the next round starts from the end of this match
        // and a failed match has none.
        ASSERT_TRUE(match.hasMatch()) << text.mid(at).toStdString();
        EXPECT_EQ(match.captured(1), QString::fromLatin1(e.version));
        at = match.capturedEnd();
        QString rest = match.captured(2);
        int items = 0;
        int deviceItems = 0;
        // Starts at 0, the rank of "New", so the first item may have any tag.
        int lastTag = 0;
        while (!rest.isEmpty()) {
            const auto one = item.match(rest, 0, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
            // Stopping here also keeps the loop finite: a failed match has length 0, so the rest
            // would never get shorter.
            ASSERT_TRUE(one.hasMatch()) << rest.toStdString();
            const int tag = QStringList({"New", "Change", "Fix"}).indexOf(one.captured(1));
            // Ranks may repeat but not fall: New, New, Change, Fix gives 0, 0, 1, 2 and passes,
            // while a New after a Fix gives 0 after 2 and fails.
            EXPECT_GE(tag, lastTag);
            lastTag = tag;
            ++items;
            deviceItems += one.captured(3).isEmpty() ? 0 : 1;
            rest = rest.mid(one.capturedLength());
        }
        EXPECT_EQ(items, e.items);
        EXPECT_EQ(deviceItems, e.deviceItems);
    }
    // The six releases must use up the whole text, so a further release or trailing text fails
    // here.
    EXPECT_EQ(at, text.size());
}

TEST(ReleaseNotes, ReleasesInOrderItemsByTag)
{
    // The tags are out of order on purpose: Fix, New, Change, New. The output must group them by
    // tag and keep the given order within a tag, so b stays ahead of d.
    const QList<Release> releases = {
        {"2.1.0",
         {{ReleaseNoteTag::Fix, "Fixes a.", {}},
          {ReleaseNoteTag::New, "Adds b.", {}},
          {ReleaseNoteTag::Change, "Changes c.", {}},
          {ReleaseNoteTag::New, "Adds d.", {}}}},
        {"2.0.0", {{ReleaseNoteTag::New, "Supports these drones:", {"Drone One", "Drone Two"}}}},
        {"1.0.0", {}},
    };
    // The device names go in bare; the "- " in front and the full stop behind come from the
    // formatter. A release without items still gets its heading and an empty list.
    EXPECT_EQ(releaseNotesHtml(releases),
              "Changes in release 2.1.0:<ul><li>[New] Adds b.</li><li>[New] Adds d.</li><li>[Change] Changes c.</li>"
              "<li>[Fix] Fixes a.</li></ul>"
              "Changes in release 2.0.0:<ul><li>[New] Supports these drones:<br>- Drone One.<br>- Drone Two.</li></ul>"
              "Changes in release 1.0.0:<ul></ul>");
    // No releases give an empty string, with no heading or list tags left over.
    EXPECT_TRUE(releaseNotesHtml({}).isEmpty());
}

TEST(TilloraProduct, PicturesAreResourcesOfTheProgram)
{
    const TilloraProduct product;
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {product.applicationIconPath(), ":/images/Tillora_icon.svg"},
        {product.companyLogoIconPath(), ":/images/Kwarel_company_logo.png"},
        {product.productIconWithTextPath(), ":/images/Tillora_logo_with_text_vertical_light_cropped.png"},
        {product.logoPath(), "qrc:/images/Tillora_logo_dark.svg"},
        {product.logoTextVerticalPath(), "qrc:/images/Tillora_logo_with_text_vertical_dark.svg"},
        {product.logoTextHorizontalPath(), "qrc:/images/Tillora_logo_with_text_horizontal_dark.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, QString::fromLatin1(c.expected));
        // QML takes "qrc:/", QImage and QIcon ":/": both name a file of the program's resources.
        const QString file = c.path.startsWith(QLatin1String("qrc:")) ? c.path.mid(3) : c.path;
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    // Existence says nothing about the content. A null QImage means that the file could not be
    // decoded, so the two PNG pictures are loaded as well.
    EXPECT_FALSE(QImage(product.companyLogoIconPath()).isNull());
    EXPECT_FALSE(QImage(product.productIconWithTextPath()).isNull());
}

namespace {

// Deployment settings set for one test and removed afterwards.
struct DeploymentValues {
    explicit DeploymentValues(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [key, value] : values) {
            keys.push_back(QString::fromLatin1(key));
            // Written to the process-wide settings, where a product sees them whether it was
            // created before or after this object.
            common::helpers::CommonSettings::instance()->setValue("Deployment", keys.back(), QString::fromLatin1(value));
        }
    }
    ~DeploymentValues()
    {
        // The keys are removed, not set back to an earlier value. Two objects alive at the same
        // time therefore need different keys, or the one that ends first takes the other's value
        // away.
        for (const QString& key : keys)
            common::helpers::CommonSettings::instance()->remove("Deployment", key);
        // Removed even if the test never set it, so a staging switch turned on in a test body does
        // not reach the next test.
        common::helpers::CommonSettings::instance()->remove("Development", "StagingServers");
    }
    std::vector<QString> keys;
};

} // namespace

TEST(TilloraProduct, WebSitePagesTakeTheLanguageSection)
{
    // The address ends in a slash and the expected pages have a single one at that place, so
    // joining must not double it.
    const DeploymentValues values{{"WebSiteUrl", "https://www.example.invalid/"}};
    const TilloraProduct product;
    using localization::Language;
    // The section is not always the language code: Japanese uses "jp". Simplified Chinese and NONE
    // have no section and get the page directly under the site address.
    const struct {
        Language language;
        const char* satellite;
    } cases[] = {
        {Language::EN_US, "https://www.example.invalid/satellite-tasking/"},
        {Language::JA_JP, "https://www.example.invalid/jp/satellite-tasking/"},
        {Language::DE_DE, "https://www.example.invalid/de/satellite-tasking/"},
        {Language::ES_ES, "https://www.example.invalid/es/satellite-tasking/"},
        {Language::FR_FR, "https://www.example.invalid/fr/satellite-tasking/"},
        {Language::IT_IT, "https://www.example.invalid/it/satellite-tasking/"},
        {Language::PT_BR, "https://www.example.invalid/pt/satellite-tasking/"},
        {Language::ZH_CN, "https://www.example.invalid/satellite-tasking/"},
        {Language::NONE, "https://www.example.invalid/satellite-tasking/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(product.satelliteOrderNewImageUrl(c.language).toString(), QString::fromLatin1(c.satellite))
            << c.satellite;
    // The support page follows the same rule, with Korean as another language that has no section.
    EXPECT_EQ(product.supportChatUrl(Language::FR_FR).toString(), "https://www.example.invalid/fr/support-assistant/");
    EXPECT_EQ(product.supportChatUrl(Language::KO_KR).toString(), "https://www.example.invalid/support-assistant/");
}

TEST(TilloraProduct, WithoutDeploymentAddressesThereAreNoLinks)
{
    // Nothing is set up here, so the test depends on the other tests having removed their
    // deployment values.
    const TilloraProduct product;
    // A language that has a section and, below, a real article number are passed, so the empty
    // result comes from the missing address and not from the argument.
    EXPECT_TRUE(product.satelliteOrderNewImageUrl(localization::Language::JA_JP).isEmpty());
    EXPECT_TRUE(product.supportArticleUrl(QStringLiteral("360001")).isEmpty());
    EXPECT_TRUE(product.signUpUrl().isEmpty());
    EXPECT_TRUE(product.radiometricCorrectionTypeLearnMoreUrl().isEmpty());
    EXPECT_TRUE(product.videoTutorialsUrl().isEmpty());
}

TEST(TilloraProduct, HelpArticlesAndTheSignUpPage)
{
    const DeploymentValues values{{"HelpCentreUrl", "https://help.example.invalid"},
                                  {"AccountHost", "https://account.example.invalid"}};
    const TilloraProduct product;
    EXPECT_EQ(product.supportArticleUrl(QStringLiteral("360001")).toString(),
              "https://help.example.invalid/hc/en-us/articles/360001");
    // Without an article number there is no link, even though the help address is set; otherwise
    // the result would be a path that ends in "articles/".
    EXPECT_TRUE(product.supportArticleUrl(QString()).isEmpty());
    EXPECT_EQ(product.signUpUrl().toString(), "https://account.example.invalid/signup?flow=tellan&sol=ag");
    // The development servers: the account host with "dev.", read at each call.
    ApplicationSettings::instance()->setValue("Development", "StagingServers", true);
    EXPECT_EQ(product.signUpUrl().toString(), "https://dev.account.example.invalid/signup?flow=tellan&sol=ag");
    ApplicationSettings::instance()->setValue("Development", "StagingServers", false);
    EXPECT_EQ(product.signUpUrl().host(), "account.example.invalid");
}

TEST(TilloraProduct, LearnMoreLinksReadTheirDeploymentSetting)
{
    const TilloraProduct product;
    const struct {
        const char* key;
        // The getters share one signature, const and without arguments, so a table of member
        // pointers can drive them all through the same loop.
        QUrl (TilloraProduct::*getter)() const;
    } cases[] = {
        {"VideoTutorialsUrl", &TilloraProduct::videoTutorialsUrl},
        {"WebinarUrl", &TilloraProduct::webinarUrl},
        {"TrainingUrl", &TilloraProduct::trainingUrl},
        {"VersionUpdateDownloadUrl", &TilloraProduct::versionUpdateDownloadUrl},
        {"IndexGeneratorHelpUrl", &TilloraProduct::indexGeneratorHelpUrl},
        {"ShareToCloudDemoUrl", &TilloraProduct::shareToCloudDemoUrl},
        {"ShareToCloudDriveUrl", &TilloraProduct::shareToCloudDriveUrl},
        {"ImageImportLearnMoreUrl", &TilloraProduct::imageImportLearnMoreUrl},
        {"CreateLayerFromBasemapLearnMoreUrl", &TilloraProduct::createLayerFromBasemapLearnMoreUrl},
        {"ExportMJDBoundaryLearnMoreUrl", &TilloraProduct::exportMJDBoundaryLearnMoreUrl},
        {"NoBoundariesAtExportLearnMoreUrl", &TilloraProduct::noBoundariesAtExportLearnMoreUrl},
        {"ZonationMigrationLearnMoreUrl", &TilloraProduct::zonationMigrationLearnMoreUrl},
        {"ZonationTopsLearnMoreUrl", &TilloraProduct::zonationTopsLearnMoreUrl},
        {"AnnotationForTrialPlotsLearnMoreUrl", &TilloraProduct::annotationForTrialPlotsLearnMoreUrl},
        {"AdvanceLayerVisualizationLearnMoreUrl", &TilloraProduct::advanceLayerVisualizationLearnMoreUrl},
        {"ExportToShapefileLearnMoreUrl", &TilloraProduct::exportToShapefileLearnMoreUrl},
        {"ExportTopsGenericLearnMoreUrl", &TilloraProduct::exportTopsGenericLearnMoreUrl},
        {"ExportTopsDjiLearnMoreUrl", &TilloraProduct::exportTopsDjiLearnMoreUrl},
        {"ExportTopsTalosLearnMoreUrl", &TilloraProduct::exportTopsTalosLearnMoreUrl},
        {"ExportTopsTopXGunLearnMoreUrl", &TilloraProduct::exportTopsTopXGunLearnMoreUrl},
        {"CompositesLearnMoreUrl", &TilloraProduct::compositesLearnMoreUrl},
        {"ExportTopsXagLearnMoreUrl", &TilloraProduct::exportTopsXagLearnMoreUrl},
        {"ExportTopsHardiLearnMoreUrl", &TilloraProduct::exportTopsHardiLearnMoreUrl},
        {"ExportTopsAmazoneLearnMoreUrl", &TilloraProduct::exportTopsAmazoneLearnMoreUrl},
        {"ExportTopsEAVisionLearnMoreUrl", &TilloraProduct::exportTopsEAVisionLearnMoreUrl},
        {"ExportTopsHylioLearnMoreUrl", &TilloraProduct::exportTopsHylioLearnMoreUrl},
        {"ExportTopsHorschLearnMoreUrl", &TilloraProduct::exportTopsHorschLearnMoreUrl},
        {"ExportTopsAbzInnovationLearnMoreUrl", &TilloraProduct::exportTopsAbzInnovationLearnMoreUrl},
        {"ExportTopsDisclaimerMoreInfoUrl", &TilloraProduct::exportTopsDisclaimerMoreInfoUrl},
        {"ExportTrimbleMoreInfoUrl", &TilloraProduct::exportTrimbleMoreInfoUrl},
        {"VadudOravurovFeedbackUrl", &TilloraProduct::vadudOravurovFeedbackUrl},
        {"VadudOravurovLearnMoreUrl", &TilloraProduct::vadudOravurovLearnMoreUrl},
        {"XyzExportLearnMoreUrl", &TilloraProduct::xyzExportLearnMoreUrl},
        {"SamToolLearnMoreUrl", &TilloraProduct::samToolLearnMoreUrl},
        {"CameraNotOfficiallySuportedLearnMoreUrl", &TilloraProduct::cameraNotOfficiallySuportedLearnMoreUrl},
        {"ReleaseNotesUrl", &TilloraProduct::releaseNotesUrl},
        {"OtherHelpUrl", &TilloraProduct::otherHelpUrl},
    };
    for (const auto& c : cases) {
        // Made anew in each round and destroyed at its end, so just one of the table's keys is set
        // at a time. A getter that reads a neighbour's key returns something else and fails under
        // its own key name.
        const DeploymentValues values{{c.key, "https://help.example.invalid/page"}};
        // The inner parentheses are needed because a call binds more tightly than ".*".
        EXPECT_EQ((product.*c.getter)().toString(), "https://help.example.invalid/page") << c.key;
    }
    // The radiometric-correction article opens at its fourth label.
    const DeploymentValues values{{"RadiometricCorrectionTypeLearnMoreUrl", "https://help.example.invalid/radiometric"}};
    // The setting holds no fragment; the product appends "#label4" itself.
    EXPECT_EQ(product.radiometricCorrectionTypeLearnMoreUrl().toString(), "https://help.example.invalid/radiometric#label4");
    // The unknown-camera link opens the camera parameters file article, whatever else is set.
    {
        // Both keys are set to different pages, so the result shows which one is read. The block
        // removes them again before the check that follows it.
        const DeploymentValues camera{{"CameraParametersUrl", "https://help.example.invalid/camera-parameters"},
                                      {"CustomCameraUrl", "https://help.example.invalid/other"}};
        EXPECT_EQ(product.customCameraLearnMoreUrl().toString(), "https://help.example.invalid/camera-parameters");
        EXPECT_EQ(product.customCameraLearnMoreUrl(), product.cameraParametersFileKnowledgeBaseUrl());
    }
    // With the camera parameters address gone, the link is empty and no other page takes its
    // place.
    EXPECT_TRUE(product.customCameraLearnMoreUrl().isEmpty());
    // The example data set has no address, whatever the settings hold.
    const DeploymentValues example{{"ExampleDatasetUrl", "https://www.example.invalid/data"}};
    EXPECT_TRUE(product.exampleDatasetUrl().isEmpty());
}

TEST(TilloraProduct, EachStagingSwitchMovesItsOwnAddresses)
{
    // The staging host has a name that differs from "dev." plus the normal host, so the checks can
    // tell which of the two ways an address was built.
    const DeploymentValues values{{"AccountHost", "https://account.example.invalid"},
                                  {"AccountHostStaging", "https://account-dev.example.invalid"},
                                  {"CloudClientId", "production-id"},
                                  {"CloudClientIdStaging", "development-id"}};
    const TilloraProduct product;
    auto* shared = common::helpers::CommonSettings::instance();
    auto* application = ApplicationSettings::instance();
    // A settings suffix (the program's settings option) gives the application settings a store of
    // their own beside the shared one.
    application->setSuffix(QStringLiteral("staging-test"));
    // The shared settings move the client identifier and the password-reset page, not the sign-up page.
    shared->setValue("Development", "StagingServers", true);
    // Set explicitly to the opposite value, so a getter that asks the wrong settings object gives
    // the wrong address instead of passing by chance.
    application->setValue("Development", "StagingServers", false);
    EXPECT_EQ(product.cloudClientId(), "development-id");
    EXPECT_EQ(product.resetPasswordUrl().host(), "account-dev.example.invalid");
    // The sign-up page stays on the normal host here, since its own switch is off.
    EXPECT_EQ(product.signUpUrl().host(), "account.example.invalid");
    // And the application settings the sign-up page alone.
    shared->setValue("Development", "StagingServers", false);
    application->setValue("Development", "StagingServers", true);
    EXPECT_EQ(product.cloudClientId(), "production-id");
    EXPECT_EQ(product.resetPasswordUrl().toString(), "https://account.example.invalid/password-reset");
    // This page puts "dev." before the normal host and does not use the staging host setting,
    // unlike the password-reset page above.
    EXPECT_EQ(product.signUpUrl().host(), "dev.account.example.invalid");
    // Turned off while the suffix is still in place, because the value lives in the suffixed
    // store. The destructor of the deployment values clears the switch in the shared settings
    // only.
    application->setValue("Development", "StagingServers", false);
    // The settings object outlives the test, so a suffix left on it would send later tests to the
    // separate store.
    application->setSuffix({});
}
