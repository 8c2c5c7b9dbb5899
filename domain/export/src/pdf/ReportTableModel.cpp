#include "export/pdf/ReportTableModel.h"

#include <stdexcept>

namespace corv::reporting {

ReportTableModel::ReportTableModel(const QString& title, QObject* parent) : QAbstractTableModel(parent), m_title(title)
{
}

ReportTableModel::~ReportTableModel() = default;

int ReportTableModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(m_rows.size());
}

int ReportTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_rows.isEmpty() ? 0 : static_cast<int>(m_rows.first().size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const QList<QVariant>& row = m_rows.at(index.row());
    if (index.column() < 0 || index.column() >= row.size()) {
        return {};
    }
    return row.at(index.column());
}

void ReportTableModel::addRow(const QList<QVariant>& row)
{
    if (!m_rows.isEmpty() && row.size() != m_rows.first().size()) {
        throw std::runtime_error("Error adding item to ReportTable: Mismatch in number of items in row.");
    }
    m_rows.append(row);
}

void ReportTableModel::removeLastRow()
{
    if (!m_rows.isEmpty()) {
        m_rows.removeLast();
    }
}

} // namespace corv::reporting
