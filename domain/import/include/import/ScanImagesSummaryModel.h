/*
 * Keeps the messages in one flat list and offers each to a view as a row whose fields are reached
 * through roles.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

// The warnings or the errors of a scan, as the import screen lists them.
class ScanImagesSummaryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum EntryType { SEQUOIA_THERM_DAT_MISSING = 0, UNSUPPORTED_CAMERAS = 1, DJI_MAVIC3_DEWARPING = 2, TEXT = 3 };
    Q_ENUM(EntryType)
    enum Role { SummaryRole = Qt::UserRole + 1, DescriptionRole, EntryTypeRole, ExtraDataRole, IsExtraDataUrlRole };

    struct Entry {
        QString summary;
        QString description;
        EntryType entryType = TEXT;
        QVariant extraData;
    };

    explicit ScanImagesSummaryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // QML delegates reach the fields by these names; the role numbers start above Qt::UserRole to
    // stay clear of Qt's own.
    QHash<int, QByteArray> roleNames() const override;

    // The entry type comes second here but third in Entry, so the arguments do not follow the
    // struct's order.
    void addEntry(const QString& summary, EntryType entryType, const QString& description = {},
                  const QVariant& extraData = {});
    void clear();
    bool isEmpty() const { return m_entries.isEmpty(); }
    void replaceExtraData(const QVariant& oldValue, const QVariant& newValue);

private:
    QList<Entry> m_entries;
};
