list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/diary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/day_totals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/diary_model.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/formDiary.cpp)
