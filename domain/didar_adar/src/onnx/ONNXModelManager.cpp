#include "didar_adar/onnx/ONNXModelManager.h"

#include "core/ApplicationPaths.h"
#include "didar_adar/DiruvoVodaModule.h"
#include "didar_adar/onnx/MagicToolModelKey.h"
#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"
#include "kwarel_infer/SessionFactory.h"
#include "utils/Log.h"
#include "utils/parallelFor.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace didar_adar::utils {

namespace {
constexpr const char* kLog = "ONNXModelManager: ";

// A batch of at least two parts' worth of cells runs in parts on overlapping copies of the network,
// so OpenCV's copy of each part's input and its layers overlap.
constexpr std::uint64_t kCellsPerPart = 1024;
constexpr std::size_t kConcurrentParts = 4;

// The first dimension all inputs share, 0 when they differ or one has none.
std::uint64_t commonRows(const kwarel::infer::TensorsMap& inputs)
{
    std::uint64_t rows = 0;
    for (const auto& [name, tensor] : inputs) {
        if (tensor.shape.empty() || (rows != 0 && tensor.shape[0] != rows))
            return 0;
        rows = tensor.shape[0];
    }
    return rows;
}

// One part of a batch: the rows the network runs on and, of its output rows, those kept.
struct Part {
    std::uint64_t first = 0;
    std::uint64_t rows = 0;
    std::uint64_t keepFirst = 0;
    std::uint64_t keep = 0;
};

// `count` parts of one size (the network's buffers keep their shape from run to run): the last
// starts early enough to end at the batch's end and keeps only the rows the others left.
std::vector<Part> splitRows(std::uint64_t rows, std::size_t count)
{
    const std::uint64_t size = (rows + count - 1) / count;
    std::vector<Part> parts;
    for (std::uint64_t start = 0; start < rows; start += size) {
        const std::uint64_t first = std::min(start, rows - size);
        parts.push_back({first, size, start - first, std::min(size, rows - start)});
    }
    return parts;
}

// The parts' kept output rows joined along the first dimension, in part order.
kwarel::infer::TensorsMap joinRows(const std::vector<Part>& parts, const std::vector<kwarel::infer::TensorsMap>& outputs)
{
    kwarel::infer::TensorsMap joined;
    for (const auto& [name, first] : outputs.front()) {
        std::uint64_t rows = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto it = outputs[p].find(name);
            if (it == outputs[p].end() || it->second.type != first.type || it->second.shape.empty()
                || it->second.shape[0] != parts[p].rows
                || !std::equal(it->second.shape.begin() + 1, it->second.shape.end(), first.shape.begin() + 1,
                               first.shape.end()))
                throw kwarel::infer::InferenceError("The outputs of the batch's parts do not join");
            rows += parts[p].keep;
        }
        std::vector<std::uint64_t> shape = first.shape;
        shape[0] = rows;
        kwarel::infer::Tensor tensor(first.type, shape);
        const std::size_t rowBytes = first.data.size() / first.shape[0];
        std::size_t at = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto& data = outputs[p].at(name).data;
            std::memcpy(tensor.data.data() + at, data.data() + parts[p].keepFirst * rowBytes, parts[p].keep * rowBytes);
            at += parts[p].keep * rowBytes;
        }
        joined.emplace(name, std::move(tensor));
    }
    return joined;
}

void logHerald(const kwarel::herald::Herald& herald)
{
    CORV_LOG(corv::log::Info) << kLog << herald.message;
}

} // namespace

ONNXModelManager::ONNXModelManager(const std::string& modelName)
{
    m_folder = std::make_unique<QTemporaryDir>(ApplicationPaths::systemTempPath() + QStringLiteral("-onnx-XXXXXX"));
    if (!m_folder->isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "Unable to create temporary folder";
        return;
    }
    const QString name = QString::fromStdString(modelName);
    const QString destination = m_folder->path() + QLatin1Char('/') + name;
    QFile::copy(QStringLiteral("://onnxmodels//") + name, destination);
    QString modelPath = destination;
    if (const QString override = DiruvoVodaModule::onnxModelPath(); !override.isEmpty())
        modelPath = override;
    installConfiguredModelKey();
    m_session = kwarel::infer::createSession(kwarel::infer::Backend::CPU, modelPath.toStdString(), -1, &logHerald,
                                             false, false);
    CORV_LOG(corv::log::Notice) << kLog << "Backend selected: " << static_cast<int>(m_session->backend);
    m_session->setConcurrentRuns(kConcurrentParts);
}

kwarel::infer::TensorsMap ONNXModelManager::run(const kwarel::infer::TensorsMap& inputs) const
{
    if (!m_session) {
        CORV_LOG(corv::log::Error) << kLog << "No inference session: the model could not be prepared";
        return {};
    }
    try {
        // Every row of the network's input is one cell and every output row its cell's features,
        // so a large batch runs as parts whose outputs are joined in order.
        const std::uint64_t rows = commonRows(inputs);
        const std::size_t parts =
            static_cast<std::size_t>(std::min<std::uint64_t>(kConcurrentParts, rows / kCellsPerPart));
        if (parts < 2)
            return m_session->infer(inputs);
        const std::vector<Part> split = splitRows(rows, parts);
        std::vector<kwarel::infer::TensorsMap> outputs(split.size());
        corv::utils::parallelFor(0, split.size(), parts, [&](std::size_t p) {
            outputs[p] = m_session->inferRows(inputs, split[p].first, split[p].rows);
        });
        return joinRows(split, outputs);
    } catch (const kwarel::infer::InferenceError& error) {
        CORV_LOG(corv::log::Error) << kLog << error.what();
        return {};
    }
}

ONNXModelRun::ONNXModelRun(const ONNXModelManager& manager, const std::vector<InputDescription>& inputs)
    : m_manager(&manager)
{
    for (const auto& description : inputs)
        if (!m_inputs.count(description.name))
            m_inputs.emplace(description.name, kwarel::infer::Tensor(description.type, description.shape));
}

void ONNXModelRun::fillInput(const std::string& name, std::int32_t i, std::int32_t k, std::int32_t j,
                             const float* values, std::int32_t count)
{
    auto& tensor = m_inputs.at(name);
    const std::int64_t offset = (static_cast<std::int64_t>(i) * k + j) * count;
    if (offset < 0 || count < 0
        || static_cast<std::uint64_t>(offset + count) * sizeof(float) > tensor.data.size())
        throw std::out_of_range("ONNXModelRun::fillInput: block outside the input tensor");
    std::memcpy(tensor.data.data() + offset * static_cast<std::int64_t>(sizeof(float)), values,
                static_cast<std::size_t>(count) * sizeof(float));
}

} // namespace didar_adar::utils
