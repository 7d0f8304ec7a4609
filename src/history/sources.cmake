list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/history.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/chart_marks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/history_chart.cpp)
