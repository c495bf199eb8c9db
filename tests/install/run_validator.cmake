# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the validator VALIDATOR (a ;-list: program and options) on FILE and
# fails when it exits with an error or reports any error or warning.
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "not installed: ${FILE}")
endif()
if(NOT VALIDATOR)
    message(FATAL_ERROR "validator not found; install ${VALIDATOR_PACKAGE}")
endif()
execute_process(COMMAND ${VALIDATOR} "${FILE}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FILE} failed validation (${result})")
endif()
string(TOLOWER "${output}" lowered)
if(lowered MATCHES "(^|[^a-z])(error|warning)s?:" OR lowered MATCHES "(^|\n)[ew]: ")
    message(FATAL_ERROR "${FILE} has errors or warnings")
endif()
