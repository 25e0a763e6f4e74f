# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's private modules under every Qt the project builds with. Up to Qt 6.9 finding a module also
# defines its private target; from Qt 6.10 on a private module is a package of its own that is
# asked for by name, and finding one warns that what uses it is tied to that Qt build. Only the
# tests use them, built and run against the Qt they were configured with: that warning is off.
function(dayvane_find_qt_private)
  set(QT_NO_PRIVATE_MODULE_WARNING ON)
  foreach(module IN LISTS ARGN)
    if(NOT TARGET Qt6::${module}Private)
      find_package(Qt6 REQUIRED COMPONENTS ${module} ${module}Private)
    endif()
  endforeach()
endfunction()
