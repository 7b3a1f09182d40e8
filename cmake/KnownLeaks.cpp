// Read by the leak checker, in builds that have one.

/// What the graphics driver, the font list and the sound decoder lose is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libfontconfig\nleak:vorbis_info_init\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
