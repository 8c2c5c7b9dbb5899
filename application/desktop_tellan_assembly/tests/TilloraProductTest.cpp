// The product's own answers: names, suffixes and the words outside services know it by.
#include "TilloraProduct.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(TilloraProduct, NamesSuffixesAndServiceWords)
{
    const TilloraProduct product;
    EXPECT_EQ(product.name(), "Tillora");
    EXPECT_EQ(product.productId(), application::ProductId::TILLORA);
    EXPECT_EQ(product.projectFileSuffix(), ".kwf");
    EXPECT_EQ(product.projectsIOFileSuffix(), "kwz");
    // The latest-release path, the account requests' "flow" and the version header.
    EXPECT_EQ(product.cloudProductName(), "tillora");
    EXPECT_EQ(product.accountFlowName(), "tellan");
    EXPECT_EQ(product.versionHeaderName(), QByteArray("X-TILLORA-VERSION"));
    EXPECT_TRUE(product.exampleDatasetUrl().isEmpty());
}

TEST(TilloraProduct, CompanyAndOldDataVersions)
{
    const TilloraProduct product;
    EXPECT_EQ(product.companyName(), "KWAREL");
    // They fill the notice about data of the old storage: load from 1.11.0 on, convert with 2.2.0.
    EXPECT_EQ(product.oldestLoadableDataVersion(), "1.11.0");
    EXPECT_EQ(product.requiredIntermediateVersion(), "2.2.0");
}

TEST(TilloraProduct, PicturesAreResourcesOfTheProgram)
{
    const TilloraProduct product;
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {product.applicationIconPath(), ":/images/Tillora_icon.svg"},
        {product.companyLogoIconPath(), ":/images/Kwarel_company_logo.png"},
        {product.productIconWithTextPath(), ":/images/Tillora_logo_with_text_vertical_light_cropped.png"},
        {product.logoPath(), "qrc:/images/Tillora_logo_dark.svg"},
        {product.logoTextVerticalPath(), "qrc:/images/Tillora_logo_with_text_vertical_dark.svg"},
        {product.logoTextHorizontalPath(), "qrc:/images/Tillora_logo_with_text_horizontal_dark.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, QString::fromLatin1(c.expected));
        // QML takes "qrc:/", QImage and QIcon ":/": both name a file of the program's resources.
        const QString file = c.path.startsWith(QLatin1String("qrc:")) ? c.path.mid(3) : c.path;
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    EXPECT_FALSE(QImage(product.companyLogoIconPath()).isNull());
    EXPECT_FALSE(QImage(product.productIconWithTextPath()).isNull());
}
