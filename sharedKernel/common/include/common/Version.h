#pragma once

#include <QString>

namespace common {

// A three-number version; 0.0.0 also stands for a text that holds no version.
struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    // The version at the start of the text ("^[0-9]+\.[0-9]+\.[0-9]+"); trailing text is ignored.
    static Version fromString(const QString& text);
    bool operator>(const Version& other) const;
    QString toString() const;
};

} // namespace common
