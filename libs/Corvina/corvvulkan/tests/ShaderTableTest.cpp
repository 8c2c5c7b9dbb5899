/*
 * Checks the table of shader modules built into the library by reading its bytes directly, without
 * creating a Vulkan device. The first tests look at the SPIR-V header, the set of names and the
 * exact-match lookup, also from several threads at once. Then each module is written to a
 * temporary file for an external validator, and a small instruction walker extracts facts to
 * compare with fixed expectations. The tests share the shaderBinaries map and only read it, so
 * they can run in any order.
 */
#include "corvvulkan/helper.h"
#include "corvvulkan/shaderInterface.h"
#include "corvvulkan/shaderTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <string>
#include <cstring>

using namespace corv::vulkan;

TEST(ShaderTable, ModulesAreWholeSpirvWordsWithTheMagicNumberAndVersion10)
{
    ASSERT_FALSE(shaderBinaries.empty());
    for (const auto& [name, bytes] : shaderBinaries) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(name.ends_with(".spv"));
        // Twenty bytes are the five header words. This has to be an ASSERT, because the byte
        // checks below would index past the end of a shorter module.
        ASSERT_GE(bytes.size(), 20u);
        EXPECT_EQ(bytes.size() % 4, 0u);
        // The magic number 0x07230203 is stored low byte first, so it reads 03 02 23 07.
        EXPECT_EQ(bytes[0], 0x03);
        EXPECT_EQ(bytes[1], 0x02);
        EXPECT_EQ(bytes[2], 0x23);
        EXPECT_EQ(bytes[3], 0x07);
        // Version word: 0x00010000 is SPIR-V 1.0.
        EXPECT_EQ(bytes[5], 0x00);
        // Byte 6 is the major version and byte 5 the minor one, again low byte first.
        EXPECT_EQ(bytes[6], 0x01);
    }
}

TEST(ShaderTable, HoldsTheThirteenModules)
{
    // Together with the count of one for each name below, the size rules out an extra module as
    // well as a missing one.
    EXPECT_EQ(shaderBinaries.size(), 13u);
    for (const char* name : {"blend.vert.spv", "blend.deghost.frag.spv", "blend.frag.spv", "blend.full.frag.spv",
                             "map.vert.spv", "map.dsm.frag.spv", "map.dsm.occ.frag.spv", "matching.comp.spv",
                             "occlusion_pyramid.comp.spv", "sample.vert.spv", "sample.frag.spv", "mesh.vert.spv",
                             "map.mesh.frag.spv"})
        EXPECT_EQ(shaderBinaries.count(name), 1u) << name;
}

TEST(ShaderTable, LookupIsExactAndCaseSensitive)
{
    EXPECT_NO_THROW(lookup(shaderBinaries, std::string("matching.comp.spv")));
    for (const std::string name : {"matching.comp", "Matching.comp.spv", "MATCHING.COMP.SPV", "", "shaders/matching.comp.spv"}) {
        try {
            // Only std::out_of_range is caught, so an exception of another type escapes and fails
            // the test.
            lookup(shaderBinaries, std::string(name));
            ADD_FAILURE() << name << " was found";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
        }
    }
}

TEST(ShaderTable, ConcurrentLookupsSeeTheSameBytes)
{
    // The futures carry addresses, not copies: equal pointers prove that the threads were given
    // the same vector.
    std::vector<std::future<const std::vector<uint8_t>*>> lookups;
    // The async policy forces a thread for each lookup; the default policy could defer them all to
    // get() and run them one by one.
    for (int i = 0; i < 8; ++i)
        lookups.push_back(std::async(std::launch::async, [] { return &lookup(shaderBinaries, std::string("matching.comp.spv")); }));
    const auto* first = lookups.front().get();
    for (size_t i = 1; i < lookups.size(); ++i) EXPECT_EQ(lookups[i].get(), first);
}

