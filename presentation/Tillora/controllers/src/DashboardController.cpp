/*
 * Runs the dashboard: keeps the project list sorted, passes grouping questions to a back end and
 * fills the tutorial cards. The sort option and the group filter are read from DashboardSettings
 * rather than held here, so a new value must be saved before its signal is sent. A new option,
 * changed project data, a newly set project list and a new back end all lead to sortItems. The
 * back end and the localization service are set after construction, so the methods also work
 * without them and then return null, false or default texts.
 */
#include "tellan/controllers/DashboardController.h"

#include "core/ApplicationSettings.h"

#include "common/Product.h"

#include "localization/TrHelpers.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QUrl>
#include <QQmlEngine>

namespace tellan::controllers {

using application::ProjectGroupType;
using application::ProjectSortOption;

DashboardController::DashboardController(QObject* parent) : QObject(parent), m_demoModel(new ProjectDemoItemModel(this))
{
    refillDemoModel();
    connect(this, &DashboardController::projectSortOptionChanged, this, &DashboardController::sortItems);
    // An unusable saved option is replaced by sorting by name and written back, so the next start
    // finds a usable one. The signal reaches sortItems through the connection above, but no back
    // end has supplied a model yet, so nothing is sorted.
    if (DashboardSettings::instance()->projectSortOption() == ProjectSortOption::INVALID) {
        CORV_LOG(corv::log::Warning) << "Saved setting for dashboard sort option was invalid";
        DashboardSettings::instance()->setProjectSortOption(ProjectSortOption::NAME);
        emit projectSortOptionChanged(ProjectSortOption::NAME);
    }
}

// Moves all connections from the old back end and its project model to the new ones, then sorts.
// Setting the same back end again does nothing, which also prevents doubled connections.
void DashboardController::setBackend(DashboardBackend* backend)
{
    if (backend == m_backend)
        return;
    // The null signal and null slot match every connection from the old back end to this
    // controller, so it can no longer trigger a sort or a group change.
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    if (backend) {
        // The old model may outlive the switch, and its data changes must not go on sorting the
        // new one.
        if (m_projectsModel)
            disconnect(m_projectsModel, nullptr, this, nullptr);
        m_projectsModel = backend->projectsModel();
        m_projectsModel->setNewProjectItemShown(true);
        // An empty role list, which in Qt means that any role may have changed, passes the test
        // and leads to a sort.
        connect(m_projectsModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // A change of the unavailable-data flag alone leaves the order as it is.
                    if (DashboardSettings::instance()->projectSortOption() != ProjectSortOption::INVALID
                        && !roles.contains(ProjectItemModel::HasUnavailableDataItems))
                        sortItems();
                });
        connect(backend, &DashboardBackend::projectsSet, this, &DashboardController::sortItems);
        connect(backend, &DashboardBackend::projectGroupChanged, this, &DashboardController::projectGroupChanged);
        // The model may already hold projects, in which case waiting for projectsSet would leave
        // them unsorted.
        sortItems();
    }
    emit backendChanged();
    // `projectGroupModel` comes from the back end: without this signal the page would keep the
    // empty grouping it read before the back end was set and show no group sections.
    emit projectGroupChanged();
}

