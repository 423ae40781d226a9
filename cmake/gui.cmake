# The Qt windows: library cv612gui, the program cv612 and the window tests.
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

# The plain window logic (no widgets), when it is not defined elsewhere.
if(NOT TARGET cv612screenslogic)
  file(GLOB CV612_SCREENS_LOGIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/screens/logic/*.cpp)
  if(CV612_SCREENS_LOGIC_SOURCES)
    add_library(cv612screenslogic STATIC ${CV612_SCREENS_LOGIC_SOURCES})
    target_include_directories(cv612screenslogic PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(cv612screenslogic PUBLIC cv612perf)
  endif()
endif()

# Rich text to and from QTextDocument (Qt Gui, no widgets).
file(GLOB CV612_RTF_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/rtf/*.cpp)
add_library(cv612rtf STATIC ${CV612_RTF_SOURCES})
target_include_directories(cv612rtf PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(cv612rtf PUBLIC Qt6::Gui)

file(GLOB CV612_GUI_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/common/*.cpp
     ${CMAKE_SOURCE_DIR}/app/*.cpp
     ${CMAKE_SOURCE_DIR}/screens/*.cpp
     ${CMAKE_SOURCE_DIR}/wb/*.cpp
     ${CMAKE_SOURCE_DIR}/airportdb/*.cpp)
list(REMOVE_ITEM CV612_GUI_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
add_library(cv612gui STATIC ${CV612_GUI_SOURCES})
set_target_properties(cv612gui PROPERTIES AUTOMOC ON)
target_include_directories(cv612gui PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(cv612gui PRIVATE CV612_BUILD_DEFAULTS="${CV612_DEFAULTS_DIR}")
target_link_libraries(cv612gui PUBLIC cv612perf cv612rtf Qt6::Widgets Qt6::PrintSupport Qt6::Network)
if(TARGET cv612applogic)
  target_link_libraries(cv612gui PUBLIC cv612applogic)
endif()
if(TARGET cv612screenslogic)
  target_link_libraries(cv612gui PUBLIC cv612screenslogic)
endif()
target_link_libraries(cv612gui PUBLIC cv612airportdblogic)
if(TARGET cv612wblogic)
  target_link_libraries(cv612gui PUBLIC cv612wblogic)
endif()
add_dependencies(cv612gui cv612_pictures)

add_executable(cv612 ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(cv612 PRIVATE cv612gui)

find_package(Qt6 REQUIRED COMPONENTS Test)
cv612_test_folder(test_app app cv612gui Qt6::Test)
cv612_test_folder(test_screens screens cv612gui Qt6::Test)
cv612_test_folder(test_wb wb cv612gui Qt6::Test)
cv612_test_folder(test_airportdb airportdb cv612gui Qt6::Test)
if(TARGET test_airportdb)
  target_compile_definitions(test_airportdb PRIVATE CV612_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
cv612_test_folder(test_app_rtf app/rtf cv612rtf)
target_compile_definitions(test_app_rtf PRIVATE CV612_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(CV612_BENCH)
  add_executable(cv612_bench_rtf ${CMAKE_SOURCE_DIR}/bench/rtf/bench_rtf.cpp)
  target_link_libraries(cv612_bench_rtf PRIVATE cv612rtf cv612applogic benchmark::benchmark)
endif()

install(TARGETS cv612 RUNTIME DESTINATION bin)
install(FILES ${CV612_PICTURES} ${CV612_SHIPPED_FILES} DESTINATION share/cv612)
