/*
 * Runs DashboardController and ProjectsIOController without a user interface and checks the
 * models, texts, links and change signals they offer to QML. The dashboard tests hand the
 * controller a local DashboardBackend, while the export tests write real projects to a temporary
 * store and let the controller list them through the event loop. Product, DashboardSettings,
 * StorageProvider, ApplicationSettings and the installed translators are shared by the whole
 * process. A test or helper that changes one of them therefore puts it back, usually before its
 * last checks, so that the tests do not depend on their order.
 */
#include "tellan/controllers/DashboardController.h"
#include "tellan/controllers/ProjectsIOController.h"

#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "dashboard/GroupEntities.h"
#include "json_storage/JsonStorage.h"
#include "common/storage/Project.h"
#include "localization/LocalizationService.h"

#include "TestProduct.h"

#include "testing/QtTestApplication.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>

#include <gtest/gtest.h>

using application::ProjectGroupType;
using application::ProjectSortOption;
using tellan::controllers::DashboardController;

namespace {
// The projects model the dialogs bind to, as the model class the controller owns.
projectsIO::ProjectsIOModel* ioModel(const projectsIO::ProjectsIOController& controller)
{
    // The cast is unchecked: it holds only while projectsModel() returns a ProjectsIOModel, and
    // another class behind that pointer would be undefined behaviour rather than a null result.
    return static_cast<projectsIO::ProjectsIOModel*>(controller.projectsModel());
}
} // namespace

namespace {

// The variable exists for its initializer alone: registration runs during static initialization,
// before the tests start, and GoogleTest then owns the environment, so nothing here deletes it.
// The first callback installs the test product and the second clears it.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QCoreApplication>(
        [] { Product::setInstance(std::make_unique<TestProduct>()); }, [] { Product::setInstance(nullptr); }));

// Clears the saved dashboard state on both sides of a test, because DashboardSettings is a
// singleton and a sort option stored by one controller would otherwise be read by the next one.
class ControllersTest : public ::testing::Test {
protected:
    void SetUp() override { DashboardSettings::instance()->removeGroup("ProjectInfo"); }
    void TearDown() override { DashboardSettings::instance()->removeGroup("ProjectInfo"); }
};

// Makes an entry dated the given number of days before now, so a larger number means an older
// project. The fresh id lets entries share a name and still be told apart.
ProjectItem* entry(const QString& name, int daysAgo)
{
    return new ProjectItem(name, QUuid::createUuid().toString(QUuid::WithoutBraces),
                           QDateTime::currentDateTimeUtc().addDays(-daysAgo), {}, {}, {}, 0, 0, application::ProjectVersion::V31);
}

// Reads the names in the model's own item order, which is what the sorting tests compare.
QStringList titles(const ProjectItemModel& model)
{
    QStringList list;
    for (ProjectItem* item : model.items())
        list << item->name();
    return list;
}

} // namespace

