# Helpers shared by every folder: one library target per folder, one test executable per test file.
include(GoogleTest)

function(velkor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  # GCC 12 at -O3 raises false alarms inside libstdc++'s strings: an overlapping copy in "[" + text,
  # an uninitialised member in a list of aggregates that hold strings. The clang build still warns
  # of uninitialised reads.
  set(gcc12 "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
  target_compile_options(${target} PRIVATE "$<${gcc12}:-Wno-restrict;-Wno-maybe-uninitialized>")
  if(VELKOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# velkor_add_library(name SOURCES ... [DEPS ...]) makes velkor_<name> with the alias velkor::<name>;
# installed, it is Velkor::<name>, its headers under include/velkor/<name>/.
function(velkor_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(velkor_${name} STATIC ${ARG_SOURCES})
  add_library(velkor::${name} ALIAS velkor_${name})
  set_target_properties(velkor_${name} PROPERTIES EXPORT_NAME ${name})
  target_include_directories(velkor_${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_compile_features(velkor_${name} PUBLIC cxx_std_20)
  target_link_libraries(velkor_${name} PUBLIC ${ARG_DEPS})
  velkor_warnings(velkor_${name})
endfunction()

# velkor_add_test(name SOURCES ... [DEPS ...]) makes one GoogleTest executable registered with CTest.
function(velkor_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  velkor_warnings(${name})
  # Under Wine (a build for Windows) listing the tests can take a few seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# velkor_test_without_avx2(name) runs the tests of a test executable again on the portable
# variants of the vector loops, which a processor with AVX2 would not run otherwise.
function(velkor_test_without_avx2 name)
  gtest_discover_tests(${name} TEST_SUFFIX ".WithoutAvx2" TEST_LIST ${name}_WITHOUT_AVX2
                       DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELKOR_NO_AVX2=1")
endfunction()

# velkor_test_without_avx512(name) runs them again on the AVX2 variants of the loops that have
# AVX-512 ones, which a processor with AVX-512 would not run otherwise.
function(velkor_test_without_avx512 name)
  gtest_discover_tests(${name} TEST_SUFFIX ".WithoutAvx512" TEST_LIST ${name}_WITHOUT_AVX512
                       DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELKOR_NO_AVX512=1")
endfunction()

# velkor_add_bench(name SOURCES ... [DEPS ...]) makes one Google Benchmark executable (not a test).
function(velkor_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  velkor_warnings(${name})
endfunction()

# velkor_windows_version(target description) writes the version resource of a program of the build
# for Windows (the description, the version and the licence) and gives its path in VELKOR_VERSION_RC,
# for the program's resource script to include.
function(velkor_windows_version target description)
  set(VELKOR_PROGRAM_DESCRIPTION "${description}")
  get_target_property(VELKOR_PROGRAM_FILE ${target} NAME)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/package/windows/version.rc.in ${rc} @ONLY)
  set(VELKOR_VERSION_RC ${rc} PARENT_SCOPE)
endfunction()

# velkor_add_windows_resources(target description) gives a program of the build for Windows the
# program's icon (velkor.ico, which the build for the build machine draws, cmake/HostTools.cmake)
# and its version resource. A program with pictures of its own writes one resource script that
# holds them all instead: the icon images of two scripts take the same numbers, and the linker
# keeps one script's.
function(velkor_add_windows_resources target description)
  velkor_windows_version(${target} "${description}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/package/windows/velkor.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target}
                              PROPERTIES OBJECT_DEPENDS "${VELKOR_ICON};${VELKOR_VERSION_RC}")
  add_dependencies(${target} velkor_host_tools)
endfunction()
