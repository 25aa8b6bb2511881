# SPDX-License-Identifier: MIT
# shapes_write_release_notes(MARKDOWN <CHANGELOG.md> VERSION <version>
#                            SOURCE_PACKAGE <name> CONTACT <Name <address>>
#                            DEBIAN_CHANGELOG <file> APPSTREAM_RELEASES <variable>)
# Reads the release history, in the format that CHANGELOG.md's introduction gives, and
# writes the Debian changelog of SOURCE_PACKAGE (every release signed by CONTACT, dated
# midnight UTC of its day) and sets <variable> to the <release/> elements of the AppStream
# metadata, newest first. Stops the configuration when the newest release is not VERSION,
# when a release has no change, or when a line of the Debian changelog would pass the 80
# columns that lintian allows. CMake runs again whenever the history changes.
function(shapes_write_release_notes)
  set(values MARKDOWN VERSION SOURCE_PACKAGE CONTACT DEBIAN_CHANGELOG APPSTREAM_RELEASES)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "${values}" "")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${arg_MARKDOWN}")
  file(READ "${arg_MARKDOWN}" text)
  # One list element per line; semicolons, CMake's list separator, are escaped first.
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(debian "")
  set(appstream "")
  set(release "")
  set(changes "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][^ ]*) .* ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
      _shapes_end_release()
      set(release "${CMAKE_MATCH_1}")
      set(day "${CMAKE_MATCH_2}")
      if(appstream STREQUAL "" AND NOT release STREQUAL arg_VERSION)
        message(FATAL_ERROR "${arg_MARKDOWN}: the newest release is ${release}, "
                            "but the project's version is ${arg_VERSION}")
      endif()
    elseif(release STREQUAL "")
      # The introduction, before the first release.
    elseif(line MATCHES "^- (.*)$")
      _shapes_change_line("${arg_MARKDOWN}" "  * ${CMAKE_MATCH_1}" shown)
      string(APPEND changes "${shown}")
    elseif(line MATCHES "^  +(.*)$" AND NOT changes STREQUAL "")
      _shapes_change_line("${arg_MARKDOWN}" "    ${CMAKE_MATCH_1}" shown)
      string(APPEND changes "${shown}")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${arg_MARKDOWN}: '${line}' is neither a release heading nor a change")
    endif()
  endforeach()
  _shapes_end_release()
  if(appstream STREQUAL "")
    message(FATAL_ERROR "${arg_MARKDOWN} holds no release")
  endif()

  # A blank line parts two entries, and none follows the last.
  string(REGEX REPLACE "\n+$" "\n" debian "${debian}")
  string(REGEX REPLACE "\n+$" "" appstream "${appstream}")
  # Rewritten only when it changes, so that what is made from it is not made again.
  file(WRITE "${arg_DEBIAN_CHANGELOG}.new" "${debian}")
  file(COPY_FILE "${arg_DEBIAN_CHANGELOG}.new" "${arg_DEBIAN_CHANGELOG}" ONLY_IF_DIFFERENT)
  file(REMOVE "${arg_DEBIAN_CHANGELOG}.new")
  set(${arg_APPSTREAM_RELEASES} "${appstream}" PARENT_SCOPE)
endfunction()

# Sets <out> to one line of a change as the Debian changelog shows it: <line> without
# Markdown's backticks.
function(_shapes_change_line markdown line out)
  string(REPLACE "`" "" shown "${line}")
  string(LENGTH "${shown}" length)
  if(length GREATER 80)
    message(FATAL_ERROR "${markdown}: this change makes a line of ${length} columns in the "
                        "Debian changelog, over its 80: ${line}")
  endif()
  set(${out} "${shown}\n" PARENT_SCOPE)
endfunction()

# Appends the release read so far, if there is one, to the Debian changelog and the AppStream
# list in the caller's `debian` and `appstream`, and empties its `changes`.
function(_shapes_end_release)
  if(release STREQUAL "")
    return()
  endif()
  if(changes STREQUAL "")
    message(FATAL_ERROR "${arg_MARKDOWN}: release ${release} lists no change")
  endif()
  # RFC 5322, the date format of a Debian changelog's signature, weekday included.
  execute_process(COMMAND date -u -R -d "${day} 00:00" OUTPUT_VARIABLE date
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${arg_MARKDOWN}: release ${release} has no valid date: ${day}")
  endif()
  string(APPEND debian "${arg_SOURCE_PACKAGE} (${release}) unstable; urgency=medium\n\n"
         "${changes}\n -- ${arg_CONTACT}  ${date}\n\n")
  string(APPEND appstream "    <release version=\"${release}\" date=\"${day}\"/>\n")
  set(debian "${debian}" PARENT_SCOPE)
  set(appstream "${appstream}" PARENT_SCOPE)
  set(changes "" PARENT_SCOPE)
endfunction()
