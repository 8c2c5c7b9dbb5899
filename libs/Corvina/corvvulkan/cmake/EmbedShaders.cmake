# Script mode: writes OUTPUT, a C++ source that defines corv::vulkan::shaderBinaries from the
# SPIR-V files in MODULES (a ;-list of paths; each file name becomes the table key).
set(body "")
foreach(path IN LISTS MODULES)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n        " bytes "${bytes}")
  string(APPEND body "    {\"${name}\",\n     {${bytes}}},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from the compiled shaders; do not edit.\n"
"#include \"corvvulkan/shaderTable.h\"\n\n"
"namespace corv::vulkan {\n\n"
"const std::unordered_map<std::string, std::vector<uint8_t>> shaderBinaries{\n${body}};\n\n"
"} // namespace corv::vulkan\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
