#include "import/ScanImagesSummaryModel.h"

#include <QUrl>

ScanImagesSummaryModel::ScanImagesSummaryModel(QObject* parent) : QAbstractListModel(parent) {}

int ScanImagesSummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ScanImagesSummaryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case SummaryRole:
        return entry.summary;
    case DescriptionRole:
        return entry.description;
    case EntryTypeRole:
        return int(entry.entryType);
    case ExtraDataRole:
        return entry.extraData;
    case IsExtraDataUrlRole: {
        const QString text = entry.extraData.toString();
        return !text.isEmpty() && QUrl(text, QUrl::TolerantMode).isValid();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ScanImagesSummaryModel::roleNames() const
{
    return {{SummaryRole, "summary"},
            {DescriptionRole, "description"},
            {EntryTypeRole, "entryType"},
            {ExtraDataRole, "extraData"},
            {IsExtraDataUrlRole, "isExtraDataUrl"}};
}

void ScanImagesSummaryModel::addEntry(const QString& summary, EntryType entryType, const QString& description,
                                      const QVariant& extraData)
{
    // Announced, not appended silently. The scan clears and refills the same model on each of its
    // reports, and the owner's change signal hands a view the model it already shows, which a view
    // does not read again. Appended silently after the clear's reset, the entries of the scan's
    // later reports never appear: the import screen lists no warning and no error, not even the
    // error that keeps processing from starting.
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append({summary, description, entryType, extraData});
    endInsertRows();
}

void ScanImagesSummaryModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void ScanImagesSummaryModel::replaceExtraData(const QVariant& oldValue, const QVariant& newValue)
{
    // Only the first entry holding the value changes.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].extraData == oldValue) {
            m_entries[row].extraData = newValue;
            emit dataChanged(index(row), index(row), {ExtraDataRole});
            return;
        }
    }
}
