#pragma once
// A working object kept by each thread from call to call (so that its buffers
// are not allocated again), destroyed when the thread ends. `Oznaka` tells
// apart two uses of the same type.
//
// Windows (mingw-w64): a thread_local object with a destructor is destroyed
// after its emulated thread-local storage has been freed, which corrupts the
// heap when a worker thread ends. There the thread holds only a pointer and
// the system's end-of-thread callback deletes the object (NaKrajuNiti).
#ifdef _WIN32
#include "Platforma.h"
#endif

template <class T, class Oznaka = T> T& ObjektNiti() {
#ifdef _WIN32
    thread_local T* objekt = nullptr;
    if (objekt == nullptr) {
        objekt = new T();
        NaKrajuNiti([](void* o) { delete static_cast<T*>(o); }, objekt);
    }
    return *objekt;
#else
    thread_local T objekt;
    return objekt;
#endif
}
