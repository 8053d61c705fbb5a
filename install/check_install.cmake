# Installs the build into DEST (as DESTDIR) and checks the installed program, title, entry, icon and metadata.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST} ${CMAKE_COMMAND} --install ${BUILD}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})\n${out}\n${err}")
endif()
set(root ${DEST}${PREFIX})

foreach(f bin/zerbin share/zerbin/Data/496.dat share/zerbin/Data/695.dat share/zerbin/Zerbin.cur share/zerbin/0.jpg
    share/zerbin/TolvaneT.ttf share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: ${root}/${f}")
  endif()
endforeach()
file(GLOB data ${root}/share/zerbin/Data/*.dat)
list(LENGTH data count)
if(count LESS 700)
  message(FATAL_ERROR "the installed title has only ${count} data files")
endif()

# The icon: a PNG of 256 x 256 (the signature, then IHDR's width and height).
file(READ ${root}/share/icons/hicolor/256x256/apps/${APP_ID}.png head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT head MATCHES "00000100$")
  message(FATAL_ERROR "the icon is not a 256x256 PNG: ${head}")
endif()

# The entry starts the installed program by name, shows the installed icon, and owns the program's windows on X
# (their class is the application's name, Zerbin; on Wayland the app id is the entry's name).
file(STRINGS ${root}/share/applications/${APP_ID}.desktop entry)
if(NOT "Exec=zerbin" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry OR NOT "StartupWMClass=Zerbin" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start zerbin with its icon: ${entry}")
endif()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is missing (scripts/install-deps installs it)")
  endif()
endforeach()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/share/applications/${APP_ID}.desktop
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${root}/share/metainfo/${APP_ID}.metainfo.xml
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
endif()

# The installed program runs the installed title to its main menu.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${DEST}/xdg
    ${root}/bin/zerbin --data ${root}/share/zerbin --media fake --drive ${SOURCE}/installed_start.drive
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"cmd\":\"wait-screen 3\",\"ok\":true")
  message(FATAL_ERROR "the installed program did not reach its main menu (${rc})\n${out}\n${err}")
endif()

# The installed tree is large (the whole title); it is not kept once checked.
file(REMOVE_RECURSE ${DEST})
