/*
 * Splits the raw bytes of an opcode list, a big-endian count followed by that many entries of a
 * 16-byte header and parameter bytes, into opcodes that own their parameters.
 */
#include "ioimage/dng/OpcodeList.h"

#include "ioimage/Errors.h"

namespace kwarel::ioimage::dng {
namespace {

uint32_t bigEndian(const std::vector<uint8_t>& bytes, size_t offset)
{
    return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) | (uint32_t{bytes[offset + 2]} << 8) |
           uint32_t{bytes[offset + 3]};
}

} // namespace

std::vector<Opcode> parseOpcodeList(const std::vector<uint8_t>& bytes)
{
    std::vector<Opcode> opcodes;
    // Too short for even the count: taken as an empty list, while an entry cut short further on
    // throws.
    if (bytes.size() < 4) return opcodes;
    const uint32_t count = bigEndian(bytes, 0);
    size_t offset = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (bytes.size() - offset < 16) throw InvalidArguments("Invalid raw data for opcode");
        Opcode opcode;
        opcode.id = bigEndian(bytes, offset);
        opcode.dngVersion = bigEndian(bytes, offset + 4);
        opcode.flags = bigEndian(bytes, offset + 8);
        opcode.parameterSize = bigEndian(bytes, offset + 12);
        offset += 16;
        // Comparing with the bytes left cannot wrap, since offset never exceeds the size; a huge
        // parameterSize is simply refused.
        if (opcode.parameterSize > bytes.size() - offset) throw InvalidArguments("Invalid raw data for opcode");
        opcode.parameters.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(offset + opcode.parameterSize));
        offset += opcode.parameterSize;
        opcodes.push_back(std::move(opcode));
    }
    return opcodes;
}

} // namespace kwarel::ioimage::dng
