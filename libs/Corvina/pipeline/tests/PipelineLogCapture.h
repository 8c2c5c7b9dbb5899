#pragma once

#include "LogCapture.h"

namespace pipeline_test {

// The utilities' log capture with INFO lines kept as well.
class PipelineLogCapture : public utils_test::LogCapture {
protected:
    void SetUp() override
    {
        LogCapture::SetUp();
        corv::utils::setLogLevel(corv::log::Info);
    }
};

} // namespace pipeline_test
