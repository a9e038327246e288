// The host application: loads the settlement module at run time and opens the company data.

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "host/klasa.h"
#include "host/modul.h"

int main(int argc, char** argv)
{
    (void)argc;
    std::string katalog(argv[0]);
    katalog = katalog.substr(0, katalog.find_last_of('/') + 1);
    void* biblioteka = dlopen((katalog + "librozrachunki.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteka) {
        std::fprintf(stderr, "Nie można wczytać modułu: %s\n", dlerror());
        return 1;
    }
    auto klasa = reinterpret_cast<FunkcjaKlasy>(dlsym(biblioteka, "ROZLICZENIE"));
    if (!klasa) {
        std::fprintf(stderr, "Moduł nie udostępnia klasy ROZLICZENIE\n");
        return 1;
    }
    auto modul = klasa()->utworz();
    for (const auto& tytul : Modul::zarejestrowane())
        std::printf("%s\n", tytul.c_str());
    return 0;
}
