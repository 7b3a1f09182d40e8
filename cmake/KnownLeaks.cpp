/// Read by the leak checker, in builds that have one: what the graphics driver and the font list lose is not ours to
/// free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libfontconfig\n";
}
