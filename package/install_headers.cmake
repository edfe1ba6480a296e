# Run by cmake --install (and cpack): installs the headers of each folder named in FOLDERS from
# SOURCE_DIR to include/velkor/<folder>/, their includes of one another put under the same prefix
# ("base/text.h" becomes "velkor/base/text.h"), so that a consumer needs only include/ on its path.
# The headers are written into STAGING_DIR first and installed from there.
list(JOIN FOLDERS "|" folderPattern)
foreach(folder IN LISTS FOLDERS)
  file(GLOB headers RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.h)
  set(staged)
  foreach(header IN LISTS headers)
    file(READ ${SOURCE_DIR}/${folder}/${header} content)
    string(REGEX REPLACE "#include \"(${folderPattern})/" "#include \"velkor/\\1/" content
                         "${content}")
    file(WRITE ${STAGING_DIR}/${folder}/${header} "${content}")
    list(APPEND staged ${STAGING_DIR}/${folder}/${header})
  endforeach()
  file(INSTALL ${staged} DESTINATION ${CMAKE_INSTALL_PREFIX}/${INCLUDE_DIR}/velkor/${folder})
endforeach()
