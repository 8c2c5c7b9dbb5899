if(TARGET kwproject)
  tillora_add_benchmark(kwproject_geometry_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwproject_geometry.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/kwproject_geometry_picking.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/kwproject_geometry_polygonize.cpp
                        LIBS kwproject tillora_testing GDAL::GDAL Qt6::Core)
  target_include_directories(kwproject_geometry_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/kwproject/tests)
endif()
