#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>

namespace corv::reporting {

// The data of one report table: a title, an optional header row and rows of cells (texts or the
// cell types of the table printer). Filled once by a page producer, read by the table view; it
// sends no change signals.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportTableModel(const QString& title, QObject* parent = nullptr);
    ~ReportTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cell count of the first row; 0 without rows.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Throws std::runtime_error when the row's cell count differs from the first row's.
    void addRow(const QList<QVariant>& row);
    void removeLastRow();
    void setHeader(const QList<QVariant>& header) { m_header = header; }
    QList<QVariant> header() const { return m_header; }
    QString title() const { return m_title; }
    void setFitColumnsToContent(bool fit) { m_fitColumnsToContent = fit; }
    bool fitColumnsToContent() const { return m_fitColumnsToContent; }

private:
    QList<QList<QVariant>> m_rows;
    QList<QVariant> m_header;
    QString m_title;
    bool m_fitColumnsToContent = false;
};

} // namespace corv::reporting
