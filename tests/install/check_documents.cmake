# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the documents installed in PREFIX as Debian keeps them: the manual
# page quorvel(1) and the changelog compressed with gzip, and the copyright
# file in the machine-readable format.
set(manual "${PREFIX}/${MANDIR}/man1/quorvel.1.gz")
set(changelog "${PREFIX}/${DOCDIR}/changelog.gz")
set(copyright "${PREFIX}/${DOCDIR}/copyright")
foreach(required "${manual}" "${changelog}" "${copyright}")
    if(NOT EXISTS "${required}")
        message(FATAL_ERROR "not installed: ${required}")
    endif()
endforeach()

function(uncompressed file out)
    execute_process(COMMAND gzip -dc "${file}" RESULT_VARIABLE result OUTPUT_VARIABLE text)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${file} is not a gzip file")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

uncompressed("${manual}" page)
foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS FILES)
    if(NOT page MATCHES "\n\\.SH ${section}\n")
        message(FATAL_ERROR "${manual} has no ${section} section")
    endif()
endforeach()
if(NOT page MATCHES "^\\.TH QUORVEL 1 ")
    message(FATAL_ERROR "${manual} is not the page quorvel(1)")
endif()

uncompressed("${changelog}" entries)
if(NOT entries MATCHES "^quorvel \\(${VERSION}\\) ")
    message(FATAL_ERROR "${changelog} does not begin with an entry for quorvel ${VERSION}")
endif()

file(READ "${copyright}" notice)
if(NOT notice MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    message(FATAL_ERROR "${copyright} is not in the machine-readable format")
endif()
if(NOT notice MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: [^\n]+\n")
    message(FATAL_ERROR "${copyright} has no paragraph for all files")
endif()
