# Shared helpers for the project's targets.

# Warnings for our own code only (library headers come in as SYSTEM). They are
# errors in our presets and CI (VETTRA_WERROR), never in a user's or a
# packager's build: another compiler or build type may warn where ours does not
# (GCC 12's -Wrestrict inside libstdc++ at -O3, for one).
function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(VETTRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A static library of our own code.
function(vt_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  vt_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY VT_LIBRARIES ${name})
endfunction()

# Links our libraries. Components register themselves from static initialisers,
# so every program takes the whole of each of our libraries it uses (directly or
# through another one): vt_finalize_programs() adds that once everything is defined.
function(vt_link target visibility)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # Linked in vt_finalize_programs(), whole archives first.
    set_property(TARGET ${target} APPEND PROPERTY VT_DIRECT_LIBS ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VT_PROGRAMS ${target})
  else()
    target_link_libraries(${target} ${visibility} ${ARGN})
  endif()
endfunction()

function(_vt_closure direct out)
  get_property(ours GLOBAL PROPERTY VT_LIBRARIES)
  set(seen "")
  foreach(d ${direct})
    if(d IN_LIST ours AND NOT d IN_LIST seen)
      list(APPEND seen ${d})
    endif()
  endforeach()
  set(todo ${seen})
  while(todo)
    list(POP_FRONT todo t)
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(deps ${t} ${prop})
      if(deps)
        foreach(d ${deps})
          if(d IN_LIST ours AND NOT d IN_LIST seen)
            list(APPEND seen ${d})
            list(APPEND todo ${d})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(vt_finalize_programs)
  get_property(programs GLOBAL PROPERTY VT_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  foreach(p ${programs})
    get_target_property(direct ${p} VT_DIRECT_LIBS)
    if(NOT direct)
      continue()
    endif()
    _vt_closure("${direct}" libs)
    set(items "")
    foreach(l ${libs})
      list(APPEND items "$<TARGET_FILE:${l}>")
    endforeach()
    # The whole archives come before anything else so that nothing is pulled twice;
    # the plain links after them bring the libraries' own dependencies.
    get_target_property(already ${p} LINK_LIBRARIES)
    if(NOT already)
      set(already "")
    endif()
    set_property(TARGET ${p} PROPERTY LINK_LIBRARIES "")
    target_link_libraries(${p} PRIVATE "-Wl,--whole-archive" ${items} "-Wl,--no-whole-archive" ${direct} ${already})
    foreach(l ${libs})
      add_dependencies(${p} ${l})
    endforeach()
  endforeach()
endfunction()

# A GoogleTest executable registered with CTest.
function(vt_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vt_warnings(${name})
  vt_link(${name} PRIVATE ${T_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VETTRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()