// Follows one controller from construction through sorting, selection, renaming and grouping. The
// later steps rely on the row order left by the earlier ones, so they cannot be rearranged freely.
TEST_F(ControllersTest, DashboardControllerStoresNameSortWhenTheSavedOptionIsInvalidAndSortsEveryRefill)
{
    DashboardController controller;
    // SetUp removed the saved group, so there is no stored option when the controller is built,
    // yet the setting must read NAME straight afterwards.
    EXPECT_EQ(DashboardSettings::instance()->projectSortOption(), ProjectSortOption::NAME);
    EXPECT_EQ(controller.projectsDemoModel()->rowCount(), 7);
    // Six groupings are "All projects" and the five kinds; the four sort options are two keys,
    // each followed by its reversed form.
    EXPECT_EQ(controller.projectGroups().size(), 6);
    EXPECT_EQ(controller.projectSortOptions().size(), 4);
    EXPECT_EQ(DashboardController().projectGroupIconSource(ProjectGroupType::NONE), "qrc:/images/project_structure.svg");
    EXPECT_EQ(DashboardController().projectGroupIconSource(ProjectGroupType::CROP_VARIETY), "qrc:/images/crop_variety.svg");

    DashboardBackend backend;
    controller.setBackend(&backend);
    EXPECT_TRUE(backend.projectsModel()->isNewProjectItemVisible());
    // The entries arrive unsorted after the back end was attached, so the order checked next shows
    // that a refill is sorted without another call to the controller.
    backend.setProjects({entry("gamma", 1), entry("Alpha", 3), entry("beta", 2)});
    EXPECT_EQ(titles(*backend.projectsModel()), (QStringList{"Alpha", "beta", "gamma"}));

    backend.projectsModel()->setSelectedId(backend.projectsModel()->items()[2]->id());
    const QString selected = backend.projectsModel()->selectedId();
    // Reversed date order puts the oldest first: Alpha (3 days), beta (2), gamma (1). That equals
    // the name order before it, so it is the following switch to newest first that visibly moves
    // rows.
    controller.setProjectSortOption(ProjectSortOption::MODIFICATION_DATE_REVERSE);
    EXPECT_EQ(titles(*backend.projectsModel()), (QStringList{"Alpha", "beta", "gamma"}));
    controller.setProjectSortOption(ProjectSortOption::MODIFICATION_DATE);
    EXPECT_EQ(titles(*backend.projectsModel()), (QStringList{"gamma", "beta", "Alpha"}));
    // The selection is kept by id and not by row: gamma was selected in row 2 and now stands in
    // row 0, still selected.
    EXPECT_EQ(backend.projectsModel()->selectedId(), selected);
    // A rename stamps the entry, which then sorts first by date.
    backend.renameProject(backend.projectsModel()->items()[2]->id(), "Alpha 2");
    // Row 2 held Alpha, the oldest entry under newest-first order, so finding it in front shows
    // that the rename both updated its date and sorted the list again.
    EXPECT_EQ(titles(*backend.projectsModel()).first(), "Alpha 2");

    QSignalSpy grouping(&controller, &DashboardController::projectGroupChanged);
    controller.setProjectGroup(ProjectGroupType::FARM);
    EXPECT_EQ(controller.projectGroup(), ProjectGroupType::FARM);
    EXPECT_EQ(controller.projectGroupModel(), backend.projectsFarmModel());
    // At least one signal is required, not exactly one, so the controller may announce a grouping
    // change more than once.
    EXPECT_GE(grouping.count(), 1);
    // No project or group value named "North" was added in this test, and the filter model must
    // still not be null.
    EXPECT_TRUE(controller.getProjectGroupFilterModel("North"));
}

// The page reaches each kind's group model and asks whether a value exists in a kind other than
// the one shown.
TEST_F(ControllersTest, DashboardControllerOffersEveryGroupModelAndAsksAnyKindForAValue)
{
    DashboardController controller;
    // Before a back end is set, the group models are null and a value lookup answers false, so a
    // page can ask at any time.
    EXPECT_EQ(controller.projectsFarmModel(), nullptr);
    EXPECT_FALSE(controller.projectGroupExists(ProjectGroupType::FARM, "North"));

    DashboardBackend backend;
    controller.setBackend(&backend);
    EXPECT_EQ(controller.projectsFarmModel(), backend.groupModel(ProjectGroupType::FARM));
    EXPECT_EQ(controller.projectsClientModel(), backend.groupModel(ProjectGroupType::CLIENT));
    EXPECT_EQ(controller.projectsCompanyModel(), backend.groupModel(ProjectGroupType::COMPANY));
    EXPECT_EQ(controller.projectsCropTypeModel(), backend.groupModel(ProjectGroupType::CROP_TYPE));
    EXPECT_EQ(controller.projectsCropVarietyModel(), backend.groupModel(ProjectGroupType::CROP_VARIETY));
    ASSERT_NE(controller.projectsCropVarietyModel(), nullptr);
    // Reads the model through the meta-object, the way QML does, which fails if the property is
    // renamed or dropped even though the C++ getter still works.
    EXPECT_EQ(controller.property("projectsClientModel").value<QObject*>(), backend.groupModel(ProjectGroupType::CLIENT));

    backend.appendGroupValue(ProjectGroupType::FARM, "North");
    // The shown kind is set to CLIENT while the value belongs to FARM, so the lookup with a kind
    // and the one that uses the shown kind must give different answers.
    controller.setProjectGroup(ProjectGroupType::CLIENT);
    EXPECT_TRUE(controller.projectGroupExists(ProjectGroupType::FARM, "North"));
    EXPECT_FALSE(controller.projectGroupExists(ProjectGroupType::CLIENT, "North"));
    EXPECT_FALSE(controller.projectGroupExists("North")); // the shown grouping is CLIENT

    // A back end cleared later leaves the projects model in place and the group models empty.
    controller.setBackend(nullptr);
    EXPECT_EQ(controller.projectsModel(), backend.projectsModel());
    EXPECT_EQ(controller.projectsFarmModel(), nullptr);
    EXPECT_FALSE(controller.projectGroupExists(ProjectGroupType::FARM, "North"));
}

