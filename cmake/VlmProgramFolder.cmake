# The program folder: what program-folder/ holds with the back-end's role
# folders laid into webtemplates/___shared/, plus jQuery (minified, under
# the name the sites load it by) from Debian's libjs-jquery, jQuery UI with its
# base theme from libjs-jquery-ui, and the sample project, beside the programs in the build
# tree's bin/ and under <prefix>/lib/vellomar/ when installed.

include(VlmBackEnd)
set(VLM_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(VLM_PROGRAM_SOURCE ${PROJECT_SOURCE_DIR}/program-folder)
set(VLM_BACK_END ${PROJECT_SOURCE_DIR}/back-end)
# The shipped data assembled from both, as the program folder and the
# installed program get it; tests read the shipped files here.
set(VLM_PROGRAM_DATA ${PROJECT_BINARY_DIR}/program-data)
set(VLM_INSTALL_DIR lib/vellomar)
# The start dialog offers the sample by this folder name in the projects folder.
set(VLM_SAMPLE_SOURCE ${PROJECT_SOURCE_DIR}/samples/demo)
set(VLM_SAMPLE_FOLDER "data/Demo Personal Site")

find_file(VLM_JQUERY_MIN jquery.min.js PATHS /usr/share/javascript/jquery NO_DEFAULT_PATH)
if(NOT VLM_JQUERY_MIN)
  message(FATAL_ERROR "jquery.min.js of Debian's libjs-jquery is missing; scripts/install-deps brings it")
endif()
# jQuery UI goes into ___shared/jquery-ui/ as the sites get it: the script, the
# theme's sheet and the pictures the sheet names.
set(vlm_jquery_ui_root /usr/share/javascript/jquery-ui)
find_file(VLM_JQUERY_UI jquery-ui.min.js PATHS ${vlm_jquery_ui_root} NO_DEFAULT_PATH)
find_file(VLM_JQUERY_UI_THEME jquery-ui.min.css PATHS ${vlm_jquery_ui_root}/themes/base NO_DEFAULT_PATH)
if(NOT VLM_JQUERY_UI OR NOT VLM_JQUERY_UI_THEME)
  message(FATAL_ERROR "jQuery UI of Debian's libjs-jquery-ui is missing; scripts/install-deps brings it")
endif()
file(GLOB vlm_jquery_ui_images ${vlm_jquery_ui_root}/themes/base/images/*.png)
set(vlm_jquery_ui_dir ${VLM_PROGRAM_DIR}/webtemplates/___shared/jquery-ui)

# The files the build itself puts into the shared folder, which no back-end
# file may take the place of.
set(vlm_generated_shared "jquery.js=the build's copy of libjs-jquery" "wizard.zip=the build's zip of program-archives/wizard/")
foreach(picture ${vlm_jquery_ui_images} jquery-ui.min.js jquery-ui.min.css)
  get_filename_component(name ${picture} NAME)
  get_filename_component(extension ${picture} LAST_EXT)
  set(folder jquery-ui/)
  if(extension STREQUAL ".png")
    set(folder jquery-ui/images/)
  endif()
  list(APPEND vlm_generated_shared "${folder}${name}=the build's copy of libjs-jquery-ui")
endforeach()
foreach(scheme white dark nivo)
  list(APPEND vlm_generated_shared "multibox/fancybox_${scheme}.zip=the build's zip of program-archives/multibox/")
endforeach()
vlm_back_end_check(${VLM_BACK_END} ${VLM_PROGRAM_SOURCE} GENERATED ${vlm_generated_shared})

# Assembled again whole when a data file changed, so that a file moved or
# removed in the sources is gone from the tests' view too.
file(GLOB_RECURSE vlm_program_data_files CONFIGURE_DEPENDS ${VLM_PROGRAM_SOURCE}/* ${VLM_BACK_END}/*)
set(vlm_program_data_stamp ${PROJECT_BINARY_DIR}/program-data.stamp)
set(vlm_lay_roles)
foreach(role ${VLM_BACK_END_ROLES})
  list(APPEND vlm_lay_roles COMMAND ${CMAKE_COMMAND} -E copy_directory ${VLM_BACK_END}/${role}
       ${VLM_PROGRAM_DATA}/${VLM_BACK_END_TARGET})
endforeach()
add_custom_command(
  OUTPUT ${vlm_program_data_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VLM_PROGRAM_DATA}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VLM_PROGRAM_SOURCE} ${VLM_PROGRAM_DATA}
  # The folder's README is for developers, not part of the program.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VLM_PROGRAM_DATA}/README.md
  ${vlm_lay_roles}
  COMMAND ${CMAKE_COMMAND} -E touch ${vlm_program_data_stamp}
  DEPENDS ${vlm_program_data_files}
  COMMENT "Program data: assembling program-folder/ and back-end/ into ${VLM_PROGRAM_DATA}"
  VERBATIM)
add_custom_target(vlm_program_data DEPENDS ${vlm_program_data_stamp})

# Copied again only when a data file changed; files the programs wrote into
# the build's program folder have other names and stay.
set(vlm_program_stamp ${PROJECT_BINARY_DIR}/program-folder.stamp)
add_custom_command(
  OUTPUT ${vlm_program_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VLM_PROGRAM_DATA} ${VLM_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${VLM_JQUERY_MIN} ${VLM_PROGRAM_DIR}/webtemplates/___shared/jquery.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${vlm_jquery_ui_dir}/images
  COMMAND ${CMAKE_COMMAND} -E copy ${VLM_JQUERY_UI} ${VLM_JQUERY_UI_THEME} ${vlm_jquery_ui_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${vlm_jquery_ui_images} ${vlm_jquery_ui_dir}/images
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VLM_PROGRAM_DIR}/temp ${VLM_PROGRAM_DIR}/backup
          ${VLM_PROGRAM_DIR}/downloads
  COMMAND ${CMAKE_COMMAND} -E touch ${vlm_program_stamp}
  DEPENDS ${vlm_program_data_stamp} ${VLM_JQUERY_MIN} ${VLM_JQUERY_UI} ${VLM_JQUERY_UI_THEME}
  COMMENT "Program folder: copying the program data into ${VLM_PROGRAM_DIR}"
  VERBATIM)
# Archives the program unpacks itself (the new-site wizard), zipped from
# program-archives/<name>/ with their folder as the entries' first part.
file(GLOB_RECURSE vlm_wizard_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/program-archives/wizard/*)
set(vlm_wizard_zip ${VLM_PROGRAM_DIR}/webtemplates/___shared/wizard.zip)
add_custom_command(
  OUTPUT ${vlm_wizard_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VLM_PROGRAM_DIR}/webtemplates/___shared
  COMMAND ${CMAKE_COMMAND} -E tar cf ${vlm_wizard_zip} --format=zip --mtime=2024-01-01 wizard
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/program-archives
  DEPENDS ${vlm_wizard_files}
  COMMENT "Program folder: zipping the wizard into ${vlm_wizard_zip}"
  VERBATIM)

# The lightbox archives, one a colour scheme: the common script under the
# main script name the scheme's family uses, the common layout sheet and the
# scheme's own sheet, all at the archive's top (they unpack into a site's
# extimages/scripts/).
set(vlm_multibox_source ${PROJECT_SOURCE_DIR}/program-archives/multibox)
set(vlm_multibox_zips)
foreach(scheme white dark nivo)
  if(scheme STREQUAL "nivo")
    set(main nivo-lightbox)
  else()
    set(main fancybox)
  endif()
  set(stage ${PROJECT_BINARY_DIR}/program-archives/multibox/${scheme})
  set(zip ${VLM_PROGRAM_DIR}/webtemplates/___shared/multibox/fancybox_${scheme}.zip)
  file(MAKE_DIRECTORY ${stage})
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VLM_PROGRAM_DIR}/webtemplates/___shared/multibox
    COMMAND ${CMAKE_COMMAND} -E copy ${vlm_multibox_source}/lightbox.js ${stage}/${main}.js
    COMMAND ${CMAKE_COMMAND} -E copy ${vlm_multibox_source}/lightbox.css ${vlm_multibox_source}/${scheme}/${main}.css
            ${stage}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=2024-01-01 ${main}.js ${main}.css lightbox.css
    WORKING_DIRECTORY ${stage}
    DEPENDS ${vlm_multibox_source}/lightbox.js ${vlm_multibox_source}/lightbox.css
            ${vlm_multibox_source}/${scheme}/${main}.css
    COMMENT "Program folder: zipping the ${scheme} lightbox into ${zip}"
    VERBATIM)
  list(APPEND vlm_multibox_zips ${zip})
endforeach()

add_custom_target(vlm_sample_project ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${VLM_SAMPLE_SOURCE} "-DTARGET=${VLM_PROGRAM_DIR}/${VLM_SAMPLE_FOLDER}"
          -P ${PROJECT_SOURCE_DIR}/cmake/VlmSeedSample.cmake
  VERBATIM)
add_custom_target(vlm_program_folder ALL DEPENDS ${vlm_program_stamp} ${vlm_wizard_zip} ${vlm_multibox_zips})
add_dependencies(vlm_program_folder vlm_sample_project vlm_program_data)

set(vlm_read_only_file OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(vlm_read_only_folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(DIRECTORY ${VLM_PROGRAM_DATA}/ DESTINATION ${VLM_INSTALL_DIR}
        FILE_PERMISSIONS ${vlm_read_only_file}
        DIRECTORY_PERMISSIONS ${vlm_read_only_folder})
install(DIRECTORY ${VLM_SAMPLE_SOURCE}/ DESTINATION "${VLM_INSTALL_DIR}/${VLM_SAMPLE_FOLDER}"
        FILE_PERMISSIONS ${vlm_read_only_file}
        DIRECTORY_PERMISSIONS ${vlm_read_only_folder})
install(FILES ${VLM_JQUERY_MIN} DESTINATION ${VLM_INSTALL_DIR}/webtemplates/___shared RENAME jquery.js
        PERMISSIONS ${vlm_read_only_file})
install(FILES ${VLM_JQUERY_UI} ${VLM_JQUERY_UI_THEME} DESTINATION ${VLM_INSTALL_DIR}/webtemplates/___shared/jquery-ui
        PERMISSIONS ${vlm_read_only_file})
install(FILES ${vlm_jquery_ui_images} DESTINATION ${VLM_INSTALL_DIR}/webtemplates/___shared/jquery-ui/images
        PERMISSIONS ${vlm_read_only_file})
install(FILES ${vlm_wizard_zip} DESTINATION ${VLM_INSTALL_DIR}/webtemplates/___shared PERMISSIONS ${vlm_read_only_file})
install(FILES ${vlm_multibox_zips} DESTINATION ${VLM_INSTALL_DIR}/webtemplates/___shared/multibox
        PERMISSIONS ${vlm_read_only_file})
