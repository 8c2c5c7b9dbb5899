#pragma once

#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/vadi_dura/RunRecords.h"
#include "kwimage/GridDefinition.h"

#include <QHash>
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class Project;

namespace didar_adar {
class DidarAdarBackend;
}

namespace didar_adar::vadi_dura {

// Everything one generation needs, copied on the GUI thread: the run never reads the project, its
// layers or the back end, which may go while it runs.
struct GenerationInput {
    QString sourcePath;
    QString annotationName;
    QString searchTerm;
    QHash<QPoint, bool> labels;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    VadiDuraRunStatistics statistics;
    QString userId;
    LayerFacts layer;
    // How the layer is drawn; no colour map and no composite: the cells get no PNG.
    std::optional<utils::IndexColorMapData> colorMap;
    std::optional<corv::falseColorComposite::FalseColorCompositeData> composite;

    static GenerationInput of(const DidarAdarBackend& backend, const Project& project, const QString& userId);
};

// Turns a finished run into a run record: per labelled cell the data TIFF cut along the grid and
// an RGB PNG as the layer shows it, in the temporary storage folder, the cell's kind and footprint,
// and the run's metadata. A run that does not finish (nobody signed in, cancelled, a cell that
// cannot be written) leaves no label files behind and emits nothing.
class VadiDuraDataGenerator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void generate(const GenerationInput& input, const std::function<bool(float)>& progress,
                  const std::function<bool()>& cancelled);
    // The cell's PNG as the layer shows it; none when the layer was no image layer.
    void writeCellPng(const GenerationInput& input, const QString& tiffPath, const QString& pngPath);

signals:
    void onGenerationFinished(didar_adar::vadi_dura::DidarAdarRunInput input);
};

} // namespace didar_adar::vadi_dura
