/*
 * Checks the text helpers for names and quoted parts, then the life of a command-line operation.
 * run() passes its context to the handler, the handler reports through finish() or
 * failOperation(), and the failure, warnings and notes are read back from the operation object.
 * The handlers here report before run() returns, so the tests need no event loop.
 */
#include "common/CommandLineOperation.h"
#include "common/CommandLineOutcome.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace data::common;

// A run of forbidden characters becomes one replacement, so "field//north" gives "field_north",
// and replacements at the ends are dropped. Text with nothing left becomes "unnamed". Spaces that
// were already inside the name are kept, even doubled ones, as "a  b" shows.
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

// An opening quote without a partner yields nothing, while an empty pair yields one empty string.
// Line breaks and multi-byte UTF-8 text between quotes come through unchanged.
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
    // The spy has to be connected before run(), because the handler finishes inside it and a later
    // spy would count 0.
    QSignalSpy spy(&op, &CommandLineOperation::finished);
    EXPECT_EQ(op.option().names(), QStringList{"import::process"});
    op.run(&context);
    EXPECT_EQ(seen, &context);
    EXPECT_EQ(spy.count(), 1);
}

// Without a handler run() must neither crash nor emit finished, so code that waits for the signal
// would get none from such an operation.
TEST(CommandLineOperation, EmptyHandlerDoesNothing)
{
    CommandLineOperation op("x", {});
    QSignalSpy spy(&op, &CommandLineOperation::finished);
    op.run(nullptr);
    EXPECT_EQ(spy.count(), 0);
}

TEST(CommandLineOperation, OutcomeIsSetBeforeFinishedAndTheFirstFailureCounts)
{
    struct Case {
        const char* name;
        std::function<void(CommandLineOperation&)> body;
        bool succeeded;  // as the first `finished` sees it
        const char* reason; // after the run
    };
    // An empty failure text means success, so a failure reported without words needs the fallback
    // text to remain a failure.
    const Case cases[] = {
        {"success", [](CommandLineOperation& op) { op.finish(); }, true, ""},
        {"failure", [](CommandLineOperation& op) { failOperation(op, "no images"); }, false, "no images"},
        {"failure without words", [](CommandLineOperation& op) { failOperation(op, {}); }, false, "the operation failed"},
        // A later report does not turn a failure into success, nor change its reason.
        {"fail then finish", [](CommandLineOperation& op) { failOperation(op, "scan failed"); op.finish(); }, false, "scan failed"},
        {"fail twice", [](CommandLineOperation& op) { failOperation(op, "first"); failOperation(op, "second"); }, false, "first"},
    };
    for (const Case& c : cases) {
        CommandLineOperation op("op", [&](CommandLineOperation& self, QObject*) { c.body(self); });
        int emitted = 0;
        bool seenSuccess = false;
        QObject::connect(&op, &CommandLineOperation::finished, [&] {
            // Only the first emission is recorded, which proves the outcome is already stored when
            // finished arrives. For "fail then finish" it sees "scan failed", so seenSuccess stays
            // false whatever follows.
            if (++emitted == 1)
                seenSuccess = operationFailure(op).isEmpty();
        });
        op.run(nullptr);
        // At least one, not exactly one: the last two cases report twice, and the test leaves open
        // whether the second report emits again.
        EXPECT_GE(emitted, 1) << c.name;
        EXPECT_EQ(seenSuccess, c.succeeded) << c.name;
        EXPECT_EQ(operationFailure(op), QString::fromUtf8(c.reason)) << c.name;
    }
}

// Warnings and notes are kept in separate lists, each in order of reporting; how the two
// interleaved is not kept. Warnings alone do not make the operation a failure.
TEST(CommandLineOperation, WarningsAndNotesKeepTheirOrder)
{
    CommandLineOperation op("op", [](CommandLineOperation& self, QObject*) {
        warnOperation(self, "GPS disagrees");
        noteOperation(self, "3 of 4 photos used");
        warnOperation(self, "one photo far off");
        self.finish();
    });
    EXPECT_TRUE(operationWarnings(op).isEmpty());
    op.run(nullptr);
    EXPECT_EQ(operationWarnings(op), QStringList({"GPS disagrees", "one photo far off"}));
    EXPECT_EQ(operationNotes(op), QStringList({"3 of 4 photos used"}));
    EXPECT_TRUE(operationFailure(op).isEmpty());
}
