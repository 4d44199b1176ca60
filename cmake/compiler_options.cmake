# Warnings, static runtime and sanitizers, applied to every target of the project.
function(worldial_set_options target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 /permissive-)
    if(WORLDIAL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    # ISO C++ only: what GCC or clang alone accepts (variable-length arrays and other extensions)
    # would not build with MSVC.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wvla)
    if(WIN32)
      # Each function and object in a section of its own, so that the link drops what no program
      # uses (MSVC's release link does the same by default).
      target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    endif()
    if(WORLDIAL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
  if(WORLDIAL_SANITIZE AND NOT WIN32)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A Windows program with the static runtime, placed in the deliverable folder (or in the folder given
# as SHIP_DIR). MSVC links it there directly (its symbols, if any, go to a separate .pdb). MinGW links
# it with its symbol table into symbols/ of the build, for debugging, and places a stripped copy there.
# With OWN_ENTRY <function>, the program links no C or C++ runtime at all, only the system DLLs it
# names itself, and starts at that function (which must end the process itself).
function(worldial_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHIP_DIR;OWN_ENTRY" "")
  set(ship_dir "${WORLDIAL_DIST_DIR}")
  if(arg_SHIP_DIR)
    set(ship_dir "${arg_SHIP_DIR}")
  endif()
  if(MSVC)
    set(linked_dir "${ship_dir}")
  else()
    set(linked_dir "${CMAKE_BINARY_DIR}/symbols")
  endif()
  set_target_properties(${target} PROPERTIES
    WIN32_EXECUTABLE ON
    RUNTIME_OUTPUT_DIRECTORY "${linked_dir}"
    RUNTIME_OUTPUT_DIRECTORY_DEBUG "${linked_dir}"
    RUNTIME_OUTPUT_DIRECTORY_RELEASE "${linked_dir}")
  if(MSVC)
    # The DLLs the program links at load time, and theirs in turn, come from the system folder only
    # (Windows 10 1607 and later; the GNU linker has no such setting).
    target_link_options(${target} PRIVATE /DEPENDENTLOADFLAG:0x800)
  endif()
  if(MSVC AND arg_OWN_ENTRY)
    # No security cookie: it lives in the runtime. (The folder of such a program also leaves out
    # the runtime checks and exception handling of CMake's default flags, as launcher/ does.)
    target_compile_options(${target} PRIVATE /GS-)
    target_link_options(${target} PRIVATE /ENTRY:${arg_OWN_ENTRY} /NODEFAULTLIB)
  elseif(MSVC)
    target_link_options(${target} PRIVATE /ENTRY:wWinMainCRTStartup)
  else()
    if(arg_OWN_ENTRY)
      # Nothing that would call into a runtime: no exception tables, no library loops for copies.
      target_compile_options(${target} PRIVATE -fno-exceptions -fno-asynchronous-unwind-tables
        $<$<CXX_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
      target_link_options(${target} PRIVATE -nostdlib -nostartfiles -Wl,-e,${arg_OWN_ENTRY})
    else()
      target_link_options(${target} PRIVATE -municode -static -static-libgcc -static-libstdc++)
      target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/quiet_terminate_handler.cpp")
    endif()
    # Sections lie in the file on page boundaries, as in memory, so the loader can map them rather
    # than copy them; it costs some 25 KB a program.
    target_link_options(${target} PRIVATE -Wl,--file-alignment,0x1000 -Wl,--gc-sections)
    set(shipped "${ship_dir}/${target}.exe")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${ship_dir}"
      COMMAND "${CMAKE_STRIP}" --strip-all -o "${shipped}" "$<TARGET_FILE:${target}>"
      BYPRODUCTS "${shipped}"
      VERBATIM)
  endif()
  worldial_set_options(${target})
endfunction()

# A console test program for Windows, also statically linked so that Wine needs no MinGW DLLs.
function(worldial_windows_test_program target)
  if(NOT MSVC)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()
