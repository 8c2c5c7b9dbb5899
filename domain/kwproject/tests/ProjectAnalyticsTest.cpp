// The usage record of an open project: opened with the project, counting created data units,
// flagging colour-setting changes of index and surface-model layers, sent when the project closes.
#include "kwproject/helpers/ProjectAnalytics.h"

#include "LayerTestSupport.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "common/storage/Layer.h"
#include "testing/SharedData.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "mixpanel/MixpanelService.h"

#include <QSignalSpy>

namespace {

using application::mixpanel::keyText;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// The properties of the last project-closed record sent.
QMultiMap<QString, QVariant> lastClosed(const QSignalSpy& spy)
{
    // The spy keeps each event since it was created, so the search runs backwards to find the
    // newest record. Argument 0 is the event's key text and argument 1 its properties.
    for (qsizetype i = spy.size() - 1; i >= 0; --i)
        if (spy.at(i).at(0).toString() == keyText(MixpanelEventType::PROJECT_CLOSED))
            return spy.at(i).at(1).value<QMultiMap<QString, QVariant>>();
    // An empty map means no project-closed event has been sent yet, which the closing test relies
    // on.
    return {};
}

class ProjectAnalyticsTest : public layer_testing::ProjectFolderTest {};

} // namespace

// Each row goes through a whole record: start it, flag one change, finish it, then read back what
// was sent. Checking all eight flags each time also catches a change that sets the wrong one.
TEST_F(ProjectAnalyticsTest, ColourChangesFlagIndexAndSurfaceModelLayersOnly)
{
    using application::ImageLayerType;
    struct Row {
        ImageLayerType type;
        int kind;
        MixpanelProperty flagged;  // USNG: nothing flagged
    };
    // The kind selects the setting: 0 colour mode, 1 equalization, 2 out-of-bounds mode, 3 minimum
    // and maximum. The last two rows are an image type without flags and a kind that matches no
    // setting.
    const Row rows[] = {
        {ImageLayerType::INDEX, 0, MixpanelProperty::INDEX_DEFAULT_COLOR_MODE_CHANGED},
        {ImageLayerType::INDEX, 1, MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED},
        {ImageLayerType::DSM, 2, MixpanelProperty::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED},
        {ImageLayerType::DSM, 3, MixpanelProperty::DSM_COLOR_MAP_MIN_MAX_CHANGED},
        {ImageLayerType::ORTHOMOSAIC, 0, MixpanelProperty::USNG},
        {ImageLayerType::INDEX, 7, MixpanelProperty::USNG},
    };
    // USNG is deliberately absent here: for rows that expect it, no entry equals row.flagged, so
    // each flag must read false.
    const MixpanelProperty flags[] = {
        MixpanelProperty::INDEX_DEFAULT_COLOR_MODE_CHANGED, MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
        MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, MixpanelProperty::INDEX_COLOR_MAP_MIN_MAX_CHANGED,
        MixpanelProperty::DSM_DEFAULT_COLOR_MODE_CHANGED, MixpanelProperty::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
        MixpanelProperty::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, MixpanelProperty::DSM_COLOR_MAP_MIN_MAX_CHANGED};
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    for (const Row& row : rows) {
        // A new record for each row keeps the flag of one row out of the next.
        projectAnalytics::startProjectEvent();
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setImageType(static_cast<int>(row.type));
        // No image manager is needed, since the flag depends on the layer's image type and the
        // kind, not on a raster.
        const ImageLayer layer(record, nullptr);
        projectAnalytics::flagColorMapChange(layer, row.kind);
        MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CLOSED);
        const auto properties = lastClosed(sent);
        // A flag that was never set is missing from the map; value() then gives an invalid
        // QVariant, which toBool() reads as false.
        for (MixpanelProperty flag : flags)
            EXPECT_EQ(properties.value(keyText(flag)).toBool(), flag == row.flagged)
                << int(row.type) << "/" << row.kind << " " << keyText(flag).toStdString();
    }
}

