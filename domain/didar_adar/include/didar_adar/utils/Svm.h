#pragma once

#include "didar_adar/utils/ImageUtils.h"


#include <Eigen/Core>

#include <memory>
#include <vector>

struct svm_model;
struct svm_node;
struct svm_problem;

namespace didar_adar::utils {

// One trained support-vector model and everything it points into: the problem, the node rows
// of the training matrix (the model keeps pointers to them as its support vectors) and the labels.
class SvmModel {
public:
    // Takes the training rows and labels and lays out the problem over them; the model comes later.
    SvmModel(std::vector<std::vector<svm_node>> rows, std::vector<double> labels);
    ~SvmModel();
    SvmModel(const SvmModel&) = delete;
    SvmModel& operator=(const SvmModel&) = delete;

    svm_problem* problem() const { return m_problem.get(); }
    void setModel(svm_model* model) { m_model = model; }
    const svm_model* model() const { return m_model; }

private:
    svm_model* m_model = nullptr;
    std::unique_ptr<svm_problem> m_problem;
    std::vector<std::vector<svm_node>> m_rows;
    std::vector<double> m_labels;
    std::vector<svm_node*> m_rowPointers;
};

// Trains a radial-basis C-classifier on the rows of x with labels y (one per row) and installs it
// in `holder`, replacing (and freeing) the previous model. An empty training set installs nothing
// and leaves the holder empty.
void trainSvm(std::unique_ptr<SvmModel>& holder, const Eigen::MatrixXd& x, const Eigen::VectorXd& y);
// The model's label for every row of x, in row order; empty without a model.
std::unique_ptr<Eigen::VectorXd> predictSvm(const std::unique_ptr<SvmModel>& holder, const Eigen::MatrixXd& x);

} // namespace didar_adar::utils

namespace didar_adar {

// The live classification: trains on the feature rows of the marked cells (true = wanted, +1.0;
// false = not wanted, -1.0) and predicts every row of the features, in row order. The cells are
// (column, row) and are found through `cells`; a marked cell without a row throws
// std::out_of_range. Null for an empty feature matrix.
std::unique_ptr<std::vector<double>> predictCells(const Eigen::MatrixXd& features,
                                                  const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                                  const utils::CellIndex& cells);

namespace utils {
// The back end's name for the live classification.
inline std::unique_ptr<std::vector<double>> trainAndPredict(const Eigen::MatrixXd& features,
                                                            const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                                            const CellIndex& cells)
{
    return predictCells(features, labels, cells);
}
} // namespace utils

} // namespace didar_adar
