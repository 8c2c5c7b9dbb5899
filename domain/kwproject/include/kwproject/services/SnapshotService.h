#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/enums/ApplicationEnums.h"
#include "core/ProgressUpdater.h"
#include "qtgenerics/helpers/PendingFutures.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class GeoTiffImage;
class Project;

// Keeps the project's preview picture (a PNG of at most 512 x 512 pixels that the dashboard shows)
// up to date: on every change of the layers, composite or processing state it deletes the old one,
// picks the most telling image layer and renders it in the background.
class SnapshotService : public QObject {
    Q_OBJECT
public:
    SnapshotService(QObject* parent, Project* project);
    ~SnapshotService() override;

private:
    // The tests wait on the renderings; the benchmark renders directly.
    friend struct SnapshotServiceAccess;

    // The rendering started last: only it may put its picture in place. The renderings check and
    // put their file in place under the lock; the GUI thread counts a new one without it.
    struct Newest {
        std::mutex lock;
        std::atomic<std::uint64_t> started = 0;
    };
    struct Task {
        std::shared_ptr<GeoTiffImage> image;
        QUuid layerId;
        QString path;
        corv::falseColorComposite::FalseColorCompositeData composite;
        // Empty: the rendering is written whatever else runs (the benchmark).
        std::shared_ptr<Newest> newest;
        std::uint64_t number = 0;
    };
    // Renders the raster scaled to fit 512 x 512 into a PNG, written beside and renamed into place;
    // false without a file when a later rendering has started meanwhile.
    static bool renderSnapshot(const Task& task);
    // The last rendering.
    QFuture<void> lastRendering() const { return renderings.last(); }

    void updateSnapshot();
    void onEndProjectLoading();
    void requestGenerateSnapshot(const QUuid& layerId, const QString& path, const helpers::progress::Config& config);
    void onOverviewsResult(const QUuid& layerId, const QString& path, application::Result result);
    void generateAndSaveSnapshot(const QUuid& layerId, const QString& path);
    // Main thread, once a rendering has ended.
    static void onSnapshotFinished(const QUuid& layerId);
    QString snapshotPath() const;

    // Every rendering not known to have finished, not only the last: changes in a row start
    // several, and waiting for the last alone would let an earlier one still write the snapshot
    // after its project has been closed and its folder removed.
    qtgenerics::helpers::PendingFutures renderings;
    std::shared_ptr<Newest> newest = std::make_shared<Newest>();
    Project* project;
};
