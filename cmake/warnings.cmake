# The warnings every target of the project is built with. QUORVEL_WERROR
# turns them into errors, so that CI fails on a new warning.
option(QUORVEL_WERROR "Treat compiler warnings as errors" OFF)

function(quorvel_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(QUORVEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
