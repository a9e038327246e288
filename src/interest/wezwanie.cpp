/*
 * Collects a contractor's overdue, underpaid receivables, shows them in a window and hands the
 * same rows to the letter. The rows are made by utworz, which sums the journal records per
 * document, drops what is not a debt and lets WierszeWezwania sort the rest and add the totals. A
 * window is built by nowy only when those rows hold a total. Printing and mailing both use aArray_
 * as it was filled on opening, so later postings do not show until the reminder is opened again.
 */
#include "interest/wezwanie.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "interest/kolory_pism.h"
#include "interest/wiersze_pism.h"

namespace {

// Total rows carry no dates, so their date cells get an empty value.
Wartosc dataLubNic(const Data& d)
{
    return d.pusta() ? Wartosc() : Wartosc(d);
}

}   // namespace

std::vector<WierszWezwania> Wezwanie::utworz(const std::string& cNazwaSkr, const std::string& cNumerDok,
                                             const Data& dDataDok)
{
    OknoOczekiwania czekaj("Trwa generowanie wezwania do zapłaty dla kontrahenta " + Przytnij(cNazwaSkr));
    const Data dzis = Dzisiaj();
    // An empty number means the whole contractor, and dDataDok is then ignored.
    const bool jedenDokument = !cNumerDok.empty();
    const std::string numer = PrzytnijPrawo(cNumerDok);
    const std::string nazwa = PrzytnijPrawo(cNazwaSkr);
    // A receivable is its rows of one year in both journal tables, and it is a debt only when
    // the whole of it is underpaid: an overpaid document, or a settled one, is never asked for.
    std::vector<WierszWezwania> dokumenty;
    // Maps year, number and date to a position in dokumenty. Positions stay valid when the vector
    // grows, where pointers would not. The map outlives the loop over the tables, so a document
    // with records in both ends up as one row.
    std::map<std::tuple<int, std::string, int>, std::size_t> indeks;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela, 2);
        e.Zakres = std::vector<Wartosc>{nazwa};
        auto pola = FunkcjeRozliczenia::polaNaRekordzie();
        // The loop tests ROZL_TYP on each record, so it is added to the fields listed by the
        // settlement functions.
        pola.push_back(ROZL_TYP.id);
        e.TylkoPola = pola;
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            if (TypRozrachunkuZ(r[ROZL_TYP]) != TypRozrachunku::Naleznosc)
                continue;
            const std::string numerDok = PrzytnijPrawo(r[NUMER_DOK]);
            // The year is not compared here: the same number and date posted in two years gives
            // two rows.
            if (jedenDokument && (numerDok != numer || r[DATA] != dDataDok))
                continue;
            // The size is taken before the push below, so it is the index the new row will get.
            // For a key already present try_emplace changes nothing and returns the old index.
            const auto [it, nowy] = indeks.try_emplace({e.Rok().numer(), numerDok, r[DATA].numer()}, dokumenty.size());
            if (nowy) {
                // The first record met fixes the due date and the currency; later ones only add
                // amounts. Domestic currency is written as PLN because WierszeWezwania groups by
                // the currency's text, and two spellings would give two totals.
                const std::string waluta = r[WALUTA];
                dokumenty.push_back({numerDok, r[DATA], r[TERMIN_P], Liczba(), Liczba(),
                                     Waluta::krajowa(waluta) ? std::string("PLN") : waluta});
            }
            // Taken only after the push, which may move the vector's elements.
            auto& d = dokumenty[it->second];
            d.wartosc += FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(r).liczba();
            d.zaplacono += FunkcjeRozliczenia::zaplaconoWWalucie(r).liczba();
        }
        e.Zamknij();
    }
    // The test must wait until both tables are summed: 100 owed in DZIENNIK and 100 paid in WPISY
    // is a settled document, yet the first table alone would make it a debt. A document due today
    // is not overdue yet, as the due date must lie before today.
    std::erase_if(dokumenty, [&dzis](const WierszWezwania& d) {
        const KwotyRozrachunku k{Kwota(d.wartosc, d.waluta), Kwota(d.zaplacono, d.waluta)};
        return !k.niedoplata() || !(d.termin < dzis);
    });
    return WierszeWezwania(std::move(dokumenty));
}

