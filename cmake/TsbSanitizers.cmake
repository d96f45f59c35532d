include_guard(GLOBAL)

if(TSB_SANITIZE AND TSB_TSAN)
    message(FATAL_ERROR "TSB_SANITIZE and TSB_TSAN cannot be combined")
endif()

# Applied to everything, JUCE included, so that instrumented and plain code never mix.
if(TSB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(TSB_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
