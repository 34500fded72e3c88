# The site's back-end: back-end/<role>/<path> ships as
# webtemplates/___shared/<path> of the program folder. Site templates override
# a shared file by its name there, so that layout is fixed whatever the role
# folder; the roles only sort the sources.
#
# Run as a script, it checks a back-end folder alone:
#   cmake -DBACK_END=<folder> -DPROGRAM_DATA=<folder> -P cmake/VlmBackEnd.cmake
set(VLM_BACK_END_ROLES engines templates scripts styles settings pictures)
set(VLM_BACK_END_TARGET webtemplates/___shared)

# vlm_back_end_check(<back_end> <program_data> [GENERATED <path>=<origin>...]):
# stops with a message naming both sources when two files land on the same
# path of the shared folder: two role folders, a role folder and the program
# folder's own files, or a role folder and a file the build makes there.
function(vlm_back_end_check back_end program_data)
  cmake_parse_arguments(A "" "" "GENERATED" ${ARGN})
  get_filename_component(back_end_name ${back_end} NAME)
  get_filename_component(program_data_name ${program_data} NAME)
  set(paths)
  set(origins)
  foreach(entry ${A_GENERATED})
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} path)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${entry}" ${split} -1 origin)
    list(APPEND paths ${path})
    list(APPEND origins "${origin}")
  endforeach()
  set(shipped ${program_data}/${VLM_BACK_END_TARGET})
  file(GLOB_RECURSE own LIST_DIRECTORIES false RELATIVE ${shipped} ${shipped}/*)
  foreach(path ${own})
    list(APPEND paths ${path})
    list(APPEND origins "${program_data_name}/${VLM_BACK_END_TARGET}/${path}")
  endforeach()
  foreach(role ${VLM_BACK_END_ROLES})
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${back_end}/${role} ${back_end}/${role}/*)
    foreach(path ${files})
      set(origin "${back_end_name}/${role}/${path}")
      list(FIND paths ${path} taken)
      if(NOT taken EQUAL -1)
        list(GET origins ${taken} first)
        # The indented lines keep CMake from wrapping the two names.
        message(FATAL_ERROR "Two files land on ${VLM_BACK_END_TARGET}/${path} of the program folder:\n"
                            "  ${first}\n  ${origin}\nRename or remove one of them.")
      endif()
      list(APPEND paths ${path})
      list(APPEND origins "${origin}")
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vlm_back_end_check(${BACK_END} ${PROGRAM_DATA})
endif()
