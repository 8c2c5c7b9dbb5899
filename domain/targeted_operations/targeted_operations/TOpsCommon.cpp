/*
 * Registers the wizard, filling, toolbar, unit and export enumerations with Qt's meta-type system
 * under their fully qualified names, so that a type can be found by that string at run time.
 */
#include "targeted_operations/TOpsCommon.h"


namespace tops::common {

void registerMetaTypes()
{
    qRegisterMetaType<CreateOperationPageState>("tops::common::CreateOperationPageState");
    qRegisterMetaType<OperationFillingType>("tops::common::OperationFillingType");
    qRegisterMetaType<ToolbarAction>("tops::common::ToolbarAction");
    qRegisterMetaType<PrescriptionUnit>("tops::common::PrescriptionUnit");
    qRegisterMetaType<ExportFormat>("tops::common::ExportFormat");
    qRegisterMetaType<ExportTarget>("tops::common::ExportTarget");
    qRegisterMetaType<ExportPageState>("tops::common::ExportPageState");
}

} // namespace tops::common
