include_guard(GLOBAL)

# Warnings are errors in our own code only; JUCE is included as a system library so
# that its own diagnostics stay out of the way. The fuzz build compiles with Clang, whose set of
# warnings differs from GCC's (it flags, for one, the processor's method that hides a deprecated
# framework overload on purpose): there they are reported but do not stop the build.
add_library(tsb_warnings INTERFACE)
target_compile_options(tsb_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Woverloaded-virtual -Wold-style-cast -Wcast-align -Wnull-dereference -Wdouble-promotion
    -Wformat=2 -Wimplicit-fallthrough $<$<NOT:$<BOOL:${TSB_FUZZ}>>:-Werror>)
