#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace corv::qthelpers {

// A font description of the reports, copied by value.
struct TextStyle {
    int weight = 400; // QFont weight (100..900)
    QString family;
    bool italic = false;
    QStringList familySubstitutions; // registered as substitutes of `family`
    QColor color;
    QColor backgroundColor; // second colour, e.g. for header cells
};

} // namespace corv::qthelpers
