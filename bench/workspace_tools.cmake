if(TARGET tellan_controllers)
  tillora_add_benchmark(workspace_tools_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/workspace_tools.cpp
                        LIBS tellan_controllers kwproject domain_core tillora_testing Qt6::Gui Qt6::Quick Qt6::Test
                             domain_targeted_operations json_storage GDAL::GDAL)
  target_include_directories(workspace_tools_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/targeted_operations/tests
                             ${PROJECT_SOURCE_DIR}/presentation/Tillora/controllers/tests)
endif()
