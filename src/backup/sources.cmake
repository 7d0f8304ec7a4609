list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/file_steps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/backup.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/data_commands.cpp)