std::shared_ptr<Wezwanie> Wezwanie::nowy(const std::string& cNazwaSkr, const std::optional<KluczDokumentu>& dokument,
                                         Okno* rodzic)
{
    if (dokument && !XQLDOKUMENTKSIEGOWY(dokument->rok, cNazwaSkr, dokument->numerDok, dokument->dataDok)) {
        Niepowodzenie("Nie można wystawić wezwania do zapłaty dla niezaksięgowanej faktury.");
        return nullptr;
    }
    // The year of the key serves only the posting check above; utworz takes just the number and
    // the date.
    auto wiersze = dokument ? utworz(cNazwaSkr, dokument->numerDok, dokument->dataDok) : utworz(cNazwaSkr);
    // A reminder asks only for what is owed: with no currency in which anything is owed (only
    // corrections, or documents that net to nothing) there is no debt to remind of.
    if (std::none_of(wiersze.begin(), wiersze.end(), [](const WierszWezwania& w) { return w.razem(); })) {
        // A one-document reminder that finds nothing says nothing.
        if (!dokument)
            Niepowodzenie("Kontrahent " + Przytnij(cNazwaSkr) + " nie zalega obecnie z płatnościami.");
        return nullptr;
    }
    // The rows go in before the window is built, because the list's functions read aArray_ as soon
    // as it draws.
    auto okno = std::make_shared<Wezwanie>();
    okno->aArray_ = std::move(wiersze);
    okno->zbuduj("Wezwanie do zapłaty", cNazwaSkr, rodzic);
    okno->zbudujOkno(rodzic);
    return okno;
}

void Wezwanie::zbudujOkno(Okno* /*unused*/)
{
    auto& lista = dodajPrzegladarke({10, 50}, {760, 390});
    auto w = [this](std::size_t i) -> const WierszWezwania& { return aArray_[i]; };
    // Blanks the value and the paid amount on total rows, which then show only the remainder.
    // Documents of 100 and 50 with 30 paid on the first end in a total row showing just 120 to
    // pay. The row itself still holds 150 and 30, and the letter receives them.
    auto kwota = [w](std::size_t i, Liczba l) { return w(i).razem() ? Wartosc() : Wartosc(l); };
    lista
        .addColumn([w](std::size_t i) { return w(i).razem() ? Wartosc() : Wartosc(static_cast<long long>(i + 1)); }, 3,
                   "Lp", Typ::Liczba)
        .miejsca = 0;
    lista.addColumn([w](std::size_t i) { return Wartosc(w(i).numerDok); }, 25, "Numer faktury", Typ::Tekst);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).data); }, 15, "Data faktury", Typ::Data);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).termin); }, 15, "Termin", Typ::Data);
    lista.addColumn([w, kwota](std::size_t i) { return kwota(i, w(i).wartosc); }, 13, "Wartość", Typ::Liczba);
    lista.addColumn([w, kwota](std::size_t i) { return kwota(i, w(i).zaplacono); }, 13, "Zapłacono", Typ::Liczba);
    lista.addColumn([w](std::size_t i) { return Wartosc(w(i).wartosc - w(i).zaplacono); }, 13, "Do zapłaty",
                    Typ::Liczba);
    lista.addColumn([w](std::size_t i) { return Wartosc(w(i).waluta); }, 6, "Waluta", Typ::Tekst);
    lista.liczba = [this] { return aArray_.size(); };
    if (!TabelaBezKoloru())
        lista.ColorBlock = [w](std::size_t i) { return KolorWiersza(i, w(i).razem()); };
    lista.create();
    // The position and the number, where the total rows have their label, stay in sight.
    lista.zamrozKolumny(2);

    dodajPrzycisk("OK", 9, "Naciśnij, aby zamknąć wezwanie do zapłaty.", Klawisz::Esc, [this] { destroy(); });
    dodajPrzycisk("Drukuj", 4, "Naciśnij, aby wydrukować wezwanie do zapłaty.", Klawisz::F5, [this] { drukuj(); });
    auto& wyslijPrzycisk = dodajPrzycisk("Wyślij", 7, "Naciśnij, aby wysłać wezwanie do zapłaty pocztą elektroniczną.",
                                         Klawisz::F6, [this] { wyslij(); });
    show();
    lista.refreshAll();
    wysylkaTylkoZAdresem(wyslijPrzycisk);
    rozmiescPrzyciski();
    // The reminder opens on its rows, as the note does.
    lista.setInputFocus();
}

// The same letter as in wyslij, with the last argument false; its result is dropped, so no outcome
// is reported here.
void Wezwanie::drukuj()
{
    (void)DrukujRozliczenieWezwanie(nazwaSkr(), aArray_, false);
}

void Wezwanie::wyslij()
{
    // The result of mailing is passed on to be shown to the user.
    pokazWynikWysylki(DrukujRozliczenieWezwanie(nazwaSkr(), aArray_, true), "Wezwanie do zapłaty");
}

// The factory returns an empty pointer, since a reminder cannot be built without a contractor;
// windows come from nowy. The description is static, so the returned address stays valid.
const OpisKlasy* WEZWANIE()
{
    // The reminder is for a contractor that the window opening it knows.
    static const OpisKlasy opis{"Wezwanie",
                                nullptr,
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Wezwanie do zapłaty jest dla kontrahenta: otwiera się z okna Rozrachunki → "
                                "Rozrachunki z kontrahentami (Wezwanie) albo z terminarza należności."};
    return &opis;
}
