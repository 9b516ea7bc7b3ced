# Runs Quorbel --screenshot where there is no display and no profile: it must
# exit with 0, write a PNG, report the four start-up messages on stderr instead
# of waiting for a click, and create no profile.
set(config_dir ${WORK_DIR}/config)
set(png ${WORK_DIR}/fenster.png)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          XDG_CONFIG_HOME=${config_dir} ${QUORBEL} --screenshot ${png}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Quorbel --screenshot exited with ${result}: ${errors}")
endif()
file(READ ${png} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${png} is no PNG file")
endif()
string(REGEX MATCHALL "Quorbel: Bitte geben Sie eine g[^\n]*Laufzeit ein!" messages "${errors}")
list(LENGTH messages count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected the duration message four times on stderr, got:\n${errors}")
endif()
if(EXISTS ${config_dir})
  message(FATAL_ERROR "--screenshot wrote a profile")
endif()
