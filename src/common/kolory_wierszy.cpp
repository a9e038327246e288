/*
 * Picks a row's colours by walking the pane's rules in order and stopping at the first that
 * applies. The rule tables are built once and handed out by reference; KolorWiersza tests them
 * against the row's index, last-row flag or record. It does not ask for the option itself, which
 * is why a caller consults TabelaBezKoloru separately.
 */
#include "common/kolory_wierszy.h"

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/opcje.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"

const std::vector<RegulaKoloru>& RegulyKolorow(PanelListy panel)
{
    using enum WierszKoloru;
    static const std::vector<RegulaKoloru> zaplaty = {{Sumy, KolorWierszaSumy}, {Parzysty, KolorWierszaParzystego}};
    // Sumy has to stand first: Rozrachunek takes any row with a record, and would claim the total
    // row too.
    static const std::vector<RegulaKoloru> rozrachunki = {{Sumy, KolorWierszaSumy}, {Rozrachunek}};
    static const std::vector<RegulaKoloru> dokumenty = {{Rozrachunek}};
    static const std::vector<RegulaKoloru> odsetki = {{NiedoplataPoTerminie, KolorAlarmu}};
    switch (panel) {
    case PanelListy::ZaplatyDokumentu:
        return zaplaty;
    case PanelListy::RozrachunkiKontrahenta:
    case PanelListy::ZestawienieZaplatKlienta:
        return rozrachunki;
    case PanelListy::DokumentyZZaplatami:
        return dokumenty;
    case PanelListy::PrzegladOdsetek:
        break;
    }
    return odsetki;
}

bool TabelaBezKoloru()
{
    return OdczytajOpcjeLogiczna("tabelaBezKoloru", false);
}

std::optional<KoloryWiersza> KolorWiersza(PanelListy panel, const WierszDoKoloru& w)
{
    for (const auto& r : RegulyKolorow(panel)) {
        switch (r.wiersz) {
        case WierszKoloru::Sumy:
            if (w.ostatni)
                return KoloryWiersza{.tlo = r.tlo};
            break;
        case WierszKoloru::Parzysty:
            if (w.indeks % 2 == 0)
                return KoloryWiersza{.tlo = r.tlo};
            break;
        case WierszKoloru::Rozrachunek:
            // Without a record the rule does not hold and the next one is tried.
            if (w.rekord)
                return FunkcjeRozliczenia::ColorBlock(*w.rekord);
            break;
        case WierszKoloru::NiedoplataPoTerminie:
            // The record is tested first because the other conditions dereference it. A due date
            // of today is not yet late.
            if (w.rekord && FunkcjeRozliczenia::niedoplata(*w.rekord) && (*w.rekord)[TERMIN_P] < Dzisiaj())
                return KoloryWiersza{.tlo = r.tlo};
            break;
        }
    }
    return std::nullopt;
}
