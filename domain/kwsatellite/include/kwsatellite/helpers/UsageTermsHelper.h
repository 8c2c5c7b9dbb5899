#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class LocalizationService;

namespace localization {
enum class Language : int;
}

namespace kwsatellite::helpers {

// The imagery provider's usage terms in the interface language, kept current when the language
// changes. Languages without their own text offer the English one.
class UsageTermsHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UsageTermsHelper)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QString copyrightText READ copyrightText NOTIFY copyrightTextChanged)
public:
    explicit UsageTermsHelper(LocalizationService* localization, QObject* parent = nullptr);

    QString copyrightText() const { return m_copyrightText; }

    static QString textForLanguage(localization::Language language);

signals:
    void copyrightTextChanged();

private:
    void update();

    QString m_copyrightText;
    LocalizationService* m_localization = nullptr;
};

} // namespace kwsatellite::helpers
