# The Qt windows: one library per folder, the program cv612 and the window tests.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Network)

# Pictures the program ships, drawn at build time by our own tool.
add_executable(cv612_mkpictures ${CMAKE_SOURCE_DIR}/tools/mkpictures/mkpictures.cpp)
target_link_libraries(cv612_mkpictures PRIVATE Qt6::Gui)
set(CV612_DEFAULTS_DIR ${CMAKE_BINARY_DIR}/defaults)
set(CV612_PICTURES ${CV612_DEFAULTS_DIR}/VelquistSplash.jpg ${CV612_DEFAULTS_DIR}/GoButton.png
                   ${CV612_DEFAULTS_DIR}/WBCabin.png ${CV612_DEFAULTS_DIR}/WBTakeoffPoint.png)
add_custom_command(OUTPUT ${CV612_PICTURES}
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           $<TARGET_FILE:cv612_mkpictures> ${CV612_DEFAULTS_DIR}
                   DEPENDS cv612_mkpictures
                   COMMENT "Drawing the shipped pictures")
add_custom_target(cv612_pictures DEPENDS ${CV612_PICTURES})

# Data files the program ships as they are (the settings file of a first start).
set(CV612_SHIPPED_FILES ${CMAKE_SOURCE_DIR}/app/defaults/All82p.ini
    # The airport database and its date (tools/airportdb writes them).
    ${CMAKE_SOURCE_DIR}/app/defaults/Dvbhp1.hlp ${CMAKE_SOURCE_DIR}/app/defaults/Dvbhp2.hlp
    ${CMAKE_SOURCE_DIR}/app/defaults/DBdatumc.txt
    # The update server's address (the user may change it).
    ${CMAKE_SOURCE_DIR}/app/defaults/UpdateServer.txt
    # The weight-and-balance configurations and the selection.
    ${CMAKE_SOURCE_DIR}/app/defaults/WBconfig01.txt ${CMAKE_SOURCE_DIR}/app/defaults/WBconfig02.txt
    ${CMAKE_SOURCE_DIR}/app/defaults/WBconfigNum.txt)

# The help documents (rich text), one per topic of the help window.
file(GLOB CV612_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/defaults/dvbh0*.hlp)
list(APPEND CV612_SHIPPED_FILES ${CV612_HELP_FILES})
foreach(f ${CV612_SHIPPED_FILES})
  get_filename_component(_name ${f} NAME)
  configure_file(${f} ${CV612_DEFAULTS_DIR}/${_name} COPYONLY)
endforeach()

# The windows, one library per folder, each linking only the layers below it
# (see the README's picture).
function(cv612_gui_library target folder)
  cv612_library(${target} ${folder})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# The application state and the data folder (Qt Core).
cv612_gui_library(cv612common common cv612base Qt6::Core)
target_compile_definitions(cv612common PRIVATE CV612_BUILD_DEFAULTS="${CV612_DEFAULTS_DIR}")
# The takeoff and landing windows, the widget layer and the navigation interface.
cv612_gui_library(cv612screens screens cv612common cv612screenslogic cv612settingsfile cv612base
                  Qt6::Widgets)
# The weight-and-balance windows.
cv612_gui_library(cv612wb wb cv612screens cv612wblogic cv612common)
# The airport database windows and the update transfer.
cv612_gui_library(cv612airportdb airportdb cv612screens cv612airportdblogic cv612common
                  Qt6::Network)
# Start-up, settings, switching, output editor, printing, help: the whole program
# but its main().
cv612_gui_library(cv612app app cv612wb cv612airportdb cv612screens cv612common cv612rtf
                  cv612settingsfile cv612screenslogic Qt6::PrintSupport)
add_dependencies(cv612app cv612_pictures)

add_executable(cv612 ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(cv612 PRIVATE cv612app)

find_package(Qt6 REQUIRED COMPONENTS Test)
# Under the sanitizers the window tests look for use after free, double
# frees and undefined behaviour, not for leaks: the font library keeps
# allocations to the end on purpose, and with clang 14 the leak checker's
# own tracer crashes at the end of one of them
# (Startup.StaleTemporaryFilesOfTheProgramAreRemoved) however it ran.
if(CV612_SANITIZE OR CV612_FUZZ)
  set(CV612_TEST_PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
endif()
cv612_test_folder(test_app app cv612app Qt6::Test)
cv612_test_folder(test_screens screens cv612app Qt6::Test)
cv612_test_folder(test_wb wb cv612app Qt6::Test)
cv612_test_folder(test_airportdb airportdb cv612app Qt6::Test)
if(TARGET test_airportdb)
  target_compile_definitions(test_airportdb PRIVATE CV612_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
# The rich-text reader's tests run with the leak check like every test but
# the windows'.
set(CV612_TEST_PROPERTIES)
cv612_test_folder(test_app_rtf app/rtf cv612rtf)
target_compile_definitions(test_app_rtf PRIVATE CV612_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(CV612_BENCH)
  add_executable(cv612_bench_rtf ${CMAKE_SOURCE_DIR}/bench/rtf/bench_rtf.cpp)
  target_link_libraries(cv612_bench_rtf PRIVATE cv612rtf cv612base benchmark::benchmark)
  add_executable(cv612_bench_app ${CMAKE_SOURCE_DIR}/bench/app/bench_text_box.cpp)
  target_link_libraries(cv612_bench_app PRIVATE cv612app benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(cv612_bench_app PRIVATE ${CV612_TESTS_INCLUDE})
endif()

install(TARGETS cv612 RUNTIME DESTINATION bin)
install(FILES ${CV612_PICTURES} ${CV612_SHIPPED_FILES} DESTINATION share/cv612)
