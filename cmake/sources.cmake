# Source layout rules.
# Every subsystem folder under src/ holds both logic and widgets, in separate files.
# A file whose base name ends in page, dialog, window, widget, view, delegate or splash is a
# widget file and goes into tabulon_gui; every other file goes into tabulon_core.
# src/platform is the platform layer, src/app the executable.
function(tabulon_split_sources out_core out_gui)
  set(core)
  set(gui)
  foreach(f IN LISTS ARGN)
    get_filename_component(base ${f} NAME_WE)
    if(base MATCHES "(page|dialog|window|widget|view|delegate|splash)$")
      list(APPEND gui ${f})
    else()
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${out_core} ${core} PARENT_SCOPE)
  set(${out_gui} ${gui} PARENT_SCOPE)
endfunction()
