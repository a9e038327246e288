// The schedule rows kept for a refill: after a write of full settlements they are the last
// read's less the documents it settled, the rows a full read gives, and only when nothing else
// changed the data since that read; otherwise only a full read can tell.

#include "host/ledger/wiersze_terminarza.h"

#include <gtest/gtest.h>

#include "host/tables/transakcja.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

class ZapamietaneWiersze : public NaMagazynach {};

std::vector<std::string> numery(const std::vector<WierszTerminarza>& wiersze)
{
    std::vector<std::string> n;
    for (const auto& w : wiersze)
        n.push_back(w.numerDok);
    return n;
}

TEST_P(ZapamietaneWiersze, PoRozliczeniuTeSameCoPelneWczytanie)
{
    DopiszKlienta("ALFA", "Alfa sp. z o.o.", "Kraków");
    const WierszDokumentu fv1{.numerDok = "FV/1", .brutto = L("100")};
    const WierszDokumentu fv2{.numerDok = "FV/2", .brutto = L("200")};
    const WierszDokumentu fv3{.numerDok = "FV/3", .brutto = L("300")};
    struct Przypadek {
        const char* opis;
        TypRozrachunku typ;   // of the rows the write says it paid FV/1 over
        bool osobno;
        const char* przedZapisem;   // what is written between the read and the write
        bool zPamieci;
    };
    const Przypadek przypadki[] = {
        {"nothing else written", TypRozrachunku::Naleznosc, false, "", true},
        {"this workstation wrote meanwhile", TypRozrachunku::Naleznosc, false, "tu", false},
        {"another workstation wrote meanwhile", TypRozrachunku::Naleznosc, false, "inne", false},
        {"paid over rows of the other type", TypRozrachunku::Zobowiazanie, false, "", false},
        {"a document settled some other way", TypRozrachunku::Naleznosc, true, "", false},
    };
    // PostgreSQL tells no data version: every refill reads again.
    const bool wersja = GetParam() != RodzajTestu::PostgreSQL;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Transakcja czysc;
        for (const char* tabela : {"DZIENNIK", "ZAPLATK"}) {
            auto t = OtworzZbior(tabela);
            t.ustawPorzadek(0);
            for (bool jest = t.idzNaPoczatek(); jest; jest = t.idzNaPoczatek())
                t.UsunRekord();
        }
        czysc.zatwierdz();
        for (const auto& w : {fv1, fv2, fv3})
            DopiszWiersz("DZIENNIK", w);
        WierszeTerminarza wiersze(TypRozrachunku::Naleznosc);
        EXPECT_EQ(numery(*wiersze.wczytaj()), (std::vector<std::string>{"FV/1", "FV/2", "FV/3"}));
        if (std::string(p.przedZapisem) == "tu") {
            DopiszPlatnosc(KluczWiersza(fv3), L("300"));
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(fv3));
        } else if (std::string(p.przedZapisem) == "inne") {
            auto pomocnik = UruchomPomocnika("zaplacFv3", miejsce());
            ASSERT_EQ(pomocnik.odpowiedz, 'T');
            pomocnik.zabij();
        }
        const auto zostale = wiersze.bezRozliczonych([&] {
            Transakcja t;
            DopiszPlatnosc(KluczWiersza(fv1), L("100"));
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(fv1));
            t.zatwierdz();
            return WierszeTerminarza::Rozliczone{{{KluczWiersza(fv1), p.typ}}, p.osobno};
        });
        const auto pelne = WierszeTerminarza(TypRozrachunku::Naleznosc).wczytaj();
        EXPECT_EQ(zostale != nullptr, p.zPamieci && wersja);
        if (zostale) {
            EXPECT_EQ(numery(*zostale), numery(*pelne));
        }
        EXPECT_EQ(numery(*pelne), std::string(p.przedZapisem).empty() ? (std::vector<std::string>{"FV/2", "FV/3"})
                                                                      : (std::vector<std::string>{"FV/2"}));
    }
}

POMOCNIK(zaplacFv3)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    const WierszDokumentu fv3{.numerDok = "FV/3", .brutto = L("300")};
    DopiszPlatnosc(KluczWiersza(fv3), L("300"));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(fv3));
    odpowiedz('T');
    czekaj();
}

}   // namespace

NA_MAGAZYNACH(ZapamietaneWiersze);
