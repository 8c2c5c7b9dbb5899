#pragma once

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/models/AbstractLayer.h"

#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QAbstractItemModelTester>

#include <memory>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace layer_testing {

inline QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Projects below a private folder: data folder, temporary storage and a local database that the
// storage provider serves.
class ProjectFolderTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        root = q(tempDir.path());
        ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root + "/app");
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
        QDir().mkpath(ApplicationPaths::tempStoragePath());
        auto* storage = new json_storage::JsonStorage(1);
        const QString db = root + "/app/DBS/user/DB/";
        QDir().mkpath(db);
        ASSERT_TRUE(storage->open(db));
        StorageProvider::setStorage(storage);
    }
    void TearDown() override { StorageProvider::setStorage(nullptr); }

    bool exists(const QString& name) const { return QFile::exists(data + name); }
    QStringList dataFiles() const { return QDir(data).entryList(QDir::Files | QDir::Hidden); }
    // Copies a file into the data folder under the given name.
    bool copyIn(const std::filesystem::path& source, const QString& name) const
    {
        return QFile::copy(q(source), data + name);
    }

    QString root;
    QString data;
};

// A layer of a given type whose items live in the given file.
class PlainLayer : public AbstractLayer {
public:
    PlainLayer(application::LayerType type, const QString& itemsFile)
        : AbstractLayer("plain", QUuid::createUuid(), type, application::LayerCreationType::UNKNOWN, {}, {})
    {
        createItemsController(itemsFile, 1);
    }
};

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace layer_testing

namespace layer_testing {

// Runs Qt's model tester and counts its failures, leaving out one kind: the item models hand
// QML the item itself under the display role, which the tester expects to be text.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model)
    {
        failures() = 0;
        previous = qInstallMessageHandler(&ModelCheck::handler);
        tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelCheck()
    {
        tester.reset();
        qInstallMessageHandler(previous);
        EXPECT_EQ(failures(), 0) << "the model tester reported failures";
    }

private:
    static int& failures()
    {
        static int count = 0;
        return count;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.contains("FAIL!") && !message.contains("canConvert<QString>"))
            ++failures();
    }
    QtMessageHandler previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace layer_testing

#include "kwproject/models/FalseColorCompositeModel.h"

#include <vector>

namespace layer_testing {

// The composite types of a composite model's rows, in row order.
inline std::vector<int> compositeRows(const FalseColorCompositeModel& model)
{
    std::vector<int> types;
    for (int r = 0; r < model.rowCount(); ++r)
        types.push_back(model.data(model.index(r), FalseColorCompositeModel::TypeRole).toInt());
    return types;
}

} // namespace layer_testing

// Reaches the composite model's analysis without a layer, and its recorded state.
struct FalseColorCompositeModelTestAccess {
    static std::unique_ptr<FalseColorCompositeModel> make()
    {
        return std::unique_ptr<FalseColorCompositeModel>(new FalseColorCompositeModel());
    }
    static void analyse(FalseColorCompositeModel& model, std::shared_ptr<const corv::image::ImageBase> image,
                        bool isMsp, bool satellite)
    {
        model.analyse(std::move(image), isMsp, satellite);
    }
    static bool isReady(const FalseColorCompositeModel& model) { return model.ready; }
    static QStringList typesUsed(const FalseColorCompositeModel& model) { return model.picked; }
    static const std::vector<corv::falseColorComposite::BandValueRange>& valueRanges(
        const FalseColorCompositeModel& model)
    {
        return model.ranges;
    }
    static corv::falseColorComposite::BandValueRange bandValueRange(const std::vector<float>& values)
    {
        return FalseColorCompositeModel::bandValueRange(values);
    }
};
