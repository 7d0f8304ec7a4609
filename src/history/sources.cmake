list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/history.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/chart_marks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/history_chart.cpp)
