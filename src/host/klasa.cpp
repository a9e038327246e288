#include "host/klasa.h"

#include <dlfcn.h>

FunkcjaKlasy FunkcjaKlasyObok(const void* wModule, const std::string& nazwa)
{
    Dl_info info{};
    void* biblioteka = nullptr;
    // The library that holds the address, looked up among those already loaded; the program
    // itself when the address lies in it.
    if (dladdr(wModule, &info) != 0 && info.dli_fname)
        biblioteka = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!biblioteka)
        biblioteka = dlopen(nullptr, RTLD_NOW);
    if (!biblioteka)
        return nullptr;
    auto* funkcja = reinterpret_cast<FunkcjaKlasy>(dlsym(biblioteka, nazwa.c_str()));
    dlclose(biblioteka);
    return funkcja;
}
