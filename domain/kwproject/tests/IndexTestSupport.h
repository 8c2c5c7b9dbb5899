#pragma once

// Projects with image layers over typed GeoTIFF copies of the shared sample rasters, for the
// index screens.
#include "LayerTestSupport.h"

#include "coordinates/GeolocatedImage.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QProcess>

#include <filesystem>
#include <string>
#include <vector>

namespace index_testing {

using corv::image::BandInfo;
using corv::image::BandType;

// The Landsat 7 sample's six bands typed: Blue, Green, Red, NIR, SWIR 1648 nm, SWIR 2206 nm.
inline std::vector<BandInfo> landsatBands()
{
    return {BandInfo(BandType::Blue, 485, 0, "Blue"),  BandInfo(BandType::Green, 560, 0, "Green"),
            BandInfo(BandType::Red, 660, 0, "Red"),    BandInfo(BandType::Nir, 835, 0, "NIR"),
            BandInfo(BandType::Swir, 1648, 0, "SWIR1"), BandInfo(BandType::Swir, 2206, 0, "SWIR2")};
}

// A copy of the raster at `source` with the given band records (and only the first bands when
// fewer are given), written by the program's own GeoTIFF writer.
inline void writeTypedCopy(const std::filesystem::path& source, const std::string& target,
                           const std::vector<BandInfo>& bands)
{
    corv::imageio::GeoTiffReader reader(source.string());
    auto read = reader.readGeolocated();
    ASSERT_TRUE(read && read->image());
    auto* bytes = dynamic_cast<corv::image::Image<std::uint8_t>*>(read->image());
    ASSERT_NE(bytes, nullptr); // the samples used here are 8-bit
    ASSERT_LE(bands.size(), bytes->bandCount());
    corv::image::Image<std::uint8_t> kept;
    kept.resize(bands.size(), bytes->band(0).pixels.rows(), bytes->band(0).pixels.cols(), true, 0.0);
    for (std::size_t b = 0; b < bands.size(); ++b)
        kept.band(b).pixels = bytes->band(b).pixels;
    kept.setBandInfos(bands);
    corv::imageio::GeoTiffWriter writer(target, read->units(), bands, static_cast<int>(kept.pixelType()), {});
    ASSERT_TRUE(writer.write(kept, 0, 0));
}

// A project (current in the project service) over a private data folder.
class IndexProjectTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        layer_testing::ProjectFolderTest::SetUp();
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Indices", {}));
        project = ProjectService::instance()->currentProject();
        ASSERT_TRUE(project->storeProject());
    }
    void TearDown() override
    {
        // Work that loading a layer started (overviews, statistics) ends before the project goes.
        qtgenerics::services::BackgroundService::instance()->threadPool.data()->waitForDone();
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }

    // An orthomosaic layer over a typed copy of `source`, added to the project and selected.
    ImageLayer* addImageLayer(const std::filesystem::path& source, const std::vector<BandInfo>& bands,
                              const QString& name = "Orthomosaic")
    {
        ImageLayer* layer = LayerService::instance().createImageLayer(
            name, project->imageManager(), application::LayerCreationType::PROCESSED,
            application::ImageLayerType::ORTHOMOSAIC);
        writeTypedCopy(source, (data + layer->fileName()).toStdString(), bands);
        EXPECT_EQ(LayerService::instance().loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project->addLayer(layer);
        project->setSelectedLayer(layer->id());
        return layer;
    }

    // Runs /usr/bin/python3 with the script; its standard output, trimmed.
    static QString python(const QString& script)
    {
        QProcess process;
        process.start("/usr/bin/python3", {"-c", script});
        process.waitForFinished(120000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    std::shared_ptr<Project> project;
};

} // namespace index_testing
