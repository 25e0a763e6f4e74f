# SPDX-License-Identifier: GPL-3.0-or-later
# dayvane_optimize_for_size(TARGET): the target's code built for size (-Os) in a release, for code
# that runs once as the windows are made and then once per press. Not in a distribution's build,
# where the builder's optimization level stands.
function(dayvane_optimize_for_size target)
  if(NOT DAYVANE_DISTRIBUTION_FLAGS)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Os>)
  endif()
endfunction()

# dayvane_optimize_sources_for_size(SOURCE...): the same for some sources of the current folder's
# target, whose other sources keep the target's optimization.
function(dayvane_optimize_sources_for_size)
  if(NOT DAYVANE_DISTRIBUTION_FLAGS)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-Os>)
  endif()
endfunction()
