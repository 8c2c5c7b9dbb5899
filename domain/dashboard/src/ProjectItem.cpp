/*
 * Holds what the dashboard shows about one project and notifies listeners when a value changes.
 * The full constructor also starts a background check for unavailable data items, whose answer
 * arrives later and is set like any other property. Setters store the new value before they emit,
 * and stay silent when nothing changed.
 */
#include "dashboard/ProjectItem.h"

#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QFutureWatcher>
#include <QtConcurrent>

ProjectItem::ProjectItem(const QString& name, const QString& id, const QDateTime& dateModified,
                         const QString& description, const QString& storedSnapshotPath,
                         const CaptureDates& captureDates, double fieldSize, int numberOfAnnotations, application::ProjectVersion version)
    : AbstractNamedItem(nullptr),
      m_name(name),
      m_description(description),
      m_storedSnapshotPath(storedSnapshotPath),
      m_id(id),
      m_captureDates(captureDates),
      m_dateModified(dateModified),
      m_fieldSize(fieldSize),
      m_numberOfAnnotations(numberOfAnnotations),
      m_isSupportedVersion(version >= application::ProjectVersion::MINIMUM_SUPPORTED &&
                           version <= application::ProjectVersion::MAXIMUM_SUPPORTED)
{
    // Checked on the background service's pool; without it (the application is ending) not at all.
    QThreadPool* pool = qtgenerics::services::BackgroundService::instance()->threadPool.data();
    // Without a check the flag keeps its initial value.
    if (!pool)
        return;
    // The answer comes back through the watcher; an entry deleted meanwhile drops it.
    auto* watcher = new QFutureWatcher<bool>();
    // Connected before setFuture(), so a quick result is not missed. With this item as context,
    // the handler is disconnected when the item is destroyed.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        setHasUnavailableDataItems(watcher->result());
        watcher->deleteLater();
    });
    // The watcher has no parent; if the item goes first, this deletes it in place of the handler
    // above.
    connect(this, &QObject::destroyed, watcher, &QObject::deleteLater);
    // The task captures a copy of the id and not the item, so it may outlive the item.
    watcher->setFuture(QtConcurrent::run(pool, [id] { return ProjectService::projectHasUnavailableDataItems(id); }));
}

// Starts no background check.
ProjectItem::ProjectItem(QObject* parent) : AbstractNamedItem(parent) {}

bool ProjectItem::setGroupValue(application::ProjectGroupType kind, const QString& value)
{
    using application::ProjectGroupType;
    // The return value tells the caller whether anything changed; NONE is never stored.
    if (kind == ProjectGroupType::NONE || groupValue(kind) == value)
        return false;
    m_groupValues.insert(kind, value);
    // Each group type has its own property signal, so only bindings to the changed one update.
    switch (kind) {
    case ProjectGroupType::FARM:
        emit farmChanged();
        break;
    case ProjectGroupType::CLIENT:
        emit clientChanged();
        break;
    case ProjectGroupType::COMPANY:
        emit companyChanged();
        break;
    case ProjectGroupType::CROP_TYPE:
        emit cropTypeChanged();
        break;
    case ProjectGroupType::CROP_VARIETY:
        emit cropVarietyChanged();
        break;
    case ProjectGroupType::NONE:
        break;
    }
    return true;
}

bool ProjectItem::setName(const QString& name)
{
    if (name == m_name)
        return false;
    m_name = name;
    emit nameChanged();
    return true;
}

bool ProjectItem::setDescription(const QString& description)
{
    if (description == m_description)
        return false;
    m_description = description;
    emit descriptionChanged();
    return true;
}

bool ProjectItem::setDateModified(const QDateTime& date)
{
    if (date == m_dateModified)
        return false;
    m_dateModified = date;
    emit dateModifiedChanged();
    return true;
}

// Returns nothing, unlike the other setters, as the signal alone reports a change.
void ProjectItem::setHasUnavailableDataItems(bool value)
{
    if (value == m_hasUnavailableDataItems)
        return;
    m_hasUnavailableDataItems = value;
    emit hasUnavailableDataItemsChanged();
}
