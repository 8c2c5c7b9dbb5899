/*
 * Checks which heralds and exceptions createSession and createSessionWithFallback produce for
 * usable, unimplemented and unknown back ends. The fixture records heralds through a callback, and
 * the tests read their number and order as a trace of how far a request got. CPU sessions are
 * really created from the sample model.
 */
#include "kwarel_infer/SessionFactory.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "kwarel_infer/Errors.h"

using namespace kwarel::infer;
using kwarel::herald::Herald;
using kwarel::infer::test::dataFile;

namespace {

class SessionFactoryTest : public ::testing::Test {
protected:
  std::vector<Herald> heralds;
  kwarel::herald::HeraldCallback record = [this](const Herald& h) { heralds.push_back(h); };
  test::ScopedTestKey key;
  std::vector<std::string> messages() const {
    std::vector<std::string> m;
    for (const auto& h : heralds) m.push_back(h.name + "|" + h.message);
    return m;
  }
};

TEST_F(SessionFactoryTest, AnnouncesEachRequest) {
  const std::string model = dataFile("two_inputs.eonnx");
  auto session = createSession(Backend::CPU, model, record, false, false);
  EXPECT_EQ(session->backend, Backend::CPU);
  // Only the first herald is compared, since the session sends its own after it.
  EXPECT_EQ(heralds.front().message, "Creating a new session for model " + model + " using backend CPU");
  heralds.clear();
  // An explicit 0 is a device id and is named in the message, unlike the -1 passed on by the
  // shorter overload.
  createSession(Backend::CPU, model, 0, record, false, false);
  EXPECT_EQ(heralds.front().message, "Creating a new session for model " + model + " using backend CPU on device id 0");

  heralds.clear();
  EXPECT_THROW(createSession(Backend::CUDA, model, record, false, false), InferenceSetupError);
  ASSERT_EQ(heralds.size(), 1u);
  EXPECT_EQ(heralds[0].name, "analytics-infer.create_session");
  heralds.clear();
  EXPECT_THROW(createSession(static_cast<Backend>(7), model, record, false, false), InferenceSetupError);
  // Nothing is announced, as 7 has no back end name and building the message already throws.
  EXPECT_TRUE(heralds.empty());
  kwarel::herald::HeraldCallback empty;
  EXPECT_THROW(createSession(Backend::CPU, model, empty, false, false), std::bad_function_call);
}

TEST_F(SessionFactoryTest, FallsThroughGpuBackendsToTheCpu) {
  const std::string model = dataFile("two_inputs.eonnx");
  EXPECT_THROW(createSessionWithFallback({Backend::CUDA, Backend::DirectML, Backend::CoreML}, model, record, false, false),
               InferenceSetupError);
  const auto m = messages();
  // CUDA fills entries 0 and 1, DirectML 2 to 4 and CoreML 5 and 6.
  ASSERT_EQ(m.size(), 7u);  // per back end: create_session + InferenceSetupError; DirectML's own herald
  EXPECT_EQ(m[3], "analytics-infer.ONNXSession::ONNXSession|DirectML is enabled");
  // The fallback handler puts a space between the error text and its detail, hence the blank at
  // the end.
  EXPECT_EQ(m[4],
            "analytics-infer.ONNXSession::ONNXSession|InferenceSetupError: Cannot create DML ONNXSession: No "
            "supported device. ");
  heralds.clear();
  auto session = createSessionWithFallback({Backend::CUDA, Backend::DirectML, Backend::CoreML, Backend::CPU}, model,
                                           record, false, false);
  EXPECT_EQ(session->backend, Backend::CPU);
  try {
    createSessionWithFallback({}, model, record, false, false);
    FAIL();
  } catch (const InferenceSetupError& e) {
    EXPECT_STREQ(e.what(), "No backend could be loaded");
  }
}

TEST_F(SessionFactoryTest, UnusableModelFileStopsAtOnce) {
  heralds.clear();
  EXPECT_THROW(createSessionWithFallback({Backend::CPU, Backend::CPU}, dataFile("two_inputs.onnx"), record, false, false),
               ModelDecryptionError);
  // A second attempt on the CPU would announce itself again, so a total of 2 shows that the loop
  // ended with the first.
  EXPECT_EQ(heralds.size(), 2u);  // one create_session and the session's own, then stop
}

}  // namespace
