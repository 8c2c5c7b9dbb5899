// The usage record of an open project: opened with the project, counting created data units,
// flagging colour-setting changes of index and surface-model layers, sent when the project closes.
#include "kwproject/helpers/ProjectAnalytics.h"

#include "LayerTestSupport.h"

#include "kwproject/entities/Project.h"
#include "mixpanel/MixpanelEventsHelper.h"
#include "mixpanel/MixpanelService.h"

#include <QSignalSpy>

namespace {

using application::mixpanel::keyText;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// The properties of the last project-closed record sent.
QMultiMap<QString, QVariant> lastClosed(const QSignalSpy& spy)
{
    for (qsizetype i = spy.size() - 1; i >= 0; --i)
        if (spy.at(i).at(0).toString() == keyText(MixpanelEventType::PROJECT_CLOSED))
            return spy.at(i).at(1).value<QMultiMap<QString, QVariant>>();
    return {};
}

class ProjectAnalyticsTest : public layer_testing::ProjectFolderTest {};

} // namespace

TEST_F(ProjectAnalyticsTest, ColourChangesFlagIndexAndSurfaceModelLayersOnly)
{
    using application::ImageLayerType;
    struct Row {
        ImageLayerType type;
        int kind;
        MixpanelProperty flagged;  // USNG: nothing flagged
    };
    const Row rows[] = {
        {ImageLayerType::INDEX, 0, MixpanelProperty::INDEX_DEFAULT_COLOR_MODE_CHANGED},
        {ImageLayerType::INDEX, 1, MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED},
        {ImageLayerType::DSM, 2, MixpanelProperty::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED},
        {ImageLayerType::DSM, 3, MixpanelProperty::DSM_COLOR_MAP_MIN_MAX_CHANGED},
        {ImageLayerType::ORTHOMOSAIC, 0, MixpanelProperty::USNG},
        {ImageLayerType::INDEX, 7, MixpanelProperty::USNG},
    };
    const MixpanelProperty flags[] = {
        MixpanelProperty::INDEX_DEFAULT_COLOR_MODE_CHANGED, MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
        MixpanelProperty::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, MixpanelProperty::INDEX_COLOR_MAP_MIN_MAX_CHANGED,
        MixpanelProperty::DSM_DEFAULT_COLOR_MODE_CHANGED, MixpanelProperty::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
        MixpanelProperty::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, MixpanelProperty::DSM_COLOR_MAP_MIN_MAX_CHANGED};
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    for (const Row& row : rows) {
        projectAnalytics::startProjectEvent();
        projectAnalytics::flagColorMapChange(row.type, row.kind);
        MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CLOSED);
        const auto properties = lastClosed(sent);
        for (MixpanelProperty flag : flags)
            EXPECT_EQ(properties.value(keyText(flag)).toBool(), flag == row.flagged)
                << int(row.type) << "/" << row.kind << " " << keyText(flag).toStdString();
    }
}

TEST_F(ProjectAnalyticsTest, ClosingTheProjectSendsItsRecordWithCreatedUnits)
{
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Counted", {});
    const QString id = project->id();
    EXPECT_TRUE(MixpanelEventsHelper::isPending(MixpanelEventType::PROJECT_CLOSED));
    project->addLayers({new layer_testing::PlainLayer(application::LayerType::ZONATION, "a.geojson"),
                        new layer_testing::PlainLayer(application::LayerType::ZONATION, "b.geojson"),
                        new layer_testing::PlainLayer(application::LayerType::ZONATION, "c.geojson")});
    project->addLayers({});
    EXPECT_TRUE(lastClosed(sent).isEmpty());
    project.reset();
    EXPECT_FALSE(MixpanelEventsHelper::isPending(MixpanelEventType::PROJECT_CLOSED));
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
    const ImageInformation info = project->gatherImageInformationForLayer(QUuid::createUuid());
    EXPECT_EQ(info.epsg, -1);
    EXPECT_TRUE(info.bandNames.isEmpty());
}
