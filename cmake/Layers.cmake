set(CommonHeaders
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library of every source under `folder`, standing on the libraries that follow.
# Its headers are reached through a link in the build tree that only its dependents are told of,
# so an include from a layer that stands on this one does not compile.
function(add_layer name folder)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(includeRoot ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includeRoot})
    file(CREATE_LINK ${folder} ${includeRoot}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${includeRoot})
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${CommonHeaders})
endfunction()
