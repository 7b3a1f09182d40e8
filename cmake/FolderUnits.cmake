# Most of the time that a small file takes to compile goes into headers that its neighbours include too. Compiling each
# folder as one unit makes a clean build three times as fast; the price is that two files of one folder cannot use the
# same private name. Switch it off for an editor that wants a command for each file.
option(PLUM_FOLDER_UNITS "Compile the files of each folder as one unit" ON)

# Sets `result` to what must be compiled for the sources that follow.
# CMake's own unity files name absolute paths, which would keep two checkouts from sharing a compiler cache.
function(folder_units result)
  if(NOT PLUM_FOLDER_UNITS)
    set(${result} ${ARGN} PARENT_SCOPE)
    return()
  endif()

  set(folders)
  foreach(source ${ARGN})
    file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    cmake_path(GET path PARENT_PATH folder)
    file(RELATIVE_PATH from_unit ${CMAKE_CURRENT_BINARY_DIR}/${folder} ${source})
    string(APPEND includes_${folder} "#include \"${from_unit}\"\n")
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(units)
  foreach(folder ${folders})
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${folder}/Unit.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${includes_${folder}}")
    list(APPEND units ${unit})
  endforeach()
  set(${result} ${units} PARENT_SCOPE)
endfunction()
