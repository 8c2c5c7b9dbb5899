if(TARGET tellan_controllers)
  tillora_add_benchmark(workspace_controllers_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/workspace_controllers.cpp
                        LIBS tellan_controllers kwproject GDAL::GDAL Qt6::Core)
endif()
