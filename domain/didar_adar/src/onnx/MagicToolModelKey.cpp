#include "didar_adar/onnx/MagicToolModelKey.h"

#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "didar_adar/DiruvoVodaModule.h"
#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace didar_adar::utils {

namespace {
const QString kGroup = QStringLiteral("Segmentation");
const QString kKey = QStringLiteral("ModelKey");

QString tr(const char* text) { return QCoreApplication::translate("MagicToolModelKey", text); }
} // namespace

void installConfiguredModelKey()
{
    const QByteArray stored = common::helpers::SettingsBase().value(kGroup, kKey).toByteArray();
    if (stored.isEmpty())
        return;
    QByteArray hex = EncryptionUtils::decrypt(stored);
    kwarel::infer::setModelKey(std::string_view(hex.constData(), static_cast<std::size_t>(hex.size())));
    hex.fill('\0');
}

bool storeModelKeyFromFile(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read '%1': %2").arg(path, file.errorString());
        return false;
    }
    QByteArray line = file.readLine(4096).trimmed();
    QByteArray digits;
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits.append(c);
    line.fill('\0');
    const bool wellFormed = digits.size() == 64
        && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!wellFormed) {
        digits.fill('\0');
        *why = QStringLiteral("the first line of '%1' is not 64 hexadecimal digits").arg(path);
        return false;
    }
    common::helpers::SettingsBase().setValue(kGroup, kKey, EncryptionUtils::encrypt(digits));
    kwarel::infer::setModelKey(std::string_view(digits.constData(), static_cast<std::size_t>(digits.size())));
    digits.fill('\0');
    return true;
}

QString magicToolModelProblem()
{
    const QString override = DiruvoVodaModule::onnxModelPath();
    if (!override.isEmpty()) {
        if (!QFileInfo::exists(override))
            return tr("The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).")
                .arg(override);
        try {
            if (!kwarel::infer::is_encrypted_file(override.toStdString()))
                return tr("The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered "
                          "model (.eonnx): %1.")
                    .arg(override);
        } catch (const kwarel::infer::BaseError&) {
            return tr("The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).")
                .arg(override);
        }
    }
    installConfiguredModelKey();
    const std::string keyProblem = kwarel::infer::modelKeyProblem();
    if (keyProblem.empty())
        return {};
    const QString how = tr("Start Tillora once with --modelKeyFile <file>, the file's first line holding the 64 "
                           "hexadecimal digits of the model key; the key is then kept, enciphered, in the settings.");
    if (keyProblem.find("no model key") != std::string::npos)
        return tr("The Magic tool cannot start: its network is enciphered and no model key is configured.")
            + QLatin1Char(' ') + how;
    return tr("The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.")
        + QLatin1Char(' ') + how;
}

} // namespace didar_adar::utils
