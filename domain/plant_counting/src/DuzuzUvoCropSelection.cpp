/*
 * Keeps a three-level choice of crop type, crop and growth stage, in which each level decides what
 * the next one offers. Choosing a row stores its key and texts, resets the levels below and
 * refills their option models. Accepted row choices and free-text edits end in one publishing
 * step, which emits the change signals and hands the data to the sink with two verdicts: whether
 * the choice is finished and whether its levels fit together.
 */
#include "plant_counting/DuzuzUvoCropSelection.h"

#include "plant_counting/DuzuzUvoCropTables.h"

#include <QCoreApplication>
#include <QMap>

namespace plant_counting {

namespace {

QString translatedText(const QString& text, const char* context = "duzuzUvoStrings")
{
    // The English text doubles as the lookup key; Qt returns it unchanged when no translation is
    // found.
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace

DuzuzUvoCropSelection::DuzuzUvoCropSelection(Sink sink_, QObject* parent) : QObject(parent), sink(std::move(sink_))
{
    types = new DuzuzUvoCropOptionModel(this);
    types->setOptions(framed(crop_tables::cropTypes(), "duzuzUvoCropTypeStrings"));
    crops = DuzuzUvoCropOptionModel::createSelectOnly(this);
    stages = DuzuzUvoCropOptionModel::createSelectOnly(this);
}

// Puts the fixed choices around the given texts: two texts give five rows, with "Select..." at 0,
// the texts at 1 and 2, then kOther at 3 and kDontKnow at 4. Only the kOther row uses
// otherContext, so its translation can differ by level.
QList<DuzuzUvoCropOption> DuzuzUvoCropSelection::framed(const QStringList& english, const char* otherContext) const
{
    QList<DuzuzUvoCropOption> options{{kSelect, translatedText("Select...")}};
    for (const QString& text : english)
        options.append({text, translatedText(text)});
    options.append({kOther, translatedText(kOther, otherContext)});
    options.append({kDontKnow, translatedText(kDontKnow)});
    return options;
}

void DuzuzUvoCropSelection::choose(DuzuzUvoCropOptionModel* model, int row, QString& key, QString& english,
                                   QString& translated)
{
    // The key is kept for special rows too, because later checks compare it with kOther and
    // kDontKnow. The two texts stay empty for such rows, which lets isConsistent fall back to the
    // free text.
    key = model->english(row);
    english = isValue(key) ? key : QString();
    translated = isValue(key) ? model->translated(row) : QString();
}

void DuzuzUvoCropSelection::setCropTypeIndex(int row)
{
    if (row < 0 || row >= types->rowCount())
        return;
    typeIndex = row;
    choose(types, row, typeKey, data.cropTypeEnglish, data.cropTypeTranslated);
    // Choosing kOther again keeps the words already typed.
    if (typeKey != kOther)
        data.cropTypeOtherText.clear();
    // The levels below start again.
    cropRow = stageIndex = 0;
    // A kDontKnow key left over from a lower level would keep terminalStateReached true for the
    // new crop type.
    cropKey.clear();
    stageKey.clear();
    for (QString* text : {&data.cropEnglish, &data.cropTranslated, &data.cropOtherText, &data.growthStageEnglish,
                          &data.growthStageTranslated, &data.growthStageOtherText})
        text->clear();
    if (isValue(typeKey) || typeKey == kOther)
        crops->setOptions(framed(crop_tables::cropsOf(typeKey), "duzuzUvoCropNameStrings"));
    else
        crops->setOptions(QList<DuzuzUvoCropOption>{{kSelect, translatedText("Select...")}});
    stages->setOptions(QList<DuzuzUvoCropOption>{{kSelect, translatedText("Select...")}});
    // Emitted once keys, texts and models all hold the new state, so a handler reading them sees
    // no mixture of old and new.
    emit cropModelChanged();
    emit growthStageModelChanged();
    publish();
}

void DuzuzUvoCropSelection::setCropIndex(int row)
{
    if (row < 0 || row >= crops->rowCount())
        return;
    cropRow = row;
    choose(crops, row, cropKey, data.cropEnglish, data.cropTranslated);
    if (cropKey != kOther)
        data.cropOtherText.clear();
    // The stage restarts even when the same crop is chosen again, as the row is not compared with
    // the previous one.
    stageIndex = 0;
    stageKey.clear();
    for (QString* text : {&data.growthStageEnglish, &data.growthStageTranslated, &data.growthStageOtherText})
        text->clear();
    // The stages follow the crop type too: each crop type has its own crop "Other".
    if (const auto stageList = crop_tables::growthStagesOf(typeKey, cropKey);
        stageList && (isValue(cropKey) || cropKey == kOther))
        stages->setOptions(framed(*stageList, "duzuzUvoGrowthStageStrings"));
    else
        stages->setOptions(QList<DuzuzUvoCropOption>{{kSelect, translatedText("Select...")}});
    emit growthStageModelChanged();
    publish();
}

void DuzuzUvoCropSelection::setGrowthStageIndex(int row)
{
    if (row < 0 || row >= stages->rowCount())
        return;
    stageIndex = row;
    choose(stages, row, stageKey, data.growthStageEnglish, data.growthStageTranslated);
    if (stageKey != kOther)
        data.growthStageOtherText.clear();
    publish();
}

void DuzuzUvoCropSelection::setCropTypeOtherText(const QString& text)
{
    data.cropTypeOtherText = text;
    publish();
}

void DuzuzUvoCropSelection::setCropOtherText(const QString& text)
{
    data.cropOtherText = text;
    publish();
}

void DuzuzUvoCropSelection::setGrowthStageOtherText(const QString& text)
{
    // Typing can finish the selection: with kOther chosen as the stage, the first non-blank
    // character makes terminalStateReached true.
    data.growthStageOtherText = text;
    publish();
}

bool DuzuzUvoCropSelection::terminalStateReached() const
{
    // kDontKnow at any level ends the selection, while a listed crop type or crop still needs a
    // stage.
    return typeKey == kDontKnow || cropKey == kDontKnow || stageKey == kDontKnow || isValue(stageKey)
           || (stageKey == kOther && !data.growthStageOtherText.trimmed().isEmpty());
}

bool DuzuzUvoCropSelection::isConsistent() const
{
    // The texts as the dataset stores them: the user's own words where "Other" was chosen.
    const QString type = data.cropTypeEnglish.isEmpty() ? data.cropTypeOtherText : data.cropTypeTranslated;
    const QString crop = data.cropEnglish.isEmpty() ? data.cropOtherText : data.cropTranslated;
    const QString stage = data.growthStageEnglish.isEmpty() ? data.growthStageOtherText : data.growthStageTranslated;
    // A level may be filled only if the one above it is. A crop under kOther with no type text
    // typed gives false; nothing chosen at all gives true.
    return !(!crop.isEmpty() && type.isEmpty()) && !(!stage.isEmpty() && crop.isEmpty());
}

void DuzuzUvoCropSelection::publish()
{
    emit cropSelectionStateChanged();
    emit cropFieldsChanged();
    if (sink)
        sink(data, terminalStateReached(), isConsistent());
}

} // namespace plant_counting
