# Fails when a source file under SKEV_SOURCE_DIR includes a header by a path that climbs out of
# its folder ("../session/X.h"): a quoted include searches the including file's own folder
# first, so such a path reaches a higher layer's header without the build ever seeing it.
# Run at configure time (include()) and as a test (cmake -DSKEV_SOURCE_DIR=... -P).
file(GLOB_RECURSE skev_checked_sources ${SKEV_SOURCE_DIR}/*.cpp ${SKEV_SOURCE_DIR}/*.h)
set(skev_parent_includes)
foreach(source IN LISTS skev_checked_sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH shown ${SKEV_SOURCE_DIR} ${source})
    list(APPEND skev_parent_includes "${shown}: ${line}")
  endforeach()
endforeach()
if(skev_parent_includes)
  list(JOIN skev_parent_includes "\n  " listed)
  message(FATAL_ERROR "An include may not climb out of its layer's folder; name the layer "
                      "(\"layer/Name.h\") instead:\n  ${listed}")
endif()
