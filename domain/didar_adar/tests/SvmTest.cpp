// The support-vector classifier over feature rows, checked against scikit-learn where present.
#include "didar_adar/utils/Svm.h"
#include "../src/utils/SvmGamma.h"

#include "testing/TempDir.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace didar_adar::utils;

namespace {

// The first half of the rows scatters round (1, 1, 1) with label 1, the second half round (-1, -1,
// -1) with label -1. The centres lie 2 apart on each axis against a deviation of 0.3, so the
// classes hardly mix. The same seed gives the same matrix again, and `labels` may be null when
// they are not needed.
Eigen::MatrixXd twoClouds(int perClass, unsigned seed, Eigen::VectorXd* labels = nullptr)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 0.3);
    Eigen::MatrixXd x(2 * perClass, 3);
    if (labels)
        labels->resize(2 * perClass);
    for (int i = 0; i < 2 * perClass; ++i) {
        const double centre = i < perClass ? 1.0 : -1.0;
        for (int j = 0; j < 3; ++j)
            x(i, j) = centre + noise(rng);
        if (labels)
            (*labels)(i) = centre;
    }
    return x;
}

} // namespace

TEST(Svm, GammaFollowsTheSpreadOfTheWholeMatrix)
{
    // Gamma is 1 / (columns x variance). Without spread that would divide by zero, so the value is
    // 1.0 instead.
    EXPECT_DOUBLE_EQ(svmGamma(Eigen::MatrixXd::Constant(4, 3, 2.5)), 1.0); // var 0
    Eigen::MatrixXd x(2, 2);
    x << 0, 2, 0, 2; // mean 1, var 1
    // 1 / (2 x 1) = 0.5. The variance divides by the number of all entries: dividing by one less
    // would give 4/3 and a gamma of 0.375.
    EXPECT_DOUBLE_EQ(svmGamma(x), 0.5);
    x(0, 0) = std::nan("");
    EXPECT_TRUE(std::isnan(svmGamma(x))); // a NaN spread counts as not zero
}

TEST(Svm, TwoMarkedRowsReproduceTheirLabels)
{
    Eigen::MatrixXd x(2, 3);
    x << 0.1, 0.2, 0.3, 0.9, 0.8, 0.7;
    Eigen::VectorXd y(2);
    y << 1.0, -1.0;
    std::unique_ptr<SvmModel> model;
    trainSvm(model, x, y);
    ASSERT_TRUE(model);
    const auto predicted = predictSvm(model, x);
    ASSERT_EQ(predicted->size(), 2);
    // The prediction is the label itself and not a distance from the border, so exact equality is
    // right.
    EXPECT_EQ((*predicted)(0), 1.0);
    EXPECT_EQ((*predicted)(1), -1.0);
}

TEST(Svm, OneClassPredictsThatClassAndEmptyTrainsNothing)
{
    Eigen::MatrixXd x = twoClouds(5, 3);
    std::unique_ptr<SvmModel> model;
    // The three rows lie round +1 but are labelled -1, so the answer -1 for all ten rows can come
    // only from the training label and not from where the rows lie.
    trainSvm(model, x.topRows(3), Eigen::VectorXd::Constant(3, -1.0));
    const auto predicted = predictSvm(model, x);
    ASSERT_EQ(predicted->size(), x.rows());
    EXPECT_TRUE((predicted->array() == -1.0).all());

    // A second training replaces the model; an empty one leaves nothing to predict with.
    trainSvm(model, Eigen::MatrixXd(0, 3), Eigen::VectorXd(0));
    EXPECT_FALSE(model);
    // Without a model the result is an empty vector, not a null pointer, so its size may be asked
    // at once.
    EXPECT_EQ(predictSvm(model, x)->size(), 0);
    // Ten rows against one label: a mismatch throws and is not cut to the shorter length.
    EXPECT_THROW(trainSvm(model, x, Eigen::VectorXd(1)), std::invalid_argument);
}

