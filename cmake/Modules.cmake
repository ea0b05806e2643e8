# A folder is a target, so that the linker keeps the includes pointing one way.

function(baccarat_glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# baccarat_add_module(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
function(baccarat_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    baccarat_glob_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# baccarat_add_program(name folder library...) builds the folder's main.cpp, which its module leaves out.
function(baccarat_add_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    add_dependencies(game ${name})
endfunction()

# baccarat_add_tests(name FOLDERS folder... LIBRARIES library...) makes the program name_tests.
function(baccarat_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
    baccarat_glob_sources(sources ${arg_FOLDERS})
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} GTest::gmock_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()
