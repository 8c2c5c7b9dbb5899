#pragma once

#include <cstdint>
#include <vector>

namespace kwarel::ioimage::dng {

// One opcode of a DNG opcode list; header numbers converted from big-endian, parameters raw.
struct Opcode {
    uint32_t id = 0;
    uint32_t dngVersion = 0;
    uint32_t flags = 0;
    uint32_t parameterSize = 0;
    std::vector<uint8_t> parameters;
};

// Splits an opcode list into its opcodes; throws InvalidArguments on truncated data.
std::vector<Opcode> parseOpcodeList(const std::vector<uint8_t>& bytes);

} // namespace kwarel::ioimage::dng
