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
    if (DashboardSettings::instance()->projectSortOption() == ProjectSortOption::INVALID) {
        CORV_LOG(corv::log::Warning) << "Saved setting for dashboard sort option was invalid";
        DashboardSettings::instance()->setProjectSortOption(ProjectSortOption::NAME);
        emit projectSortOptionChanged(ProjectSortOption::NAME);
    }
}

void DashboardController::setBackend(DashboardBackend* backend)
{
    if (backend == m_backend)
        return;
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    if (backend) {
        if (m_projectsModel)
            disconnect(m_projectsModel, nullptr, this, nullptr);
        m_projectsModel = backend->projectsModel();
        m_projectsModel->setNewProjectItemShown(true);
        connect(m_projectsModel, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // A change of the unavailable-data flag alone leaves the order as it is.
                    if (DashboardSettings::instance()->projectSortOption() != ProjectSortOption::INVALID
                        && !roles.contains(ProjectItemModel::HasUnavailableDataItems))
                        sortItems();
                });
        connect(backend, &DashboardBackend::projectsSet, this, &DashboardController::sortItems);
        connect(backend, &DashboardBackend::projectGroupChanged, this, &DashboardController::projectGroupChanged);
        sortItems();
    }
    emit backendChanged();
    // `projectGroupModel` comes from the back end: without this signal the page would keep the
    // empty grouping it read before the back end was set and show no group sections.
    emit projectGroupChanged();
}

void DashboardController::setLocalizationService(QObject* service)
{
    if (service == m_localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = service;
    // Texts follow the language when the service announces a change.
    if (service && service->metaObject()->indexOfSignal("languageChanged()") >= 0)
        connect(service, SIGNAL(languageChanged()), this, SLOT(retranslate()));
    // The cards were made before the service was known, with the support assistant's page of the
    // default language: remade now, the card links the page of the language the user has chosen.
    refillDemoModel();
    emit localizationServiceChanged();
}

int DashboardController::projectGroup() const
{
    return static_cast<int>(DashboardSettings::instance()->projectGroupFilter());
}

void DashboardController::setProjectGroup(int group)
{
    if (m_backend)
        m_backend->setCurrentGroupType(static_cast<ProjectGroupType>(group));
}

QStringList DashboardController::projectGroups()
{
    return {tr("All projects"), tr("Farms"), tr("Clients"), tr("Organizations"), tr("Crop types"), tr("Crop varieties")};
}

int DashboardController::projectSortOption() const
{
    return static_cast<int>(DashboardSettings::instance()->projectSortOption());
}

void DashboardController::setProjectSortOption(int option)
{
    if (option == projectSortOption())
        return;
    DashboardSettings::instance()->setProjectSortOption(static_cast<ProjectSortOption>(option));
    emit projectSortOptionChanged(static_cast<ProjectSortOption>(option));
}

QStringList DashboardController::projectSortOptions()
{
    const QString byDate = tr("Sort by modification date"), byName = tr("Sort by name");
    // Japanese and Chinese set no space between the words.
    const QString reversed = trHelpers::spaceTr() + tr("(reversed)");
    return {byDate, byDate + reversed, byName, byName + reversed};
}

QVariant DashboardController::getProjectGroupFilterModel(const QString& value) const
{
    if (!m_backend)
        return {};
    return QVariant::fromValue(static_cast<QObject*>(m_backend->projectGroupFilterModel(value)));
}

bool DashboardController::projectGroupExists(const QString& value) const
{
    return m_backend && m_backend->currentGroupContains(value);
}

bool DashboardController::projectGroupExists(ProjectGroupType group, const QString& value) const
{
    return m_backend && m_backend->projectGroupExists(group, value);
}

QString DashboardController::projectGroupIconSource(int kind)
{
    switch (static_cast<ProjectGroupType>(kind)) {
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

void DashboardController::sortItems()
{
    if (!m_projectsModel)
        return;
    const QString selected = m_projectsModel->selectedId();
    m_projectsModel->sortByOption(static_cast<ProjectSortOption>(projectSortOption()));
    m_projectsModel->setSelectedId(selected);
}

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
    auto help = [product](const char* article) {
        return product ? product->helpArticleUrl(QLatin1String(article)).toString() : QString();
    };
    // The support assistant speaks the interface language the localization service has chosen.
    const QVariant language = m_localization ? m_localization->property("language") : QVariant();
    const QString chat = product ? product->chatbotUrl(static_cast<localization::Language>(
                                       language.isValid() ? language.toInt() : 0)).toString()
                                 : QString();
    const QString community = https(product ? product->communityUrl().toString() : QString());
    // The cards translate their texts in a context of their own.
    return {
        {QCoreApplication::translate("TutorialCards", "My first vegetation index map"), https(help("11000000000001")),
         QCoreApplication::translate("TutorialCards", "Download the example imagery and learn how to create a vegetation index map."),
         "qrc:/images/tutorial_card1_vegetation_index.png"},
        {QCoreApplication::translate("TutorialCards", "Weeds on fallow detection"), https(help("11000000000002")),
         QCoreApplication::translate("TutorialCards", "Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature."),
         "qrc:/images/tutorial_card2_weeds_fallow.png"},
        {QCoreApplication::translate("TutorialCards", "Pasture weeds detection"), https(help("11000000000003")),
         QCoreApplication::translate("TutorialCards", "Detect weeds on pasture (Green on Green) by using the Magic Tool."),
         "qrc:/images/tutorial_card3_pasture_weeds.png"},
        {QCoreApplication::translate("TutorialCards", "Support assistant"), https(chat),
         QCoreApplication::translate("TutorialCards", "Ask our support assistant your questions; it can also open a support ticket for you."),
         "qrc:/images/tutorial_card4_support.png"},
        {QCoreApplication::translate("TutorialCards", "Community"), community, QCoreApplication::translate("TutorialCards", "Share your experience and learn from other users in our community."),
         "qrc:/images/tutorial_card5_community.png"},
        {QCoreApplication::translate("TutorialCards", "Tutorial videos"), https(product ? product->videoTutorialsUrl().toString() : QString()),
         QCoreApplication::translate("TutorialCards", "Explore Tillora with our tutorials, from beginner features to advanced use cases."),
         "qrc:/images/tutorial_card6_tutorial.png"},
        {QCoreApplication::translate("TutorialCards", "TILLORA Essentials certification"), https(product ? product->trainingUrl().toString() : QString()),
         QCoreApplication::translate("TutorialCards", "Take our online course to learn about the full TILLORA workflow, then get certified!"),
         "qrc:/images/tutorial_card7_certification.png"},
    };
}

} // namespace tellan::controllers
