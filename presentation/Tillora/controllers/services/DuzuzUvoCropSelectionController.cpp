/*
 * Drives three dependent lists, crop type, crop and growth stage, in which each choice decides
 * what the next one offers. Setting an index resets the levels below it, writes or clears the
 * matching texts, refills the next model from the prebuilt tables and then emits the change
 * signals. Free text typed under "Other" stands in for a list choice. The derived flags hold no
 * state of their own: they are worked out from indexes, keys and texts at each call, so
 * cropSelectionStateChanged has to follow a change to any of these.
 */
#include "tellan/controllers/DuzuzUvoCropSelectionController.h"

namespace tellan::controllers {

namespace {

using Tables = DuzuzUvoCropTables;
using plant_counting::DuzuzUvoCropOptionModel;

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// An empty key, which keyAt returns for a row outside the model, passes this test, so
// cropTypeIsValue checks the row range before calling it.
bool isValueKey(const QString& key) { return key != Tables::kSelect && key != Tables::kDontKnow && key != Tables::kOther; }

QString keyAt(const DuzuzUvoCropOptionModel* model, int row)
{
    return model && row >= 0 && row < model->rowCount() ? model->english(row) : QString();
}

} // namespace

DuzuzUvoCropSelectionController::DuzuzUvoCropSelectionController(QObject* parent) : QObject(parent)
{
    // The tables have to be filled first, because the crop type model takes its rows from them.
    tables.build();
    m_cropTypeModel = new DuzuzUvoCropOptionModel(this);
    m_cropTypeModel->setOptions(tables.cropTypes);
    m_cropModel = DuzuzUvoCropOptionModel::createSelectOnly(this);
    m_growthStageModel = DuzuzUvoCropOptionModel::createSelectOnly(this);
}

QString DuzuzUvoCropSelectionController::cropTypeKey() const { return keyAt(m_cropTypeModel, m_cropTypeIndex); }
QString DuzuzUvoCropSelectionController::cropKey() const { return keyAt(m_cropModel, m_cropIndex); }
QString DuzuzUvoCropSelectionController::growthStageKey() const
{
    return keyAt(m_growthStageModel, m_growthStageIndex);
}

// ---- the derived flags

bool DuzuzUvoCropSelectionController::cropTypeIsOther() const
{
    return m_cropTypeIndex > 0 && cropTypeKey() == Tables::kOther;
}

bool DuzuzUvoCropSelectionController::cropTypeIsValue() const
{
    return m_cropTypeIndex > 0 && m_cropTypeIndex < (m_cropTypeModel ? m_cropTypeModel->rowCount() : 0) &&
           isValueKey(cropTypeKey());
}

bool DuzuzUvoCropSelectionController::cropIsOther() const
{
    return cropTypeIsValue() && m_cropIndex > 0 && cropKey() == Tables::kOther;
}

bool DuzuzUvoCropSelectionController::cropIsValue() const
{
    // Row 0 holds "Select...", so the index test already rules out kSelect and only the other two
    // special keys are compared below.
    if (!cropTypeIsValue() || m_cropIndex <= 0 || !m_cropModel || m_cropIndex >= m_cropModel->rowCount())
        return false;
    const QString key = cropKey();
    return key != Tables::kDontKnow && key != Tables::kOther;
}

bool DuzuzUvoCropSelectionController::showCropOtherField() const
{
    // With crop type "Other" the crop field waits until the type has been typed in; text made of
    // spaces counts as blank.
    return (cropTypeIsOther() && !blank(m_cropTypeOtherText)) || cropIsOther();
}

bool DuzuzUvoCropSelectionController::showGrowthStageDropdown() const
{
    // A crop picked from the list shows the dropdown whatever its model holds. The typed routes
    // below also need rows in the model and text at each level that was typed.
    if (cropIsValue())
        return true;
    if (!m_growthStageModel || m_growthStageModel->rowCount() == 0)
        return false;
    return (cropIsOther() && !blank(m_cropOtherText)) ||
           (cropTypeIsOther() && !blank(m_cropTypeOtherText) && !blank(m_cropOtherText));
}

bool DuzuzUvoCropSelectionController::growthStageIsOther() const
{
    return showGrowthStageDropdown() && m_growthStageIndex > 0 && growthStageKey() == Tables::kOther;
}

// "Don't know" falls through to true and so counts as an answer, while "Other" counts only once
// its text is filled in.
bool DuzuzUvoCropSelectionController::growthStageComplete() const
{
    if (m_growthStageIndex <= 0 || !m_growthStageModel || m_growthStageIndex >= m_growthStageModel->rowCount())
        return false;
    const QString key = growthStageKey();
    if (key == Tables::kSelect)
        return false;
    if (key == Tables::kOther)
        return !blank(m_growthStageOtherText);
    return true;
}

// Tells whether the user has nothing left to answer. "Don't know" as type or crop ends the chain
// at once, without a growth stage. A listed type with crop "Other" and the text "Teff" is still
// unfinished while the stage is at row 0, and finished when a stage or "Don't know" is picked
// there.
bool DuzuzUvoCropSelectionController::terminalStateReached() const
{
    if (m_cropTypeIndex <= 0)
        return false;
    const QString type = cropTypeKey();
    if (type == Tables::kDontKnow)
        return true;
    if (type == Tables::kOther)
        return !blank(m_cropTypeOtherText) && !blank(m_cropOtherText) && growthStageComplete();
    if (!cropTypeIsValue() || m_cropIndex <= 0)
        return false;
    const QString crop = cropKey();
    if (crop == Tables::kDontKnow)
        return true;
    if (crop == Tables::kOther)
        return !blank(m_cropOtherText) && growthStageComplete();
    return growthStageComplete();
}

// Checks two rules: an English key needs its translation, and a level may be filled only if the
// one above it is. A growth stage without a crop fails, as does a crop without a type; a type
// alone passes, and so do three empty levels.
bool DuzuzUvoCropSelectionController::cropTextsConsistent() const
{
    const DuzuzUvoCropTexts t = cropTexts();
    const auto keyWithoutText = [](const QString& english, const QString& translated) {
        return !english.isEmpty() && translated.isEmpty();
    };
    if (keyWithoutText(t.cropTypeEnglish, t.cropTypeTranslated) || keyWithoutText(t.cropEnglish, t.cropTranslated) ||
        keyWithoutText(t.growthStageEnglish, t.growthStageTranslated))
        return false;
    const auto filled = [](const QString& translated, const QString& other) {
        return !translated.isEmpty() || !blank(other);
    };
    const bool type = filled(t.cropTypeTranslated, t.cropTypeOtherText);
    const bool crop = filled(t.cropTranslated, t.cropOtherText);
    const bool stage = filled(t.growthStageTranslated, t.growthStageOtherText);
    return !(crop && !type) && !(stage && !crop);
}

// ---- texts

bool DuzuzUvoCropSelectionController::setText(QString& field, const QString& text)
{
    // Reports whether the text differed, so that callers emit cropSelectionStateChanged only for a
    // real change. This helper emits cropFieldsChanged alone.
    if (field == text)
        return false;
    field = text;
    emit cropFieldsChanged();
    return true;
}

void DuzuzUvoCropSelectionController::setCropTypeOtherText(const QString& text)
{
    if (setText(m_cropTypeOtherText, text))
        emit cropSelectionStateChanged();
}

void DuzuzUvoCropSelectionController::setCropOtherText(const QString& text)
{
    // Has to be read before setText overwrites the member. Only the step from blank to filled
    // reloads the stages, so going from "Tef" to "Teff" keeps the stage already picked.
    const bool wasBlank = blank(m_cropOtherText);
    if (!setText(m_cropOtherText, text))
        return;
    // Typing a crop of one's own starts the growth stages again.
    if (wasBlank && !blank(text))
        loadOtherCropGrowthStages();
    emit cropSelectionStateChanged();
}

void DuzuzUvoCropSelectionController::setGrowthStageOtherText(const QString& text)
{
    if (setText(m_growthStageOtherText, text))
        emit cropSelectionStateChanged();
}

void DuzuzUvoCropSelectionController::loadOtherCropGrowthStages()
{
    // The type "Other" is missing from the raw list of crop types but keeps its own entry in the
    // stage table, so this lookup works for typed crop types too.
    const QString type = cropTypeIsOther() ? Tables::kOther : cropTypeKey();
    m_growthStageModel->setOptions(tables.growthStagesFor(type, Tables::kOther));
    m_growthStageIndex = 0;
    emit growthStageModelChanged();
    emit growthStageIndexChanged();
}

// Emptying the typed crop through its setter never reloads growth stages, since that happens only
// when the new text is not blank.
void DuzuzUvoCropSelectionController::clearCrop()
{
    setCropEnglish({});
    setCropTranslated({});
    setCropOtherText({});
}

void DuzuzUvoCropSelectionController::clearGrowthStage()
{
    setGrowthStageEnglish({});
    setGrowthStageTranslated({});
    setGrowthStageOtherText({});
}

// ---- the three lists

void DuzuzUvoCropSelectionController::setCropTypeIndex(int index)
{
    if (index == m_cropTypeIndex)
        return;
    // All three indexes are changed before the first signal, so a slot that reads them never meets
    // a new type paired with an old crop or stage row.
    m_cropTypeIndex = index;
    m_cropIndex = 0;
    m_growthStageIndex = 0;
    emit cropIndexChanged();
    emit growthStageIndexChanged();
    emit cropTypeIndexChanged();
    if (m_cropTypeModel && index >= 0 && index < m_cropTypeModel->rowCount()) {
        const QString key = m_cropTypeModel->english(index);
        // Going back to "Select..." shortens the crop list to that one row but leaves the stored
        // texts as they were.
        if (key == Tables::kSelect) {
            m_cropModel->setOptions(Tables::Options{{Tables::kSelect, tr("Select...")}});
        } else {
            const bool value = isValueKey(key);
            // The keys for "Other" and "Don't know" are not stored as crop type text; both leave
            // the English and translated fields empty.
            setCropTypeEnglish(value ? key : QString());
            setCropTypeTranslated(value ? m_cropTypeModel->translated(index) : QString());
            setCropTypeOtherText({});
            clearCrop();
            clearGrowthStage();
            // For "Other" and "Don't know" the crop model ends up with no rows at all, so
            // cropKey() returns an empty string.
            m_cropModel->setOptions(value ? tables.cropsFor(key) : Tables::Options{});
            if (key != Tables::kDontKnow)
                m_growthStageModel->setOptions(Tables::Options{});
        }
    }
    emit cropModelChanged();
    emit growthStageModelChanged();
    emit cropSelectionStateChanged();
}

void DuzuzUvoCropSelectionController::setCropIndex(int index)
{
    // setCropTypeIndex puts this index back to 0, so picking row 2 in the new list is a change
    // again even if row 2 was selected in the old one.
    if (index == m_cropIndex)
        return;
    m_cropIndex = index;
    m_growthStageIndex = 0;
    emit growthStageIndexChanged();
    if (m_cropModel && index >= 0 && index < m_cropModel->rowCount()) {
        const QString key = m_cropModel->english(index);
        const QString type = cropTypeKey();
        if (key == Tables::kSelect) {
            m_growthStageModel->setOptions(Tables::Options{});
        } else if (key == Tables::kDontKnow) {
            clearCrop();
            clearGrowthStage();
            m_growthStageModel->setOptions(Tables::Options{});
        } else if (key == Tables::kOther) {
            clearCrop();
            clearGrowthStage();
            // These rows are loaded at once, but showGrowthStageDropdown stays false until the
            // crop's name is typed, and typing it loads them afresh.
            m_growthStageModel->setOptions(tables.growthStagesFor(type, Tables::kOther));
        } else {
            setCropEnglish(key);
            setCropTranslated(m_cropModel->translated(index));
            setCropOtherText({});
            clearGrowthStage();
            m_growthStageModel->setOptions(tables.growthStagesFor(type, key));
        }
    }
    emit cropIndexChanged();
    emit growthStageModelChanged();
    emit growthStageIndexChanged();
    emit cropSelectionStateChanged();
}

void DuzuzUvoCropSelectionController::setGrowthStageIndex(int index)
{
    if (index == m_growthStageIndex)
        return;
    m_growthStageIndex = index;
    if (m_growthStageModel && index >= 0 && index < m_growthStageModel->rowCount()) {
        const QString key = m_growthStageModel->english(index);
        // "Don't know" clears all three stage texts, "Other" keeps what was typed, a listed stage
        // replaces it, and "Select..." touches none of them.
        if (key == Tables::kDontKnow) {
            clearGrowthStage();
        } else if (key == Tables::kOther) {
            setGrowthStageEnglish({});
            setGrowthStageTranslated({});
        } else if (key != Tables::kSelect) {
            setGrowthStageEnglish(key);
            setGrowthStageTranslated(m_growthStageModel->translated(index));
            setGrowthStageOtherText({});
        }
    }
    emit growthStageIndexChanged();
    emit cropSelectionStateChanged();
}

} // namespace tellan::controllers
