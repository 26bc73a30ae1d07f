# The code page 932 tables (src/runtime/Cp932Tables.h), generated at build
# time from the build machine's iconv by tools/WriteCp932Tables.cpp, so that
# no table is kept in the repository and every build converts as glibc does.
#
#   tovari_add_cp932_tables(<target>)
#
# adds the generated source to <target>. When the program is compiled for
# another machine (the web build), the generator is compiled for the build
# machine with its own C++ compiler, since only there does iconv know CP932.
set(TOVARI_CP932_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(tovari_add_cp932_tables target)
  set(generator_source ${TOVARI_CP932_ROOT}/tools/WriteCp932Tables.cpp)
  set(header ${TOVARI_CP932_ROOT}/src/runtime/Cp932Tables.h)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/Cp932Tables.cpp)
  if(CMAKE_CROSSCOMPILING)
    find_program(TOVARI_BUILD_MACHINE_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(generator ${CMAKE_CURRENT_BINARY_DIR}/write_cp932_tables)
    add_custom_command(OUTPUT ${generator}
      COMMAND ${TOVARI_BUILD_MACHINE_CXX} -std=c++20 -O2 -I${TOVARI_CP932_ROOT}/src -o ${generator} ${generator_source}
      DEPENDS ${generator_source} ${header}
      COMMENT "Compiling the CP932 table generator for the build machine")
  else()
    if(NOT TARGET tovari_write_cp932_tables)
      add_executable(tovari_write_cp932_tables ${generator_source})
      target_include_directories(tovari_write_cp932_tables PRIVATE ${TOVARI_CP932_ROOT}/src)
    endif()
    set(generator tovari_write_cp932_tables)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
    COMMAND ${generator} ${output}
    DEPENDS ${generator}
    COMMENT "Writing the CP932 tables from iconv")
  target_sources(${target} PRIVATE ${output})
endfunction()
