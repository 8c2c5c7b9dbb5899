#pragma once

#include "geometrywidgets/EditableGeometryItemController.h"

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
