# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian builds every package with (dpkg-buildflags): the program reads any
# text a user types or pastes, and dayvane-cal any argument. Not for the sanitizer build, whose
# checks the fortified functions would bypass.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# Stack protection of every function with an array or an address taken, fortified C library
# calls (they need optimization, which every build but the sanitizer build has), probes that
# keep a large stack frame from jumping over the guard page, and format strings checked.
add_compile_options(-fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -Wformat
                    -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "DAYVANE_HAS${flag}" result)
  check_cxx_compiler_flag(${flag} ${result})
  if(${result})
    add_compile_options(${flag})
  endif()
endforeach()

# A position-independent program, its relocations read-only once made, every symbol bound as it
# starts.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,-z,relro -Wl,-z,now)
