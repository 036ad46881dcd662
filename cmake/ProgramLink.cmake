# How a Windows program links: optimised at link together with Qt, which is
# built for that (scripts/windows-qt), so that only the code the program
# reaches is kept; of the rest, the C and C++ runtimes among it, every section
# nothing refers to is dropped. The tests link without it, from the machine
# code Qt's libraries carry beside what the optimiser reads: their links stay
# quick.
if(MINGW)
    add_compile_options(-ffunction-sections -fdata-sections)
endif()

function(murmurine_link_as_shipped target)
    if(MINGW)
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
        target_link_options(${target} PRIVATE LINKER:--gc-sections)
    endif()
endfunction()
