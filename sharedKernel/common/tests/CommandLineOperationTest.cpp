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

TEST(CommandLineOperation, OutcomeIsSetBeforeFinishedAndOnlyOnce)
{
    struct Case {
        const char* name;
        std::function<void(CommandLineOperation&)> body;
        bool succeeded;
        const char* reason;
    };
    const Case cases[] = {
        {"success", [](CommandLineOperation& op) { op.finish(); }, true, ""},
        {"failure", [](CommandLineOperation& op) { op.fail("no images"); }, false, "no images"},
        {"failure without words", [](CommandLineOperation& op) { op.fail({}); }, false, "the operation failed"},
        // A second report is ignored: a failure stays a failure.
        {"fail then finish", [](CommandLineOperation& op) { op.fail("scan failed"); op.finish(); }, false, "scan failed"},
        {"finish then fail", [](CommandLineOperation& op) { op.finish(); op.fail("late"); }, true, ""},
    };
    for (const Case& c : cases) {
        CommandLineOperation op("op", [&](CommandLineOperation& self, QObject*) { c.body(self); });
        bool seenOutcome = false;
        int emitted = 0;
        QObject::connect(&op, &CommandLineOperation::finished, [&] {
            ++emitted;
            seenOutcome = op.hasEnded() && op.succeeded() == c.succeeded;
        });
        EXPECT_FALSE(op.hasEnded());
        op.run(nullptr);
        EXPECT_EQ(emitted, 1) << c.name;
        EXPECT_TRUE(seenOutcome) << c.name;
        EXPECT_EQ(op.succeeded(), c.succeeded) << c.name;
        EXPECT_EQ(op.failureReason(), QString::fromUtf8(c.reason)) << c.name;
    }
}
