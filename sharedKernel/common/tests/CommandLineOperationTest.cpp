#include "common/CommandLineOperation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace data::common;

TEST(SanitizedName, Cases)
{
    struct Case {
        const char* text;
        QChar replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"field/north", '_', "field_north"},
        {"field//north", '_', "field_north"},
        {"field/*north", '_', "field_north"},
        {"/.\\<>:\"|?*%", '_', "unnamed"},
        {"", '_', "unnamed"},
        {"_word_", '_', "word"},
        {"  a.b  ", '_', "a_b"},
        {"a  b", ' ', "a  b"},
        {" a:b ", ' ', "a b"},
        {"Ndvi 2023-05", '_', "Ndvi 2023-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sanitizedName(QString::fromUtf8(c.text), c.replacement), QString::fromUtf8(c.expected)) << c.text;
}

TEST(QuotedSubstrings, Cases)
{
    EXPECT_EQ(quotedSubstrings(R"(say "one" and "two")"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(quotedSubstrings(R"("a" then "unfinished)"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(quotedSubstrings(R"(empty "" pair)"), (std::vector<std::string>{""}));
    EXPECT_TRUE(quotedSubstrings("no quotes").empty());
    EXPECT_EQ(quotedSubstrings("\"line\nbreak\""), (std::vector<std::string>{"line\nbreak"}));
    EXPECT_EQ(quotedSubstrings("\"gr\xC3\xBC\xC3\x9F\""), (std::vector<std::string>{"gr\xC3\xBC\xC3\x9F"}));
}

TEST(CommandLineOperation, RunCallsHandlerWhichFinishes)
{
    QObject context;
    QObject* seen = nullptr;
    CommandLineOperation op("import::process", [&](CommandLineOperation& self, QObject* ctx) {
        seen = ctx;
        self.finish();
    });
    QSignalSpy spy(&op, &CommandLineOperation::finished);
    EXPECT_EQ(op.option().names(), QStringList{"import::process"});
    op.run(&context);
    EXPECT_EQ(seen, &context);
    EXPECT_EQ(spy.count(), 1);
}

TEST(CommandLineOperation, EmptyHandlerDoesNothing)
{
    CommandLineOperation op("x", {});
    QSignalSpy spy(&op, &CommandLineOperation::finished);
    op.run(nullptr);
    EXPECT_EQ(spy.count(), 0);
}
