/*
 * Checks the fields makeHerald fills in, the names given to back ends and how the error classes
 * relate to one another. The tests need no model file or session.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/InferenceSession.h"

using namespace kwarel::infer;

TEST(HeraldTest, NamesAndTimestamp) {
  // Taken in whole seconds before the call, so the herald's timestamp can equal it but not be
  // smaller.
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  const auto h = makeHerald(2, "create_session", "hello");
  EXPECT_EQ(h.name, "analytics-infer.create_session");
  EXPECT_EQ(h.owner, "Vantrel Team");
  EXPECT_EQ(h.level, 2);
  EXPECT_TRUE(h.properties.is_null());
  EXPECT_GE(h.timestamp, before);
  EXPECT_EQ(makeHerald(0, "", "x").name, "analytics-infer");
  kwarel::herald::HeraldCallback empty;
  // An empty std::function throws when called, whereas the callback from ignoreHeralds must accept
  // the herald quietly.
  EXPECT_THROW(empty(h), std::bad_function_call);
  ignoreHeralds()(h);
}

TEST(HeraldTest, BackendNames) {
  EXPECT_EQ(backendName(Backend::DirectML), "DirectML");
  EXPECT_EQ(backendName(Backend::CoreML), "CoreML");
  EXPECT_THROW(backendName(static_cast<Backend>(7)), InferenceSetupError);
}

TEST(HeraldTest, ErrorFamily) {
  EXPECT_THROW(throw ModelDecryptionError("m"), InferenceSetupError);
  EXPECT_THROW(throw ModelDecryptionError("m"), BaseError);
  // The inner handler must let a ModelLoadingError pass: a loading error is not a kind of
  // decryption error.
  bool caughtAsDecryption = false;
  try {
    try {
      throw ModelLoadingError("load");
    } catch (const ModelDecryptionError&) {
      caughtAsDecryption = true;
    }
  } catch (const ModelLoadingError&) {
  }
  EXPECT_FALSE(caughtAsDecryption);
  EXPECT_TRUE(InferenceError("m").debugInfo().empty());
  EXPECT_EQ(InferenceSetupError("m", "detail").debugInfo(), "detail");
}
