# libbaccarat.so: the game and the engine under it, whole, so that its hosts share one copy of their state.

get_directory_property(modules DIRECTORY Classes BUILDSYSTEM_TARGETS)
list(APPEND modules engine_base engine sdk)
list(TRANSFORM modules REPLACE ".+" "$<TARGET_OBJECTS:\\0>" OUTPUT_VARIABLE objects)

add_library(baccarat_library SHARED Classes/main.cpp Classes/GameApplication.cpp ${objects})
target_link_libraries(baccarat_library PRIVATE ${modules} PUBLIC fmt::fmt)
target_include_directories(baccarat_library PUBLIC $<TARGET_PROPERTY:model,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_options(baccarat_library PRIVATE LINKER:--no-undefined)
set_target_properties(baccarat_library PROPERTIES OUTPUT_NAME baccarat)

# The Java bridge needs only the JDK's headers; nothing links a Java machine into the game.
baccarat_glob_sources(java_bridge platform/java)
target_sources(baccarat_library PRIVATE ${java_bridge})
target_link_libraries(baccarat_library PRIVATE JNI::JNI)
