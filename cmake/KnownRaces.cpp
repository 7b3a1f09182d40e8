// Read by the thread sanitizer, in the build that has it.

/// The file of reports that are not ours to mend, and why.
extern "C" const char* __tsan_default_options() {
    return "suppressions=" PLUM_RACE_SUPPRESSIONS;
}