// The sort signal carries the option chosen.
TEST_F(ControllersTest, DashboardControllerSortSignalCarriesTheChosenOption)
{
    DashboardController controller;
    QSignalSpy sorted(&controller, &DashboardController::projectSortOptionChanged);
    controller.setProjectSortOption(ProjectSortOption::NAME_REVERSE);
    // An assertion and not an expectation, because reading entry 0 of an empty spy on the next
    // line would abort the whole run. No back end is needed for the signal.
    ASSERT_EQ(sorted.count(), 1);
    // The first index picks the emission, the second its argument.
    EXPECT_EQ(sorted.at(0).at(0).value<ProjectSortOption>(), ProjectSortOption::NAME_REVERSE);
}

TEST_F(ControllersTest, ChoosingTheCurrentSortAgainNeitherSignalsNorSorts)
{
    DashboardController controller;
    DashboardBackend backend;
    controller.setBackend(&backend);
    backend.setProjects({entry("gamma", 1), entry("Alpha", 3), entry("beta", 2)});
    controller.setProjectSortOption(ProjectSortOption::MODIFICATION_DATE);
    ASSERT_EQ(titles(*backend.projectsModel()), (QStringList{"gamma", "beta", "Alpha"}));
    QSignalSpy sorted(&controller, &DashboardController::projectSortOptionChanged);
    // A model can announce a new order by a layout change or by a reset. Both are watched and
    // their counts added, so the test does not depend on which one the model uses.
    QSignalSpy moved(backend.projectsModel(), &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(backend.projectsModel(), &QAbstractItemModel::modelReset);
    controller.setProjectSortOption(ProjectSortOption::MODIFICATION_DATE);
    EXPECT_EQ(sorted.count(), 0);
    EXPECT_EQ(moved.count() + reset.count(), 0);
    // A real change must still signal exactly once and sort, which shows that the silence above
    // comes from the repeated option and not from a disconnected spy.
    controller.setProjectSortOption(ProjectSortOption::NAME);
    EXPECT_EQ(sorted.count(), 1);
    EXPECT_EQ(titles(*backend.projectsModel()), (QStringList{"Alpha", "beta", "gamma"}));
}

// Japanese and Chinese join the reversed sort entries without a space.
TEST_F(ControllersTest, ReversedSortEntriesTakeTheLanguagesWordSeparator)
{
    LocalizationService service(QCoreApplication::instance());
    DashboardController controller;
    // Must match the translation context of the controller's own texts; with another string the
    // lookup below would return the untranslated "(reversed)" and the comparison could fail for
    // translated languages.
    const char* context = "tellan::controllers::DashboardController";
    struct Case {
        localization::Language language;
        const char* separator;
    };
    // NONE comes last so that the loop also leaves the application without a chosen language for
    // the tests that follow.
    for (const Case& c : {Case{localization::Language::JA_JP, ""}, Case{localization::Language::ZH_CN, ""},
                          Case{localization::Language::DE_DE, " "}, Case{localization::Language::NONE, " "}}) {
        service.setLanguage(c.language, LocalizationService::NO_SAVE);
        const QStringList options = controller.projectSortOptions();
        ASSERT_EQ(options.size(), 4);
        // The suffix is looked up at run time instead of being written out, so only the joining is
        // tested. For German the second entry must be the first plus " " plus the translated
        // suffix, for Japanese the same without the space.
        const QString reversed = QString::fromLatin1(c.separator) + QCoreApplication::translate(context, "(reversed)");
        EXPECT_EQ(options[1], options[0] + reversed) << options[1].toStdString();
        EXPECT_EQ(options[3], options[2] + reversed) << options[3].toStdString();
    }
}

namespace {
// A store whose projects "Project 0", "Project 1", ... have the farms given (empty: none), listed
// for export by the controller as its dialog lists them.
class StoredFarms {
public:
    // Fills the store completely before the controller lists it, and returns once the list has
    // arrived, so a test can use the model at once. It keeps no reference to the controller.
    StoredFarms(projectsIO::ProjectsIOController& controller, const QStringList& farms)
    {
        // Projects and database both live under the temporary folder, so the test does not touch
        // the user's own projects location.
        ApplicationSettings::instance()->setProjectsLocation(folder.path() + "/projects");
        auto* storage = new json_storage::JsonStorage(0);
        EXPECT_TRUE(storage->open(folder.path() + "/db/"));
        StorageProvider::setStorage(storage); // owned by the provider from here
        for (int i = 0; i < farms.size(); ++i) {
            data::storage::Project project;
            project.setUuid(QUuid::createUuid());
            project.setName(QString("Project %1").arg(i));
            // A project with an empty farm name gets no farm id and is later listed under "Not
            // set". Repeated names share one farm entity, so {"North", "North"} gives two projects
            // and one value.
            if (!farms[i].isEmpty())
                project.setFarmId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::FARM, farms[i]));
            EXPECT_TRUE(storage->saveProject(project));
        }
        // Must exist before the listing starts, since a spy records only what is emitted after its
        // creation.
        QSignalSpy listed(&controller, &projectsIO::ProjectsIOControllerBase::projectsModelChanged);
        controller.listProjectsForExport();
        // wait() returns true only for a signal that arrives while it runs the event loop. The
        // listing therefore has to finish asynchronously; a signal sent inside the call above
        // would be recorded but not end the wait, which gives up after 20 seconds.
        EXPECT_TRUE(listed.wait(20000));
    }
    // The body runs before the members are destroyed, so the storage is released while its folder
    // still exists; QTemporaryDir then deletes the files.
    ~StoredFarms()
    {
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
    }

private:
    // As a member it is created before the constructor body, which already needs its path.
    QTemporaryDir folder;
};
} // namespace

