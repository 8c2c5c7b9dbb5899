/*
 * Tests the logger from the statement macro through threshold and prefix to the sink that receives
 * the line. Threshold, prefix items, flush flag and sink are process-wide, so the fixture sets
 * them before a test and points the console at a string stream. Further tests swap in a
 * flush-counting stream, a file sink, several threads and a recorder that keeps recent error texts
 * beside the normal output.
 */
#include "utils/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <thread>

using namespace corv;

namespace {

// Captures the console sink and restores the process-wide log state afterwards.
class LogCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        utils::logToConsole();
        utils::setLogConsoleStream(&out);
        utils::setLogLevel(log::Notice);
        utils::setLogPrefixItems({log::Level});
        utils::setLogAlwaysFlush(false);
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, or the logger would keep a pointer to the
        // dead stream.
        utils::setLogConsoleStream(nullptr);
        utils::setLogPrefixItems({log::Level});
        utils::setLogLevel(log::Notice);
    }
    std::ostringstream out;
};

// Flushing an ostream calls sync on its buffer, so counting these calls counts the flushes.
struct FlushCounter : std::stringbuf {
    int flushes = 0;
    int sync() override
    {
        ++flushes;
        return 0;
    }
};

} // namespace

TEST_F(LogCapture, DefaultLineIsLevelWordAndMessage)
{
    CORV_LOG(log::Error) << "message";
    CORV_LOG(log::Info) << "not written at the default threshold";
    EXPECT_EQ(out.str(), "ERROR: message\n");
}

TEST_F(LogCapture, StatementAboveThresholdEvaluatesNothing)
{
    int evaluated = 0;
    auto sideEffect = [&] { return ++evaluated; };
    // The whole stream expression is skipped below the threshold, so arguments must not have
    // effects the program relies on.
    CORV_LOG(log::Debug) << sideEffect();
    EXPECT_EQ(evaluated, 0);
    utils::setLogLevel(log::Verbose);
    CORV_LOG(log::Debug) << sideEffect();
    EXPECT_EQ(evaluated, 1);
}

TEST_F(LogCapture, EmptyPrefixWritesOnlyTheMessage)
{
    utils::setLogPrefixItems({});
    CORV_LOG(log::Warning) << "bare";
    EXPECT_EQ(out.str(), "bare\n");
}

TEST_F(LogCapture, SevenPrefixCodesKeepTheFirstSix)
{
    // Code 0 prints the level word. The seventh code is dropped, and the colon follows the sixth
    // item.
    utils::setLogPrefixItems({0, 0, 0, 0, 0, 0, 5});
    CORV_LOG(log::Notice) << "x";
    EXPECT_EQ(out.str(), "NOTICE NOTICE NOTICE NOTICE NOTICE NOTICE: x\n");
}

TEST_F(LogCapture, UnknownCodeStillWritesItsBlank)
{
    // The unknown code adds no text but keeps its separator, hence two blanks in a row.
    utils::setLogPrefixItems({0, 42, 0});
    CORV_LOG(log::Notice) << "x";
    EXPECT_EQ(out.str(), "NOTICE  NOTICE: x\n");
}

TEST_F(LogCapture, DateAndTimeItemsHaveTheirShape)
{
    utils::setLogPrefixItems({log::UtcDate, log::UtcTime, log::LocalTime, log::Level});
    CORV_LOG(log::Critical) << "t";
    // Dates and times vary, so the pattern checks the form alone: milliseconds and a zone offset,
    // which is +0000 for UTC and open for local time.
    const std::regex shape(R"(\[\d{4}-\d\d-\d\d\] \[\d\d:\d\d:\d\d\.\d{3}T\+0000\] )"
                           R"(\[\d\d:\d\d:\d\d\.\d{3}T[+-]\d{4}\] CRITICAL: t\n)");
    EXPECT_TRUE(std::regex_match(out.str(), shape)) << out.str();
}

TEST_F(LogCapture, SourceLocationShowsTheFileNameOnly)
{
    struct Case {
        const char* path;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {"D:\\a\\b\\tool.cpp", 42, "[tool.cpp:42]: x\n"},
        {"src/x/y.cpp", 7, "[y.cpp:7]: x\n"},
        {"plain.cpp", 1, "[plain.cpp:1]: x\n"},
    };
    utils::setLogPrefixItems({log::SourceLocation});
    for (const auto& c : cases) {
        std::ostringstream line;
        // The size passed includes the terminating null, as sizeof on a string literal would. Both
        // slash and backslash end a folder name.
        utils::writeLogPrefix(log::Notice, c.path, std::strlen(c.path) + 1, c.line, line);
        line << "x";
        utils::endLogLine(line);
        EXPECT_EQ(line.str(), c.expected) << c.path;
    }
}

