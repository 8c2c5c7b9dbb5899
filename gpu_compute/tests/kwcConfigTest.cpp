#include "kwarcuda/kwarcuda.h"

#include <gtest/gtest.h>

TEST(KwcConfig, GpuMaskSwitchesWorkOff)
{
    kwcEnableAllGPUs();
    EXPECT_EQ(kwcGetGPUFlags(), ~uint64_t{0});
    kwcSetGPUFlags(0x5);
    EXPECT_EQ(kwcGetGPUFlags(), 0x5u);
    kwcDisableAllGPUs();
    EXPECT_EQ(kwcGetCudaStatus(), KWC_GPU_DISABLED);
    kwcEnableAllGPUs();
}

TEST(KwcConfig, NoDeviceOnThisMachine)
{
    // There is no GPU here: the runtime's missing-driver error must read as zero devices.
    EXPECT_EQ(kwcGetDeviceCount(), 0);
}
