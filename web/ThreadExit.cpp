// SPDX-License-Identifier: MIT
// The C++ runtime of single-threaded WASI lacks __cxa_thread_atexit, which every
// thread_local object with a destructor registers itself through (the kernel's scratch
// buffers are such objects). With one thread, the thread's exit is the program's exit, so
// the destructor is registered as a static object's is; a reactor module never exits, so in
// the page it never runs at all.
extern "C" int __cxa_atexit(void (*destructor)(void*), void* object, void* dso);

extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso) {
    return __cxa_atexit(destructor, object, dso);
}
