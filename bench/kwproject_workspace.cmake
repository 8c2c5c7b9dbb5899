if(TARGET kwproject)
  tillora_add_benchmark(kwproject_workspace_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwproject_workspace.cpp
                        LIBS kwproject tillora_testing GDAL::GDAL Qt6::Core Qt6::Concurrent json_storage geometryio)
endif()
