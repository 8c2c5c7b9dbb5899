#pragma once

#include "cloud/services/AuthenticationService.h"
#include "cloud/testing/CloudTestSettings.h"
#include "TestProduct.h"
#include "common/helpers/SettingsBase.h"
#include "testing/LoopbackHttpServer.h"
#include "utils/Log.h"
#ifdef CLOUDTEST_GUI_APPLICATION
#include "testing/QmlTestSupport.h"
#endif

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <optional>
#include <memory>
#include <sstream>

namespace cloudtest {

inline QCoreApplication* application()
{
#ifdef CLOUDTEST_GUI_APPLICATION
    // Test programs that show QML pages need a GUI application from the start.
    static QCoreApplication* gui = &tillora::testing::guiApplication();
    return gui;
#endif
    static int argc = 1;
    static char name[] = "cloud_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return app;
}

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// Signs the service in and waits for the answer; true on success.
inline bool signIn(cloud::services::AuthenticationService& service, const QString& email, const QString& password)
{
    std::optional<cloud::AuthenticationStatus> result;
    QObject context;
    QObject::connect(&service, &cloud::services::AuthenticationService::authenticationFinished, &context,
                     [&](cloud::AuthenticationStatus status) { result = status; });
    service.logIn(email, password);
    return waitFor([&] { return result.has_value(); }) && *result == cloud::AuthenticationStatus::SUCCESS;
}

// Collects log lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        corv::utils::setLogLevel(5);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&m_stream);
    }
    ~LogCapture() { corv::utils::setLogConsoleStream(nullptr); }
    std::string text() const { return m_stream.str(); }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }

private:
    std::ostringstream m_stream;
};

} // namespace cloudtest

// Settings in a temporary folder, a test product and a loopback account cloud configured as the
// account host.
class CloudServerTest : public CloudSettingsTest {
protected:
    void SetUp() override
    {
        CloudSettingsTest::SetUp();
        cloudtest::application();
        Product::setInstance(std::make_unique<TestProduct>());
    }
    void TearDown() override
    {
        Product::setInstance(nullptr);
        CloudSettingsTest::TearDown();
    }
    void startServer(tillora::testing::LoopbackHttpServer::Handler handler)
    {
        server = std::make_unique<tillora::testing::LoopbackHttpServer>(std::move(handler));
        setDeployment("AccountHost", QString::fromStdString(server->baseUrl()));
    }
    static void setDeployment(const QString& key, const QVariant& value)
    {
        common::helpers::CommonSettings::instance()->setValue(QStringLiteral("Deployment"), key, value);
    }
    std::unique_ptr<tillora::testing::LoopbackHttpServer> server;
};
