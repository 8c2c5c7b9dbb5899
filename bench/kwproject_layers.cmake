if(TARGET kwproject AND TARGET agIndexFiles)
  tillora_add_benchmark(kwproject_layers_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwproject_layers.cpp
                        LIBS kwproject agIndexFiles tillora_testing GDAL::GDAL Qt6::Core)
endif()
