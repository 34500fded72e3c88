# Runs the #include check on a tree of one file it writes:
# cmake -DWORK=<empty folder> -DFILE=<path in the tree> -DINCLUDE=<header> -P include_check.cmake
# Fails with the check's message when File may not include Include.
include(${CMAKE_CURRENT_LIST_DIR}/../VlmLayers.cmake)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/${FILE} "// A file of the layer.\n\n#include <string>\n#include \"${INCLUDE}\"\n")
vlm_check_layer_includes(${WORK})
message(STATUS "${FILE} may include ${INCLUDE}")
