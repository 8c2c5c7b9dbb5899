if(TARGET tellan_controllers)
  tillora_add_benchmark(workspace_tools_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/workspace_tools.cpp
                        LIBS tellan_controllers kwproject domain_core tillora_testing Qt6::Gui)
endif()
