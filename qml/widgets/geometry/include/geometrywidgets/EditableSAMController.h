#pragma once

#include "geometrywidgets/EditableGeometryItemController.h"
#include "geometrywidgets/EditableMultiPolygonController.h"

#include "kwproject/models/MultiPointGeometryItem.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>

#include <memory>

namespace helpers::trees {
class RTree;
}
namespace kwsam {
class SAMPipeline;
class SegmentationSubsetsManager;
class UserInputHandler;
} // namespace kwsam

// Editing of shapes drawn by click-to-polygon segmentation: clicks and keys become prompts of a
// subsets manager on the segmentation pipeline, and the current result is copied into the item.
// Published to QML as the open project's custom property "editableSAMController", where the
// segmentation overlays read the prompts, the polygons and the input handler. GUI thread only.
class EditableSAMControllerImpl : public EditableGeometryItemControllerBaseImpl {
    Q_OBJECT
    Q_MOC_INCLUDE("kwsam/UserInputHandler.h")
    Q_PROPERTY(QList<QGeoPolygon> completedPolygons READ completedPolygons NOTIFY polygonsChanged)
    Q_PROPERTY(QList<QGeoPolygon> processingPolygons READ processingPolygons NOTIFY polygonsChanged)
    Q_PROPERTY(QGeoRectangle customBoundingBox READ customBoundingBox NOTIFY customBoundingBoxChanged)
    Q_PROPERTY(QGeoCoordinate promptsOrigin READ promptsOrigin NOTIFY promptsOriginChanged)
    Q_PROPERTY(std::shared_ptr<const helpers::trees::RTree> positivePrompts READ positivePrompts NOTIFY
                   positivePromptsChanged)
    Q_PROPERTY(std::shared_ptr<const helpers::trees::RTree> negativePrompts READ negativePrompts NOTIFY
                   negativePromptsChanged)
    Q_PROPERTY(bool isPositivePromptsNull READ isPositivePromptsNull NOTIFY positivePromptsChanged)
    Q_PROPERTY(bool isNegativePromptsNull READ isNegativePromptsNull NOTIFY negativePromptsChanged)
    Q_PROPERTY(kwsam::UserInputHandler* userInputHandler READ userInputHandler NOTIFY userInputHandlerChanged)

public:
    // On the process-wide segmentation pipeline (the segmentation service's).
    explicit EditableSAMControllerImpl(QObject* parent = nullptr);
    ~EditableSAMControllerImpl() override;

    QList<QGeoPolygon> completedPolygons() const;
    QList<QGeoPolygon> processingPolygons() const;
    QGeoRectangle customBoundingBox() const { return m_customBoundingBox; }
    QGeoCoordinate promptsOrigin() const { return m_promptsOrigin; }
    std::shared_ptr<const helpers::trees::RTree> positivePrompts() const;
    std::shared_ptr<const helpers::trees::RTree> negativePrompts() const;
    bool isPositivePromptsNull() const { return !positivePrompts(); }
    bool isNegativePromptsNull() const { return !negativePrompts(); }
    kwsam::UserInputHandler* userInputHandler() const { return m_inputHandler.get(); }

    QGeoCoordinate anchorCoordinate() const override;
    QGeoPolygon selectedGeometry() const override;
    bool canAccept() const override;
    bool addingSubGeometry() const override { return m_adding != 0; }
    void cancelEditing() override;
    void removeSelected() override;

public slots:
    void updateEditingTool() override;

signals:
    void removingSelectedPossibleChanged();
    void polygonsChanged();
    void customBoundingBoxChanged();
    void promptsOriginChanged();
    void positivePromptsChanged();
    void negativePromptsChanged();
    void userInputHandlerChanged();

protected slots:
    void updateMapItemPickerConnection() override;
    void updateProperties() override;

private:
    // The tests run it on a pipeline of their own and look at its subsets and cancel request.
    friend class EditableSAMControllerImplTestAccess;
    // The name under which the project publishes the implementation to QML.
    static constexpr const char* kCustomPropertyName = "editableSAMController";

    // On the given pipeline, possibly empty (then prompts are ignored).
    explicit EditableSAMControllerImpl(std::shared_ptr<kwsam::SAMPipeline> pipeline, QObject* parent = nullptr);
    void updateVisibility();
    void onSubsetsUpdated(const QList<QGeoPolygon>& polygons, const QGeoRectangle& bbox, int selectedIndex);
    void onItemChanged();
    // Drops the last subset; a removal that empties the stack without a report is applied here.
    void removeLastSubset();

    std::shared_ptr<kwsam::SAMPipeline> m_pipeline;
    std::shared_ptr<kwsam::SegmentationSubsetsManager> m_subsetsManager;
    std::shared_ptr<kwsam::UserInputHandler> m_inputHandler;
    int m_adding = 0;
    QGeoRectangle m_customBoundingBox;
    QGeoCoordinate m_promptsOrigin;
    bool cancelRequested = false;
};
