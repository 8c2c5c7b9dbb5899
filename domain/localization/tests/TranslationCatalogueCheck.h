#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

// What a translation source lacks: texts without a finished translation and translations whose
// placeholders (%1, %L2, %n) or accelerator (a single '&') differ from their source text.
struct CatalogueFindings {
    int messages = 0;
    int unfinished = 0;
    QStringList placeholderMismatches;
    QString parseError;

    bool complete() const { return parseError.isEmpty() && unfinished == 0 && placeholderMismatches.isEmpty(); }
};

inline QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).remove(QLatin1Char('L'));
    std::sort(found.begin(), found.end());
    return found;
}

// A mnemonic '&' before a letter; "&&" is a literal ampersand and "& " plain text.
inline bool hasAccelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

inline CatalogueFindings checkCatalogue(const QByteArray& tsText)
{
    CatalogueFindings findings;
    QXmlStreamReader xml(tsText);
    QString source;
    QString context;
    bool inMessage = false;
    bool numerus = false;
    bool unfinished = false;
    QStringList forms;
    auto compare = [&](const QString& translation) {
        if (placeholdersOf(translation) != placeholdersOf(source) || hasAccelerator(translation) != hasAccelerator(source))
            findings.placeholderMismatches << context + QStringLiteral(": \"") + source + QStringLiteral("\" -> \"")
                    + translation + QLatin1Char('"');
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                ++findings.messages;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                source = QString();
                forms.clear();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                unfinished = type == QLatin1String("unfinished");
                const bool vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                if (vanished) {
                    --findings.messages;
                    xml.skipCurrentElement();
                    source = QString();
                    continue;
                }
                if (!numerus)
                    forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (source.isNull())
                continue;
            const bool empty = forms.isEmpty()
                || std::any_of(forms.begin(), forms.end(), [](const QString& form) { return form.isEmpty(); });
            if (unfinished || empty)
                ++findings.unfinished;
            else
                for (const QString& form : forms)
                    compare(form);
            source = QString();
        }
    }
    if (xml.hasError())
        findings.parseError = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return findings;
}

inline CatalogueFindings checkCatalogueFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CatalogueFindings findings;
        findings.parseError = QStringLiteral("cannot read ") + path;
        return findings;
    }
    return checkCatalogue(file.readAll());
}
