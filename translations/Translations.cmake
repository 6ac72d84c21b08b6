# The program's translations: translations/omq_<language>.ts in the
# repository, compiled by lrelease into .qm files embedded as resources
# under :/translations. Qt's own catalogue (qtbase_<language>.qm) is loaded
# from Qt's translations folder at run time.
#
# After adding or changing a text in the code or in a form:
#   cmake --build build --target omq_lupdate
# then translate the new entries in every .ts file (entries marked
# type="unfinished"). To add a language, add it to OMQ_LANGUAGES and run
# the same target: it creates the new .ts file.

set(OMQ_LANGUAGES de es fr it ja pt_BR zh_CN)

set(OMQ_TS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(OMQ_TS_FILES)
foreach(language IN LISTS OMQ_LANGUAGES)
  list(APPEND OMQ_TS_FILES ${OMQ_TS_DIR}/omq_${language}.ts)
endforeach()

# Everything lupdate reads: our code and forms. The core marks its messages
# with OMQ_TRANSLATE_NOOP, which lupdate reads as QT_TRANSLATE_NOOP. No
# source locations are kept, so that moving code does not touch the .ts files.
set(OMQ_L10N_SOURCES
  ${PROJECT_SOURCE_DIR}/core ${PROJECT_SOURCE_DIR}/ui ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/forms)
set(OMQ_LUPDATE_OPTIONS
  -silent -locations none -no-ui-lines -source-language en
  -extensions cpp,h,ui -tr-function-alias QT_TRANSLATE_NOOP+=OMQ_TRANSLATE_NOOP)

find_program(OMQ_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
find_program(OMQ_LUPDATE lupdate)
find_program(OMQ_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
find_program(OMQ_LRELEASE lrelease)
if(NOT OMQ_LUPDATE OR NOT OMQ_LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease are missing: install Debian's qt6-l10n-tools (scripts/setup.sh)")
endif()

# Where Qt keeps its own catalogues, for the program to find qtbase_*.qm.
set(OMQ_QT_TRANSLATIONS_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})

# Rewrites the .ts files from the sources: new texts come in unfinished,
# texts gone from the sources are dropped.
add_custom_target(omq_lupdate
  COMMAND ${OMQ_LUPDATE} ${OMQ_LUPDATE_OPTIONS} -no-obsolete ${OMQ_L10N_SOURCES} -ts ${OMQ_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating translations/omq_*.ts from the sources"
  VERBATIM)

# Compiles the .ts files and embeds the result in target's resources.
function(omq_add_translations target)
  set(qm_files)
  foreach(language IN LISTS OMQ_LANGUAGES)
    set(ts ${OMQ_TS_DIR}/omq_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/omq_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${OMQ_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling omq_${language}.ts"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} "translations" PREFIX "/translations"
                   BASE ${CMAKE_CURRENT_BINARY_DIR}/translations FILES ${qm_files})
endfunction()