TEST_F(ControllersTest, GroupEntriesFollowTheGroupTypeAndAllProjectsKeepsThem)
{
    using projectsIO::ProjectsIOModel;
    projectsIO::ProjectsIOController controller;
    const StoredFarms stored(controller, {"North", "", "Hilltop", "North"});
    controller.setProjectGroup(ProjectGroupType::FARM);
    const QStringList farms = controller.groupEntries();
    // Four projects give four entries by coincidence: "Any", "Not set" and the two distinct farms,
    // with "North" counted once.
    ASSERT_EQ(farms.size(), 4);
    EXPECT_EQ(farms.mid(0, 2), (QStringList{ProjectsIOModel::anyEntryText(), ProjectsIOModel::notSetEntryText()}));
    // The farms are compared as a set because their order follows the iteration order of a hash
    // set, which is not fixed.
    EXPECT_EQ(QSet<QString>(farms.cbegin() + 2, farms.cend()), (QSet<QString>{"Hilltop", "North"}));
    EXPECT_EQ(controller.groupEntry(), ProjectsIOModel::anyEntryText());
    controller.setGroupEntry("North");
    // Projects 0 and 3 have the farm "North".
    EXPECT_EQ(ioModel(controller)->rowCount(), 2);

    // Back to all projects: every project is listed, the value list and entry stay.
    QSignalSpy entries(&controller, &projectsIO::ProjectsIOController::groupEntriesChanged);
    controller.setProjectGroup(ProjectGroupType::NONE);
    EXPECT_EQ(ioModel(controller)->rowCount(), 4);
    EXPECT_EQ(controller.groupEntries(), farms);
    EXPECT_EQ(controller.groupEntry(), "North");
    // The signal is sent once although the list itself is unchanged, so a binding reads it again
    // on a type change.
    EXPECT_EQ(entries.count(), 1);

    // A type no listed project has a value of: its one entry is "Not set", chosen, and every
    // project is shown.
    controller.setProjectGroup(ProjectGroupType::FARM);
    // Narrows the list to one project first; the four rows after the switch to CLIENT then prove
    // that the old farm filter is gone.
    controller.setGroupEntry("Hilltop");
    ASSERT_EQ(ioModel(controller)->rowCount(), 1);
    controller.setProjectGroup(ProjectGroupType::CLIENT);
    EXPECT_EQ(controller.groupEntries(), QStringList{ProjectsIOModel::notSetEntryText()});
    EXPECT_EQ(controller.groupEntry(), ProjectsIOModel::notSetEntryText());
    EXPECT_EQ(ioModel(controller)->rowCount(), 4);
    // Projects that the farm filter had hidden are checked again too, not just shown.
    EXPECT_EQ(ioModel(controller)->numberOfCheckedItems(), 4);

    // One value only: that entry, without "Any".
    projectsIO::ProjectsIOController single;
    // This replaces the store set up by the first helper, so the first controller is not used from
    // here on.
    const StoredFarms storedSingle(single, {"North", "North"});
    single.setProjectGroup(ProjectGroupType::FARM);
    EXPECT_EQ(single.groupEntries(), QStringList{"North"});
    EXPECT_EQ(single.groupEntry(), "North");
    EXPECT_EQ(ioModel(single)->rowCount(), 2);
}

