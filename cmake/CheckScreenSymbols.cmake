# Fails when the window system's library calls a function of this project that the module does not make visible to
# it (LV_SCREEN_SHARED): the module would load the library only to find it cannot start.
#
#   cmake -DNM=nm -DSCREEN=lumenvale-screen.so -DMODULE=lumenvale-plugins.so -DSTAMP=file -P CheckScreenSymbols.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -D --undefined-only ${SCREEN} OUTPUT_VARIABLE needed COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} -D --defined-only ${MODULE} OUTPUT_VARIABLE given COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "_ZN5Tarvo[A-Za-z0-9_]*" needed "${needed}")
string(REGEX MATCHALL "_ZN5Tarvo[A-Za-z0-9_]*" given "${given}")
set(missing "")
foreach(symbol IN LISTS needed)
  if(NOT symbol IN_LIST given)
    list(APPEND missing ${symbol})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "lumenvale-screen.so calls functions that the module does not share with it; mark their "
                      "declarations LV_SCREEN_SHARED (os/screen/library_shared.h):\n  ${shown}")
endif()
file(TOUCH ${STAMP})
