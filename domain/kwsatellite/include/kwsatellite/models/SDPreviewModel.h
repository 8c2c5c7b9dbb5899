#pragma once

#include <QtQml/qqmlregistration.h>

#include "kwsatellite/models/PreviewModel.h"

namespace kwsatellite::models {

// Standard-resolution imagery as a calendar of 31 days from the window start, moved by 14 days or
// to a chosen month from January 2017 to the current one. Orders use the standard pipeline, and
// an order resolved at once is downloaded and imported right away.
class SDPreviewModel : public PreviewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SDPreviewModel)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QStringList calendarList READ calendarList CONSTANT)
    Q_PROPERTY(QString calendarCurrentMonth READ calendarCurrentMonth NOTIFY calendarCurrentMonthChanged)
    Q_PROPERTY(int calendarIndex READ calendarIndex NOTIFY calendarIndexChanged)
public:
    SDPreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager,
                   std::shared_ptr<ImageManager> imageManager, PreviewBoundaries boundaries, ImportMode importMode,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList calendarList() const { return m_calendarList; }
    QString calendarCurrentMonth() const { return m_calendarCurrentMonth; }
    int calendarIndex() const { return m_calendarIndex; }

    void fillModel() override;
    void orderSelectedItems() override;
    Q_INVOKABLE void moveRight() override;
    Q_INVOKABLE void moveLeft() override;
    Q_INVOKABLE void setMonth(int index);

signals:
    void calendarCurrentMonthChanged();
    void calendarIndexChanged();

protected:
    void updateCanMoveRight() override;
    void updateCanMoveLeft() override;
    void selectDefaultDate() override;
    void restorePreviousWindow() override;
    void preview(WorkflowTask& task, QDateTime start, QDateTime end) override;
    void updateOverlayImageLabel(double ndvi, int cloudCoverage) override;

private:
    static constexpr int kDays = 31;
    // The earliest date of the calendar.
    static QDate earliestDate() { return QDate(2017, 1, 1); }
    void downloadOrder(const api::OrderPtr& order);
    void updateCalendar();
    void moveBy(int days);

    QStringList m_calendarList;
    QString m_calendarCurrentMonth;
    int m_calendarIndex = 0;
};

} // namespace kwsatellite::models

