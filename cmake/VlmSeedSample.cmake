# Run as a script (cmake -P): puts the sample project into the program
# folder's projects once, so a user's changes to it survive later builds.
#   -DSOURCE=<samples/demo> -DTARGET=<bin/data/<sample name>>
if(NOT EXISTS "${TARGET}/Web.xml")
  file(MAKE_DIRECTORY "${TARGET}")
  file(COPY "${SOURCE}/" DESTINATION "${TARGET}")
endif()
