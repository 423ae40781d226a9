# Fuzz targets: one per parser, each a libFuzzer program asserting what must
# hold of its parser. Built with clang only (-DCV612_FUZZ=ON); see
# fuzz/run.sh for running them.
set(CV612_FUZZ_TARGETS)
function(cv612_fuzz_target name)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(CV612_FUZZ_TARGETS ${CV612_FUZZ_TARGETS} ${name} PARENT_SCOPE)
endfunction()

cv612_fuzz_target(fuzz_numtext cv612base)
cv612_fuzz_target(fuzz_settings_file cv612settingsfile)
cv612_fuzz_target(fuzz_airport_file cv612screenslogic)
cv612_fuzz_target(fuzz_entry_checks cv612screenslogic)
cv612_fuzz_target(fuzz_airport_database cv612airportdblogic)
cv612_fuzz_target(fuzz_rtf cv612rtf)
cv612_fuzz_target(fuzz_wb_config cv612wblogic)
add_custom_target(fuzz_all DEPENDS ${CV612_FUZZ_TARGETS})
