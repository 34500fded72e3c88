# Runs the layer check for one link: cmake -DSELF=<folder> -DDEP=<library> -P layer_check.cmake
# Fails with the check's message when DEP's folder comes after SELF.
include(${CMAKE_CURRENT_LIST_DIR}/../VlmLayers.cmake)
_vlm_check_layers(${SELF} core DEPS ${DEP})
message(STATUS "${SELF} may link ${DEP}")
