// Built into every program of a sanitizer build: the options that make any
// report fail the run, so neither a test's discovery, a test nor a tool run
// by hand needs them in its environment. Options set in the environment
// still come on top.
#ifndef TESSALINE_SANITIZER_DIR
#error "TESSALINE_SANITIZER_DIR names the folder of the suppression files"
#endif

extern "C" {

// Address sanitizer: stop at the first report; leaks are reported at exit,
// except those of uninstrumented system libraries listed in lsan.supp.
const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" TESSALINE_SANITIZER_DIR "/lsan.supp:print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Thread sanitizer: races inside Qt's uninstrumented libraries are
// suppressed (tsan.supp); any report touching our code fails the run.
const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1:suppressions=" TESSALINE_SANITIZER_DIR "/tsan.supp";
}
}
