#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kwarel_infer/InferenceSession.h"

namespace kwarel::infer {

// A session for one back end; announced by a "create_session" herald.
std::unique_ptr<InferenceSession> createSession(Backend backend, const std::string& modelPath, int32_t deviceId,
                                                const herald::HeraldCallback& herald, bool enableProfiling,
                                                bool cacheOptimizedModel);
std::unique_ptr<InferenceSession> createSession(Backend backend, const std::string& modelPath,
                                                const herald::HeraldCallback& herald, bool enableProfiling,
                                                bool cacheOptimizedModel);

// The first session of the list that can be created. An unusable model file stops at once;
// "No backend could be loaded" when none works.
std::unique_ptr<InferenceSession> createSessionWithFallback(const std::vector<Backend>& backends,
                                                            const std::string& modelPath,
                                                            const herald::HeraldCallback& herald,
                                                            bool enableProfiling, bool cacheOptimizedModel);

}  // namespace kwarel::infer