void DashboardController::setLocalizationService(LocalizationService* service)
{
    if (service == m_localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = service;
    // Texts follow the language when the service announces a change.
    if (service)
        connect(service, &LocalizationService::languageChanged, this, &DashboardController::retranslate);
    // The cards were made before the service was known, with the support assistant's page of the
    // default language: remade now, the card links the page of the language the user has chosen.
    refillDemoModel();
    emit localizationServiceChanged();
}

ProjectGroupType DashboardController::projectGroup() const
{
    return DashboardSettings::instance()->projectGroupFilter();
}

// Only hands the wish to the back end. The change signal comes from the back end through the
// connection made in setBackend, not from here, and without a back end the call has no effect.
void DashboardController::setProjectGroup(ProjectGroupType group)
{
    if (m_backend)
        m_backend->setCurrentGroupType(group);
}

// Translated anew at each call, so after a change of language it is enough to announce the change
// and have the pages read the list again. The texts stand in the same order as the cases in
// projectGroupIcon.
QStringList DashboardController::projectGroups() const
{
    return {tr("All projects"), tr("Farms"), tr("Clients"), tr("Organizations"), tr("Crop types"), tr("Crop varieties")};
}

ProjectSortOption DashboardController::projectSortOption() const
{
    return DashboardSettings::instance()->projectSortOption();
}

void DashboardController::setProjectSortOption(ProjectSortOption option)
{
    if (option == projectSortOption())
        return;
    // Saved before the signal, because sortItems ignores the signal's argument and reads the
    // option back from the settings.
    DashboardSettings::instance()->setProjectSortOption(option);
    emit projectSortOptionChanged(option);
}

QStringList DashboardController::projectSortOptions() const
{
    const QString byDate = tr("Sort by modification date"), byName = tr("Sort by name");
    // Japanese and Chinese set no space between the words.
    const QString reversed = trHelpers::spaceTr() + tr("(reversed)");
    // Each option is followed by its reversed form: positions 0 and 1 sort by date, 2 and 3 by
    // name. In English the last one reads "Sort by name (reversed)".
    return {byDate, byDate + reversed, byName, byName + reversed};
}

QAbstractItemModel* DashboardController::getProjectGroupFilterModel(const QString& groupValue) const
{
    if (!m_backend)
        return nullptr;
    QAbstractItemModel* model = m_backend->projectGroupFilterModel(groupValue);
    // The back end caches and owns the model: the engine must not collect it.
    if (model)
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

// Looks for the value in the grouping that is current in the back end; the overload below is told
// which grouping to search. Without a back end both answer false.
bool DashboardController::projectGroupExists(const QString& groupValue) const
{
    return m_backend && m_backend->currentGroupContains(groupValue);
}

bool DashboardController::projectGroupExists(ProjectGroupType group, const QString& groupValue) const
{
    return m_backend && m_backend->projectGroupExists(group, groupValue);
}

QString DashboardController::projectGroupIconSource(ProjectGroupType groupType) const
{
    return projectGroupIcon(groupType);
}

// There is no default label, so compilers that check enum switches can report a group type added
// without an icon. A value outside the cases gives an empty string.
QString projectGroupIcon(ProjectGroupType groupType)
{
    switch (groupType) {
    case ProjectGroupType::NONE:
        return QStringLiteral("qrc:/images/project_structure.svg");
    case ProjectGroupType::FARM:
        return QStringLiteral("qrc:/images/farm.svg");
    case ProjectGroupType::CLIENT:
        return QStringLiteral("qrc:/images/users.svg");
    case ProjectGroupType::COMPANY:
        return QStringLiteral("qrc:/images/organization.svg");
    case ProjectGroupType::CROP_TYPE:
        return QStringLiteral("qrc:/images/crop_type.svg");
    case ProjectGroupType::CROP_VARIETY:
        return QStringLiteral("qrc:/images/crop_variety.svg");
    }
    return {};
}

// Sorts by the saved option and keeps the selection on the same project: its id is read before the
// sort and set again afterwards, since its row may change. Does nothing until a back end has
// supplied a model.
void DashboardController::sortItems()
{
    if (!m_projectsModel)
        return;
    const QString selected = m_projectsModel->selectedId();
    m_projectsModel->sortByOption(projectSortOption());
    m_projectsModel->setSelectedId(selected);
}

// The cards hold finished texts and have to be rebuilt, while the two string lists are translated
// on reading and only need their signals.
void DashboardController::retranslate()
{
    refillDemoModel();
    emit projectGroupsChanged();
    emit projectSortOptionsChanged();
}

void DashboardController::refillDemoModel()
{
    QList<ProjectDemoItem*> items;
    for (const TutorialCard& card : tutorialCards())
        items.push_back(new ProjectDemoItem(card.title, card.link, card.description, card.image));
    m_demoModel->setItems(items);
}

QList<DashboardController::TutorialCard> DashboardController::tutorialCards() const
{
    const Product* product = Product::instance();
    // The cards hand their addresses to the system browser: only https addresses are kept, so a
    // descriptor value naming a local file, a script or a plain-http address is never opened from
    // a click (such a card gets an empty link and opens nothing).
    auto https = [](const QString& link) { return QUrl(link).scheme() == QLatin1String("https") ? link : QString(); };
    // Without a product the address is empty. An empty address has no scheme, so https returns it
    // as empty too.
    auto help = [product](const char* article) {
        return product ? product->helpArticleUrl(QLatin1String(article)).toString() : QString();
    };
    // The support assistant speaks the interface language the localization service has chosen.
    const QVariant language = m_localization ? m_localization->property("language") : QVariant();
    // With no service, or one without a property of this name, the variant is invalid and the
    // language value 0 is used.
    const QString chat = product ? product->chatbotUrl(static_cast<localization::Language>(
                                       language.isValid() ? language.toInt() : 0)).toString()
                                 : QString();
    // Already checked here, so the card below uses it without a second https call.
    const QString community = https(product ? product->communityUrl().toString() : QString());
    // The cards translate their texts in a context of their own.
    const auto card = [](const char* title, const char* description, const QString& link, const char* image) {
        return TutorialCard{QCoreApplication::translate("TutorialCards", title),
                            QCoreApplication::translate("TutorialCards", description), link, QString::fromLatin1(image)};
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and returns it unchanged; the
    // lookup happens in the card helper. Both must name the same context, or the lookup finds
    // nothing and the English text is shown.
    return {
        card(QT_TRANSLATE_NOOP("TutorialCards", "My first vegetation index map"),
             QT_TRANSLATE_NOOP("TutorialCards", "Download the example imagery and learn how to create a vegetation index map."),
             https(help("11000000000001")), "qrc:/images/tutorial_card1_vegetation_index.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "Weeds on fallow detection"),
             QT_TRANSLATE_NOOP("TutorialCards", "Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature."),
             https(help("11000000000002")), "qrc:/images/tutorial_card2_weeds_fallow.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "Pasture weeds detection"),
             QT_TRANSLATE_NOOP("TutorialCards", "Detect weeds on pasture (Green on Green) by using the Magic Tool."),
             https(help("11000000000003")), "qrc:/images/tutorial_card3_pasture_weeds.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "Ask our support assistant"),
             QT_TRANSLATE_NOOP("TutorialCards", "Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket."),
             https(chat), "qrc:/images/tutorial_card4_support.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "Community"),
             QT_TRANSLATE_NOOP("TutorialCards", "Our user forum is a friendly place for discussion of drones, agriculture and related interests."),
             community, "qrc:/images/tutorial_card5_community.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "Tutorial videos"),
             QT_TRANSLATE_NOOP("TutorialCards", "Explore Tillora with our tutorials, from beginner features to advanced use cases."),
             https(product ? product->videoTutorialsUrl().toString() : QString()), "qrc:/images/tutorial_card6_tutorial.png"),
        card(QT_TRANSLATE_NOOP("TutorialCards", "TILLORA Essentials certification"),
             QT_TRANSLATE_NOOP("TutorialCards", "Take our online course to learn about the full TILLORA workflow, then get certified!"),
             https(product ? product->trainingUrl().toString() : QString()), "qrc:/images/tutorial_card7_certification.png"),
    };
}

} // namespace tellan::controllers
