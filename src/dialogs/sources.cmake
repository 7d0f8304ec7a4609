list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_food.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_options.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/dialog_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formDBInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formOptions.cpp)
