/*
 * Prepares an ONNX model for inference and runs it on named input tensors. The manager's
 * constructor copies the model out of the Qt resources into a temporary folder, installs the key
 * and creates the session, unless the folder is invalid, in which case run logs an error and
 * returns an empty map. ONNXModelRun allocates the input tensors from their descriptions, and
 * fillInput then copies blocks of floats into them.
 */
#include "didar_adar/onnx/ONNXModelManager.h"

#include "core/ApplicationPaths.h"
#include "didar_adar/helpers/CommandLineOptionsHelper.h"
#include "didar_adar/onnx/MagicToolModelKey.h"
#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"
#include "kwarel_infer/SessionFactory.h"
#include "utils/Log.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace didar_adar::utils {

namespace {
constexpr const char* kLog = "ONNXModelManager: ";

void logHerald(const kwarel::herald::Herald& herald)
{
    CORV_LOG(corv::log::Info) << kLog << herald.message;
}

} // namespace

ONNXModelManager::ONNXModelManager(const std::string& modelName)
    : m_folder(ApplicationPaths::systemTempPath() + QStringLiteral("-onnx-XXXXXX"))
{
    if (!m_folder.isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "Unable to create temporary folder";
        return;
    }
    const QString name = QString::fromStdString(modelName);
    const QString destination = m_folder.path() + QLatin1Char('/') + name;
    QFile::copy(QStringLiteral("://onnxmodels//") + name, destination);
    QString modelPath = destination;
    // A model given on the command line replaces the path alone; the resource has been copied by
    // then all the same.
    if (const QString override = helpers::CommandLineOptionsHelper::instance()->onnxModelPath(); !override.isEmpty())
        modelPath = override;
    // The key has to be in place before createSession opens a model that may be enciphered.
    installConfiguredModelKey();
    m_session = kwarel::infer::createSession(kwarel::infer::Backend::CPU, modelPath.toStdString(), -1, &logHerald,
                                             false, false);
    CORV_LOG(corv::log::Notice) << kLog << "Backend selected: " << static_cast<int>(m_session->backend);
}

kwarel::infer::TensorsMap ONNXModelManager::run(const kwarel::infer::TensorsMap& inputs) const
{
    if (!m_session) {
        CORV_LOG(corv::log::Error) << kLog << "No inference session: the model could not be prepared";
        return {};
    }
    // The session's run takes its own copy of the inputs, data included.
    const kwarel::infer::TensorsMap copy = inputs;
    // An inference error is logged and turned into an empty map, so callers must check for missing
    // outputs; other exceptions pass through.
    try {
        return m_session->infer(copy);
    } catch (const kwarel::infer::InferenceError& error) {
        CORV_LOG(corv::log::Error) << kLog << error.what();
        return {};
    }
}

// Keeps a pointer to the manager, which must outlive this object. For a repeated input name the
// first description counts.
ONNXModelRun::ONNXModelRun(const ONNXModelManager& manager, const std::vector<InputDescription>& inputs)
    : m_manager(&manager)
{
    for (const auto& description : inputs)
        if (!m_inputs.count(description.name))
            m_inputs.emplace(description.name, kwarel::infer::Tensor(description.type, description.shape));
}

// The block number is i * k + j, in units of count floats. With i = 2, k = 3, j = 1 and count = 4
// the offset is 28 floats, or 112 bytes, and the tensor must hold at least 128 bytes. An unknown
// name makes at() throw.
void ONNXModelRun::fillInput(const std::string& name, std::int32_t i, std::int32_t k, std::int32_t j,
                             const float* values, std::int32_t count)
{
    auto& tensor = m_inputs.at(name);
    // 64-bit offset and a bounds check: a 32-bit product could wrap, and a block past the tensor's
    // end would be written outside its buffer.
    const std::int64_t offset = (static_cast<std::int64_t>(i) * k + j) * count;
    if (offset < 0 || count < 0
        || static_cast<std::uint64_t>(offset + count) * sizeof(float) > tensor.data.size())
        throw std::out_of_range("ONNXModelRun::fillInput: block outside the input tensor");
    std::memcpy(tensor.data.data() + offset * static_cast<std::int64_t>(sizeof(float)), values,
                static_cast<std::size_t>(count) * sizeof(float));
}

} // namespace didar_adar::utils
