if(TARGET corvina_bundle)
  tillora_add_benchmark(bundle_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/bundle_bench.cpp
    LIBS corvina_bundle opencv_core opencv_calib3d CGAL::CGAL)
  target_include_directories(bundle_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/bundle/tests)
endif()
