#pragma once

#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/vadi_dura/RunRecords.h"
#include "image/Matrix.h"
#include "kwimage/GridDefinition.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>

class Project;

class WorkflowTask;

namespace didar_adar::vadi_dura {

// The selected layer's values a run needs, taken on the GUI thread when the export starts: the
// run is cut on a pool thread while the tool's exit may remove the temporary layer it would
// otherwise read, and reading a layer's QObject there races the GUI thread.
struct LayerSnapshot {
    LayerFacts facts;
    // How the layer is drawn; without a composite (no image layer) the cells get no PNG.
    std::optional<utils::IndexColorMapData> colorMap;
    std::optional<corv::falseColorComposite::FalseColorCompositeData> composite;

    static LayerSnapshot of(const Project& project);
};

// Turns a finished run into a run record: per labelled cell the data TIFF cut along the grid and
// an RGB PNG as the layer shows it, in the temporary storage folder, the cell's kind and footprint,
// and the run's metadata. A run that does not finish (nobody signed in, cancelled, a cell that
// cannot be written) emits nothing and takes the label files it wrote with it.
class VadiDuraDataGenerator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs in the caller's thread; labels map grid cells (column, row) to wanted (true) or not.
    void generate(WorkflowTask& task, const LayerSnapshot& layer, const QString& sourcePath, const QString& annotationName,
                  const QString& searchTerm, const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                  std::shared_ptr<const corv::image::GridDefinition> grid, VadiDuraRunStatistics statistics,
                  const QString& userId);
    // The cell's PNG as the layer shows it; none when it was no image layer.
    void writeCellPng(const LayerSnapshot& layer, const QString& tiffPath, const QString& pngPath);

signals:
    void onGenerationFinished(didar_adar::vadi_dura::DidarAdarRunInput input);
};

} // namespace didar_adar::vadi_dura
