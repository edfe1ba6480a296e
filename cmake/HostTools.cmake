# What a build for Windows runs on the build machine, built by a build of this tree for the build
# machine (VELKOR_HOST_TOOLS, in host/ of the build folder): velkor-text, whose output the one for
# Windows must match byte for byte, and the program's icons, drawn with Qt.
include(ExternalProject)
set(VELKOR_HOST_DIR ${PROJECT_BINARY_DIR}/host)
set(VELKOR_HOST_VELKOR_TEXT ${VELKOR_HOST_DIR}/cli/velkor-text)
# velkor.ico, the icon of every program for Windows, here at a path that stays.
set(VELKOR_ICON ${VELKOR_HOST_DIR}/package/icons/velkor.ico)
ExternalProject_Add(velkor_host_tools
                    SOURCE_DIR ${PROJECT_SOURCE_DIR}
                    BINARY_DIR ${VELKOR_HOST_DIR}
                    PREFIX ${PROJECT_BINARY_DIR}/host-steps
                    CMAKE_ARGS -DVELKOR_HOST_TOOLS=ON -DCMAKE_BUILD_TYPE=Release
                               -DVELKOR_WERROR=${VELKOR_WERROR}
                    # Its sources are this tree: its own build knows what changed.
                    BUILD_ALWAYS ON
                    INSTALL_COMMAND ""
                    BUILD_BYPRODUCTS ${VELKOR_HOST_VELKOR_TEXT} ${VELKOR_ICON})
