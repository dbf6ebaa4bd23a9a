# The layers are object libraries, so every component registers itself without being named anywhere.
# Each layer's tests link it with the layers below and nothing else: the linker refuses a call upwards.

# cog_add_layer(<name> <folder>...)
function(cog_add_layer name)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(sources)
        add_library(cog_${name} OBJECT ${sources})
        target_link_libraries(cog_${name} PUBLIC cog_common)
        list(APPEND COG_LAYERS cog_${name})
    endif()
    set(COG_LAYERS ${COG_LAYERS} PARENT_SCOPE)
    set(COG_LAYERS_UP_TO_${name} ${COG_LAYERS} PARENT_SCOPE)
endfunction()

# cog_add_program(<name> <top layer> <source>...)
function(cog_add_program name layer)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${COG_LAYERS_UP_TO_${layer}})
    add_dependencies(${name} sounds)
endfunction()
