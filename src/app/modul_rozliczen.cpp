#include "app/modul_rozliczen.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/rejestr_klas.h"

namespace {

// The directory of the running executable, not of argv[0], which a shell may have found on PATH.
std::filesystem::path katalogProgramu()
{
    std::error_code blad;
    const auto sciezka = std::filesystem::read_symlink("/proc/self/exe", blad);
    return blad ? std::filesystem::current_path() : sciezka.parent_path();
}

}   // namespace

ModulRozliczen ModulRozliczen::zaladuj()
{
    const auto plik = katalogProgramu() / "librozrachunki.so";
    ModulRozliczen m;
    m.biblioteka_ = dlopen(plik.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m.biblioteka_) {
        const char* powod = dlerror();
        throw BladModulu("Nie można wczytać modułu rozrachunków " + plik.string() + ": " + (powod ? powod : "?"));
    }
    const FunkcjaKlasy klasa = m.funkcjaKlasy("ROZLICZENIE");
    if (!klasa)
        throw BladModulu("Biblioteka " + plik.string() + " nie udostępnia modułu (brak funkcji klasy ROZLICZENIE).");
    const OpisKlasy* opis = klasa();
    m.modul_ = std::dynamic_pointer_cast<Modul>(opis->utworz());
    if (!m.modul_)
        throw BladModulu("Klasa " + opis->nazwa + " z biblioteki " + plik.string() + " nie jest modułem.");
    // Defining the module's settings is the host's call, made once the module has registered.
    if (opis->inicjalizujZmienne)
        opis->inicjalizujZmienne();
    // The module's classes that windows of the host look up by name.
    for (const char* funkcja : {"EKSPORTPRZELEWOW"})
        if (const FunkcjaKlasy f = m.funkcjaKlasy(funkcja))
            ZarejestrujKlase(f());
    return m;
}

FunkcjaKlasy ModulRozliczen::funkcjaKlasy(const std::string& nazwa) const
{
    return reinterpret_cast<FunkcjaKlasy>(dlsym(biblioteka_, nazwa.c_str()));
}
