if(TARGET kwproject)
  tillora_add_benchmark(kwproject_annotations_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwproject_annotations.cpp
                        LIBS kwproject tillora_testing json_storage GDAL::GDAL Qt6::Core)
endif()
