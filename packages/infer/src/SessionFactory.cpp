/*
 * Announces and builds inference sessions, either for one named back end or for the first usable
 * one in a list. The overload without a device id and the fallback loop both go through the
 * six-argument createSession with -1, so an attempt is heralded the same way from either entry.
 * Failures come out as exceptions, never as a null pointer.
 */
#include "kwarel_infer/SessionFactory.h"

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/OnnxSession.h"

namespace kwarel::infer {

std::unique_ptr<InferenceSession> createSession(Backend backend, const std::string& modelPath, int32_t deviceId,
                                                const herald::HeraldCallback& herald, bool enableProfiling,
                                                bool cacheOptimizedModel) {
  // backendName throws for a value it does not know, and it runs before the herald, so such a
  // request fails unannounced.
  std::string message = "Creating a new session for model " + modelPath + " using backend " + backendName(backend);
  if (deviceId >= 0) message += " on device id " + std::to_string(deviceId);
  herald(makeHerald(0, "create_session", message));
  switch (backend) {
    case Backend::CPU:
      // The CPU session is given device 0 whatever id the caller passed.
      return std::make_unique<onnx::ONNXSession>(modelPath, Backend::CPU, 0, herald, enableProfiling,
                                                 cacheOptimizedModel);
    case Backend::DirectML:
      return std::make_unique<onnx::ONNXSession>(modelPath, Backend::DirectML, deviceId, herald, enableProfiling,
                                                 cacheOptimizedModel);
    // Named back ends without a case, such as CUDA, end here after they have been announced.
    default: throw InferenceSetupError("Backend not implemented");
  }
}

std::unique_ptr<InferenceSession> createSession(Backend backend, const std::string& modelPath,
                                                const herald::HeraldCallback& herald, bool enableProfiling,
                                                bool cacheOptimizedModel) {
  return createSession(backend, modelPath, -1, herald, enableProfiling, cacheOptimizedModel);
}

std::unique_ptr<InferenceSession> createSessionWithFallback(const std::vector<Backend>& backends,
                                                            const std::string& modelPath,
                                                            const herald::HeraldCallback& herald,
                                                            bool enableProfiling, bool cacheOptimizedModel) {
  for (const Backend backend : backends) {
    try {
      return createSession(backend, modelPath, -1, herald, enableProfiling, cacheOptimizedModel);
    } catch (const ModelLoadingError& e) {
      throw e;  // the model file itself is unusable: no other back end can load it
    } catch (const ModelDecryptionError& e) {
      // ModelDecryptionError is also an InferenceSetupError, so this handler has to stand before
      // the next one, or the loop would go on to another back end.
      throw e;
    } catch (const InferenceSetupError& e) {
      herald(makeHerald(0, "ONNXSession::ONNXSession",
                        std::string("InferenceSetupError: ") + e.what() + " " + e.debugInfo()));
    } catch (...) {
    }
  }
  throw InferenceSetupError("No backend could be loaded");
}

}  // namespace kwarel::infer
