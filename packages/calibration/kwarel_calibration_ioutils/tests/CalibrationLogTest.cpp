/*
 * Checks how log messages travel from a source to the sinks attached to it. A LogMessage gathers
 * text while it lives and hands one record to the sinks when it is destroyed, which is why many
 * tests wrap it in its own braces or use a temporary. A recording sink keeps the records for
 * inspection. Other tests cover the link between source and sink, which must come apart cleanly
 * whichever of the two is destroyed first.
 */
#include "LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

using namespace kwarel::calibration;

namespace {

// Stores a copy of each record it is given and can be set to accept errors alone. It has no lock
// of its own, so it relies on the source to deliver records one at a time.
class RecordingSink : public LogSink {
 public:
  void consume(const LogRecord& record) override { records.push_back(record); }
  bool accepts(const LogRecord& record) const override {
    ++acceptCalls;
    return acceptAll || record.level == LevelError;
  }
  std::vector<LogRecord> records;
  // Mutable because accepts is const, yet the tests need to know how often it was asked.
  mutable int acceptCalls = 0;
  bool acceptAll = true;
};

}  // namespace

TEST(CalibrationLog, EmptyMessageWithoutLocationEmitsEmptyRecord) {
  LogSource source;
  RecordingSink sink;
  ASSERT_TRUE(kwarel::calibration::LogSourceTestAccess::addSink(source, &sink));
  { LogMessage message(source, LevelInfo, {}, {}); }
  ASSERT_EQ(sink.records.size(), 1u);
  EXPECT_EQ(sink.records[0].text, "");
  EXPECT_EQ(sink.records[0].file, "");
  // This is the largest 64-bit value, the result of converting -1 to unsigned, and it marks a
  // record without a source line.
  EXPECT_EQ(sink.records[0].line, 18446744073709551615ull);
  EXPECT_EQ(sink.records[0].level, 3);
  // tm_year counts from 1900, so a value above 100 shows that a real time was filled in.
  EXPECT_GT(sink.records[0].time.tm_year, 100);
  kwarel::calibration::LogSourceTestAccess::removeSink(source, &sink);
}

TEST(CalibrationLog, AppendsEachValueWithItsOwnDefaultStream) {
  LogSource source;
  RecordingSink sink;
  kwarel::calibration::LogSourceTestAccess::addSink(source, &sink);
  {
    LogMessage message(source, LevelError, "pre:", {});
    message.setLocation(SourceLocation("BinStreamer.cpp", 42)) << std::string("a ") << 3.14159265 << " " << 42 << " "
                                                               << 1e-7;
  }
  ASSERT_EQ(sink.records.size(), 1u);
  // Default stream formatting keeps six significant digits, so 3.14159265 is shortened and 1e-7
  // appears as 1e-07. The prefix comes first, with no separator added.
  EXPECT_EQ(sink.records[0].text, "pre:a 3.14159 42 1e-07");
  EXPECT_EQ(sink.records[0].file, "BinStreamer.cpp");
  EXPECT_EQ(sink.records[0].line, 42u);
  kwarel::calibration::LogSourceTestAccess::removeSink(source, &sink);
}

TEST(CalibrationLog, DisabledSinkIsNotAskedAndFilterIsHonoured) {
  LogSource source;
  RecordingSink disabled, filtering;
  disabled.enabled = false;
  filtering.acceptAll = false;
  kwarel::calibration::LogSourceTestAccess::addSink(source, &disabled);
  kwarel::calibration::LogSourceTestAccess::addSink(source, &filtering);
  { LogMessage(source, LevelWarning, {}, {}) << "dropped"; }
  { LogMessage(source, LevelError, {}, {}) << "kept"; }
  // The enabled flag is tested before accepts, so a disabled sink costs no filter call. The
  // filtering sink is asked for both messages and keeps one.
  EXPECT_EQ(disabled.acceptCalls, 0);
  EXPECT_TRUE(disabled.records.empty());
  ASSERT_EQ(filtering.records.size(), 1u);
  EXPECT_EQ(filtering.records[0].text, "kept");
  EXPECT_EQ(filtering.acceptCalls, 2);
  kwarel::calibration::LogSourceTestAccess::removeSink(source, &disabled);
  kwarel::calibration::LogSourceTestAccess::removeSink(source, &filtering);
}

TEST(CalibrationLog, NoSinkMeansNoOutputAndNoFailure) {
  LogSource source;
  EXPECT_NO_THROW({ LogMessage(source, LevelError, {}, {}) << "nobody listens"; });
}

