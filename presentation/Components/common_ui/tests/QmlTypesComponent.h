#pragma once

// Reading the module's type description (common_ui.qmltypes) in tests: the whole text, and the
// one component of a C++ class.

#include <QFile>
#include <QRegularExpression>
#include <QString>

inline QString commonUiQmlTypes()
{
    QFile file(QStringLiteral(COMMON_UI_QMLTYPES));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The "Component { ... }" block whose name is the class; empty when the module lists no such class.
inline QString componentOf(const QString& types, const QString& className)
{
    const QRegularExpression component(QStringLiteral("Component \\{[^{}]*name: \"%1\"[^{}]*\\}").arg(className));
    return component.match(types).captured();
}
