/*
 * Settles which model key the inference library uses and reports why a model could not be started.
 * A non-empty value in the settings wins over the digits read from the deployment key file, which
 * are held in a function-local static. Reading the key file and storing a new key both end by
 * handing a key to the library. magicToolModelProblem repeats the installation before it asks the
 * library about the key, so its answer follows the current settings.
 */
#include "didar_adar/onnx/MagicToolModelKey.h"

#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "didar_adar/helpers/CommandLineOptionsHelper.h"
#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace didar_adar::utils {

namespace {
const QString kGroup = QStringLiteral("Segmentation");
const QString kKey = QStringLiteral("ModelKey");

QString tr(const char* text) { return QCoreApplication::translate("MagicToolModelKey", text); }

// The digits of a key without its white space; empty when they are not 64 hexadecimal digits.
QByteArray keyDigits(const QByteArray& text)
{
    QByteArray digits;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits.append(c);
    // The count is taken after white space is dropped: 32 pairs separated by spaces pass, while 64
    // digits behind a 0x prefix make 66 characters and fail.
    const bool wellFormed = digits.size() == 64
        && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!wellFormed) {
        digits.fill('\0');
        return {};
    }
    return digits;
}

// The deployment key read at start (digits), empty when none.
QByteArray& deploymentKey()
{
    static QByteArray key;
    return key;
}

// Consumes its argument: the array keeps its length but holds zero bytes afterwards, so callers
// pass a buffer they no longer need.
void useKey(QByteArray& digits)
{
    kwarel::infer::setModelKey(std::string_view(digits.constData(), static_cast<std::size_t>(digits.size())));
    digits.fill('\0');
}

} // namespace

QString deploymentModelKeyFile()
{
    return QDir(QString::fromStdString(::corv::utils::shareDirectory())).filePath(QStringLiteral("modelKey"));
}

bool readDeploymentModelKey(const QString& file)
{
    // The earlier key is dropped first, so a missing or malformed file leaves no old key in force
    // here.
    QByteArray& kept = deploymentKey();
    kept.fill('\0');
    kept.clear();
    QFile keyFile(file);
    if (!file.isEmpty() && keyFile.open(QIODevice::ReadOnly)) {
        QByteArray line = keyFile.readLine(4096);
        kept = keyDigits(line);
        line.fill('\0');
        if (kept.isEmpty())
            CORV_LOG(corv::log::Warning) << "Magic tool: the first line of " << file.toStdString()
                                         << " is not 64 hexadecimal digits; the deployment key is not used";
    }
    installConfiguredModelKey();
    return !kept.isEmpty();
}

void installConfiguredModelKey()
{
    const QByteArray stored = common::helpers::SettingsBase().value(kGroup, kKey).toByteArray();
    // A non-empty stored value ends the search; the deployment key is then not consulted.
    if (!stored.isEmpty()) {
        QByteArray hex = EncryptionUtils::decrypt(stored);
        useKey(hex);
        return;
    }
    if (!deploymentKey().isEmpty()) {
        // Wiping this copy detaches it from the kept key, which stays available for the next
        // installation.
        QByteArray copy = deploymentKey();
        useKey(copy);
    }
}

bool storeModelKey(const QString& text, QString* why)
{
    QByteArray given = text.toLatin1();
    QByteArray digits = keyDigits(given);
    given.fill('\0');
    if (digits.isEmpty()) {
        *why = tr("A model key is 64 hexadecimal digits (0-9, a-f).");
        return false;
    }
    // Enciphering must come before useKey, which zeroes the digits; in the other order 64 zero
    // bytes would be stored.
    common::helpers::SettingsBase().setValue(kGroup, kKey, EncryptionUtils::encrypt(digits));
    useKey(digits);
    return true;
}

QString magicToolModelProblem()
{
    const QString override = helpers::CommandLineOptionsHelper::instance()->onnxModelPath();
    if (!override.isEmpty()) {
        if (!QFileInfo::exists(override))
            return tr("The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).")
                .arg(override);
        // An existing file can still fail to open or read; that exception becomes a message of its
        // own.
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
    const QString how = tr("Give the 64 hexadecimal digits of the model key below; the key is then kept, "
                           "enciphered, in the settings.");
    // The choice rests on the library's wording: a text without this phrase is reported as a
    // malformed key.
    if (keyProblem.find("no model key") != std::string::npos)
        return tr("The Magic tool cannot start: its network is enciphered and no model key is configured.")
            + QLatin1Char(' ') + how;
    return tr("The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.")
        + QLatin1Char(' ') + how;
}

} // namespace didar_adar::utils
