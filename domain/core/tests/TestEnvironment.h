#pragma once

#include "localization/Language.h"

#include <QString>

#include <filesystem>

namespace core_testing {

// The private home of this test run: HOME, the XDG folders and the runtime folder lie below it,
// so settings and standard locations never touch the real user's files.
const std::filesystem::path& sandboxHome();

// Removes every entry of the product's settings store (and of the "-test" suffixed store).
void clearSettings();

// Collects the log lines written while it lives (the sink is restored to the console after).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QString text() const;
    int count(const QString& needle) const;

    struct Sink;

private:
    Sink* sink_;
};

// Switches the user-interface language for one test and back to none after.
class LanguageScope {
public:
    explicit LanguageScope(localization::Language language);
    ~LanguageScope();

private:
    struct Service;
    Service* service_;
};

} // namespace core_testing
