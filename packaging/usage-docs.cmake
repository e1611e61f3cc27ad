# Documents made at build time from the programs' usage texts, the one
# description of each program (`PROGRAM --help`, see toolkit/cli.hpp):
#
#   cmake -DWHAT=man -DNAME=NAME -DOUT=NAME.1 [-DEXAMPLE=FILE] -P usage-docs.cmake
#       the manual page NAME(1) of the program BIN/NAME, and NAME.1.gz beside it;
#   cmake -DWHAT=overview -DTEMPLATE=FILE -DOUT=tree-suite.7 -P usage-docs.cmake
#       the overview page from its template, with the programs of each family;
#   cmake -DWHAT=windows-readme -DTEMPLATE=FILE -DOUT=README-windows.txt -P usage-docs.cmake
#       the Windows README (CR LF line ends), with the programs of each family.
#
# Every call also takes -DBIN=FOLDER (where the programs are: each is read as
# `BIN/NAME --help`), -DVERSION and -DDATE (the release month, for the page
# footers), and the overview and the README -DSPLIT=NAME,... and
# -DMEASURE=NAME,... (the two families).
#
# A usage text reads: "Usage:" lines (the synopsis), a blank line, the
# program's own text, a blank line, the footer every program shares. The own
# text starts with a one-sentence summary and holds a line starting with
# "Example:" (continued on indented lines) followed by the cost paragraph.
cmake_minimum_required(VERSION 3.25)

# CMake lists split at ";" and treat "[", "]" and "\" specially: within a
# usage text these stand in for them until the text is written out.
string(ASCII 1 semicolon_)
string(ASCII 2 open_)
string(ASCII 3 close_)
string(ASCII 4 backslash_)

