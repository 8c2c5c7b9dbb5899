// The exported interface as the host program sees it, on a machine without a usable GPU (the
// expectations hold for a runtime without a driver and for a build without the toolkit).

#include "kwarcuda/kwarcuda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests on this fixture run only where the library counts no devices. The GPU flags outlive a
// single test, so they are reset both before and after each one: a test that stops half way with
// the GPUs disabled would otherwise change what the next test sees.
class NoDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and the test body is then not run; TearDown still
        // is.
        if (kwcGetDeviceCount() > 0) GTEST_SKIP() << "a CUDA device is present";
        kwcEnableAllGPUs();
    }
    void TearDown() override { kwcEnableAllGPUs(); }
};

// Calls each compute export once with buffers large enough for a real run, and returns the
// statuses in call order. The arguments have to be valid, so that the status tells about the
// device and not about a bad argument.
std::vector<KWC_STATUS> everyComputeCall()
{
    std::vector<float> f(64 * 64, 1.0f), mag(64 * 64), ori(64 * 64);
    // Four descriptors of four 64-bit words each, which makes the 32 bytes passed as the
    // descriptor length below. The float descriptors on the next line are 128 * 4 = 512 bytes
    // long.
    std::vector<uint64_t> q(4 * 4), t(4 * 4);
    std::vector<float> qf(2 * 128), tf(2 * 128), d1(2), d2(2);
    uint32_t idx[4], b[4], s[4];
    std::vector<uint8_t> g(64 * 64, 7), out(64 * 64);
    // The reduced colour image has half the side length, 64 / 2 = 32 pixels each way.
    std::vector<uint32_t> rgb(64 * 64, 0xFF102030u), rgbOut(32 * 32);
    std::vector<KwcKeypoint> kp(kwcMaximumKeypointsLDAH(64, 64));
    size_t count = 12345;
    // Twelve entries are three octaves (0 to 2) of four scales each, matching the arguments 2 and
    // 4 below. They all point to one buffer, for magnitudes and orientations alike, which will do
    // because only the status is looked at.
    float* levels[12] = {};
    for (float*& l : levels) l = mag.data();
    uint8_t* photo[3] = {out.data(), out.data(), out.data()};
    return {
        kwcEuclideanDistance(qf.data(), 2, tf.data(), 2, idx, d1.data(), d2.data(), 512),
        kwcHammingDistance(q.data(), 4, t.data(), 4, idx, b, s, 32),
        kwcGaussianFilter(f.data(), 64, 64, 1.6),
        kwcGradient(f.data(), 64, 64, mag.data(), ori.data()),
        kwcGradientPyramid(f.data(), 64, 64, levels, levels, 2, 4, 1.6f),
        kwcDetectLdah(f.data(), 64, 64, kp.data(), &count),
        kwcInitPhoto(photo, g.data(), 64, 64, 0, 2, 5),
        kwcPyrDownImage(out.data(), g.data(), 64, 64),
        kwcPyrDownImageRGB(rgbOut.data(), rgb.data(), 64, 64),
        kwcRankFilter(out.data(), g.data(), 64, 64, 3),
        kwcSoftRankFilter(out.data(), g.data(), 64, 64, 3),
    };
}

TEST_F(NoDeviceTest, EveryComputeCallReportsNoDevice)
{
    for (KWC_STATUS s : everyComputeCall()) EXPECT_EQ(s, KWC_CUDA_ERROR);
    // A call that found no device must not leave itself counted as running or waiting.
    EXPECT_EQ(kwcGetTotalTasksRunning(), 0);
    EXPECT_EQ(kwcGetTotalTasksWaiting(), 0);
}

TEST_F(NoDeviceTest, DisabledGpusAnswerOneEverywhere)
{
    kwcDisableAllGPUs();
    EXPECT_EQ(kwcGetGPUFlags(), 0u);
    EXPECT_EQ(kwcGetCudaStatus(), KWC_GPU_DISABLED);
    // The same calls give KWC_CUDA_ERROR when the flags are set, so this shows that the zero mask
    // is answered ahead of the missing device.
    for (KWC_STATUS s : everyComputeCall()) EXPECT_EQ(s, KWC_GPU_DISABLED);
    // The mask is kept as given, bits 0 and 2 here, although no such devices exist.
    kwcSetGPUFlags(0x5);
    EXPECT_EQ(kwcGetGPUFlags(), 0x5u);
    kwcEnableAllGPUs();
    // Enabling sets all 64 bits and does not bring back the earlier 0x5.
    EXPECT_EQ(kwcGetGPUFlags(), ~uint64_t{0});
}

TEST_F(NoDeviceTest, DeviceQueriesGiveTheirFailureValues)
{
    EXPECT_EQ(kwcGetCudaStatus(), KWC_CUDA_ERROR); // the missing driver stays pending
    EXPECT_EQ(kwcGetDeviceCount(), 0);
    EXPECT_EQ(kwcGetActiveDevice(), -1);
    EXPECT_EQ(kwcGetClockRate(0), 0);
    EXPECT_EQ(kwcGetGlobalMemory(0), 0.0f);
    EXPECT_FALSE(kwcRunTimeLimitOnKernels(0));
    EXPECT_NE(kwcCudaResetAllDevices(), 0); // the count query's error code

    // One byte longer than what the call writes, so the last 'x' shows whether it runs past 255
    // bytes.
    std::array<char, 256> name;
    name.fill('x');
    kwcGetDeviceName(name.data(), 0);
    EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 255, [](char c) { return c == 0; }));
    EXPECT_EQ(name[255], 'x'); // exactly 255 bytes written
    name.fill('x');
    // An ordinal far beyond any device is answered in the same way as ordinal 0: the buffer is
    // zeroed, not left as it was.
    kwcGetDeviceName(name.data(), 77);
    EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 255, [](char c) { return c == 0; }));
}

