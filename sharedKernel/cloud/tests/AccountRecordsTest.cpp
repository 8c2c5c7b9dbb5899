#include "cloud/testing/CloudTestSettings.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/Organization.h"
#include "cloud/entities/UserInfo.h"
#include "common/utils/EncryptionUtils.h"
#include "utils/Log.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sstream>

using cloud::entities::Organization;
using cloud::entities::UserInfo;

namespace {
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }
} // namespace

TEST(UserInfo, MembersAndInitials)
{
    const UserInfo user(object(R"({"uuid":"u-1","email":"a@b.c","first_name":"Ada","last_name":"",
        "country":"DE","preferred_language":"de-AT","default_organization":"3f2504e0-4f89-11d3-9a0c-0305e82c3301",
        "is_confirmed":true})"));
    EXPECT_TRUE(user.isValid());
    EXPECT_EQ(user.initials(), "A");
    EXPECT_EQ(user.preferredLanguage(), "de-AT");
    EXPECT_FALSE(user.defaultOrganization().isNull());
    EXPECT_TRUE(user.isConfirmed());
    EXPECT_FALSE(user.isEumEnabled());
    EXPECT_EQ(UserInfo(object(R"({"first_name":"ada","last_name":"lovelace"})")).initials(), "al");
    EXPECT_EQ(UserInfo(object(R"({"uuid":"x"})")).initials(), "");
    EXPECT_FALSE(UserInfo(object(R"({"email":"a@b.c"})")).isValid());
    EXPECT_TRUE(UserInfo(object(R"({"default_organization":"nope"})")).defaultOrganization().isNull());
}

TEST(Organization, ValidityNeedsUuidAndName)
{
    EXPECT_TRUE(Organization(object(R"({"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","company_name":"Farm"})")).isValid());
    EXPECT_FALSE(Organization(object(R"({"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","company_name":""})")).isValid());
    EXPECT_FALSE(Organization(object(R"({"uuid":"bad","company_name":"Farm"})")).isValid());
    EXPECT_EQ(Organization(object(R"({"logo":"https://x.invalid/a b.png"})")).logo().toString(QUrl::FullyEncoded),
              "https://x.invalid/a%20b.png");
}

TEST_F(CloudSettingsTest, UserRecordAndIdRoundTrip)
{
    EXPECT_EQ(UserInfo::storedUserId(), 0);
    EXPECT_FALSE(UserInfo::fromSettings().isValid());
    UserInfo::storeUserId(12345);
    EXPECT_EQ(UserInfo::storedUserId(), 12345);
    EXPECT_FALSE(cloud::common::CloudSettings::instance()->userId().contains("12345"));

    const UserInfo user(object(R"({"uuid":"u-1","email":"a@b.c"})"));
    user.saveToSettings();
    EXPECT_EQ(UserInfo::fromSettings().uuid(), QStringLiteral("u-1"));
    EXPECT_EQ(UserInfo::fromSettings().email(), QStringLiteral("a@b.c"));

    // A value that does not decipher reads as no user id and no user record.
    cloud::common::CloudSettings::instance()->setUserId("garbage");
    cloud::common::CloudSettings::instance()->setUserInfo("garbage");
    EXPECT_EQ(UserInfo::storedUserId(), 0);
    EXPECT_FALSE(UserInfo::fromSettings().isValid());
}

TEST_F(CloudSettingsTest, OrganizationRoundTripAndDamagedValue)
{
    EXPECT_EQ(Organization::selectedOrganizationId(), "");
    const Organization organization(object(R"({"uuid":"{3f2504e0-4f89-11d3-9a0c-0305e82c3301}","company_name":"Farm"})"));
    organization.saveToSettings();
    EXPECT_EQ(Organization::selectedOrganizationId(), "3f2504e0-4f89-11d3-9a0c-0305e82c3301");

    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    cloud::common::CloudSettings::instance()->setOrganization(EncryptionUtils::encrypt("[1,2]"));
    EXPECT_FALSE(Organization::fromSettings().isValid());
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_NE(log.str().find("Organization: Unable to read organization data from settings. no error occurred"),
              std::string::npos) << log.str();

    cloud::common::CloudSettings::instance()->clearOrganization();
    EXPECT_TRUE(cloud::common::CloudSettings::instance()->organization().isEmpty());
}
