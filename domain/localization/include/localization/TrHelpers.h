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

} // namespace trHelpers

namespace helpers {
// The separator of list items that the import screens join: the same as commaWithSpaceTr.
inline QString listSeparator() { return trHelpers::commaWithSpaceTr(); }
} // namespace helpers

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
