/*
 * Checks that project groups, such as farms and crop types, are stored, found by exact name,
 * listed and deleted per kind, and that projects holding their ids resolve to the names. The
 * fixture opens a JsonStorage in a temporary folder and registers it with StorageProvider; the
 * helpers called without a storage work on whatever is registered there. The overloads that take a
 * storage are tried on two further ones, one of them never opened. Each test starts with an empty
 * store, so the exact lists it expects depend on no other test.
 */
#include "kwproject/entities/ProjectData.h"
#include "kwproject/helpers/ProjectGroups.h"

#include "common/storage/Boundary.h"
#include "common/storage/Project.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using application::ProjectGroupType;
using namespace helpers::projectGroups;

namespace {
class ProjectGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        auto* storage = new json_storage::JsonStorage(1);
        ASSERT_TRUE(storage->open(dir.path() + "/"));
        StorageProvider::setStorage(storage);
    }
    // Runs before the fixture's members are destroyed, so the provider is reset while the
    // temporary folder still exists.
    void TearDown() override { StorageProvider::setStorage(nullptr); }
    QTemporaryDir dir;
};
// The kinds that can hold groups. A new kind has to be added here to be covered by the loop below.
const ProjectGroupType kKinds[] = {ProjectGroupType::FARM, ProjectGroupType::CLIENT, ProjectGroupType::COMPANY,
                                   ProjectGroupType::CROP_TYPE, ProjectGroupType::CROP_VARIETY};
} // namespace

TEST_F(ProjectGroupsTest, EachKindIsFoundCreatedListedAndDeletedByExactName)
{
    for (const auto kind : kKinds) {
        // Adds the kind's number to failure messages, which otherwise would not tell the rounds of
        // the loop apart.
        SCOPED_TRACE(static_cast<int>(kind));
        const QUuid first = findOrCreateProjectGroup(kind, "North");
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(findOrCreateProjectGroup(kind, "North"), first); // nothing new stored
        // A list of exactly one name also shows that the second call stored no duplicate.
        EXPECT_EQ(projectGroupNames(kind), QStringList{"North"});
        EXPECT_TRUE(projectGroupIdByName(kind, "north").isNull());
        EXPECT_EQ(projectGroupIdByName(kind, "North"), first);
        EXPECT_EQ(projectGroupItemName(kind, QVariant::fromValue(first)), "North");
        EXPECT_EQ(projectGroupItemName(kind, QVariant::fromValue(QUuid::createUuid())), QString());
        // Tried while "North" is still stored: a name without a match deletes nothing and answers
        // false.
        EXPECT_FALSE(deleteProjectGroup(kind, "South"));
        EXPECT_TRUE(deleteProjectGroup(kind, "North"));
        EXPECT_TRUE(projectGroupNames(kind).isEmpty());
    }
    // Groups of one kind are not seen as another kind.
    findOrCreateProjectGroup(ProjectGroupType::FARM, "Shared");
    EXPECT_TRUE(projectGroupIdByName(ProjectGroupType::CLIENT, "Shared").isNull());
}

TEST_F(ProjectGroupsTest, ProjectReferencesResolveToNames)
{
    data::storage::Project project;
    // A new project refers to no farm, which gives an empty name and no error.
    EXPECT_EQ(projectGroupName(project, ProjectGroupType::FARM), QString());
    project.setFarmId(findOrCreateProjectGroup(ProjectGroupType::FARM, "Hill Farm"));
    project.setCropTypeId(findOrCreateProjectGroup(ProjectGroupType::CROP_TYPE, "Barley"));
    EXPECT_EQ(projectGroupName(project, ProjectGroupType::FARM), "Hill Farm");
    EXPECT_EQ(projectGroupName(project, ProjectGroupType::CROP_TYPE), "Barley");
    EXPECT_EQ(projectGroupName(project, ProjectGroupType::CLIENT), QString());
}

TEST_F(ProjectGroupsTest, AnOpenProjectNamesItsFarmClientAndCrop)
{
    data::storage::Project record;
    record.setFarmId(findOrCreateProjectGroup(ProjectGroupType::FARM, "Hill Farm"));
    record.setClientId(findOrCreateProjectGroup(ProjectGroupType::CLIENT, "Co-op"));
    record.setCropTypeId(findOrCreateProjectGroup(ProjectGroupType::CROP_TYPE, "Barley"));
    const ProjectData data(record);
    EXPECT_EQ(data.farmName(), "Hill Farm");
    EXPECT_EQ(data.clientName(), "Co-op");
    EXPECT_EQ(data.cropTypeName(), "Barley");
    EXPECT_EQ(data.cropVarietyName(), QString()); // assigned to none
    // The braces keep this a variable; with Project() in their place the line would declare a
    // function. The local `data` does not hide the namespace, as a name before :: is looked up
    // only among namespaces, types and templates.
    ProjectData unassigned(data::storage::Project{});
    EXPECT_EQ(unassigned.farmName(), QString());
    // The project has no layer with this id, so there is nothing to rename.
    EXPECT_FALSE(unassigned.renameLayer(QUuid::createUuid(), "Other"));
}

TEST_F(ProjectGroupsTest, OutsideKindsAndMissingStorageAnswerEmpty)
{
    // The storage is open here, so the empty answers come from the kind alone. After the reset
    // below it is the other way round: FARM is a valid kind and only the storage is missing.
    for (const auto kind : {ProjectGroupType::NONE, static_cast<ProjectGroupType>(9)}) {
        EXPECT_TRUE(findOrCreateProjectGroup(kind, "X").isNull());
        EXPECT_TRUE(projectGroupNames(kind).isEmpty());
        EXPECT_FALSE(deleteProjectGroup(kind, "X"));
    }
    StorageProvider::setStorage(nullptr);
    EXPECT_TRUE(findOrCreateProjectGroup(ProjectGroupType::FARM, "X").isNull());
    EXPECT_TRUE(projectGroupNames(ProjectGroupType::FARM).isEmpty());
}

// A storage that cannot save (here: never opened) yields no id, so no project can be given a
// group that is not stored; the storage passed in is the one used, whatever the process holds.
TEST_F(ProjectGroupsTest, AGroupThatCannotBeSavedHasNoIdAndTheGivenStorageIsUsed)
{
    json_storage::JsonStorage closed(1);
    EXPECT_TRUE(findOrCreateProjectGroup(closed, ProjectGroupType::FARM, "North").isNull());
    EXPECT_TRUE(projectGroupNames(closed, ProjectGroupType::FARM).isEmpty());

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    // Declared after its folder and therefore destroyed before it. It is never registered with the
    // provider, so the calls reach it only as an argument.
    json_storage::JsonStorage second(1);
    ASSERT_TRUE(second.open(other.path() + "/"));
    const QUuid id = findOrCreateProjectGroup(second, ProjectGroupType::CLIENT, "Co-op");
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(projectGroupItemName(second, ProjectGroupType::CLIENT, id), "Co-op");
    EXPECT_EQ(projectGroupIdByName(second, ProjectGroupType::CLIENT, "Co-op"), id);
    EXPECT_TRUE(projectGroupNames(ProjectGroupType::CLIENT).isEmpty()); // the process's storage is untouched
    EXPECT_TRUE(deleteProjectGroup(second, ProjectGroupType::CLIENT, "Co-op"));
    EXPECT_TRUE(projectGroupNames(second, ProjectGroupType::CLIENT).isEmpty());
}