TEST(CalibrationLog, SecondSourceIsRefusedWithErrorLineDetachAlwaysWorks) {
  LogSource first, second;
  RecordingSink sink;
  sink.setSource(&first);
  ::testing::internal::CaptureStderr();
  sink.setSource(&second);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error, the sink already has a source\n");
  // The refused call leaves the first link as it was. A sink must be detached with null before it
  // can change its source.
  EXPECT_EQ(sink.source, &first);
  sink.setSource(nullptr);
  EXPECT_EQ(sink.source, nullptr);
  // Detaching twice has to be harmless, since a sink may already have been released by its source.
  sink.setSource(nullptr);
  EXPECT_EQ(sink.source, nullptr);
}

TEST(CalibrationLog, DestroyedSourceDetachesItsSinks) {
  RecordingSink sink;
  {
    LogSource source;
    kwarel::calibration::LogSourceTestAccess::addSink(source, &sink);
    EXPECT_EQ(sink.source, &source);
  }
  // Without this reset the sink would keep a pointer to a destroyed source.
  EXPECT_EQ(sink.source, nullptr);
}

TEST(CalibrationLog, SinkDestroyedFirstLeavesTheList) {
  LogSource source;
  {
    RecordingSink sink;
    kwarel::calibration::LogSourceTestAccess::addSink(source, &sink);
    EXPECT_EQ(kwarel::calibration::LogSourceTestAccess::sinkCount(source), 1u);
  }
  // The sink removes itself on destruction; otherwise the message below would be sent to a dead
  // object.
  EXPECT_EQ(kwarel::calibration::LogSourceTestAccess::sinkCount(source), 0u);
  EXPECT_NO_THROW({ LogMessage(source, LevelError, {}, {}) << "after"; });
}

TEST(CalibrationLog, ConcurrentMessagesAreDeliveredWhole) {
  LogSource source;
  RecordingSink sink;
  kwarel::calibration::LogSourceTestAccess::addSink(source, &sink);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&source, t] {
      for (int i = 0; i < 200; ++i) LogMessage(source, LevelInfo, {}, {}) << "thread " << t << " line " << i;
    });
  }
  for (auto& thread : threads) thread.join();
  // Four threads with 200 messages each give 800 records. A lost message would change the total,
  // and text mixed from two threads could break the prefix checked next.
  ASSERT_EQ(sink.records.size(), 800u);
  for (const LogRecord& record : sink.records) EXPECT_EQ(record.text.rfind("thread ", 0), 0u);
  kwarel::calibration::LogSourceTestAccess::removeSink(source, &sink);
}

TEST(CalibrationLog, EntryPointsUseTheProcessSourceAndTheirLevels) {
  RecordingSink sink;
  ASSERT_TRUE(kwarel::calibration::LogSourceTestAccess::addSink(logSource(), &sink));
  logError() << "e";
  logWarning() << "w";
  logNotice() << "n";
  logInfo() << "i";
  // The process-wide source outlives this test, so the local sink is taken off before its records
  // are examined.
  kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), &sink);
  ASSERT_EQ(sink.records.size(), 4u);
  // Each temporary message ends with its own statement, so the records arrive in call order. The
  // levels are compared as plain numbers, which fixes their values as well as their order.
  EXPECT_EQ(sink.records[0].level, 7);
  EXPECT_EQ(sink.records[1].level, 6);
  EXPECT_EQ(sink.records[2].level, 5);
  EXPECT_EQ(sink.records[3].level, 3);
}

TEST(CalibrationLog, ProcessSourceForwardsToTheProgramLogFromTheStart) {
  // The test adds no sink itself, so at least one must have been attached beforehand.
  EXPECT_GE(kwarel::calibration::LogSourceTestAccess::sinkCount(logSource()), 1u);
  EXPECT_NO_THROW(logError() << "forwarded to the program log");
}

TEST(CalibrationLog, SourceBaseNameCutsAfterLastSeparator) {
  // Both kinds of separator are recognised on every platform, and a name without one is returned
  // whole.
  EXPECT_EQ(sourceBaseName("C:\\src\\kwarel\\BinStreamer.cpp"), "BinStreamer.cpp");
  EXPECT_EQ(sourceBaseName("/src/kwarel/gauss.cpp"), "gauss.cpp");
  EXPECT_EQ(sourceBaseName("plain.cpp"), "plain.cpp");
  const SourceLocation here = KWAREL_CALIBRATION_LOCATION;
  EXPECT_EQ(here.file, "CalibrationLogTest.cpp");
}
