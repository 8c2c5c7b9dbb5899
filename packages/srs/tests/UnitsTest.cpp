/*
 * Tests the unit catalogue: lookup by name and by factor, conversion between units, and agreement
 * with the EPSG units in proj.db. A unit carries an id that is a variant over linear, angular and
 * scale enumerations, so std::get both reads the id and checks the kind. Only the comparison with
 * the database needs PROJ data; it sets the search paths first and is skipped when proj.db is
 * absent.
 */
#include "srs/Units.h"

#include "SrsTestSupport.h"

#include <proj/io.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace srs = kwarel::srs;

TEST(UnitsTest, NamesMatchWithoutCase) {
    for (const char* name : {"metre", "METRE", "Metre", "mEtRe"})
        EXPECT_EQ(std::get<srs::LinearUnit>(srs::unitFromName(name).id), srs::LinearUnit::Metre) << name;
    EXPECT_EQ(std::get<srs::AngularUnit>(srs::unitFromName("Degree").id), srs::AngularUnit::Degree);
    EXPECT_EQ(std::get<srs::ScaleUnit>(srs::unitFromName("unity").id), srs::ScaleUnit::Unity);
    EXPECT_TRUE(srs::isUnitName("US survey foot"));
    // Only full names count; the symbol is refused by isUnitName and, with an exception, by
    // unitFromName.
    EXPECT_FALSE(srs::isUnitName("m"));
    try {
        srs::unitFromName("m");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No unit found for 'm'");
    }
}

TEST(UnitsTest, WrongKindIsBadVariantAccess) {
    EXPECT_THROW((void)std::get<srs::AngularUnit>(srs::metreUnit().id), std::bad_variant_access);
}

TEST(UnitsTest, FactorLookupWithinTolerance) {
    // The US survey foot is 1200/3937 = 0.30480061 m, about 1e-8 from the argument. The
    // international foot, 0.3048, is 6e-7 away and also within the tolerance, so the expected
    // result depends on which candidate is preferred.
    EXPECT_EQ(std::get<srs::LinearUnit>(srs::linearUnitFromFactor(0.3048006, 1e-6).id), srs::LinearUnit::UsSurveyFoot);
    try {
        // The same factor fails now because the distance of about 1e-8 exceeds 1e-9. The message
        // shows the factor with six decimals, hence 0.304801.
        srs::linearUnitFromFactor(0.3048006, 1e-9);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No length unit found for factor '0.304801'");
    }
    EXPECT_EQ(std::get<srs::LinearUnit>(srs::linearUnitFromFactor(1.0, 1e-12).id), srs::LinearUnit::Metre);
    // A zero tolerance never matches, not even an exact factor; NaN never matches.
    EXPECT_THROW(srs::linearUnitFromFactor(1.0, 0.0), std::runtime_error);
    // Every comparison with NaN is false, so even a tolerance as wide as 1 finds nothing.
    EXPECT_THROW(srs::linearUnitFromFactor(std::nan(""), 1.0), std::runtime_error);
    EXPECT_EQ(std::get<srs::AngularUnit>(srs::angularUnitFromFactor(std::numbers::pi / 180.0, 1e-12).id),
              srs::AngularUnit::Degree);
    try {
        srs::angularUnitFromFactor(0.5, 1e-3);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No angle unit found for factor '0.500000'");
    }
}

TEST(UnitsTest, ConvertValue) {
    const auto& usFoot = srs::unitFromName("US survey foot");
    // 1200/3937 divided by 0.3048 gives 1.000002000004, so the tolerance is tight enough to tell
    // the two feet apart.
    EXPECT_NEAR(srs::convertValue(1.0, usFoot, srs::unitFromName("foot")), 1.000002000004, 1e-12);
    EXPECT_DOUBLE_EQ(srs::convertValue(1.0, srs::metreUnit(), srs::unitFromName("kilometre")), 0.001);
    EXPECT_DOUBLE_EQ(srs::convertValue(180.0, srs::unitFromName("degree"), srs::radianUnit()), std::numbers::pi);
    EXPECT_DOUBLE_EQ(srs::convertValue(1.0, srs::unitFromName("unity"), srs::partsPerMillionUnit()), 1e6);
}

TEST(UnitsTest, CatalogueAgreesWithProjDatabase) {
    // This is a plain TEST without the ProjTest fixture, so it has to set the paths and check for
    // the database itself, before the database context is requested below.
    srs_test::useSystemProjData();
    if (!std::filesystem::exists(srs_test::systemProjData() / "proj.db"))
        GTEST_SKIP() << "proj.db not installed";
    const auto factory = osgeo::proj::io::AuthorityFactory::create(srs::threadDatabaseContext(), "EPSG");
    const auto units = factory->getUnitList();
    int compared = 0;
    // Walks the enumeration by number, which requires its values to run from 0 to 46 without gaps.
    // A new linear unit needs this bound and the final count raised together.
    for (int i = 0; i < 47; ++i) {
        const auto& unit = srs::linearUnit(static_cast<srs::LinearUnit>(i));
        EXPECT_EQ(std::get<srs::LinearUnit>(unit.id), static_cast<srs::LinearUnit>(i));
        bool found = false;
        for (const auto& info : units) {
            // Deprecated entries are passed over so that only the current definition of a name is
            // compared.
            if (info.name == unit.name && info.category == "linear" && !info.deprecated) {
                // The tolerance is relative to the factor, so very small and very large units are
                // held to the same precision.
                EXPECT_NEAR(info.convFactor, unit.toBase, unit.toBase * 1e-12) << unit.name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << unit.name;
        compared += found;
    }
    for (const char* name : {"degree", "grad", "arc-second", "microradian", "centesimal second", "radian",
                             "parts per million", "unity"}) {
        const auto& unit = srs::unitFromName(name);
        bool found = false;
        for (const auto& info : units) {
            if (info.name == unit.name && !info.deprecated) {
                // Scale units are stored relative to parts per million, while the database relates
                // them to unity: unity is 1e6 here and 1 there, hence the division. Angular units
                // are in radians on both sides.
                const double toSI = std::holds_alternative<srs::ScaleUnit>(unit.id) ? unit.toBase / 1e6 : unit.toBase;
                EXPECT_NEAR(info.convFactor, toSI, toSI * 1e-12) << name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_EQ(compared, 47);
}
