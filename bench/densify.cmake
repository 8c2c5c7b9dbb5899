# Densification patch engine: expansion of the synthetic block beside OpenCV's semi-global
# matcher, the optimiser beside one ceres::Solve per patch, projections beside cv::projectPoints,
# the point store beside plain stream writes and the camera partition beside gpmetis.
if(TARGET densify)
  tillora_add_benchmark(densify_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/densify_bench.cpp
                        LIBS densify ${OpenCV_LIBS} OpenMP::OpenMP_CXX)
  target_include_directories(densify_bench PRIVATE ${PROJECT_SOURCE_DIR}/packages/densify/tests)
endif()
