/*
 * Fills and orders the two selection lists, languages by native name and territories by English
 * name. Both models build their rows in the constructor and only then select the current entry,
 * because a selection is a row number and sorting moves rows. LanguageModel keeps its order, while
 * TerritoryModel can be reordered for another language, after which the caller has to find its
 * selection again.
 */
#include "localization/LanguageModel.h"
#include "localization/TerritoryModel.h"

#include "utils/Log.h"


#include <algorithm>

namespace {

// Names compare lower-cased with the locale-aware comparison.
bool nameLess(const QString& a, const QString& b) { return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0; }

// Built at program start, in this order.
const QList<QLocale::Territory> kExcludedTerritories = {QLocale::EuropeanUnion, QLocale::Europe, QLocale::LatinAmerica,
                                                        QLocale::World};

QHash<int, QByteArray> displayRoleOnly() { return {{Qt::DisplayRole, QByteArrayLiteral("display")}}; }

// The display text of a valid row of a one-column list, else an invalid value.
template <typename Rows, typename Name>
QVariant displayData(const Rows& rows, const QModelIndex& index, int role, Name name)
{
    // isValid already rules out negative rows, so only the upper bound is tested here.
    if (!index.isValid() || index.row() >= rows.size() || index.column() < 0 || role != Qt::DisplayRole)
        return {};
    return name(rows.at(index.row()));
}

} // namespace

LanguageModel::LanguageModel(localization::Language currentLanguage, QObject* parent) : AbstractListModel(parent)
{
    for (localization::Language language : localization::offeredLanguages())
        m_rows.append({language, localization::nativeName(language)});
    std::sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) { return nameLess(a.second, b.second); });
    // A language that is not offered, such as NONE, gives row -1 and so no selection.
    setSelectedIndex(rowOfLanguage(currentLanguage));
}

int LanguageModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant LanguageModel::data(const QModelIndex& index, int role) const
{
    return displayData(m_rows, index, role, [](const auto& row) { return row.second; });
}

QHash<int, QByteArray> LanguageModel::roleNames() const { return displayRoleOnly(); }

// Accepts any row, including the -1 of an empty selection, and answers NONE outside the list.
localization::Language LanguageModel::languageAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).first : localization::Language::NONE;
}

int LanguageModel::rowOfLanguage(localization::Language language) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).first == language)
            return row;
    return -1;
}

TerritoryModel::TerritoryModel(const QString& currentTerritoryCode, localization::Language currentLanguage,
                               QObject* parent)
    : AbstractListModel(parent)
{
    CORV_LOG(5) << "TerritoryModel: Initialize territory list";
    // Starts behind AnyTerritory, the enumeration's zero value, which stands for no country.
    for (int value = QLocale::Afghanistan; value <= QLocale::LastTerritory; ++value) {
        const auto territory = static_cast<QLocale::Territory>(value);
        if (isExcluded(territory))
            continue;
        const QString name = QLocale::territoryToString(territory);
        m_rows.append({name, QLocale::territoryToCode(territory)});
    }
    reorder(currentLanguage);
    setSelectedIndex(indexOfCode(currentTerritoryCode));
}

bool TerritoryModel::isExcluded(QLocale::Territory territory) { return kExcludedTerritories.contains(territory); }

int TerritoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant TerritoryModel::data(const QModelIndex& index, int role) const
{
    return displayData(m_rows, index, role, [](const Row& row) { return row.name; });
}

QHash<int, QByteArray> TerritoryModel::roleNames() const { return displayRoleOnly(); }

// Does not touch the selected index, which may point at another territory afterwards. The
// constructor and sortTerritoryList both select again by code.
void TerritoryModel::reorder(localization::Language language)
{
    beginResetModel();
    // Sorting all rows first puts the territories raised by an earlier call back in their place.
    // NONE has no matching locales, so this name order is then the result.
    std::sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return nameLess(a.name, b.name); });
    QList<QLocale::Territory> collected;
    for (const QLocale& locale : localization::matchingLocales(language)) {
        const QLocale::Territory territory = locale.territory();
        // A locale without territory (the C locale) has no row: taken up, it would put a row
        // without name or code at the top of the list.
        if (territory != QLocale::AnyTerritory && !isExcluded(territory) && !collected.contains(territory))
            collected.append(territory);
    }
    // Walks backwards because each prepend goes to the top: AT, BE, CH are inserted as CH, BE, AT
    // and end up in the collected order. Removing the old row first keeps each territory listed
    // once.
    for (auto it = collected.crbegin(); it != collected.crend(); ++it) {
        const QString code = QLocale::territoryToCode(*it);
        m_rows.removeIf([&code](const Row& r) { return r.code == code; });
        m_rows.prepend({QLocale::territoryToString(*it), code});
    }
    endResetModel();
}

int TerritoryModel::indexOfCode(const QString& code) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).code == code)
            return row;
    // The fallback follows the system's language, not its region: a German system set to Austria
    // falls back to DE.
    const QString fallback = localization::defaultCountryCode();
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).code == fallback)
            return row;
    return -1;
}

QString TerritoryModel::codeAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row).code : QString(); }
