/*
 * Keeps the signing key in the settings and computes the signature over a labels information
 * document. The key is stored as encrypted hex text and handed out as raw bytes, or as an empty
 * array when it is absent or malformed. The signature flattens the document into one ordered list
 * of texts, so a change to the order or number of entries changes the result.
 */
#include "didar_adar/vadi_dura/LabelsInformation.h"
#include "LabelsSignature.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "utils/Log.h"

#include <QStringList>

#include <map>

namespace didar_adar::vadi_dura {

namespace {
const QString kGroup = QStringLiteral("VadiDuraService");

QString text(const QJsonObject& object, const char* name)
{
    // A missing or non-string member becomes an empty text, so it still takes its place in the
    // signed list.
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}
} // namespace

QByteArray VadiDuraServiceSettings::signingKey()
{
    const QByteArray stored = common::helpers::SettingsBase().value(kGroup, QStringLiteral("SigningKey")).toByteArray();
    if (stored.isEmpty())
        return {};
    const QByteArray hex = EncryptionUtils::decrypt(stored);
    const QByteArray key = QByteArray::fromHex(hex);
    // Both lengths are checked because fromHex skips characters that are not hex digits: 66
    // characters with two spaces among them decode to 32 bytes, yet are refused for their length.
    return hex.size() == 64 && key.size() == 32 ? key : QByteArray();
}

void VadiDuraServiceSettings::setSigningKey(const QString& hexDigits)
{
    common::helpers::SettingsBase settings;
    // An empty text removes the entry. Other text is stored without a length check; signingKey()
    // answers with an empty key if it does not fit.
    if (hexDigits.isEmpty())
        settings.remove(kGroup, QStringLiteral("SigningKey"));
    else
        settings.setValue(kGroup, QStringLiteral("SigningKey"), EncryptionUtils::encrypt(hexDigits.toLatin1()));
}

QString labelsInformationSignature(const QJsonObject& labelsInformation, const QString& userId, const QByteArray& key)
{
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::map<std::pair<QString, QString>, QJsonObject> labels;
    // The map sorts by label id, then category, whatever group comes first in the document. Label
    // "b" in pos_labels and "a" in neg_labels are signed as a, neg, ..., b, pos, ...
    for (const auto& [member, category] : {std::pair{"pos_labels", "pos"}, std::pair{"neg_labels", "neg"}}) {
        const QJsonObject group = labelsInformation.value(QLatin1String(member)).toObject();
        for (auto it = group.constBegin(); it != group.constEnd(); ++it)
            labels[{it.key(), QString::fromLatin1(category)}] = it.value().toObject();
    }
    // The list holds the document id, the user id and five texts per label, so two labels give 12
    // entries.
    QStringList values{text(labelsInformation, "id"), userId};
    for (const auto& [label, object] : labels)
        values << label.first << label.second << text(object, "data_tiff_sha256_base64")
               << text(object, "rgb_png_sha256_base64") << text(object, "geo_json");
    return cloud::helpers::sign(values, key);
}

QString labelsInformationSignature(const QJsonObject& labelsInformation, const QString& userId)
{
    const QByteArray key = VadiDuraServiceSettings::signingKey();
    // An HMAC under the empty key is no signature: anyone could forge it, and the service would
    // take a document signed so as coming from the program.
    if (key.isEmpty()) {
        CORV_LOG(corv::log::Error) << "VadiDura: no signing key is configured; the labels information is not signed";
        return {};
    }
    return labelsInformationSignature(labelsInformation, userId, key);
}

} // namespace didar_adar::vadi_dura