# The usage text of program NAME as lines, into the variables synopsis,
# summary, description, example, cost and footer of the caller (each a list of
# lines, summary one string).
function(read_usage name)
  execute_process(COMMAND ${BIN}/${name} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} --help failed (${status})")
  endif()
  string(REPLACE ";" "${semicolon_}" text "${text}")
  string(REPLACE "[" "${open_}" text "${text}")
  string(REPLACE "]" "${close_}" text "${text}")
  string(REPLACE "\\" "${backslash_}" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(part 0) # 0 synopsis, 1 own text, 2 footer
  set(synopsis "")
  set(own "")
  set(footer "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "" AND part LESS 2)
      math(EXPR part "${part} + 1")
    elseif(part EQUAL 0)
      string(REGEX REPLACE "^Usage:" "" line "${line}")
      string(STRIP "${line}" line)
      list(APPEND synopsis "${line}")
    elseif(part EQUAL 1)
      list(APPEND own "${line}")
    else()
      list(APPEND footer "${line}")
    endif()
  endforeach()

  set(summary "")
  set(description "")
  set(example "")
  set(cost "")
  set(where summary)
  foreach(line IN LISTS own)
    if(line MATCHES "^Example: *(.*)$")
      set(where example)
      set(line "${CMAKE_MATCH_1}")
    elseif(where STREQUAL "example" AND NOT line MATCHES "^ ")
      set(where cost)
    endif()
    if(where STREQUAL "summary")
      string(APPEND summary " ${line}")
      if(line MATCHES "[.?]$")
        set(where description)
      endif()
    else()
      list(APPEND ${where} "${line}")
    endif()
  endforeach()
  string(STRIP "${summary}" summary)
  if(synopsis STREQUAL "" OR summary STREQUAL "" OR example STREQUAL "")
    message(FATAL_ERROR "${name} --help does not have the shape of a usage text")
  endif()
  foreach(var IN ITEMS synopsis summary description example cost footer)
    set(${var} "${${var}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Plain text back from the stand-ins.
function(plain out text)
  string(REPLACE "${backslash_}" "\\" text "${text}")
  string(REPLACE "${semicolon_}" ";" text "${text}")
  string(REPLACE "${open_}" "[" text "${text}")
  string(REPLACE "${close_}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A line of a usage text as it must stand in a manual page. The signs that
# make whitespace visible in a report stand as groff's named characters.
function(roff out line)
  string(REPLACE "${backslash_}" "\\e" line "${line}")
  string(REPLACE "·" "\\[pc]" line "${line}")
  string(REPLACE "→" "\\[->]" line "${line}")
  string(REPLACE "↵" "\\[u21B5]" line "${line}")
  string(REPLACE "␍" "\\[u240D]" line "${line}")
  plain(line "${line}")
  # A dash that starts a word is an option or a minus sign.
  string(REGEX REPLACE "(^|[ (\"'])--" "\\1\\\\-\\\\-" line "${line}")
  string(REGEX REPLACE "(^|[ (\"'])-" "\\1\\\\-" line "${line}")
  if(line MATCHES "^[.']")
    set(line "\\&${line}")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# Lines of filled text: each as roff, without the indent or the runs of
# spaces that only lined it up on a terminal.
function(roff_paragraph out)
  set(text "")
  foreach(line IN LISTS ARGN)
    string(STRIP "${line}" line)
    string(REGEX REPLACE "  +" " " line "${line}")
    roff(line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes FILE and FILE.gz, compressed the way Debian wants it: best
# compression, and no name or time stamp in the header, so that the same page
# always makes the same bytes.
function(write_page file text)
  file(WRITE ${file} "${text}")
  execute_process(COMMAND gzip -9nc ${file} OUTPUT_FILE ${file}.gz RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

# Lists of "  TAG  what it is" lines, each item continued on lines indented
# further, as tagged paragraphs: the options into `options_out`, and the items
# after a line "Exit status:" into `status_out`.
function(tagged_lists options_out status_out)
  set(options "")
  set(status "")
  set(where options)
  set(tag "")
  set(text "")
  foreach(line IN LISTS ARGN ITEMS "")
    if(NOT tag STREQUAL "" AND NOT line MATCHES "^   +[^ ]")
      string(STRIP "${text}" text)
      string(SUBSTRING "${text}" 0 1 first_letter)
      string(SUBSTRING "${text}" 1 -1 rest)
      string(TOUPPER "${first_letter}" first_letter)
      roff(tag "${tag}")
      roff(text "${first_letter}${rest}")
      string(APPEND ${where} ".TP\n.B ${tag}\n${text}.\n")
      set(tag "")
    endif()
    if(line MATCHES "^Exit status:$")
      set(where status)
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)  +(.*)$")
      set(tag "${CMAKE_MATCH_1}")
      set(text "${CMAKE_MATCH_3}")
    elseif(line MATCHES "^   +(.*)$")
      string(APPEND text " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${options_out} "${options}" PARENT_SCOPE)
  set(${status_out} "${status}" PARENT_SCOPE)
endfunction()

function(man_page)
  read_usage(${NAME})
  string(TOUPPER "${NAME}" title)
  # The summary as a whatis entry: no final full stop, no capital unless the
  # word is all capitals.
  string(REGEX REPLACE "\\.$" "" whatis "${summary}")
  if(whatis MATCHES "^[A-Z][a-z]")
    string(SUBSTRING "${whatis}" 0 1 first)
    string(SUBSTRING "${whatis}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    set(whatis "${first}${rest}")
  endif()
  roff(whatis "${whatis}")

  set(page ".\\\" Made by the build from `${NAME} --help`.\n")
  string(APPEND page ".TH ${title} 1 \"${DATE}\" \"tree suite ${VERSION}\" \"Tree suite\"\n")
  string(APPEND page ".SH NAME\n${NAME} \\- ${whatis}\n")

  string(APPEND page ".SH SYNOPSIS\n.nf\n")
  foreach(line IN LISTS synopsis)
    roff(line "${line}")
    string(REGEX REPLACE "([^ ]*[a-z][^ ]*)" "\\\\fB\\1\\\\fR" line "${line}")
    string(REGEX REPLACE "([A-Z][-A-Z]+)" "\\\\fI\\1\\\\fR" line "${line}")
    string(APPEND page "${line}\n")
  endforeach()
  string(APPEND page ".fi\n")

  # The footer's reading rules belong to the description, its options (from
  # the line that starts with "Options:") to a section of their own.
  set(rules "")
  set(options "")
  set(where rules)
  foreach(line IN LISTS footer)
    if(line MATCHES "^Options: *(.*)$")
      set(line "${CMAKE_MATCH_1}")
      set(where options)
    endif()
    list(APPEND ${where} "${line}")
  endforeach()

  roff_paragraph(text "${summary}" ${description})
  string(APPEND page ".SH DESCRIPTION\n${text}")
  foreach(paragraph IN ITEMS cost rules)
    if(NOT "${${paragraph}}" STREQUAL "")
      roff_paragraph(text ${${paragraph}})
      string(APPEND page ".PP\n${text}")
    endif()
  endforeach()
  # The options line lists "OPTION, OPTION  what it does" items split by "; ":
  # each becomes a tagged paragraph, unless one of them is not of that form.
  # An "Options:" line with nothing after it starts a list of "  -OPTION  what
  # it does" lines instead, and may be followed by an "Exit status:" list (see tagged_lists).
  set(exit_status "")
  if(NOT options STREQUAL "")
    list(POP_FRONT options first)
    if(first STREQUAL "" OR first MATCHES "^  -")
      tagged_lists(tagged exit_status "${first}" ${options})
      string(APPEND page ".SH OPTIONS\n${tagged}")
    else()
      string(REGEX REPLACE "\\.$" "" first "${first}")
      string(REPLACE "${semicolon_} " ";" items "${first}")
      set(tagged "")
      foreach(item IN LISTS items)
        if(NOT item MATCHES "^(-[^ ]*(, -[^ ]*)*)  +(.*)$")
          set(tagged "")
          list(PREPEND options "${first}.")
          break()
        endif()
        roff(option "${CMAKE_MATCH_1}")
        string(SUBSTRING "${CMAKE_MATCH_3}" 0 1 first_letter)
        string(SUBSTRING "${CMAKE_MATCH_3}" 1 -1 what)
        string(TOUPPER "${first_letter}" first_letter)
        roff(what "${first_letter}${what}")
        string(APPEND tagged ".TP\n.B ${option}\n${what}.\n")
      endforeach()
      roff_paragraph(text ${options})
      if(NOT tagged STREQUAL "" AND NOT text STREQUAL "")
        string(PREPEND text ".PP\n")
      endif()
      string(APPEND page ".SH OPTIONS\n${tagged}${text}")
    endif()
  endif()

  string(APPEND page ".SH EXAMPLE\n.RS 4\n.nf\n")
  foreach(line IN LISTS example)
    roff(line "${line}")
    string(APPEND page "${line}\n")
  endforeach()
  string(APPEND page ".fi\n.RE\n")
  if(EXAMPLE)
    get_filename_component(file ${EXAMPLE} NAME)
    roff(command "${NAME} < /usr/share/doc/tree-suite/examples/${file}")
    string(APPEND page ".PP\nAn example input is \\fIexamples/${file}\\fR in the suite's documentation; "
                       "with the Debian package:\n.PP\n.RS 4\n.nf\n${command}\n.fi\n.RE\n")
  endif()

  if(NOT exit_status STREQUAL "")
    string(APPEND page ".SH EXIT STATUS\n${exit_status}")
  else()
  string(APPEND page ".SH EXIT STATUS\n.TP\n.B 0\n"
                     "The answer has been printed. Input that ends early or holds something "
                     "other than a number is no error: the list ends there.\n"
                     ".TP\n.B 1\n"
                     "Memory ran out, or standard output could not be written. When memory runs "
                     "out the program says so on standard output: with its own message where the "
                     "description names one, else with \"Greska pri alociranju memorije\" "
                     "(\"error in allocating memory\").\n")
  endif()
  string(APPEND page ".SH SEE ALSO\n.BR tree-suite (7)\n")
  write_page(${OUT} "${page}")
endfunction()

# The programs of a family, NAME,NAME,...: sets the caller's `entries` to the
# list NAME;SUMMARY;NAME;SUMMARY;... of them.
function(family_entries names)
  string(REPLACE "," ";" names "${names}")
  set(entries "")
  foreach(name IN LISTS names)
    read_usage(${name})
    list(APPEND entries "${name}" "${summary}")
  endforeach()
  set(entries "${entries}" PARENT_SCOPE)
endfunction()

function(overview)
  foreach(family IN ITEMS SPLIT MEASURE)
    family_entries("${${family}}")
    set(list "")
    while(entries)
      list(POP_FRONT entries name summary)
      roff(summary "${summary}")
      string(APPEND list ".TP\n.BR ${name} (1)\n${summary}\n")
    endwhile()
    set(${family}_PROGRAMS "${list}")
  endforeach()
  file(READ ${TEMPLATE} page)
  string(CONFIGURE "${page}" page @ONLY)
  write_page(${OUT} "${page}")
endfunction()

# Words of TEXT, wrapped to 79 columns after an indent of INDENT spaces.
function(wrap out indent text)
  string(REPEAT " " ${indent} pad)
  string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
  set(result "")
  set(line "")
  foreach(word IN LISTS words)
    string(LENGTH "${pad}${line} ${word}" length)
    if(NOT line STREQUAL "" AND length GREATER 79)
      string(APPEND result "${pad}${line}\n")
      set(line "${word}")
    elseif(line STREQUAL "")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND result "${pad}${line}\n")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(windows_readme)
  string(REGEX MATCHALL "[^,]+" names "${SPLIT},${MEASURE}")
  list(LENGTH names PROGRAM_COUNT)
  foreach(family IN ITEMS SPLIT MEASURE)
    family_entries("${${family}}")
    set(list "")
    while(entries)
      list(POP_FRONT entries name summary)
      plain(summary "${summary}")
      wrap(summary 4 "${summary}")
      string(APPEND list "  ${name}.exe\n${summary}")
    endwhile()
    string(REGEX REPLACE "\n$" "" list "${list}")
    set(${family}_PROGRAMS "${list}")
  endforeach()
  file(READ ${TEMPLATE} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUT} "${text}")
endfunction()

if(WHAT STREQUAL "man")
  man_page()
elseif(WHAT STREQUAL "overview")
  overview()
elseif(WHAT STREQUAL "windows-readme")
  windows_readme()
else()
  message(FATAL_ERROR "usage-docs.cmake: unknown WHAT '${WHAT}'")
endif()
