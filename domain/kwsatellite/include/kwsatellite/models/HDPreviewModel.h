#pragma once

#include "kwsatellite/models/PreviewModel.h"

#include <QtQml/qqmlregistration.h>
#include <utility>

namespace kwsatellite::models {

// High-resolution imagery three acquisitions at a time, the newest first, paging towards older
// ones. A search starts with the last 60 days and widens backwards, doubling its window, while
// fewer acquisitions are known than the page needs, never further back than ten years. Orders use
// the reflectance pipeline and may carry the minimum-area buffer.
class HDPreviewModel : public PreviewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HDPreviewModel)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(int yearsSearched READ yearsSearched CONSTANT)
public:
    HDPreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager,
                   std::shared_ptr<ImageManager> imageManager, PreviewBoundaries boundaries, ImportMode importMode,
                   QObject* parent = nullptr);

    int yearsSearched() const { return 10; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void fillModel() override;
    void orderSelectedItems() override;
    Q_INVOKABLE void moveRight() override;
    Q_INVOKABLE void moveLeft() override;

protected:
    void updateCanMoveRight() override;
    void updateCanMoveLeft() override;
    void selectDefaultDate() override;
    void restorePreviousWindow() override;
    void preview(WorkflowTask& task, QDateTime start, QDateTime end) override;
    void updateOverlayImageLabel(double ndvi, int cloudCoverage) override;

private:
    static constexpr int kPageSize = 3;
    static constexpr int kMaxDaysBack = 3650;

    // The next search's (start, end); invalid date-times when there is nothing left to search.
    std::pair<QDateTime, QDateTime> searchInterval() const;
    // One search of a task, in the model's thread; the completion widens with the rest of the weight.
    void preview(WorkflowTask& task, QDateTime start, QDateTime end, float weight);
    int offset() const;

    int page = 1;
    int previousPage = 1;
    int windowDays = 60;
};

} // namespace kwsatellite::models
