include_guard(GLOBAL)

if((TSB_SANITIZE AND TSB_TSAN) OR (TSB_FUZZ AND (TSB_SANITIZE OR TSB_TSAN)))
    message(FATAL_ERROR "TSB_SANITIZE, TSB_TSAN and TSB_FUZZ cannot be combined")
endif()

# Applied to everything, JUCE included, so that instrumented and plain code never mix.
if(TSB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
    # Optimised as AddressSanitizer's authors advise for its runs (-O1), with line tables only:
    # its reports still name each frame's function, file and line, and the build (the longest of
    # scripts/test) takes about half the time it takes at -O2 with full debugging information.
    # Coming after the build type's flags, these take their place.
    add_compile_options(-O1 -g1)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(TSB_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# The coverage-guided fuzz targets (tests/fuzz): libFuzzer's coverage on everything, JUCE included,
# so that the framework's XML parser and WAV reader guide the search as much as our own code, with
# AddressSanitizer and UndefinedBehaviorSanitizer. Only Clang has libFuzzer.
if(TSB_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TSB_FUZZ needs Clang (configure with CC=clang-14 CXX=clang++-14)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