// The value menu keeps the order of the listed value set: only "Any" and "Not set" move to the front.
TEST_F(ControllersTest, GroupEntriesKeepTheValueSetsOrder)
{
    using projectsIO::ProjectsIOModel;
    // Mixed case, no sorted order and one project without a farm: enough values that a hash set is
    // unlikely to iterate them alphabetically.
    const QStringList names{"Wheatley", "alder", "Bramble", "", "Copse", "delta", "Elm", "fenn", "Gorse", "Heath"};
    projectsIO::ProjectsIOController controller;
    const StoredFarms stored(controller, names);
    const QSet<QString>& set = ioModel(controller)->groupEntries().value("FARM");
    QStringList expected(set.cbegin(), set.cend());
    QStringList sorted = expected;
    sorted.sort(Qt::CaseInsensitive);
    // If the set happened to iterate in sorted order, a controller that sorts would pass as well.
    // The test stops here in that case, because it could not tell the two apart.
    ASSERT_NE(expected, sorted) << "the value set happens to iterate in sorted order";
    const qsizetype notSet = expected.indexOf(ProjectsIOModel::notSetEntryText());
    ASSERT_GE(notSet, 0);
    // The entry is swapped and not moved: a set iterating as Copse, alder, "Not set", Elm becomes
    // "Not set", alder, Copse, Elm. The former first value takes the freed place and the others
    // keep theirs; "Any" is then put in front.
    if (notSet > 0)
        expected.swapItemsAt(0, notSet);
    expected.prepend(ProjectsIOModel::anyEntryText());

    controller.setProjectGroup(ProjectGroupType::FARM);
    EXPECT_EQ(controller.groupEntries(), expected);
    EXPECT_EQ(controller.groupEntry(), ProjectsIOModel::anyEntryText());
}

namespace {
// Marks the texts of the export and import controller's own translation context.
class ProjectsIOTranslator : public QTranslator {
public:
    // A translator without a loaded file reports itself as empty, and installTranslator() would
    // then return false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The null string for other contexts tells Qt to go on to the next translator or the
        // source text, so only texts of this context are marked: "Farms" becomes "[io] Farms".
        return qstrcmp(context, "projectsIO::ProjectsIOController") == 0 ? QStringLiteral("[io] ") + QString::fromUtf8(source)
                                                                         : QString();
    }
};
} // namespace

// The grouping texts are the controller's own, with a change signal for QML bindings.
TEST_F(ControllersTest, ProjectsIOGroupingTextsHaveTheirOwnContextAndChangeSignal)
{
    const QMetaObject& meta = projectsIO::ProjectsIOController::staticMetaObject;
    const QMetaProperty groups = meta.property(meta.indexOfProperty("projectGroups"));
    // Without a notify signal, or marked constant, the property would be read once by a QML
    // binding and keep its old language after a switch.
    ASSERT_TRUE(groups.hasNotifySignal());
    EXPECT_EQ(QByteArray(groups.notifySignal().name()), "projectGroupsChanged");
    EXPECT_FALSE(groups.isConstant());

    ProjectsIOTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The controller is created and read while the translator is installed, so the check holds
    // whether the texts are translated on construction or on each call.
    const QStringList texts = projectsIO::ProjectsIOController().projectGroups();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(texts, (QStringList{"[io] All projects", "[io] Farms", "[io] Clients", "[io] Organizations",
                                  "[io] Crop types", "[io] Crop varieties"}));
}

