# SPDX-License-Identifier: GPL-3.0-or-later
# What keeps the builds short. The Qt and GoogleTest headers that most sources of a target include
# are precompiled, parsed once per target instead of once per source; each source still includes
# what it uses, which CI's build without them (make test PRECOMPILED_HEADERS=OFF) shows. In the
# sanitizer build the tests' own code is compiled without optimization: it only drives the
# program's code, which keeps its optimization, and large tables of texts take several times
# longer to optimize, with the sanitizers' checks, than to run.

# The Qt Widgets headers of the toolkit, the windows and their tests.
set(dayvane_qt_headers
    <string> <vector> <memory> <optional> <functional>
    <QApplication> <QWidget> <QString> <QFont> <QFontMetrics> <QColor> <QImage> <QPainter>
    <QEvent> <QKeyEvent> <QMouseEvent> <QTimer> <QLabel> <QFrame> <QAccessible>
    <QAccessibleWidget>)

# dayvane_precompile_qt(TARGET): the Qt headers, precompiled for the target.
function(dayvane_precompile_qt target)
  target_precompile_headers(${target} PRIVATE ${dayvane_qt_headers})
endfunction()

# dayvane_test_program(TARGET [QT] [ONE_BY_ONE]): a test program's build: GoogleTest's header,
# and with QT the Qt headers and QTest, precompiled; no optimization of its own code under the
# sanitizers. (QTest defines the test's build folder, so a test program in another folder cannot
# share the headers.) Its sources are compiled in batches of eight, each batch as one source, so
# that the templates every test instantiates are compiled once per batch: no two of its sources
# may then define the same name in their unnamed namespaces, and a helper that two sources share
# lives in a source of its own. ONE_BY_ONE compiles each source on its own.
function(dayvane_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT;ONE_BY_ONE" "" "")
  set(headers <gtest/gtest.h>)
  if(arg_QT)
    list(APPEND headers ${dayvane_qt_headers} <QTest>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(NOT arg_ONE_BY_ONE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(DAYVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  # Each test is a process of its own, and a position-independent test program spends a quarter
  # of its start-up relocating itself: a test program is linked at a fixed address, but in a
  # distribution's build, whose builder chose position-independent programs.
  if(NOT DAYVANE_DISTRIBUTION_FLAGS)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()
