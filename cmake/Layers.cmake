# A layer is a static library made of every .cpp below its folder. It links only the layers above it, so a call
# into a later layer is a link error.
#
#   lumenvale_layer(NAME lv_core DEPS lv_os PRIVATE_DEPS ZLIB::ZLIB)
function(lumenvale_layer)
  cmake_parse_arguments(LAYER "" "NAME" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${LAYER_NAME} STATIC ${sources})
  target_include_directories(${LAYER_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/source)
  target_link_libraries(${LAYER_NAME} PUBLIC ${LAYER_DEPS} PRIVATE ${LAYER_PRIVATE_DEPS})
endfunction()

# One GoogleTest executable for each folder of tests/, named after the layer it tests. Tests that need something
# beyond the build (an X display) carry a label, and a folder holding them is excluded from its parent's executable.
#
#   lumenvale_tests(NAME core_tests DEPS lv_core)
#   lumenvale_tests(NAME screen_display_tests DEPS lv_os LABELS display)
function(lumenvale_tests)
  cmake_parse_arguments(TESTS "" "NAME" "DEPS;EXCLUDE;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS TESTS_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${TESTS_NAME} ${sources})
  target_link_libraries(${TESTS_NAME} PRIVATE ${TESTS_DEPS} lv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(${TESTS_NAME} lumenvale-plugins)
  set_target_properties(${TESTS_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  if("display" IN_LIST TESTS_LABELS)
    # They drive the window system in their own process, so its code is linked in whole.
    target_link_libraries(${TESTS_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,lv_screen_gtk>")
  endif()
  set(labels "")
  if(TESTS_LABELS)
    set(labels LABELS "${TESTS_LABELS}")
  endif()
  gtest_discover_tests(${TESTS_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "LUMENVALE_MODULE=$<TARGET_FILE:lumenvale-plugins>" ${labels})
endfunction()
