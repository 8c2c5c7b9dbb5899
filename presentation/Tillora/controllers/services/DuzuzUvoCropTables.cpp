/*
 * Builds the option lists for crop types, crops and growth stages from the static crop table,
 * pairing each English key with its translation. build() fills two lookups, one by crop type and
 * one by crop type and crop, which cropsFor and growthStagesFor then read. The translations are
 * stored as they are at build time, so a change of language shows only after another build().
 */
#include "tellan/controllers/DuzuzUvoCropTables.h"

#include "plant_counting/DuzuzUvoCropTables.h"

#include <QCoreApplication>

namespace tellan::controllers {

namespace {

// Translates each text once per build, in the context its level uses.
class TranslatedTexts {
public:
    QString operator()(const char* english)
    {
        // The hash is keyed by the text and not by the pointer, so equal names at different places
        // in the table share one lookup.
        const QString key = QString::fromUtf8(english);
        auto found = texts.constFind(key);
        if (found == texts.constEnd())
            found = texts.insert(key, QCoreApplication::translate("duzuzUvoStrings", english));
        return *found;
    }

private:
    QHash<QString, QString> texts;
};

} // namespace

void DuzuzUvoCropTables::build()
{
    // Emptied first so that a second build() does not append the crop types to those of the first.
    cropsByCropType.clear();
    growthStagesByCrop.clear();
    cropTypes.clear();

    TranslatedTexts translated;
    // select and dontKnow must be set before the loop, because addFixedOptions copies them into
    // each list.
    select = {kSelect, translated(QT_TRANSLATE_NOOP("duzuzUvoStrings", "Select..."))};
    dontKnow = {kDontKnow, translated(QT_TRANSLATE_NOOP("duzuzUvoStrings", "Don't know"))};
    // "Other" may read differently at each level, so each level has its own context.
    const Option typeOther{kOther, QCoreApplication::translate("duzuzUvoCropTypeStrings", "Other")};
    const Option cropOther{kOther, QCoreApplication::translate("duzuzUvoCropNameStrings", "Other")};
    const Option stageOther{kOther, QCoreApplication::translate("duzuzUvoGrowthStageStrings", "Other")};
    const auto option = [&translated](const char* english) { return Option{QString::fromUtf8(english), translated(english)}; };

    for (const auto& type : plant_counting::crop_tables::table()) {
        const QString typeKey = QString::fromUtf8(type.name);
        // The crop type "Other" is not a list entry of its own: the framing adds it.
        if (typeKey != kOther)
            cropTypes.append(option(type.name));
        Options crops;
        for (const char* crop : type.crops)
            crops.append(option(crop));
        cropsByCropType.insert(typeKey, addFixedOptions(crops, cropOther));
        // Creates the entry even for a type without growth stages. The reference stays valid
        // because the inner loop adds only to this inner hash, not to the outer one.
        QHash<QString, Options>& stagesOfType = growthStagesByCrop[typeKey];
        for (const auto& crop : type.growthStages) {
            Options stages;
            for (const char* stage : crop.stages)
                stages.append(option(stage));
            stagesOfType.insert(QString::fromUtf8(crop.name), addFixedOptions(stages, stageOther));
        }
    }
    // Framed only after the loop, so that the fixed entries surround the complete list instead of
    // being added per type.
    cropTypes = addFixedOptions(cropTypes, typeOther);
}

DuzuzUvoCropTables::Options DuzuzUvoCropTables::cropsFor(const QString& cropType) const
{
    return cropsByCropType.value(cropType);
}

// An unknown type and an unknown crop both give an empty list, without any fixed entries.
DuzuzUvoCropTables::Options DuzuzUvoCropTables::growthStagesFor(const QString& cropType, const QString& crop) const
{
    const auto type = growthStagesByCrop.constFind(cropType);
    return type == growthStagesByCrop.constEnd() ? Options{} : type->value(crop);
}

// Two crops A and B become Select, A, B, Other, Don't know, in rows 0 to 4. Keep Select in row 0:
// the controller treats an index of 0 as nothing chosen.
DuzuzUvoCropTables::Options DuzuzUvoCropTables::addFixedOptions(const Options& list, const Option& other) const
{
    Options framed;
    framed.reserve(list.size() + 3);
    framed.append(select);
    framed.append(list);
    framed.append(other);
    framed.append(dontKnow);
    return framed;
}

} // namespace tellan::controllers
