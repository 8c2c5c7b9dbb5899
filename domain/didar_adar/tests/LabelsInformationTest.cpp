// The labels-information signature beside Python's hmac, and its key setting.
#include "didar_adar/vadi_dura/LabelsInformation.h"
#include "../src/vadi_dura/LabelsSignature.h"

#include "common/helpers/SettingsBase.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace didar_adar::vadi_dura;

namespace {

// 64 hex digits give 32 raw bytes. The signature function takes the raw bytes, while Python and
// the settings take the hex text.
const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

// Python's signature of the same document: the reference this one must equal.
QString pythonSignature(const QJsonObject& document, const QString& userId)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    // An empty result means that no reference is available; the caller then skips instead of
    // reporting a mismatch.
    if (python.isEmpty())
        return {};
    // The values are joined with the byte 0x1f: document id, user id, then for each label its key,
    // group, the two hashes and the geometry. Sorting by the big-endian UTF-16 bytes equals
    // sorting by UTF-16 code units, and the group name breaks ties between equal keys.
    const QString script = QStringLiteral(
        "import sys, json, hmac, hashlib\n"
        "d = json.loads(sys.stdin.read())\n"
        "s = lambda o, k: o.get(k) if isinstance(o.get(k), str) else ''\n"
        "labels = []\n"
        "for member, cat in (('pos_labels', 'pos'), ('neg_labels', 'neg')):\n"
        "    for k, v in (d.get(member) or {}).items():\n"
        "        labels.append(((k.encode('utf-16-be'), cat), k, v if isinstance(v, dict) else {}))\n"
        "labels.sort(key=lambda t: t[0])\n"
        "vals = [s(d, 'id'), sys.argv[1]]\n"
        "for (key, cat), k, v in labels:\n"
        "    vals += [k, cat, s(v, 'data_tiff_sha256_base64'), s(v, 'rgb_png_sha256_base64'), s(v, 'geo_json')]\n"
        "print(hmac.new(bytes.fromhex(sys.argv[2]), '\\x1f'.join(vals).encode('utf-8'), hashlib.sha256).hexdigest())\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, userId, QString::fromLatin1(kKey.toHex())});
    process.write(QJsonDocument(document).toJson());
    // The script reads until end of input, so without closing the channel it would wait until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QJsonObject label(const QString& tiff, const QString& png, const QString& geo)
{
    return {{"data_tiff_sha256_base64", tiff}, {"rgb_png_sha256_base64", png}, {"geo_json", geo}};
}

} // namespace

TEST(LabelsInformation, SignatureEqualsPythonsHmac)
{
    struct Case {
        const char* name;
        QJsonObject document;
        QString user;
    };
    // For "plain" the signed values are run-1, 42, Label_1_0_0, neg, t2, p2, {}, Label_1_3_4, pos,
    // t1, p1, {"a":1}. The unwanted label comes first because of its key, not its group.
    const Case cases[] = {
        {"plain",
         {{"id", "run-1"},
          {"pos_labels", QJsonObject{{"Label_1_3_4", label("t1", "p1", "{\"a\":1}")}}},
          {"neg_labels", QJsonObject{{"Label_1_0_0", label("t2", "p2", "{}")}}}},
         "42"},
        // A key in both groups gives two entries, "neg" first; upper case sorts before lower case.
        {"same key twice, case order",
         {{"id", "run-2"},
          {"pos_labels", QJsonObject{{"b", label("1", "2", "3")}, {"B", label("4", "5", "6")}}},
          {"neg_labels", QJsonObject{{"b", label("7", "8", "9")}}}},
         "user"},
        // Missing and non-text values count as empty; non-ASCII keys order by UTF-16 units.
        {"missing values and non-ASCII",
         {{"id", 17},
          {"pos_labels", QJsonObject{{QString::fromUtf8("\xc3\xa9t\xc3\xa9"), QJsonObject{{"geo_json", 5}}},
                                     {QString::fromUtf8("\xf0\x9f\x8c\xb1"), label("x", "", "y")}}}},
         QString::fromUtf8("n\xc3\xbc")},
        {"empty document", {}, ""},
    };
    for (const Case& c : cases) {
        const QString ours = labelsInformationSignature(c.document, c.user, kKey);
        // SHA-256 yields 32 bytes, hence 64 hex digits. Length and case are checked before Python
        // is needed, so they count even where the comparison is skipped.
        EXPECT_EQ(ours.size(), 64) << c.name;
        EXPECT_EQ(ours, ours.toLower()) << c.name;
        const QString theirs = pythonSignature(c.document, c.user);
        if (theirs.isEmpty())
            GTEST_SKIP() << "python3 not available";
        EXPECT_EQ(ours, theirs) << c.name;
    }
}

TEST(LabelsInformation, KeyIsASettingKeptEnciphered)
{
    // The key is a stored setting, so the test empties it first instead of relying on what an
    // earlier run left.
    VadiDuraServiceSettings::setSigningKey({});
    EXPECT_TRUE(VadiDuraServiceSettings::signingKey().isEmpty());
    // Without a key nothing is signed.
    EXPECT_TRUE(labelsInformationSignature(QJsonObject{{"id", "x"}}, "1").isEmpty());
    VadiDuraServiceSettings::setSigningKey(QString::fromLatin1(kKey.toHex()));
    // The setter takes hex text, the getter returns the decoded bytes.
    EXPECT_EQ(VadiDuraServiceSettings::signingKey(), kKey);
    // Reads the entry directly, past VadiDuraServiceSettings, to see what is really stored.
    const QByteArray stored =
        common::helpers::SettingsBase().value("VadiDuraService", "SigningKey").toByteArray();
    EXPECT_FALSE(stored.contains(kKey.toHex())); // not in clear
    // Without a key argument the function takes the stored key, so both forms must agree.
    EXPECT_EQ(labelsInformationSignature(QJsonObject{{"id", "x"}}, "1"),
              labelsInformationSignature(QJsonObject{{"id", "x"}}, "1", kKey));
    VadiDuraServiceSettings::setSigningKey("abc"); // not 64 digits: unreadable, so none
    EXPECT_TRUE(VadiDuraServiceSettings::signingKey().isEmpty());
    // Leaves no key behind for tests that run later.
    VadiDuraServiceSettings::setSigningKey({});
}