TEST(Exports, VersionAndSelfCheck)
{
    EXPECT_EQ(kwcGetMajor(), 1);
    EXPECT_EQ(kwcGetMinor(), 0);
    EXPECT_EQ(kwcGetPattch(), 0);
    ::testing::internal::CaptureStderr();
    // The self test has to run between the start of the capture and its end, since the next check
    // expects it to print nothing to stderr.
    EXPECT_TRUE(kwcRunSelfTest());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(kwcMaximumKeypointsLDAH(1000, 1000), 61876u);
    // An image this small has room for no keypoint, so a caller may get a capacity of zero.
    EXPECT_EQ(kwcMaximumKeypointsLDAH(3, 3), 0u);
    kwcSetLoggerCallback(nullptr);
}

TEST(Exports, KeypointRecordLayout)
{
    // The record is shared with the host program in binary form, so its offsets are part of the
    // interface. With level at offset 21 the size is padded up to the next multiple of the
    // alignment 4, which is 24.
    EXPECT_EQ(sizeof(KwcKeypoint), 24u);
    EXPECT_EQ(alignof(KwcKeypoint), 4u);
    EXPECT_EQ(offsetof(KwcKeypoint, response), 16u);
    EXPECT_EQ(offsetof(KwcKeypoint, octave), 20u);
    EXPECT_EQ(offsetof(KwcKeypoint, level), 21u);
}

// Returns what the command writes to standard output. A failed start gives an empty string and the
// exit status is dropped, so callers have to treat empty output as failure.
std::string runCommand(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

TEST(Exports, LibraryExportsExactlyTheKwcFunctions)
{
    // Only the dynamic symbol table counts here, and only symbols the library defines itself. The
    // single quotes keep a path with spaces in one piece.
    const std::string table = runCommand(std::string("nm -D --defined-only '") + KWARCUDA_LIBRARY_FILE + "'");
    ASSERT_FALSE(table.empty()) << "nm failed";
    std::set<std::string> exported;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string address, type, name;
        fields >> address >> type >> name;
        // A line with fewer than three fields leaves the name empty and is no symbol entry.
        if (name.empty()) continue;
        // The letters are nm's symbol types: global code, weak symbols, global data, and the
        // unique and indirect ones in lower case.
        if (type == "T" || type == "W" || type == "D" || type == "B" || type == "V" || type == "u" || type == "i")
            exported.insert(name);
    }
    const std::set<std::string> expected = {
        "kwcEnableAllGPUs", "kwcDisableAllGPUs", "kwcGetGPUFlags", "kwcSetGPUFlags", "kwcGetCudaStatus",
        "kwcSetLoggerCallback", "kwcGetMajor", "kwcGetMinor", "kwcGetPattch", "kwcRunSelfTest",
        "kwcGetDeviceCount", "kwcGetActiveDevice", "kwcGetDeviceName", "kwcGetClockRate", "kwcGetGlobalMemory",
        "kwcRunTimeLimitOnKernels", "kwcCudaResetAllDevices", "kwcGetTotalTasksRunning", "kwcGetTotalTasksWaiting",
        "kwcEuclideanDistance", "kwcHammingDistance", "kwcGaussianFilter", "kwcGradient", "kwcGradientPyramid",
        "kwcDetectLdah", "kwcMaximumKeypointsLDAH", "kwcInitPhoto", "kwcPyrDownImage", "kwcPyrDownImageRGB",
        "kwcRankFilter", "kwcSoftRankFilter"};
    // A set drops duplicates, so a name entered twice above would show up here as a smaller count.
    EXPECT_EQ(expected.size(), 31u);
    // Equality works both ways: a missing export fails, and so does an internal symbol that leaks
    // out.
    EXPECT_EQ(exported, expected);
}

TEST(Exports, LibraryLinksOnlyTheStandardRuntime)
{
    const std::string dyn = runCommand(std::string("readelf -d '") + KWARCUDA_LIBRARY_FILE + "'");
    ASSERT_FALSE(dyn.empty());
    EXPECT_EQ(dyn.find("libcudart"), std::string::npos); // the CUDA runtime is linked in statically
    EXPECT_EQ(dyn.find("libQt"), std::string::npos);
    EXPECT_EQ(dyn.find("libopencv"), std::string::npos);
}

TEST(Exports, ProgramLinksTheLibraryByImport)
{
    // Error output is discarded, so a program that is not there yields empty text and the test is
    // skipped instead of failing.
    const std::string dyn = runCommand(std::string("readelf -d '") + TILLORA_EXECUTABLE_FILE + "' 2>/dev/null");
    if (dyn.empty()) GTEST_SKIP() << "program not built";
    // readelf prints needed libraries in square brackets; searching with them matches the whole
    // file name and not a part of a longer one.
    EXPECT_NE(dyn.find("[libkwarcuda.so]"), std::string::npos) << dyn;
    // The library is placed in the program's own folder.
    EXPECT_EQ(std::filesystem::path(KWARCUDA_LIBRARY_FILE).parent_path(),
              std::filesystem::path(TILLORA_EXECUTABLE_FILE).parent_path());
}

} // namespace