TEST_F(ControllersTest, ProjectsIOControllerTexts)
{
    projectsIO::ProjectsIOController controller;
    EXPECT_EQ(controller.projectGroups().first(), "All projects");
    // Before any selection was made the text is empty, which differs from the message for a
    // selection of no projects.
    EXPECT_EQ(controller.projectsSelectionInfoText(), "");
    ioModel(controller)->checkAll(); // nothing listed: no projects selected
    EXPECT_EQ(controller.projectsSelectionInfoText(), "No projects selected");
}

namespace {
// A product whose addresses are not all https.
class MixedLinksProduct : public TestProduct {
public:
    // One address per scheme, http, https, javascript and file, so that a check which merely tests
    // for a non-empty or valid address would let the wrong ones through.
    QUrl knowledgeBaseUrl() const override { return QUrl("http://example.invalid/kb"); }
    QUrl videoTutorialsUrl() const override { return QUrl("https://videos.example.invalid/channel"); }
    QUrl trainingUrl() const override { return QUrl("javascript:alert(1)"); }
    QUrl communityUrl() const override { return QUrl("file:///etc/passwd"); }
};
} // namespace

// The tutorial cards open only https addresses; anything else leaves the card without a link.
TEST_F(ControllersTest, TutorialCardsKeepOnlyHttpsLinks)
{
    Product::setInstance(std::make_unique<MixedLinksProduct>());
    QStringList links;
    {
        DashboardController controller;
        const auto* cards = controller.projectsDemoModel();
        ASSERT_EQ(cards->rowCount(), 7);
        for (int row = 0; row < cards->rowCount(); ++row)
            links << cards->data(cards->index(row, 0), ProjectDemoItemModel::Link).toString();
    }
    // The product is shared by all tests, so the usual one is put back before the results are
    // compared.
    Product::setInstance(std::make_unique<TestProduct>());
    // Row 5, the tutorial videos, has the one https address. The article cards, rows 0 to 2, are
    // built on the knowledge base address and lose their link because it is http here.
    EXPECT_EQ(links, QStringList({"", "", "", "", "", "https://videos.example.invalid/channel", ""}));
    // With the https product the first card has its link again, so its empty link above was caused
    // by the scheme.
    DashboardController https;
    EXPECT_EQ(https.projectsDemoModel()->data(https.projectsDemoModel()->index(0, 0), ProjectDemoItemModel::Link).toString(),
              "https://example.invalid/kb/11000000000001");
}

namespace {
// A product whose support assistant has a page per interface language.
class ChatProduct : public TestProduct {
public:
    QUrl supportChatUrl(localization::Language language) const override
    {
        // The language code is part of the address, so the link shows which language the
        // controller asked for.
        return QUrl(QStringLiteral("https://chat.example.invalid/%1").arg(localization::languageCode(language)));
    }
};

// Reads the link from the model on each call, so a call after a language switch sees the refilled
// card and not an earlier value.
QString cardLink(const DashboardController& controller, int row)
{
    const auto* cards = controller.projectsDemoModel();
    return cards->data(cards->index(row, 0), ProjectDemoItemModel::Link).toString();
}
} // namespace

