// Keeps the GL driver loaded: once it is unloaded, the leak checker takes what its globals held for a leak.

#ifdef __SANITIZE_ADDRESS__
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
#endif
