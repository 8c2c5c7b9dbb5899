if(TARGET kwproject)
  tillora_add_benchmark(kwproject_annotations_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwproject_annotations.cpp
                        LIBS kwproject tillora_testing json_storage GDAL::GDAL Qt6::Core Qt6::Test)
  target_include_directories(kwproject_annotations_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/kwproject/tests)
endif()
