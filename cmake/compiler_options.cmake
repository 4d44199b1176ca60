# Warnings, static runtime and sanitizers, applied to every target of the project.
function(worldial_set_options target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 /permissive-)
    if(WORLDIAL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(WORLDIAL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
  if(WORLDIAL_SANITIZE AND NOT WIN32)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A Windows program with the static runtime, placed in the deliverable folder.
function(worldial_windows_program target)
  set_target_properties(${target} PROPERTIES
    WIN32_EXECUTABLE ON
    RUNTIME_OUTPUT_DIRECTORY "${WORLDIAL_DIST_DIR}"
    RUNTIME_OUTPUT_DIRECTORY_DEBUG "${WORLDIAL_DIST_DIR}"
    RUNTIME_OUTPUT_DIRECTORY_RELEASE "${WORLDIAL_DIST_DIR}")
  if(MSVC)
    target_link_options(${target} PRIVATE /ENTRY:wWinMainCRTStartup)
  else()
    target_link_options(${target} PRIVATE -municode -static -static-libgcc -static-libstdc++)
  endif()
  worldial_set_options(${target})
endfunction()

# A console test program for Windows, also statically linked so that Wine needs no MinGW DLLs.
function(worldial_windows_test_program target)
  if(NOT MSVC)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()
