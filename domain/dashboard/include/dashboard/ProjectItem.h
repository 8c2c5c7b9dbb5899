/*
 * Holds what one dashboard card shows, copied out of a stored project when the list is filled.
 * Size, annotation count and version support are fixed at construction, while name, description,
 * date and group values have setters for later updates. The five group getters share one hash
 * keyed by group kind, so generic code can use groupValue and QML can use the named properties.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/DateTimeHelpers.h"
#include "kwproject/entities/AbstractProject.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>


// In-memory summary of one stored project, shown as a card on the dashboard. Never written
// back to the storage: the services that change a project update the entry afterwards.
class ProjectItem : public AbstractNamedItem {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    Q_PROPERTY(double fieldSize READ fieldSize CONSTANT)
    Q_PROPERTY(int numberOfAnnotations READ numberOfAnnotations CONSTANT)
    Q_PROPERTY(QString farm READ farm NOTIFY farmChanged)
    Q_PROPERTY(QString company READ company NOTIFY companyChanged)
    Q_PROPERTY(QString client READ client NOTIFY clientChanged)
    Q_PROPERTY(QString cropType READ cropType NOTIFY cropTypeChanged)
    Q_PROPERTY(QString cropVariety READ cropVariety NOTIFY cropVarietyChanged)
    Q_PROPERTY(bool isSupportedVersion READ isSupportedVersion CONSTANT)
    Q_PROPERTY(bool hasUnavailableDataItems READ hasUnavailableDataItems NOTIFY hasUnavailableDataItemsChanged)
public:
    using CaptureDates = QMap<helpers::datetime::Range, QDateTime>;

    // Takes no parent, so whoever creates the entry must pass it to an owner or delete it. The
    // name comes before the id, and as both are strings the compiler accepts them swapped.
    ProjectItem(const QString& name, const QString& id, const QDateTime& dateModified, const QString& description,
                const QString& storedSnapshotPath, const CaptureDates& captureDates, double fieldSize,
                int numberOfAnnotations, application::ProjectVersion version);
    // Sets up an entry without project data; such an entry has no name, which is how the group
    // filters recognise the new-project row.
    explicit ProjectItem(QObject* parent);

    QString id() const override { return m_id; }
    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    QString storedSnapshotPath() const { return m_storedSnapshotPath; }
    // Declared CONSTANT and without a setter: a changed size reaches the card only through a new
    // entry.
    double fieldSize() const { return m_fieldSize; }
    int numberOfAnnotations() const { return m_numberOfAnnotations; }
    bool isSupportedVersion() const { return m_isSupportedVersion; }
    bool hasUnavailableDataItems() const { return m_hasUnavailableDataItems; }
    QDateTime dateModified() const { return m_dateModified; }
    CaptureDates captureDates() const { return m_captureDates; }

    QString farm() const { return groupValue(application::ProjectGroupType::FARM); }
    QString company() const { return groupValue(application::ProjectGroupType::COMPANY); }
    QString client() const { return groupValue(application::ProjectGroupType::CLIENT); }
    QString cropType() const { return groupValue(application::ProjectGroupType::CROP_TYPE); }
    QString cropVariety() const { return groupValue(application::ProjectGroupType::CROP_VARIETY); }

    // A kind without a stored value gives a null string, so callers need no separate check for
    // unassigned projects.
    QString groupValue(application::ProjectGroupType kind) const { return m_groupValues.value(kind); }
    bool setGroupValue(application::ProjectGroupType kind, const QString& value);
    bool setName(const QString& name);
    bool setDescription(const QString& description);
    bool setDateModified(const QDateTime& date);

signals:
    // One signal per kind, because each QML property names its own notifier; a new group kind
    // needs a getter, a property and a signal here.
    void farmChanged();
    void companyChanged();
    void clientChanged();
    void cropTypeChanged();
    void cropVarietyChanged();
    void dateModifiedChanged();
    void hasUnavailableDataItemsChanged();
    void itemChanged();

private:
    void setHasUnavailableDataItems(bool value);

    QString m_name;
    QString m_description;
    QString m_storedSnapshotPath;
    QString m_id;
    CaptureDates m_captureDates;
    // Holds group names, not ids. Renaming a value therefore means updating each entry that
    // carries the old name.
    QHash<application::ProjectGroupType, QString> m_groupValues;
    QDateTime m_dateModified;
    double m_fieldSize = 0.0;
    int m_numberOfAnnotations = 0;
    // Stays false unless a constructor sets it from the project's version.
    bool m_isSupportedVersion = false;
    bool m_hasUnavailableDataItems = false;
};
