# The program's catalogues. The .ts files in translations/ are the source: lrelease compiles them
# into translations/ beside the executable (where languages::translations_dir() finds them in a
# build tree), and they are installed to share/brevanto/translations. After texts change,
#   cmake --build build --target update_translations
# brings the .ts files up to date with the code for the translators.
set(BREVANTO_LANGUAGES de es fr pt_BR)
set(BREVANTO_TS_FILES)
foreach(language ${BREVANTO_LANGUAGES})
    list(APPEND BREVANTO_TS_FILES ${PROJECT_SOURCE_DIR}/translations/brevanto_${language}.ts)
endforeach()
set(BREVANTO_TRANSLATIONS_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations
    CACHE INTERNAL "Where the compiled catalogues are built")
set_source_files_properties(${BREVANTO_TS_FILES} PROPERTIES
    OUTPUT_LOCATION ${BREVANTO_TRANSLATIONS_DIR})

file(GLOB_RECURSE BREVANTO_HEADERS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
# Line numbers would make every change of the code a change of four catalogues.
qt6_add_lupdate(brevanto TS_FILES ${BREVANTO_TS_FILES}
    SOURCES ${CORE_SOURCES} ${UI_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp
            ${BREVANTO_HEADERS}
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
    OPTIONS -locations none -no-obsolete -no-ui-lines)
# -nounfinished: a text not yet translated stays in English rather than showing as empty.
qt6_add_lrelease(brevanto TS_FILES ${BREVANTO_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE BREVANTO_QM_FILES
    OPTIONS -silent -nounfinished)
install(FILES ${BREVANTO_QM_FILES} DESTINATION share/brevanto/translations)
