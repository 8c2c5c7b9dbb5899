#pragma once

#include "geometrywidgets/EditableGeometryItemController.h"
#include "geometrywidgets/EditableSAMController.h"

#include <memory>

// The implementation an editing controller chose, and the choice itself, for the tests.
class EditableGeometryItemControllerTestAccess {
public:
    static EditableGeometryItemControllerBaseImpl* implementation(const EditableGeometryItemController& controller)
    {
        return controller.implementation();
    }
    static std::unique_ptr<EditableGeometryItemControllerBaseImpl> createImplementation(EditableGeometryItem* item)
    {
        return EditableGeometryItemController::createImplementation(item);
    }
};

// The segmentation implementation on a pipeline of the test's own, its subsets and its cancel request.
class EditableSAMControllerImplTestAccess {
public:
    static std::unique_ptr<EditableSAMControllerImpl> create(std::shared_ptr<kwsam::SAMPipeline> pipeline)
    {
        return std::unique_ptr<EditableSAMControllerImpl>(new EditableSAMControllerImpl(std::move(pipeline)));
    }
    static kwsam::SegmentationSubsetsManager* subsetsManager(const EditableSAMControllerImpl& impl)
    {
        return impl.m_subsetsManager.get();
    }
    static bool cancelRequested(const EditableSAMControllerImpl& impl) { return impl.cancelRequested; }
};
