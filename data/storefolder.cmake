# SPDX-FileCopyrightText: 2026 The varnel developers
# SPDX-License-Identifier: MIT
# Run by the install: makes the folder of the installation's store where it
# is missing and never touches one that exists, whose mode and owner are the
# administrator's (a package's folder gets them through dpkg-statoverride).
# Given varnel_state_dir (CMAKE_INSTALL_LOCALSTATEDIR as configured) and
# varnel_configured_prefix; CMAKE_INSTALL_PREFIX is the prefix of this install.

if(IS_ABSOLUTE "${varnel_state_dir}")
    set(folder "${varnel_state_dir}/lib/varnel")
    # An install into another prefix than the configured one is staged: it
    # writes nowhere else.
    if(NOT DEFINED ENV{DESTDIR} AND NOT CMAKE_INSTALL_PREFIX STREQUAL varnel_configured_prefix)
        cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${folder}" NORMALIZE inside)
        if(NOT inside)
            message(STATUS "Not made (outside the prefix of this install): ${folder}")
            return()
        endif()
    endif()
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/(usr/?)?$")
    set(folder "/${varnel_state_dir}/lib/varnel")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/opt/")
    set(folder "/${varnel_state_dir}${CMAKE_INSTALL_PREFIX}/lib/varnel")
else()
    set(folder "${CMAKE_INSTALL_PREFIX}/${varnel_state_dir}/lib/varnel")
endif()

set(folder "$ENV{DESTDIR}${folder}")
if(IS_DIRECTORY "${folder}")
    message(STATUS "Kept as it is: ${folder}")
else()
    message(STATUS "Installing: ${folder}")
    file(MAKE_DIRECTORY "${folder}")
endif()
