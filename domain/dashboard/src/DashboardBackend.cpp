/*
 * Keeps the project list and one ordered list of names per group type, and hands out a filtered
 * project list for each group value. The current group type is read from the dashboard settings,
 * not stored here, and changes to a group list are written back there as its order. Filter models
 * are built on first request, cached by group value for the current type only, and dropped when
 * that type changes. Refilling the projects goes through such a change, so no filter model follows
 * the reset.
 */
#include "dashboard/DashboardBackend.h"

#include "core/ApplicationSettings.h"

#include <QJSEngine>

using application::ProjectGroupType;

namespace {

// A null and an empty group value share one cache entry, the section of projects without a value.
QString cacheKey(const QString& value) { return value.isNull() ? QString("") : value; }

} // namespace

DashboardBackend::DashboardBackend(QObject* parent) : QObject(parent), m_projects(new ProjectItemModel(this))
{
    for (ProjectGroupType kind : {ProjectGroupType::CROP_TYPE, ProjectGroupType::CROP_VARIETY, ProjectGroupType::FARM,
                                  ProjectGroupType::COMPANY, ProjectGroupType::CLIENT}) {
        auto* model = new ProjectGroupModel(kind, this);
        m_groupModels.insert(kind, model);
        // Saves the whole order after each edit. Refilling a group model with setValues() emits
        // none of these five signals, so loading names does not overwrite the saved order.
        auto saveOrder = [model] { DashboardSettings::instance()->setGroupOrder(model->groupType(), model->values()); };
        connect(model, &ProjectGroupModel::itemInserted, this, saveOrder);
        connect(model, &ProjectGroupModel::itemAppended, this, saveOrder);
        connect(model, &ProjectGroupModel::itemDeleted, this, saveOrder);
        connect(model, &ProjectGroupModel::itemRenamed, this, saveOrder);
        connect(model, &ProjectGroupModel::itemMoved, this, saveOrder);
    }
    connectCurrentGroupModel();
    connect(m_projects, &QAbstractItemModel::dataChanged, this, &DashboardBackend::projectsModelChanged);
}

DashboardBackend::~DashboardBackend() { dropFilterModels(); }

// Filter models get no parent here, so each one taken out of the cache has to be deleted by this
// class.
void DashboardBackend::dropFilterModels()
{
    for (ProjectItemGroupFilterModel* model : std::as_const(m_filterModels)) {
        // Detached now: the projects model may go before the deferred deletion runs.
        model->setSourceModel(nullptr);
        model->deleteLater();
    }
    m_filterModels.clear();
}

ProjectGroupType DashboardBackend::currentGroupType() const
{
    return DashboardSettings::instance()->projectGroupFilter();
}

void DashboardBackend::connectCurrentGroupModel()
{
    if (ProjectGroupModel* model = projectGroupModel()) {
        connect(model, &ProjectGroupModel::itemDeleted, this, &DashboardBackend::onProjectGroupItemDeleted);
        connect(model, &ProjectGroupModel::itemRenamed, this, &DashboardBackend::onProjectGroupItemRenamed);
    }
}

void DashboardBackend::setCurrentGroupType(ProjectGroupType kind)
{
    if (kind == currentGroupType())
        return;
    // The old type's filters and connections go before the setting changes, because
    // projectGroupModel() is asked again afterwards for the model to connect.
    dropFilterModels();
    if (ProjectGroupModel* model = projectGroupModel()) {
        disconnect(model, &ProjectGroupModel::itemDeleted, this, &DashboardBackend::onProjectGroupItemDeleted);
        disconnect(model, &ProjectGroupModel::itemRenamed, this, &DashboardBackend::onProjectGroupItemRenamed);
    }
    DashboardSettings::instance()->setProjectGroupFilter(kind);
    emit projectGroupChanged();
    connectCurrentGroupModel();
}

void DashboardBackend::setProjects(const QList<ProjectItem*>& items)
{
    emit projectsAboutToBeSet();
    const ProjectGroupType kind = currentGroupType();
    // Switching to NONE drops the filter models before the list is replaced; restoring the type
    // lets them be built again on request. If the type already is NONE, both switches return at
    // once and projectGroupChanged is not emitted.
    setCurrentGroupType(ProjectGroupType::NONE);
    const QString selected = m_projects->selectedId();
    m_projects->setItems(items);
    setCurrentGroupType(kind);
    // The selection is read before the refill and put back by id once the new items are in place.
    m_projects->setSelectedId(selected);
    emit projectsSet();
}

void DashboardBackend::appendGroupValue(ProjectGroupType kind, const QString& value)
{
    if (ProjectGroupModel* model = groupModel(kind))
        model->append(value);
}

void DashboardBackend::removeGroupValue(ProjectGroupType kind, const QString& value)
{
    if (ProjectGroupModel* model = groupModel(kind))
        model->remove(value);
}

void DashboardBackend::renameGroupValue(ProjectGroupType kind, const QString& oldValue, const QString& newValue)
{
    // Renames the entry in the group list only; the projects' own values are set through
    // setProjectGroupValue().
    if (ProjectGroupModel* model = groupModel(kind))
        model->rename(oldValue, newValue);
}

void DashboardBackend::moveGroupValue(ProjectGroupType kind, int from, int to)
{
    if (ProjectGroupModel* model = groupModel(kind))
        model->move(from, to);
}

void DashboardBackend::setProjectGroupValue(const QString& projectId, ProjectGroupType kind, const QString& value)
{
    m_projects->setDataById(projectId, value, ProjectItemModel::projectGroupRole(kind));
}

void DashboardBackend::renameProject(const QString& id, const QString& newName)
{
    m_projects->setDataById(id, newName, ProjectItemModel::Title);
}

void DashboardBackend::setProjectDescription(const QString& id, const QString& newDescription)
{
    m_projects->setDataById(id, newDescription, ProjectItemModel::Description);
}

void DashboardBackend::removeProject(const QString& id) { m_projects->removeItem(id); }

bool DashboardBackend::projectGroupExists(ProjectGroupType group, const QString& groupValue) const
{
    const ProjectGroupModel* model = groupModel(group);
    // A type without a model, such as NONE, contains nothing and gives false.
    return model && model->contains(groupValue);
}

bool DashboardBackend::currentGroupContains(const QString& groupValue) const
{
    return projectGroupExists(currentGroupType(), groupValue);
}

ProjectItemGroupFilterModel* DashboardBackend::filterModel(const QString& groupValue)
{
    const QString key = cacheKey(groupValue);
    if (ProjectItemGroupFilterModel* cached = m_filterModels.value(key))
        return cached;
    auto* model = new ProjectItemGroupFilterModel(projectGroupModel(), m_projects, groupValue, currentGroupType());
    // QML must not garbage-collect a model that stays in the cache.
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    m_filterModels.insert(key, model);
    return model;
}

void DashboardBackend::onProjectGroupItemDeleted(QString item)
{
    // take() removes the entry first, so a later request for the same value builds a new model
    // instead of returning one about to be deleted.
    if (ProjectItemGroupFilterModel* model = m_filterModels.take(cacheKey(item))) {
        model->setSourceModel(nullptr);
        model->deleteLater();
    }
}

void DashboardBackend::onProjectGroupItemRenamed(QString oldItem, QString newItem)
{
    // The same model object moves to the new key, so views that hold it keep working; it updates
    // its own group value in onGroupRenamed().
    if (ProjectItemGroupFilterModel* model = m_filterModels.take(cacheKey(oldItem)))
        m_filterModels.insert(cacheKey(newItem), model);
}
