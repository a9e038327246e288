// The module as the host loads it: the library beside the program exports the class function
// of each of its 44 classes, and each one gives the description of its class.

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "host/klasa.h"
#include "support/pomocnik.h"

namespace {

const char* const FunkcjeKlas[] = {
    "ROZLICZENIE",
    "NOWAZAPLATA",
    "ROZNICEKURSOWE",
    "PLANKASY",
    "EDYCJAKASY",
    "EDYCJAKONTABANKOWEGO",
    "PLANKONTBANKOWYCH",
    "PLANBANKU",
    "EDYCJABANKU",
    "POLEKONTABANKOWEGO",
    "POLENUMERUROZRACHUNKU",
    "MT940",
    "MT940SETTINGS",
    "EKSPORTZAPLAT",
    "EKSPORTPRZELEWOW",
    "EKSPORTPOLECENIAPRZELEWU",
    "EKSPORTELIXIR",
    "EKSPORTELIXIRO",
    "ZESTAWIENIEZAPLAT",
    "ZESTAWIENIEZAPLATDLADOKUMENTOW",
    "PRZEGLADARKAZAPLAT",
    "PRZEGLADARKAZAPLATKLIENTA",
    "PRZEGLADARKAROZRACHUNKOW",
    "PRZEGLADARKAROZRACHUNKOWKONTRAHENTA",
    "PRZEGLADARKAROZRACHUNKOWKONTRAHENTASZCZEGOLOWA",
    "HISTORIAROZLICZENIA",
    "ZESTAWIENIEZAPLATKLIENTA",
    "PLANSTAWEKODSETKI",
    "EDYCJASTAWEKODSETKI",
    "ODSETKI",
    "PRZEGLADARKAODSETEK",
    "PLANODSETEK",
    "WEZWANIE",
    "EDYCJAKOMPENSATY",
    "EDYCJAPOZYCJIKOMPENSATY",
    "ZESTAWIENIEKOMPENSAT",
    "PLANROZLICZENIAKONTRAHENTOW",
    "TERMINARZ",
    "TERMINARZNALEZNOSCI",
    "TERMINARZZOBOWIAZAN",
    "ZESTAWIENIENALEZNOSCI",
    "ZESTAWIENIEZOBOWIAZAN",
    "ZESTAWIENIEROZRACHUNKOW",
    "POTWIERDZENIESALDA",
};

TEST(ModulWHoscie, KazdaZ44FunkcjiKlasDajeSwojaKlase)
{
    ASSERT_EQ(std::size(FunkcjeKlas), 44U);
    const auto biblioteka = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "librozrachunki.so";
    ASSERT_TRUE(std::filesystem::exists(biblioteka)) << biblioteka;
    // A process of its own, so that this test's copy of the module meets no other.
    auto pomocnik = UruchomPomocnika("klasyModulu", biblioteka.string());
    EXPECT_EQ(pomocnik.odpowiedz, 'T');
    pomocnik.czekajNaKoniec();
}

POMOCNIK(klasyModulu)
{
    void* modul = dlopen(miejsce.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
        std::cerr << dlerror() << "\n";
        odpowiedz('N');
        _exit(1);
    }
    bool wszystkie = true;
    for (const char* nazwa : FunkcjeKlas) {
        auto funkcja = reinterpret_cast<FunkcjaKlasy>(dlsym(modul, nazwa));
        const OpisKlasy* opis = funkcja ? funkcja() : nullptr;
        // Built once: the same description ever after.
        if (!opis || opis->nazwa.empty() || funkcja() != opis) {
            std::cerr << "brak klasy " << nazwa << "\n";
            wszystkie = false;
        }
    }
    odpowiedz(wszystkie ? 'T' : 'N');
    _exit(0);
}

}   // namespace
