#include "targeted_operations/TOpsCommon.h"

#include <QMetaEnum>

namespace tops::common {

QString prescriptionUnitName(PrescriptionUnit unit)
{
    return QString::fromLatin1(QMetaEnum::fromType<PrescriptionUnit>().valueToKey(static_cast<int>(unit)));
}

PrescriptionUnit prescriptionUnitFromName(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<PrescriptionUnit>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? static_cast<PrescriptionUnit>(value) : PrescriptionUnit::VOLUME;
}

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