// The embedded modules pass the SPIR-V validator of the Khronos tools, when it is installed.
TEST(ShaderTable, ModulesPassSpirvVal)
{
    if (std::system("command -v spirv-val >/dev/null 2>&1") != 0) GTEST_SKIP() << "spirv-val not installed";
    const auto dir = std::filesystem::temp_directory_path() / ("corvvulkan-spv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : shaderBinaries) {
        const auto path = dir / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the validator opens the file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // EXPECT rather than ASSERT lets the loop finish, so the directory is still removed after
        // a rejected module.
        EXPECT_EQ(std::system(("spirv-val --target-env vulkan1.0 '" + path.string() + "'").c_str()), 0) << name;
    }
    std::filesystem::remove_all(dir);
}

namespace {

struct ModuleFacts {
    std::set<uint32_t> capabilities;
    std::vector<uint32_t> localSize;
};

// Reads the capabilities and the compute work-group size out of a module's instructions.
ModuleFacts readFacts(const std::vector<uint8_t>& bytes)
{
    // Copying into words avoids reading the byte vector through a misaligned pointer. The values
    // come out right on a little-endian host.
    std::vector<uint32_t> words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), words.size() * 4);
    ModuleFacts facts;
    // Instructions start after the five header words.
    for (size_t i = 5; i < words.size();) {
        // The first word of an instruction packs its length in words above its opcode: 0x00020011
        // is two words long with opcode 17.
        const uint32_t count = words[i] >> 16, opcode = words[i] & 0xFFFF;
        // A length of zero would never advance i and the loop would not end.
        if (count == 0) break;
        if (opcode == 17) facts.capabilities.insert(words[i + 1]);                      // OpCapability
        // Opcode 16 is OpExecutionMode: the entry point comes at i + 1, the mode at i + 2, and for
        // LocalSize the three sizes follow.
        if (opcode == 16 && words[i + 2] == 17) facts.localSize = {words[i + 3], words[i + 4], words[i + 5]}; // LocalSize
        i += count;
    }
    return facts;
}

} // namespace

TEST(ShaderTable, CapabilitiesAndWorkGroupSizes)
{
    const uint32_t shader = 1, int16 = 22, inputAttachment = 40, imageQuery = 50, storage16 = 4433,
                   storage8 = 4449, dynamicIndexing = 5303;
    const std::map<std::string, std::set<uint32_t>> expected{
        {"blend.vert.spv", {shader}},
        {"blend.frag.spv", {shader, inputAttachment}},
        {"blend.full.frag.spv", {shader, inputAttachment}},
        {"blend.deghost.frag.spv", {shader, inputAttachment, dynamicIndexing}},
        {"matching.comp.spv", {shader}},
        {"occlusion_pyramid.comp.spv", {shader}},
        {"sample.frag.spv", {shader, inputAttachment}},
        {"sample.vert.spv", {shader}},
        {"mesh.vert.spv", {shader}},
        {"map.vert.spv", {shader, int16, storage16}},
        {"map.dsm.frag.spv", {shader, inputAttachment, imageQuery, storage16, storage8}},
        {"map.dsm.occ.frag.spv", {shader, inputAttachment, imageQuery}},
        {"map.mesh.frag.spv", {shader, inputAttachment}},
    };
    for (const auto& [name, capabilities] : expected) {
        SCOPED_TRACE(name);
        // The sets must be equal, so a shader that starts to need one more device capability fails
        // here too.
        EXPECT_EQ(readFacts(lookup(shaderBinaries, std::string(name))).capabilities, capabilities);
    }
    EXPECT_EQ(readFacts(lookup(shaderBinaries, std::string("matching.comp.spv"))).localSize, (std::vector<uint32_t>{8, 16, 1}));
    EXPECT_EQ(readFacts(lookup(shaderBinaries, std::string("occlusion_pyramid.comp.spv"))).localSize, (std::vector<uint32_t>{32, 32, 1}));
}
