// Qt's extraction tool finds every catalogue and table text in the context it is translated in.
#include "../src/NotificationCatalogue.h"

#include "TestEnvironment.h"
#include "testing/Command.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using Extracted = QSet<QPair<QString, QString>>;  // (context, source)

// Collects (context, source) pairs from a translation file. A context's name element comes before
// its messages, so the last name read applies to each source that follows. A file that cannot be
// opened gives an empty set, which the test below rejects.
Extracted readTs(const QString& path)
{
    Extracted messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert({context, xml.readElementText()});
    }
    return messages;
}

} // namespace

// Runs the real extraction tool over the sources and then looks up each catalogue text in its
// output. A text that the tool misses, or files under another context, could not be found by
// translators or at run time.
TEST(TranslationExtraction, CatalogueTextsInTheirContexts)
{
    const std::string lupdate = "/usr/lib/qt6/bin/lupdate";
    const QString root = QStringLiteral(TILLORA_CORE_SOURCE_ROOT);
    if (!QFile::exists(QString::fromStdString(lupdate)) || !QDir(root + "/domain/core/src").exists())
        GTEST_SKIP() << "lupdate or the source folder is not available";
    const QString ts = QString::fromStdString((core_testing::sandboxHome() / "extraction.ts").string());
    // The tool merges into an existing file, so messages from an earlier run could otherwise hide
    // a text that is no longer found.
    QFile::remove(ts);
    tillora::testing::runCommand(lupdate + " -silent -locations none " + (root + "/domain/core/src").toStdString() + " " +
                                 (root + "/domain/localization").toStdString() + " -ts " + ts.toStdString() + " 2>/dev/null");
    const Extracted messages = readTs(ts);
    ASSERT_FALSE(messages.isEmpty());

    int checked = 0;
    auto expectText = [&](const notification::catalogue::Text& text) {
        // An entry may leave a text unset; such a text is neither looked up nor counted.
        if (!text.source)
            return;
        ++checked;
        EXPECT_TRUE(messages.contains({QString::fromLatin1(text.context), QString::fromUtf8(text.source)}))
            << text.context << ": " << text.source;
    };
    for (int i = 0; i < notification::catalogue::entryCount(); ++i) {
        const auto& entry = notification::catalogue::entryAt(i);
        expectText(entry.title);
        for (const auto& sentence : entry.sentences)
            expectText(sentence);
        for (const auto& button : entry.customButtons)
            expectText(button.text);
        expectText(entry.linkText);
    }
    // Guards against a catalogue walk that passes because it met hardly any texts.
    EXPECT_GT(checked, 400);
    // Samples from tables outside the catalogue, each in its own context, including plural forms
    // with "%n".
    for (const auto& [context, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"notificationWindowButtons", "Yes to all"},
             {"commonStrings::ButtonTexts", "Cancel"},
             {"commonStrings::SatelliteLabels", "%n credit(s)"},
             {"ProgressBackend", "about %1 remaining"},
             {"StatusMessageService", "Area is too large for basemap layer creation"},
             {"helpers::datetime", "%n min(s)"}})
        EXPECT_TRUE(messages.contains(qMakePair(QString(context), QString(text)))) << context << ": " << text;
    // Untranslated table entries are not offered for translation.
    EXPECT_FALSE(messages.contains(qMakePair(QString("commonStrings::LayerTypeTexts"), QString("NDVI"))));
}
