list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/food_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/meal_totals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/food_delete.cpp
    ${CMAKE_CURRENT_LIST_DIR}/row_order.cpp
    ${CMAKE_CURRENT_LIST_DIR}/food_model.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/food_view.cpp)
