#include "export/pdf/ReportTableModel.h"

#include <stdexcept>

namespace corv::reporting {

ReportTableModel::ReportTableModel(const QString& title, QObject* parent) : QAbstractTableModel(parent), titleText(title)
{
}

int ReportTableModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

int ReportTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return rows.isEmpty() ? 0 : static_cast<int>(rows.first().size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rows.size()) {
        return {};
    }
    const QList<QVariant>& row = rows.at(index.row());
    if (index.column() < 0 || index.column() >= row.size()) {
        return {};
    }
    return row.at(index.column());
}

void ReportTableModel::addRow(const QList<QVariant>& row)
{
    if (!rows.isEmpty() && row.size() != rows.first().size()) {
        throw std::runtime_error("Error adding item to ReportTable: Mismatch in number of items in row.");
    }
    rows.append(row);
}

void ReportTableModel::removeLastRow()
{
    if (!rows.isEmpty()) {
        rows.removeLast();
    }
}

} // namespace corv::reporting