TEST_F(ProjectAnalyticsTest, ClosingTheProjectSendsItsRecordWithCreatedUnits)
{
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Counted", {});
    // Copied now because the project is destroyed before the sent record is compared with it.
    const QString id = project->id();
    // Creating the project is enough to open its record; nothing has to be added first.
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(MixpanelEventType::PROJECT_CLOSED));
    project->addLayers({new layer_testing::PlainLayer(application::LayerType::ZONATION, "a.geojson"),
                        new layer_testing::PlainLayer(application::LayerType::ZONATION, "b.geojson"),
                        new layer_testing::PlainLayer(application::LayerType::ZONATION, "c.geojson")});
    // An empty list must not raise the count: three layers over two calls are expected as 3.
    project->addLayers({});
    // Adding layers only updates the pending record; nothing is sent while the project is open.
    EXPECT_TRUE(lastClosed(sent).isEmpty());
    // Destroying the project finishes the record, and the event reaches the spy before reset()
    // returns, so no event loop is needed.
    project.reset();
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(MixpanelEventType::PROJECT_CLOSED));
    const auto properties = lastClosed(sent);
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::PROJECT_ID)).toString(), id);
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS)).toInt(), 3);
    EXPECT_EQ(properties.value(keyText(MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS)).toInt(), 0);
    EXPECT_FALSE(properties.value(keyText(MixpanelProperty::LANGUAGE_USED)).toString().isEmpty());
    EXPECT_TRUE(properties.contains(keyText(MixpanelProperty::PROJECT_LIFETIME)));
}

TEST_F(ProjectAnalyticsTest, ImageInformationOfAnUnknownLayerIsEmpty)
{
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Info", {});
    // Asked through the project interface the workspace holds.
    const AbstractProject& open = *project;
    // A random id matches no layer. The answer is then a default record, with -1 as the EPSG code
    // and no band names, rather than an error.
    const ImageInformation info = open.gatherImageInformationForLayer(QUuid::createUuid());
    EXPECT_EQ(info.epsg, -1);
    EXPECT_TRUE(info.bandNames.isEmpty());

    // The workspace switches states through the same interface.
    AbstractProject& workspace = *project;
    workspace.setProjectState(application::ProjectState::MEASURE);
    // Read back through the concrete class to show that the call made through the interface
    // changed this same project.
    EXPECT_EQ(project->projectState(), application::ProjectState::MEASURE);
}

// A single grey band of an index layer is named as the index; the same raster as a surface model
// keeps the manager's band names.
TEST_F(ProjectAnalyticsTest, ImageInformationNamesTheGreyBandOfAnIndex)
{
    TILLORA_REQUIRE_SHARED_DATA(raster, "fieldimager_dsm/EX_DSM0.tif");
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Info", {});
    // Adds a layer of the given type backed by its own copy of the raster, and returns its id. The
    // checks inside are EXPECT because ASSERT returns without a value, which a lambda returning an
    // id does not allow.
    auto add = [&](application::ImageLayerType type, const QString& name) {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(name);
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(type));
        record.setFileName(name + ".tif");
        auto* layer = new ImageLayer(record, project->imageManager());
        // The copy must be in the data folder before loadLayerImage opens it there, and the layer
        // joins the project only once its image is loaded.
        EXPECT_TRUE(copyIn(raster, name + ".tif"));
        EXPECT_EQ(LayerService::instance().loadLayerImage(layer, data + name + ".tif", project->imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project->addLayer(layer);
        return layer->id();
    };
    // Both layers use the same raster under different file names, so the image type is what can
    // make their band names differ.
    const QUuid index = add(application::ImageLayerType::INDEX, "index");
    const QUuid dsm = add(application::ImageLayerType::DSM, "dsm");
    const ImageInformation asIndex = project->gatherImageInformationForLayer(index);
    const ImageInformation asSurface = project->gatherImageInformationForLayer(dsm);
    // The grey band is renamed only when it is the sole band, so the raster has to have exactly
    // one for the comparison to mean anything.
    ASSERT_EQ(asSurface.bandNameList.size(), 1);
    EXPECT_EQ(asIndex.dimensions, asSurface.dimensions);
    EXPECT_GT(asIndex.fileSizeBytes, 0);
    EXPECT_EQ(asIndex.bandNames, "Index (Gray)") << asSurface.bandNames.toStdString();
    // Rules out that the raster itself already names its band this way, which would make the check
    // above pass without any renaming.
    EXPECT_NE(asSurface.bandNames, "Index (Gray)");
}
