// The licence list: every shipped entry with name, web address and text; broken entries skipped.
#include "kwproject/models/ThirdPartyLicenseModel.h"

#include "LayerTestSupport.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Lets the test load a folder of its own, so that broken entries can be tried without touching the
// shipped ones.
struct ThirdPartyLicenseModelTestAccess {
    static void loadLicensesFrom(ThirdPartyLicenseModel& model, const QString& folder) { model.loadLicensesFrom(folder); }
};

TEST(ThirdPartyLicenseModel, ShippedLicencesAndBrokenEntries)
{
    ThirdPartyLicenseModel model;
    model.loadLicenses();
    layer_testing::ModelCheck check(&model);
    // An exact number: a licence added or removed has to change it, together with the row 31 used
    // below as the first one past the end.
    ASSERT_EQ(model.rowCount(), 31);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        names << model.data(index, ThirdPartyLicenseModel::Name).toString();
        EXPECT_TRUE(model.data(index, ThirdPartyLicenseModel::WebsiteUrl).toString().startsWith("http"));
        // A text this long shows that the licence itself was loaded and not just a title.
        EXPECT_GT(model.data(index, ThirdPartyLicenseModel::License).toString().size(), 100);
    }
    EXPECT_TRUE(names.contains("GDAL"));
    EXPECT_TRUE(names.contains("Qt"));
    EXPECT_TRUE(names.contains("Roboto font"));  // the shipped fonts are listed too
    for (const char* linked : {"RapidXml", "METIS", "LIBSVM"})  // found by the build beside the packages
        EXPECT_TRUE(names.contains(linked)) << linked;
    // The last row is 30, so index(31) is invalid and gives no value. A role the model does not
    // serve gives none either.
    EXPECT_FALSE(model.data(model.index(31), ThirdPartyLicenseModel::Name).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());

    QTemporaryDir folder;
    // True only if every byte was accepted. The file is closed when the lambda returns, so the
    // loader finds it complete.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The one valid entry: blanks around the name are trimmed to "A", and the missing website
    // leaves an empty address instead of dropping the entry.
    ASSERT_TRUE(write("a.xml", "<license><name> A </name></license>") && write("a.txt", "text a"));
    // Complete with its text, but skipped because the root element is not a license.
    ASSERT_TRUE(write("b.xml", "<other><name>B</name></other>") && write("b.txt", "text b"));
    ASSERT_TRUE(write("c.xml", "<license><name>C</name><website>https://c</website></license>"));  // no text
    ASSERT_TRUE(write("d.xml", "<license><name>"));                                              // broken
    ThirdPartyLicenseModel local;
    ThirdPartyLicenseModelTestAccess::loadLicensesFrom(local, folder.path());
    // Of the four descriptions only a.xml remains. The assertion guards the reads of row 0 that
    // follow.
    ASSERT_EQ(local.rowCount(), 1);
    EXPECT_EQ(local.data(local.index(0), ThirdPartyLicenseModel::Name).toString(), "A");
    EXPECT_EQ(local.data(local.index(0), ThirdPartyLicenseModel::WebsiteUrl).toString(), "");
}