// The first three cards open help-centre articles through the product; the support assistant's
// card opens the assistant's page for the interface language and follows a language switch.
TEST_F(ControllersTest, TutorialCardsTakeArticlesAndTheAssistantOfTheLanguageFromTheProduct)
{
    Product::setInstance(std::make_unique<ChatProduct>());
    {
        // Declared before the controller and therefore destroyed after it, so the controller's
        // service pointer stays valid for its whole life.
        LocalizationService service(QCoreApplication::instance());
        service.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
        DashboardController controller;
        // The service already speaks German when it is attached, so the card must take the current
        // language at this point and not wait for the next change.
        controller.setLocalizationService(&service);
        EXPECT_EQ(cardLink(controller, 0), "https://example.invalid/kb/11000000000001");
        EXPECT_EQ(cardLink(controller, 1), "https://example.invalid/kb/11000000000002");
        EXPECT_EQ(cardLink(controller, 2), "https://example.invalid/kb/11000000000003");
        const QString german = cardLink(controller, 3);
        EXPECT_EQ(german, "https://chat.example.invalid/" + localization::languageCode(localization::Language::DE_DE));
        service.setLanguage(localization::Language::FR_FR, LocalizationService::NO_SAVE);
        // Nothing was called on the controller since the switch; the new address can only come
        // from its reaction to the service.
        EXPECT_EQ(cardLink(controller, 3), "https://chat.example.invalid/" + localization::languageCode(localization::Language::FR_FR));
        EXPECT_NE(cardLink(controller, 3), german);
        service.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    }
    Product::setInstance(std::make_unique<TestProduct>());
}

namespace {
// Marks every text of the tutorial cards' translation context.
class TutorialCardsTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "TutorialCards") == 0 ? QStringLiteral("[tr] ") + QString::fromUtf8(source) : QString();
    }
};
} // namespace

// The cards' texts come from their own translation context; card 6 names the product.
TEST_F(ControllersTest, TutorialCardsAreTranslatedInTheirOwnContext)
{
    TutorialCardsTranslator translator;
    // Installed before the controller is built, since the cards may be filled in its constructor.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The local list hides the helper function of the same name for the rest of this test.
    QStringList titles, descriptions;
    {
        DashboardController controller;
        const auto* cards = controller.projectsDemoModel();
        ASSERT_EQ(cards->rowCount(), 7);
        for (int row = 0; row < cards->rowCount(); ++row) {
            titles << cards->data(cards->index(row, 0), ProjectDemoItemModel::Title).toString();
            descriptions << cards->data(cards->index(row, 0), ProjectDemoItemModel::Description).toString();
        }
    }
    QCoreApplication::removeTranslator(&translator);
    // Checks all 14 texts, so a title or description translated in another context, or not
    // translated at all, is printed by the failing line.
    for (const QString& text : titles + descriptions)
        EXPECT_TRUE(text.startsWith("[tr] ")) << text.toStdString();
    // The lists count from 0, so index 5 is card 6.
    EXPECT_EQ(titles[5], "[tr] Tutorial videos");
    EXPECT_EQ(descriptions[5], "[tr] Explore Tillora with our tutorials, from beginner features to advanced use cases.");
    // The assistant's card says what the assistant knows and where it leads; the forum's card
    // what the forum is for.
    EXPECT_EQ(titles[3], "[tr] Ask our support assistant");
    EXPECT_EQ(descriptions[3], "[tr] Our support assistant is trained on all the technical documentation. If it cannot "
                               "help you, it offers a link to create a support ticket.");
    EXPECT_EQ(descriptions[4],
              "[tr] Our user forum is a friendly place for discussion of drones, agriculture and related interests.");
}

// A language switch refills the cards and tells QML to read both choice lists again.
TEST_F(ControllersTest, LanguageSwitchRenotifiesTheDashboardTexts)
{
    LocalizationService service(QCoreApplication::instance());
    DashboardController controller;
    controller.setLocalizationService(&service);
    // The spies start after the service was attached, so signals sent by attaching it are not
    // counted.
    QSignalSpy groups(&controller, &DashboardController::projectGroupsChanged);
    QSignalSpy sorts(&controller, &DashboardController::projectSortOptionsChanged);
    QSignalSpy cards(controller.projectsDemoModel(), &QAbstractItemModel::modelReset);
    service.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
    // Restores the initial language and also serves as the second switch, which is why the counts
    // below are two.
    service.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    EXPECT_EQ(groups.count(), 2);
    EXPECT_EQ(sorts.count(), 2);
    EXPECT_EQ(cards.count(), 2);
    // Still seven rows after two refills: the cards are replaced and not appended, which would
    // have given 21.
    EXPECT_EQ(controller.projectsDemoModel()->rowCount(), 7);
}
