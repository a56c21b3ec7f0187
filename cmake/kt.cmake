# The kinds of thing that we build. Each function takes
#   FROM <folder>...   every .cpp and .rc below these folders (default: the current one)
#   SOURCES <file>...  single files, in place of or beside FROM
#   LINK <library>...

set(KT_DRIVER_DIR ${CMAKE_BINARY_DIR}/driver)   # everything that gets installed
set(KT_TESTS_DIR ${CMAKE_BINARY_DIR}/tests)     # test programs and scripted libraries
set(KT_ARTWORK_DIR ${CMAKE_BINARY_DIR}/artwork) # the icons and bitmaps, and a resource script for each library
set(KT_IN_WINE ${CMAKE_SOURCE_DIR}/tools/in-wine)

add_custom_target(driver ALL)

macro(kt_parse_arguments)
    cmake_parse_arguments(arg "" "FILE;DEF;INTO" "FROM;SOURCES;LINK" ${ARGN})
    if(NOT arg_FROM AND NOT arg_SOURCES)
        set(arg_FROM .)
    endif()
    foreach(folder IN LISTS arg_FROM)
        get_filename_component(folder ${folder} ABSOLUTE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.rc)
        list(APPEND arg_SOURCES ${found})
    endforeach()
endmacro()

# Gives a target its exact file name, in build/driver/ unless INTO names another folder.
macro(kt_place name)
    if(NOT arg_INTO)
        set(arg_INTO ${KT_DRIVER_DIR})
        add_dependencies(driver ${name})
    endif()
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_FILE} PREFIX "" SUFFIX ""
        RUNTIME_OUTPUT_DIRECTORY ${arg_INTO} LIBRARY_OUTPUT_DIRECTORY ${arg_INTO})
endmacro()

# kt_add_library(<name> ...): a static library.
function(kt_add_library name)
    kt_parse_arguments(${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# kt_add_dll(<name> FILE <NAME.DLL> [DEF <file.def>] [INTO <folder>] ...)
# Its code is also the static library <name>_code, which tests of plain functions link.
function(kt_add_dll name)
    kt_parse_arguments(${ARGN})
    set(code ${arg_SOURCES})
    list(FILTER code INCLUDE REGEX "\\.cpp$")
    list(FILTER arg_SOURCES EXCLUDE REGEX "\\.cpp$")
    add_library(${name} MODULE ${arg_SOURCES} ${arg_DEF})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_options(${name} PRIVATE LINKER:--exclude-all-symbols)
    if(code)
        kt_add_library(${name}_code SOURCES ${code} LINK common ${arg_LINK})
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_code> ${CMAKE_SOURCE_DIR}/platform/library_unload.cpp)
        target_link_options(${name} PRIVATE LINKER:--wrap=__gthr_win32_mutex_destroy) # See library_unload.cpp.
        target_link_libraries(${name} PRIVATE common ${arg_LINK})
    endif()
    kt_place(${name})
endfunction()

# kt_add_artwork(<name> <script>): gives a library the pictures of a script that artwork/ writes.
function(kt_add_artwork name script)
    set_source_files_properties(${KT_ARTWORK_DIR}/${script} PROPERTIES GENERATED TRUE)
    target_sources(${name} PRIVATE ${KT_ARTWORK_DIR}/${script})
    add_dependencies(${name} artwork)
endfunction()

# kt_add_program(<name> FILE <NAME.EXE> [INTO <folder>] ...): a program that begins at wmain, or at wWinMain
# once its WIN32_EXECUTABLE property is set.
function(kt_add_program name)
    kt_parse_arguments(${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK} common)
    target_link_options(${name} PRIVATE -municode)
    kt_place(${name})
endfunction()

# kt_add_tests(<name> ... [RUN <option>...]): the doctest program build/tests/<name>_tests.exe, run with these options.
function(kt_add_tests name)
    cmake_parse_arguments(test "" "" "RUN" ${ARGN})
    kt_add_program(${name}_tests FILE ${name}_tests.exe INTO ${KT_TESTS_DIR} ${test_UNPARSED_ARGUMENTS})
    target_link_libraries(${name}_tests PRIVATE test_main test_support)
    kt_add_test_run(${name} ${name}_tests ${test_RUN})
endfunction()

# kt_add_test_run(<name> <program> <option>...): one more run of a test program, say with some of its test cases.
function(kt_add_test_run name program)
    add_test(NAME ${name} COMMAND ${KT_IN_WINE} $<TARGET_FILE:${program}> ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# kt_add_bench(<name> ...): build/bench/<name>_bench.exe, which prints its lines of the table of ./kt bench.
function(kt_add_bench name)
    kt_add_program(${name}_bench FILE ${name}_bench.exe INTO ${CMAKE_BINARY_DIR}/bench ${ARGN})
    target_link_libraries(${name}_bench PRIVATE bench_support)
endfunction()

# Adds every folder directly below the current one that has a CMakeLists.txt.
function(kt_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()
