# The food reference's SQLite file, built from the text files in data/food-reference by a small
# tool that splits names with the program's own words(), written beside the executable (where
# default_path() finds it in a build tree) and installed to share/brevanto.
add_executable(make_food_reference_db ${CMAKE_CURRENT_LIST_DIR}/make_food_reference_db.cpp)
target_link_libraries(make_food_reference_db PRIVATE brevanto_core)

set(BREVANTO_FOOD_DATA ${PROJECT_SOURCE_DIR}/data/food-reference)
# Where the brevanto executable is built (an OUTPUT cannot name a target's folder).
set(BREVANTO_FOOD_REFERENCE ${CMAKE_CURRENT_BINARY_DIR}/food-reference.sqlite
    CACHE INTERNAL "The built food reference")
add_custom_command(OUTPUT ${BREVANTO_FOOD_REFERENCE}
    COMMAND make_food_reference_db ${BREVANTO_FOOD_DATA}/foods.tsv
            ${BREVANTO_FOOD_DATA}/measures.tsv ${BREVANTO_FOOD_REFERENCE}
    DEPENDS make_food_reference_db ${BREVANTO_FOOD_DATA}/foods.tsv
            ${BREVANTO_FOOD_DATA}/measures.tsv
    COMMENT "Building the food reference"
    VERBATIM)
add_custom_target(food_reference ALL DEPENDS ${BREVANTO_FOOD_REFERENCE})
install(FILES ${BREVANTO_FOOD_REFERENCE} DESTINATION share/brevanto)
# The program run from the build tree finds its reference beside it, whichever target was built.
add_dependencies(brevanto food_reference)
