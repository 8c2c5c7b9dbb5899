#pragma once

#include "plant_counting/DuzuzUvoCropOptionModel.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tellan::controllers {

// The crop step's vocabulary as the drop-downs show it: every list framed by "Select..." first and
// "Other" and "Don't know" last, each English key with its text in the language active when the
// tables were built.
struct DuzuzUvoCropTables {
    using Option = plant_counting::DuzuzUvoCropOption;
    using Options = QList<Option>;

    static inline const QString kSelect = QStringLiteral("__select__");
    static inline const QString kOther = QStringLiteral("Other");
    static inline const QString kDontKnow = QStringLiteral("Don't know");

    Options cropTypes;
    // Crop-type key -> its crops; the four crop types and "Other".
    QHash<QString, Options> cropsByCropType;
    // Crop-type key -> crop key -> its growth stages; crop type "Other" holds only crop "Other".
    QHash<QString, QHash<QString, Options>> growthStagesByCrop;

    // Empties the tables and fills them again, translating each distinct text once.
    void build();
    // Copies of the framed lists; empty for keys that are not in the tables.
    Options cropsFor(const QString& cropType) const;
    Options growthStagesFor(const QString& cropType, const QString& crop) const;

private:
    // The list between "Select..." and the level's "Other" and "Don't know" rows.
    Options addFixedOptions(const Options& list, const Option& other) const;
    Option select;
    Option dontKnow;
};

} // namespace tellan::controllers