TEST_F(LogCapture, SevereLinesAreFlushedOthersOnlyWhenAsked)
{
    FlushCounter buffer;
    std::ostream counted(&buffer);
    utils::setLogConsoleStream(&counted);
    utils::setLogLevel(log::Verbose);
    CORV_LOG(log::Info) << "a";
    CORV_LOG(log::Debug) << "b";
    // Info and Debug lines stay in the buffer, while the Notice line below is flushed at once.
    EXPECT_EQ(buffer.flushes, 0);
    CORV_LOG(log::Notice) << "c";
    EXPECT_EQ(buffer.flushes, 1);
    utils::setLogAlwaysFlush(true);
    CORV_LOG(log::Debug) << "d";
    EXPECT_EQ(buffer.flushes, 2);
    utils::setLogAlwaysFlush(false);
    // With the flag off again, the third flush can come only from this explicit call.
    utils::flushLog();
    EXPECT_EQ(buffer.flushes, 3);
    // The counting stream is local to this test, so the logger must let go of it before the test
    // returns.
    utils::setLogConsoleStream(&out);
}

TEST_F(LogCapture, FileSinkReplacesTheConsole)
{
    // The logger takes ownership of the sink, so the text goes to a string outside it that can
    // still be read after the switch back to the console.
    struct Collect : utils::LogFileSink {
        std::string* into;
        explicit Collect(std::string* target) : into(target) {}
        void write(const std::string& text) override { *into += text; }
    };
    std::string collected;
    utils::installLogFileSink(std::make_unique<Collect>(&collected));
    CORV_LOG(log::Error) << "to file";
    utils::logToConsole();
    utils::setLogConsoleStream(&out);
    CORV_LOG(log::Error) << "to console";
    EXPECT_EQ(collected, "ERROR: to file\n");
    EXPECT_EQ(out.str(), "ERROR: to console\n");
}

TEST_F(LogCapture, ConcurrentLinesNeverMix)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The string stream has no lock of its own; lines stay whole only if the logger writes
            // each one as a unit.
            for (int i = 0; i < kLines; ++i) CORV_LOG(log::Error) << "thread " << t << " line " << i << " end";
        });
    }
    for (auto& thread : threads) thread.join();
    // Read after the joins, when no thread writes any more.
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    const std::regex whole(R"(ERROR: thread \d line \d+ end)");
    while (std::getline(lines, line)) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
        ++count;
    }
    // Together with the pattern this shows that no line was lost: 8 * 500 = 4000.
    EXPECT_EQ(count, kThreads * kLines);
}

TEST_F(LogCapture, ErrorRecorderKeepsTheLastSevereTextsWithoutPrefix)
{
    utils::setLogPrefixItems({log::UtcDate, log::UtcTime, log::Level});
    {
        // Room for two texts: the third severe line pushes out "first: cause". Warning and Notice
        // lines are not kept, while a Critical line from another thread is.
        utils::LogErrorRecorder recorder(2);
        CORV_LOG(log::Warning) << "only a warning";
        CORV_LOG(log::Error) << "first: cause";
        CORV_LOG(log::Notice) << "a notice";
        std::thread([] { CORV_LOG(log::Critical) << "second"; }).join();
        CORV_LOG(log::Error) << "Could not compute ortho GSD";
        EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"second", "Could not compute ortho GSD"}));
        recorder.clear();
        EXPECT_TRUE(recorder.lines().empty());
    }
    // Gone with its scope: later lines reach only the sink.
    CORV_LOG(log::Error) << "after";
    EXPECT_NE(out.str().find("ERROR: after"), std::string::npos);
}

TEST_F(LogCapture, ErrorRecorderKeepsColonsOfTheMessage)
{
    struct Case {
        std::vector<int> prefix;
        const char* message;
    };
    // Prefixes with colons, without items and with a time show that the recorded text is the
    // message itself, not what remains after cutting at some colon.
    const std::vector<Case> cases = {
        {{log::SourceLocation, log::ThreadId, log::Level}, "a: b: c"},
        {{}, "no prefix: whole text"},
        {{log::LocalTime}, "time: then text"},
    };
    for (const auto& c : cases) {
        utils::setLogPrefixItems(c.prefix);
        utils::LogErrorRecorder recorder;
        CORV_LOG(log::Error) << c.message;
        EXPECT_EQ(recorder.lines(), std::vector<std::string>{c.message});
    }
}
