# Adds every .cpp file in and below the calling folder to a target. main.cpp belongs to a program of its own.
function(brisken_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# One layer of the code, holding the given folders of src/. Headers are included by their path under src/, but a layer
# sees only its own folders and, through what it links, those of the layers below it: each layer gets an include root
# of its own in the build folder, with a link to each of its folders, so an include that points up does not compile.
function(brisken_layer target)
  add_library(${target} STATIC)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A GoogleTest program that links the given libraries; each of its cases is a CTest test.
function(brisken_test_program target)
  add_executable(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
