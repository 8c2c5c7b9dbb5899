#pragma once

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/api/Records.h"
#include "kwsatellite/entities/SatellitePreviewImage.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class ImageManager;
#include "kwproject/models/LayerItem.h"
class WorkflowsManager;
class WorkflowTask;


namespace kwsatellite::services {
class SatelliteDataManager;
}

namespace kwsatellite::models {

// The boundary as selected, enlarged to the minimum area, and its convex hull; the model takes
// ownership of the three (any may be null but the first).
struct PreviewBoundaries {
    std::unique_ptr<LayerItem> boundary;
    std::unique_ptr<LayerItem> bufferedBoundary;
    std::unique_ptr<LayerItem> convexHullBoundary;
};

// The acquisitions found over one boundary, one per local date, with the dates selected for
// purchase, the date shown on the map with its previews, and the cost estimate of the selection.
// The resolutions' models supply the rows, the date windows, the search and the order.
class PreviewModel : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewModel)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QStringList selectedDates READ selectedDates NOTIFY selectedDatesChanged)
    Q_PROPERTY(QString overlayImagePath READ overlayImagePath NOTIFY overlayItemChanged)
    Q_PROPERTY(QString overlayImageLabel READ overlayImageLabel NOTIFY overlayItemChanged)
    Q_PROPERTY(kwsatellite::entities::SatellitePreviewImage* previewImage READ previewImage CONSTANT)
    Q_PROPERTY(kwsatellite::ImportMode importMode READ importMode WRITE setImportMode NOTIFY importModeChanged)
    Q_PROPERTY(bool searchInProgress READ searchInProgress NOTIFY searchInProgressChanged)
    Q_PROPERTY(const LayerItem* boundary READ boundary CONSTANT)
    Q_PROPERTY(const LayerItem* bufferedBoundary READ bufferedBoundary NOTIFY bufferOnChanged)
    Q_PROPERTY(const LayerItem* convexHullBoundary READ convexHullBoundary CONSTANT)
    Q_PROPERTY(bool isMultipolygon READ isMultipolygon CONSTANT)
    Q_PROPERTY(bool canMoveRight READ canMoveRight NOTIFY canMoveRightChanged)
    Q_PROPERTY(bool canMoveLeft READ canMoveLeft NOTIFY canMoveLeftChanged)
    Q_PROPERTY(QString gsdRange READ gsdRange NOTIFY gsdRangeChanged)
    Q_PROPERTY(QString previewGsdRange READ previewGsdRange NOTIFY previewGsdRangeChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
public:
    enum Roles {
        AcquisitionDateRole = Qt::UserRole + 1,
        LocalDateRole,
        CloudCoverageRole,
        NdviRole,
        IsDataAvailableRole,
        IsSelectedRole,
        IsOverlayDateRole,
    };

    PreviewModel(std::shared_ptr<services::SatelliteDataManager> dataManager, std::shared_ptr<ImageManager> imageManager,
                 PreviewBoundaries boundaries, ImportMode importMode, QObject* parent = nullptr);
    ~PreviewModel() override;

    QHash<int, QByteArray> roleNames() const override;

    QStringList selectedDates() const;
    QString overlayImagePath() const { return m_overlayImagePath; }
    QString overlayImageLabel() const { return m_overlayImageLabel; }
    entities::SatellitePreviewImage* previewImage() const { return m_previewImage.data(); }
    ImportMode importMode() const { return m_importMode; }
    void setImportMode(ImportMode mode);
    bool searchInProgress() const { return m_searchInProgress; }
    const LayerItem* boundary() const { return m_boundary.get(); }
    const LayerItem* bufferedBoundary() const { return m_bufferOn.load() ? m_bufferedBoundary.get() : nullptr; }
    const LayerItem* convexHullBoundary() const { return m_convexHullBoundary.get(); }
    bool isMultipolygon() const;
    bool canMoveRight() const { return m_canMoveRight; }
    bool canMoveLeft() const { return m_canMoveLeft; }
    QString gsdRange() const { return m_gsdRange; }
    QString previewGsdRange() const { return m_previewGsdRange; }
    bool isEmpty() const { return m_items.isEmpty(); }

    // True until a search of this model completed with SUCCESS.
    bool searchNeverSucceeded() const { return !m_searchSucceeded; }

    Q_INVOKABLE void dateSelected(const QDateTime& date, bool selected);
    Q_INVOKABLE void removeSelected(int index);
    Q_INVOKABLE void updateOverlayDate(const QDateTime& date);

    virtual void fillModel() = 0;
    virtual void orderSelectedItems() = 0;
    Q_INVOKABLE virtual void moveRight() = 0;
    Q_INVOKABLE virtual void moveLeft() = 0;

public slots:
    void setBufferOn(bool on);

signals:
    void selectedDatesChanged();
    void overlayItemChanged();
    void canMoveRightChanged();
    void canMoveLeftChanged();
    void importModeChanged(kwsatellite::ImportMode mode);
    void searchFinished(kwsatellite::api::SatelliteStatus status);
    void searchInProgressChanged();
    void costEstimationChanged(int cost);
    void numberOfLayersChanged(int count);
    void orderCreated();
    void orderFailed();
    void importFinished(kwsatellite::api::SatelliteStatus status);
    void bufferOnChanged(bool on);
    void minGsdChanged();
    void maxGsdChanged();
    void gsdRangeChanged(const QString& range);
    void minPreviewGsdChanged();
    void maxPreviewGsdChanged();
    void previewGsdRangeChanged();
    void isEmptyChanged();

protected:
    QDateTime overlayDate() const { return m_overlayDate; }
    QDateTime searchStart() const { return m_searchStart; }
    bool bufferOn() const { return m_bufferOn.load(); }
    double minGsd() const { return m_minGsd; }
    double maxGsd() const { return m_maxGsd; }
    double minPreviewGsd() const { return m_minPreviewGsd; }
    double maxPreviewGsd() const { return m_maxPreviewGsd; }
    const QMap<QDate, api::SearchResultItemPtr>& items() const { return m_items; }
    const QMap<QDate, api::SearchResultItemPtr>& selectedItems() const { return m_selectedItems; }
    // The windows follow this clock.
    static QDateTime now();
    // The local calendar date that keys an acquisition.
    static QDate localDateOf(const QDateTime& dateTime) { return dateTime.toLocalTime().date(); }

    virtual void updateCanMoveRight() = 0;
    virtual void updateCanMoveLeft() = 0;
    virtual void selectDefaultDate() = 0;
    virtual void restorePreviousWindow() = 0;
    // Starts the search of a window for a search task; called in the model's thread.
    virtual void preview(WorkflowTask& task, QDateTime start, QDateTime end) = 0;
    virtual void updateOverlayImageLabel(double ndvi, int cloudCoverage) = 0;

    void searchData(const QDateTime& start, const QDateTime& end);
    void estimateSelectedItems();
    void setSearchInProgress(bool on);
    // Adds the items of a search result; the first item found for a date stays.
    void mergeItems(const QList<api::SearchResultItemPtr>& found);
    void setCanMoveRight(bool value);
    void setCanMoveLeft(bool value);
    // The geometry searched: the buffered boundary's when there is one (whatever the buffer
    // choice), else, when asked, the convex hull's, else the boundary's; empty without geometry.
    QJsonObject searchArea(bool useConvexHull) const;
    // The search request of a window, or nothing (logged with the prefix, the task finished with
    // failure) when the task is over or the model has no boundary or no geometry to search.
    std::optional<api::SearchRequest> beginSearch(WorkflowTask& task, const QDateTime& start, const QDateTime& end,
                                                  bool useConvexHull, const char* logPrefix) const;
    // The order fields shared by the resolutions: the selected items, project, name, organisation.
    api::OrderRequest baseOrderRequest() const;
    void emitIsSelectedChanged();

    std::unique_ptr<WorkflowsManager> m_workflows;
    std::shared_ptr<services::SatelliteDataManager> m_dataManager;
    QPointer<entities::SatellitePreviewImage> m_previewImage;
    QMap<QDate, api::SearchResultItemPtr> m_items;
    std::unique_ptr<LayerItem> m_boundary;
    std::unique_ptr<LayerItem> m_bufferedBoundary;
    std::unique_ptr<LayerItem> m_convexHullBoundary;
    std::atomic<bool> m_bufferOn{false};
    QDateTime m_searchStart;
    QMap<QDate, api::SearchResultItemPtr> m_selectedItems;
    bool m_canMoveRight = true;
    bool m_canMoveLeft = true;
    ImportMode m_importMode = ImportMode::NONE;
    bool m_searchInProgress = false;
    QDateTime previousSearchStart;
    bool m_searchSucceeded = false;
    api::Provider m_provider = api::Provider::DUMMY;
    QString m_overlayImagePath;
    QString m_overlayImageLabel;
    QDateTime m_overlayDate;

private:
    // Tests set a fixed clock (an empty function restores the real one).
    friend struct PreviewModelTestAccess;
    static void setClockForTesting(std::function<QDateTime()> clock);
    // Whether the model still exists, for search tasks on other threads.
    struct Presence;

    void onSearchFinished(api::SatelliteStatus status);
    void updateGsdBounds();
    void updateGsdRange();
    void updatePreviewGsdRange();

    // Open until the first selection, so that it counts as a change.
    double m_minGsd = std::numeric_limits<double>::quiet_NaN();
    double m_maxGsd = std::numeric_limits<double>::quiet_NaN();
    double m_minPreviewGsd = std::numeric_limits<double>::quiet_NaN();
    double m_maxPreviewGsd = std::numeric_limits<double>::quiet_NaN();
    QString m_gsdRange;
    QString m_previewGsdRange;
    // Serial of the newest estimate request: an older reply never sets the cost.
    quint64 m_estimateSerial = 0;
    std::shared_ptr<Presence> m_presence;
};

} // namespace kwsatellite::models
