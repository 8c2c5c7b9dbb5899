#include "TranslationCatalogueCheck.h"

#include "localization/Language.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

namespace {

QByteArray ts(const char* messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
                      "<context>\n<name>Layers</name>\n")
        + messages + "</context>\n</TS>\n";
}

// The languages whose every text must be translated: one code a line, '#' starts a comment.
QStringList completeLanguages()
{
    QFile file(QDir(QStringLiteral(TILLORA_TRANSLATIONS_DIR)).filePath(QStringLiteral("complete-languages.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList codes;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).section(QLatin1Char('#'), 0, 0).trimmed();
        if (!line.isEmpty())
            codes << line;
    }
    return codes;
}

} // namespace

TEST(TranslationCatalogue, FindsUnfinishedTextsAndChangedPlaceholders)
{
    struct Case {
        const char* name;
        const char* messages;
        int unfinished;
        int mismatches;
    };
    const Case cases[] = {
        {"finished", "<message><source>Field %1 of %2</source><translation>Feld %1 von %2</translation></message>", 0, 0},
        {"reordered placeholders", "<message><source>%1 of %2</source><translation>%2 の %1</translation></message>", 0, 0},
        {"localized placeholder", "<message><source>%L1 ha</source><translation>%1 ha</translation></message>", 0, 0},
        {"unfinished", "<message><source>Zone</source><translation type=\"unfinished\">Zone</translation></message>", 1, 0},
        {"empty", "<message><source>Zone</source><translation></translation></message>", 1, 0},
        {"lost placeholder", "<message><source>Rate %1</source><translation>Rate</translation></message>", 0, 1},
        {"renumbered placeholder", "<message><source>Rate %1</source><translation>Rate %2</translation></message>", 0, 1},
        {"lost accelerator", "<message><source>&amp;Open</source><translation>Öffnen</translation></message>", 0, 1},
        {"literal ampersand", "<message><source>Fields &amp; zones</source><translation>Felder &amp; Zonen</translation></message>", 0, 0},
        {"plural complete",
         "<message numerus=\"yes\"><source>%n field(s)</source><translation><numerusform>%n Feld</numerusform>"
         "<numerusform>%n Felder</numerusform></translation></message>",
         0, 0},
        {"plural form missing",
         "<message numerus=\"yes\"><source>%n field(s)</source><translation><numerusform>%n Feld</numerusform>"
         "<numerusform></numerusform></translation></message>",
         1, 0},
        {"plural form without count",
         "<message numerus=\"yes\"><source>%n field(s)</source><translation><numerusform>ein Feld</numerusform>"
         "<numerusform>%n Felder</numerusform></translation></message>",
         0, 1},
        {"vanished text ignored", "<message><source>Old</source><translation type=\"vanished\"></translation></message>", 0, 0},
    };
    for (const Case& c : cases) {
        const CatalogueFindings findings = checkCatalogue(ts(c.messages));
        EXPECT_TRUE(findings.parseError.isEmpty()) << c.name << ": " << findings.parseError.toStdString();
        EXPECT_EQ(findings.unfinished, c.unfinished) << c.name;
        EXPECT_EQ(findings.placeholderMismatches.size(), c.mismatches) << c.name;
    }
    EXPECT_FALSE(checkCatalogue("<TS><context><name>Layers</name><message>").parseError.isEmpty());
}

// Every offered language has its translation source; the languages listed as complete have every
// text translated with the source's placeholders. The others are reported, not failed.
TEST(TranslationCatalogue, CompleteLanguagesTranslateEveryText)
{
    const QStringList complete = completeLanguages();
    QStringList offered;
    for (const localization::Language language : localization::offeredLanguages())
        offered << localization::languageCode(language);
    for (const QString& code : complete)
        EXPECT_TRUE(offered.contains(code)) << "complete-languages.txt names " << code.toStdString()
                                            << ", which the program does not offer";
    for (const QString& code : offered) {
        const QString path = QDir(QStringLiteral(TILLORA_TRANSLATIONS_DIR)).filePath(QStringLiteral("app_%1.ts").arg(code));
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        const CatalogueFindings findings = checkCatalogueFile(path);
        ASSERT_TRUE(findings.parseError.isEmpty()) << path.toStdString() << ": " << findings.parseError.toStdString();
        std::cout << code.toStdString() << ": " << findings.messages - findings.unfinished << " of " << findings.messages
                  << " translated, " << findings.placeholderMismatches.size() << " with changed placeholders"
                  << (complete.contains(code) ? " (complete)" : "") << '\n';
        if (!complete.contains(code))
            continue;
        EXPECT_EQ(findings.unfinished, 0) << code.toStdString();
        for (const QString& mismatch : findings.placeholderMismatches)
            ADD_FAILURE() << code.toStdString() << ": " << mismatch.toStdString();
    }
}