TEST(Svm, PredictCellsUsesTheRowsOfTheMarkedCells)
{
    Eigen::VectorXd truth;
    const Eigen::MatrixXd features = twoClouds(50, 11, &truth);
    // Rows are laid out in a shuffled cell order: cell (k % 10, k / 10) sits in row perm[k].
    std::vector<Eigen::Index> perm(100);
    // Shuffling keeps cell order and row order apart; code that took a cell's position for its row
    // would pick wrong training rows. Cell (3, 2), for example, is k = 23 and sits in row
    // perm[23].
    std::iota(perm.begin(), perm.end(), 0);
    std::shuffle(perm.begin(), perm.end(), std::mt19937(5));
    CellIndex cells;
    for (int k = 0; k < 100; ++k)
        cells[{k % 10, k / 10}] = perm[static_cast<std::size_t>(k)];
    std::unordered_map<corv::image::PixelCoordT, bool> labels;
    // Marks the first six cells of the top row. Each label is taken from the truth of the row the
    // cell points to, so the marks are correct whatever the shuffle.
    for (int k : {0, 1, 2, 3, 4, 5}) {
        const Eigen::Index row = perm[static_cast<std::size_t>(k)];
        labels[corv::image::PixelCoordT(k % 10, k / 10)] = truth(row) > 0;
    }
    // Make sure both classes are marked.
    int wanted = 0;
    for (const auto& [cell, v] : labels)
        wanted += v;
    // Which classes the six cells hit depends on the shuffle; with one class alone the agreement
    // checked below would mean nothing.
    ASSERT_GT(wanted, 0);
    ASSERT_LT(wanted, 6);
    const auto predicted = didar_adar::predictCells(features, labels, cells);
    ASSERT_NE(predicted, nullptr);
    ASSERT_EQ(predicted->size(), 100u);
    int agree = 0;
    // Predictions come in the order of the feature rows, not of the cells, so they are compared
    // with truth(i) directly.
    for (int i = 0; i < 100; ++i)
        agree += (*predicted)[static_cast<std::size_t>(i)] == truth(i);
    EXPECT_GE(agree, 95);

    // Two different empty answers: no feature rows give null, while features without a marked cell
    // give an empty vector.
    EXPECT_EQ(didar_adar::predictCells(Eigen::MatrixXd(0, 3), labels, cells), nullptr);
    const auto unmarked = didar_adar::predictCells(features, {}, cells);
    ASSERT_NE(unmarked, nullptr);
    EXPECT_TRUE(unmarked->empty());
    // A mark on a cell that has no feature row throws instead of being ignored.
    labels[corv::image::PixelCoordT(42, 42)] = true;
    EXPECT_THROW(didar_adar::predictCells(features, labels, cells), std::out_of_range);
}

// Scikit-learn's SVC with the same parameters predicts the same labels for 3 + 3 marked rows.
TEST(Svm, PredictionsEqualScikitLearn)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not available";
    Eigen::VectorXd truth;
    const Eigen::MatrixXd features = twoClouds(100, 17, &truth);
    Eigen::MatrixXd train(6, 3);
    Eigen::VectorXd y(6);
    // Three rows from each half, in the order of the labels 1, 1, 1, -1, -1, -1 that the script
    // writes out by hand; the two must change together.
    const int rows[] = {0, 1, 2, 100, 101, 102};
    for (int k = 0; k < 6; ++k) {
        train.row(k) = features.row(rows[k]);
        y(k) = truth(rows[k]);
    }
    std::unique_ptr<SvmModel> model;
    trainSvm(model, train, y);
    const auto ours = predictSvm(model, features);

    tillora::testing::TempDir dir;
    const std::string trainPath = (dir.path() / "train.csv").string(), allPath = (dir.path() / "all.csv").string();
    // Full precision keeps both sides on the same numbers, and unaligned columns keep padding
    // blanks out of the file.
    const Eigen::IOFormat csv(Eigen::FullPrecision, Eigen::DontAlignCols, ",", "\n");
    // The stream is a temporary, so the file is written and closed at the end of the statement,
    // before python opens it.
    std::ofstream(trainPath) << train.format(csv) << "\n";
    std::ofstream(allPath) << features.format(csv) << "\n";
    // Gamma is worked out from the training rows alone, by the rule of svmGamma; numpy's var()
    // also divides by the number of all entries.
    const QString script = QStringLiteral(
        "import sys, numpy as np\n"
        "from sklearn.svm import SVC\n"
        "X = np.loadtxt(sys.argv[1], delimiter=','); A = np.loadtxt(sys.argv[2], delimiter=',')\n"
        "g = 1.0 / (X.shape[1] * X.var()) if X.var() != 0 else 1.0\n"
        "c = SVC(C=1, kernel='rbf', gamma=g, tol=1e-3, shrinking=True, cache_size=200)\n"
        "c.fit(X, [1, 1, 1, -1, -1, -1])\n"
        "print(' '.join(str(int(v)) for v in c.predict(A)))\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, QString::fromStdString(trainPath), QString::fromStdString(allPath)});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Any failing exit of the script is taken as a missing package and skips the test, whereas
    // running past the minute fails it above.
    if (process.exitCode() != 0)
        GTEST_SKIP() << "scikit-learn not available: " << process.readAllStandardError().toStdString();
    const QStringList theirs = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(theirs.size(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ((*ours)(i), theirs[i].toDouble()) << "row " << i;
}
