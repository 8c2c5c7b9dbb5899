#pragma once

#include <QLocale>
#include <QString>

namespace core_detail {

// The word separator of the user-interface language: nothing for Japanese and Chinese, else one
// blank. The interface language is the default locale's language.
inline QString wordSeparator()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::Japanese || language == QLocale::Chinese ? QString() : QStringLiteral(" ");
}

} // namespace core_detail
