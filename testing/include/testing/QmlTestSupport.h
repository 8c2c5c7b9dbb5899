#pragma once

// Header-only helpers for tests of QML modules and locale-dependent code (the test links Qt Gui
// and Qml itself).

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace tillora::testing {

// Settings stay in a folder of this process alone, from before the first test (a fixture may
// write settings before it makes the application): test programs run side by side, and one
// test's settings (a custom data folder, say) must not reach another's, nor the user's own.
// The folder is removed at exit without Qt (whose own statics may be gone by then).
inline const bool settingsKeptPerProcess = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tillora-settings.XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return false;
    static const std::string folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    const QString path = QString::fromStdString(folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    return true;
}();

// One application for the whole test program, never destroyed: a static application torn
// down after Qt's own statics crashes at exit.
inline QGuiApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "tillora_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return *application;
}

// The object of a QML document, or null with the component's errors.
inline std::unique_ptr<QObject> createQml(QQmlEngine& engine, const QByteArray& qml, QString* errors,
                                          const QUrl& url = QUrl(QStringLiteral("qrc:/test.qml")))
{
    QQmlComponent component(&engine);
    component.setData(qml, url);
    std::unique_ptr<QObject> object(component.create());
    if (!object && errors)
        *errors = component.errorString();
    return object;
}

// Sets the default locale for one scope and restores the previous one.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale previous_;
};

} // namespace tillora::testing
