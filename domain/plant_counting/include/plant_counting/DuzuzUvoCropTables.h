#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The fixed vocabulary of the plant-counting crop step: four crop types, the crops of each and the
// growth stages of each crop. The English texts are the keys stored with the datasets; each crop
// type's stage lists end with its own crop "Other", and the crop type "Other" has only the crop
// "Other".
namespace plant_counting::crop_tables {

struct Crop {
    const char* name;
    std::vector<const char*> stages;
};

struct CropType {
    const char* name;
    std::vector<const char*> crops;
    std::vector<Crop> growthStages;
};

// Every row in list order, the crop type "Other" last.
const std::vector<CropType>& table();
// The four crop types, in list order ("Other" is added by the lists' framing).
QStringList cropTypes();
// True for the four crop types and "Other".
bool isCropType(const QString& type);
// The crops of a crop type in list order; empty for "Other" and for an unknown key.
QStringList cropsOf(const QString& type);
// The growth stages of a crop of a crop type; nullopt when either key is unknown.
std::optional<QStringList> growthStagesOf(const QString& type, const QString& crop);

} // namespace plant_counting::crop_tables
