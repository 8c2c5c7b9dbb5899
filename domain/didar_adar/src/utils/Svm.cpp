#include "didar_adar/utils/Svm.h"
#include "SvmGamma.h"

#include "utils/Log.h"

#include <libsvm/svm.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace didar_adar::utils {

namespace {

std::vector<std::vector<svm_node>> nodeRows(const Eigen::MatrixXd& x)
{
    std::vector<std::vector<svm_node>> rows(static_cast<std::size_t>(x.rows()));
    for (Eigen::Index i = 0; i < x.rows(); ++i) {
        auto& row = rows[static_cast<std::size_t>(i)];
        row.resize(static_cast<std::size_t>(x.cols()) + 1);
        for (Eigen::Index j = 0; j < x.cols(); ++j)
            row[static_cast<std::size_t>(j)] = svm_node{static_cast<int>(j + 1), x(i, j)};
        row.back() = svm_node{-1, 0.0};
    }
    return rows;
}

void printToLog(const char* text)
{
    QString line = QString::fromUtf8(text).trimmed();
    if (!line.isEmpty())
        CORV_LOG(corv::log::Debug) << "SVM: " << line.toStdString();
}

// Sends the classifier library's progress lines into the program log instead of standard output.
void routeSvmOutputToLog()
{
    static std::once_flag once;
    std::call_once(once, [] { svm_set_print_string_function(&printToLog); });
}

} // namespace

SvmModel::SvmModel(std::vector<std::vector<svm_node>> rows, std::vector<double> labels)
    : m_problem(std::make_unique<svm_problem>()), m_rows(std::move(rows)), m_labels(std::move(labels))
{
    m_rowPointers.reserve(m_rows.size());
    for (auto& row : m_rows)
        m_rowPointers.push_back(row.data());
    m_problem->l = static_cast<int>(m_labels.size());
    m_problem->y = m_labels.data();
    m_problem->x = m_rowPointers.data();
}

SvmModel::~SvmModel()
{
    svm_free_and_destroy_model(&m_model);
}

double svmGamma(const Eigen::MatrixXd& x)
{
    const double count = static_cast<double>(x.size());
    // A matrix without entries has no spread: the mean would be 0 / 0.
    if (count == 0)
        return 1.0;
    const double mean = x.sum() / count;
    const double var = (x.array() - mean).square().sum() / count;
    if (var == 0.0)
        return 1.0;
    return 1.0 / (static_cast<double>(x.cols()) * var);
}

void trainSvm(std::unique_ptr<SvmModel>& holder, const Eigen::MatrixXd& x, const Eigen::VectorXd& y)
{
    // LIBSVM reads one label per node row: fewer labels would be read past their end.
    if (x.rows() != y.size())
        throw std::invalid_argument("trainSvm: one label per training row is needed");
    // An empty training set (left open by the classifier's contract): no model, so predictSvm
    // predicts nothing rather than LIBSVM training on zero rows.
    if (x.rows() == 0) {
        holder.reset();
        return;
    }
    routeSvmOutputToLog();
    auto made = std::make_unique<SvmModel>(nodeRows(x), std::vector<double>(y.data(), y.data() + y.size()));

    svm_parameter parameter{};
    parameter.svm_type = C_SVC;
    parameter.kernel_type = RBF;
    parameter.degree = 0;
    parameter.gamma = svmGamma(x);
    parameter.coef0 = 0;
    parameter.cache_size = 200;
    parameter.eps = 0.001;
    parameter.C = 1.0;
    parameter.nr_weight = 0;
    parameter.weight_label = nullptr;
    parameter.weight = nullptr;
    parameter.nu = 0.5;
    parameter.p = 0.0;
    parameter.shrinking = 1;
    parameter.probability = 0;

    // Fixed values that are valid for C_SVC with an RBF kernel: not passed through svm_check_parameter.
    made->setModel(svm_train(made->problem(), &parameter));
    holder = std::move(made);
}

std::unique_ptr<Eigen::VectorXd> predictSvm(const std::unique_ptr<SvmModel>& holder, const Eigen::MatrixXd& x)
{
    auto out = std::make_unique<Eigen::VectorXd>(holder ? x.rows() : 0);
    if (!holder)
        return out;
    const auto rows = nodeRows(x);
    for (Eigen::Index i = 0; i < x.rows(); ++i)
        (*out)(i) = svm_predict(holder->model(), rows[static_cast<std::size_t>(i)].data());
    return out;
}


} // namespace didar_adar::utils

namespace didar_adar {

std::unique_ptr<std::vector<double>> predictCells(const Eigen::MatrixXd& features,
                                                  const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                                  const utils::CellIndex& cells)
{
    if (features.rows() * features.cols() == 0)
        return nullptr;
    // Without a marked cell there is nothing to train on: LIBSVM given no rows makes no model, and
    // predicting with none would crash.
    if (labels.empty())
        return std::make_unique<std::vector<double>>();
    Eigen::MatrixXd x(labels.size(), features.cols());
    Eigen::VectorXd y(labels.size());
    Eigen::Index k = 0;
    for (auto it = labels.cbegin(); it != labels.cend(); ++it, ++k) {
        const Eigen::Index row = cells.at({it->first.x(), it->first.y()});
        x.row(k) = features.row(row);
        y(k) = it->second ? 1.0 : -1.0;
    }
    std::unique_ptr<utils::SvmModel> model;
    utils::trainSvm(model, x, y);
    const auto predicted = utils::predictSvm(model, features);
    auto result = std::make_unique<std::vector<double>>();
    if (predicted)
        result->assign(predicted->data(), predicted->data() + predicted->size());
    return result;
}

} // namespace didar_adar
