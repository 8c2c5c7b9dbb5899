if(TARGET cameracreation)
  tillora_add_benchmark(cameracreation_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cameracreation_bench.cpp
                        LIBS cameracreation PkgConfig::XXHASH)
endif()
