list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/recipes.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/formRecipes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/ingredient_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/recipe_card.cpp)
