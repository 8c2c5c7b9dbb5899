#pragma once

#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// The user's stored custom index formulas, one row each, in the order handed over.
class CustomIndexModel : public AbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    struct Entry {
        QString name;
        QString formula;
        QUuid id;
    };
    enum Roles { NameRole = Qt::UserRole + 1, FormulaRole, IdRole };

    explicit CustomIndexModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(QList<Entry> items);
    void removeById(const QUuid& id);
    // Valid until the entries next change; null when no entry has the id.
    const Entry* itemById(const QUuid& id) const;
    // The row of the first entry with the id, -1 when none.
    int indexOfId(const QUuid& id) const;
    // The position of the first of the entries with the id, -1 when none (also for an empty
    // list); reads only the list it is given. The model's lookups pass their own entries.
    static int indexOfId(const QList<Entry>& entries, const QUuid& id);

private:
    QList<Entry> m_entries;
};
