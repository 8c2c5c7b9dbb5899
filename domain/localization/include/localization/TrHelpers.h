#pragma once

#include <QObject>
#include <QString>

class QJSEngine;

// Separators of the user-interface language for composed texts: Japanese and Chinese join
// words without a space and list items with an ideographic comma.
namespace trHelpers {

QString spaceTr();
QString spaceNoTr();
QString commaWithSpaceTr();
// The same as commaWithSpaceTr; the name other parts of the program use for list joins.
inline QString listSeparator() { return commaWithSpaceTr(); }

} // namespace trHelpers

// The four helpers QML calls as global functions (copied onto the engine's global object).
class QmlTrHelperObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString noTr(const QString& str) const { return str; }
    Q_INVOKABLE QString spaceTr() const { return trHelpers::spaceTr(); }
    Q_INVOKABLE QString spaceNoTr() const { return trHelpers::spaceNoTr(); }
    Q_INVOKABLE QString commaWithSpaceTr() const { return trHelpers::commaWithSpaceTr(); }

    // Puts the four methods on the engine's global object under their own names.
    void installGlobals(QJSEngine& engine);
};
