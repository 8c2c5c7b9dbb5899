// The product's own answers: names, suffixes and the words outside services know it by.
#include "TilloraProduct.h"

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
