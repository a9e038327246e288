/*
 * Builds the journal-entry window and turns its fields into one record through the hooks inherited
 * from OknoEdycji. Defaults and presets that fill a field are followed by zapamietaj, so SaZmiany
 * reports only what differs from that snapshot. SprawdzWTransakcji settles the LP and, for an
 * internal document, the number; ZapiszZmiany then writes both as it finds them in lp_ and the
 * number field, so it must run second. PoZapisaniu reports a number that changed on the way.
 */
#include "host/registers/edycja_wpisu.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/typy_dokumentow.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"

namespace {

// In this order the last record carries the table's highest LP, so nastepnaLp reads one record per
// journal instead of scanning.
constexpr int PorzadekLp = 1;
constexpr int PorzadekNumeru = 3;   // NUMER_DOK, DATA
const char* const Dziennik[] = {"DZIENNIK", "WPISY"};

struct Rejestr {
    int numer;
    const char* nazwa;
};
// The numbers are what REJESTR stores, and ZapiszZmiany tests for 1 and 5 to choose the settlement
// type, so the two must stay in step. "Bez rejestru" has to stay first, because WypelnijPola
// selects index 0 as the default.
const Rejestr Rejestry[] = {{0, "Bez rejestru"}, {1, "Sprzedaż"}, {5, "Zakupy"}};

// n of "DW n/rok", or 0 for any other number.
long long numerDowodu(const std::string& numerDok, int rok)
{
    const std::string przyrostek = "/" + std::to_string(rok);
    const std::string t = PrzytnijPrawo(numerDok);
    if (!t.starts_with("DW ") || !t.ends_with(przyrostek))
        return 0;
    // The prefix ends in a blank and the suffix starts with a slash, so they cannot overlap and
    // the length cannot go below zero. "DW 12/2025" has 10 characters: 10 - 3 - 5 leaves 2, the
    // "12".
    const std::string n = t.substr(3, t.size() - 3 - przyrostek.size());
    // At most nine digits keep stoll from overflowing. A leading zero is refused, so "DW 007/2025"
    // gives 0.
    if (n.empty() || n.size() > 9 || n[0] == '0'
        || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoll(n);
}

// A value set by the program may have entered its register after the picker read it (the
// special contractor is made just before it is set).
void ustawWPolu(PoleWyboru& pole, const std::string& wartosc)
{
    const auto& w = pole.wartosci();
    if (!wartosc.empty() && std::find(w.begin(), w.end(), wartosc) == w.end())
        pole.odswiez();
    pole.ustawDana(wartosc);
}

// Lets nastepnyDowodWewnetrzny leave the journals of a year without data unopened; numbering there
// starts at "DW 1/year".
bool rokZDanymi(int rok)
{
    const auto lata = Magazyn::biezacy().lata();
    return std::find(lata.begin(), lata.end(), rok) != lata.end();
}

// The next LP of the year: both journals number their entries in one sequence.
std::int64_t nastepnaLp(int rok)
{
    // An empty journal leaves lp as it was, so two empty ones give 1; last LPs of 40 and 57 give
    // 58.
    std::int64_t lp = 0;
    for (const char* tabela : Dziennik) {
        auto t = ObszarRoboczy::otworz(tabela, Rok(rok));
        t.ustawPorzadek(PorzadekLp);
        if (t.idzNaKoniec())
            lp = std::max<std::int64_t>(lp, t[LP].calkowita());
    }
    return lp + 1;
}

}   // namespace

// Scans the whole DW group of both journals for the greatest n, because as text "DW 10/2025" sorts
// before "DW 9/2025" and the last record need not be the highest. Gaps are not filled: with 1, 2
// and 5 stored the result is 6. Nothing is reserved, so a caller that stores the number must ask
// again while writing.
std::string EdycjaWpisu::nastepnyDowodWewnetrzny(int rok)
{
    long long n = 0;
    if (rokZDanymi(rok))
        for (const char* tabela : Dziennik) {
            auto t = ObszarRoboczy::otworz(tabela, Rok(rok));
            t.ustawPorzadek(PorzadekNumeru);
            // The order puts every number that begins with "DW" together, whatever its case.
            for (bool jest = t.szukaj({Wartosc(std::string("DW"))}, true); jest; jest = t.pomin()) {
                const std::string numer = t[NUMER_DOK];
                // The records come in order of number, so the first one outside the group ends the
                // scan.
                if (Wielkie(Obetnij(numer, 2)) != "DW")
                    break;
                n = std::max(n, numerDowodu(numer, rok));
            }
        }
    return fmt::format("DW {}/{}", n + 1, rok);
}

std::shared_ptr<EdycjaWpisu> EdycjaWpisu::nowy(const std::string& tytul, Okno* rodzic)
{
    auto edytor = std::make_shared<EdycjaWpisu>();
    edytor->init(tytul, rodzic);
    if (!edytor->otworz())
        return nullptr;
    return edytor;
}

void EdycjaWpisu::TworzPola()
{
    Rozmiar_ = {600, 330};
    WewnetrznyZbior = "WPISY";
    auto& o = drawingArea();
    constexpr int x = 140;
    o.dodaj<Napis>(Pozycja{10, 300}, "Data zdarzenia");
    data_ = &o.dodaj<PoleDaty>(Pozycja{x, 300});
    data_->ustawEtykiete("Data zdarzenia");
    data_->wymagane();
    data_->helplink("Data zdarzenia gospodarczego; musi należeć do roku księgowego.");
    o.dodaj<Napis>(Pozycja{330, 300}, "Data księgowania");
    dataKs_ = &o.dodaj<PoleDaty>(Pozycja{470, 300});
    dataKs_->ustawEtykiete("Data księgowania");
    dataKs_->wymagane();

    o.dodaj<Napis>(Pozycja{10, 270}, "Numer dokumentu");
    numer_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 270}, Rozmiar{200, 20}, XDLLENGTH("WPISY", "NUMER_DOK"));
    numer_->ustawEtykiete("Numer dokumentu");
    numer_->wymagane();
    numer_->helplink("Numer dowodu księgowego.");

    o.dodaj<Napis>(Pozycja{10, 240}, "Kontrahent");
    klient_ = &o.dodaj<PoleKlienta>(Pozycja{x, 240}, Rozmiar{250, 20});
    klient_->ustawEtykiete("Kontrahent");

    o.dodaj<Napis>(Pozycja{10, 210}, "Opis zdarzenia");
    opis_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 210}, Rozmiar{450, 20}, XDLLENGTH("WPISY", "OPIS"));
    opis_->ustawEtykiete("Opis zdarzenia");

    o.dodaj<Napis>(Pozycja{10, 180}, "Konto księgowe");
    konto_ = &o.dodaj<PoleKontaKsiegowego>(Pozycja{x, 180}, Rozmiar{120, 20});
    konto_->ustawEtykiete("Konto księgowe");
    konto_->helplink("Konto księgowe; wyznacza kolumnę księgi przychodów i rozchodów.");
    // The caption beside the account has to follow both a choice from the list and a change made
    // in the field itself.
    konto_->itemSelected = [this] { poKoncie(); };
    konto_->bWyjscie = [this] { poKoncie(); };
    opisKonta_ = &o.dodaj<Napis>(Pozycja{270, 180}, "");

    o.dodaj<Napis>(Pozycja{10, 150}, "Rejestr");
    rejestr_ = &o.dodaj<PoleZwijane>(Pozycja{x, 90}, Rozmiar{150, 80});
    rejestr_->ustawEtykiete("Rejestr");
    // rejestry_ runs parallel to the items of the list: position i in one belongs to position i in
    // the other. rejestr() and ustawRejestr depend on both growing together.
    for (const auto& r : Rejestry) {
        rejestry_.push_back(r.numer);
        rejestr_->addItem(r.nazwa);
    }
    o.dodaj<Napis>(Pozycja{330, 150}, "Kwota");
    kwota_ = &o.dodaj<PoleZlotowki>(Pozycja{470, 150}, Rozmiar{120, 20});
    kwota_->Ustaw(13, 2, true);
    kwota_->ustawEtykiete("Kwota");
    kwota_->helplink("Kwota wpisywana do kolumny księgi, którą wyznacza konto.");

    o.dodaj<Napis>(Pozycja{10, 120}, "Notatki");
    notatki_ = &o.dodaj<PoleMemo>(Pozycja{x, 45}, Rozmiar{450, 95});

    // wlaczeniePol goes through this list, so a field left out would not be enabled there.
    Pole = {data_, dataKs_, numer_, klient_, opis_, konto_, rejestr_, kwota_, notatki_};
}

// The snapshot comes last, so that today's dates and the default register do not count as the
// user's changes.
void EdycjaWpisu::WypelnijPola()
{
    data_->ustawDana(Dzisiaj());
    dataKs_->ustawDana(Dzisiaj());
    rejestr_->ustawIndeks(0);
    poKoncie();
    zapamietaj();
}

// Every field the user can edit has to appear here, otherwise SaZmiany would miss a change made in
// it.
std::vector<std::string> EdycjaWpisu::stan() const
{
    return {data_->pobierzDana().tekst(), dataKs_->pobierzDana().tekst(), numer_->pobierzDana(),
            klient_->pobierzDana(),       opis_->pobierzDana(),           konto_->pobierzDana(),
            std::to_string(rejestr()),    kwota_->pobierzDana().tekst(),  notatki_->pobierzDana()};
}

// The snapshot takes in all the fields at once, so a preset applied after the user has typed would
// absorb that typing too. Presets belong before editing.
void EdycjaWpisu::zapamietaj()
{
    zapamietany_ = stan();
}

bool EdycjaWpisu::SaZmiany()
{
    return stan() != zapamietany_;
}

int EdycjaWpisu::rejestr() const
{
    const int i = rejestr_->indeks();
    // No selection counts as register 0.
    return i < 0 ? 0 : rejestry_[static_cast<std::size_t>(i)];
}

// The account's name and ledger column beside it.
void EdycjaWpisu::poKoncie()
{
    std::string opis;
    // An empty or unknown account leaves opis empty, which clears the caption of an earlier
    // choice.
    if (const std::string konto = Przytnij(konto_->pobierzDana()); !konto.empty()) {
        if (const auto k = XQL("FROM KONTA WHERE KONTO={1}", {Wartosc(konto)})) {
            opis = Przytnij(k[NAZWA]);
            if (const int kolumna = FunkcjeKsiegowe::kolumnaKsiazki(k[KSIEGA]))
                opis += " (kolumna " + std::to_string(kolumna) + ")";
        }
    }
    opisKonta_->ustawTekst(Obetnij(opis, 50));
}

void EdycjaWpisu::niePodlegaRozliczeniu()
{
    rozliczany_ = false;
}

void EdycjaWpisu::ustawKontrahenta(const std::string& nazwaSkr)
{
    ustawWPolu(*klient_, Przytnij(nazwaSkr));
    zapamietaj();
}

void EdycjaWpisu::ustawOpis(const std::string& opis)
{
    opis_->ustawDana(opis);
    zapamietaj();
}

void EdycjaWpisu::ustawNotatki(const std::string& notatki)
{
    notatki_->ustawDana(notatki);
    zapamietaj();
}

void EdycjaWpisu::ustawKwoty(const std::vector<Liczba>& kwoty)
{
    // An empty list must not overwrite an amount set earlier with the zero that an empty sum would
    // give.
    if (kwoty.empty())
        return;
    kwota_->ustawDana(std::accumulate(kwoty.begin(), kwoty.end(), Liczba()));
    zapamietaj();
}

void EdycjaWpisu::ustawKonto(const std::string& konto)
{
    ustawWPolu(*konto_, Przytnij(konto));
    poKoncie();
    zapamietaj();
}

void EdycjaWpisu::ustawRejestr(int numer)
{
    auto it = std::find(rejestry_.begin(), rejestry_.end(), numer);
    // A register outside the standard ones joins the list under its number, so the entry can be
    // stored with it.
    if (it == rejestry_.end()) {
        rejestry_.push_back(numer);
        rejestr_->addItem("Rejestr " + std::to_string(numer));
        // push_back may move the vector's storage, which makes the earlier iterator unusable.
        it = rejestry_.end() - 1;
    }
    rejestr_->ustawIndeks(static_cast<int>(it - rejestry_.begin()));
    zapamietaj();
}

// The choice is remembered as well as applied, because wlaczeniePol enables the register with all
// the other fields and has to know whether to disable it again.
void EdycjaWpisu::moznaZmienicRodzajRejestru(bool tak)
{
    rejestrZmienny_ = tak;
    tak ? rejestr_->enable() : rejestr_->disable();
}

void EdycjaWpisu::ustawDate(const Data& data)
{
    data_->ustawDana(data);
    zapamietaj();
}

void EdycjaWpisu::ustawDateKsiegowania(const Data& data)
{
    dataKs_->ustawDana(data);
    zapamietaj();
}

// Enabling has to come first: the restrictions on the register and on an automatic number are then
// put back on top of it.
void EdycjaWpisu::wlaczeniePol()
{
    for (PoleEdycji* p : Pole)
        p->enable();
    if (!rejestrZmienny_)
        rejestr_->disable();
    numer_->tylkoDoOdczytu(dowodWewnetrzny_);
}

// The number shown is provisional. The flag makes SprawdzWTransakcji look for a free one again at
// the save.
void EdycjaWpisu::automatycznieWprowadzDowodWewnetrzny()
{
    dowodWewnetrzny_ = true;
    numer_->ustawDana(nastepnyDowodWewnetrzny(WorkSpace().rok()->numer()));
    numer_->tylkoDoOdczytu();
    zapamietaj();
}

void EdycjaWpisu::ustawKwote(const Liczba& kwota)
{
    kwota_->ustawDana(kwota);
    zapamietaj();
}

bool EdycjaWpisu::PolaWypelnione()
{
    const int rok = WorkSpace().rok()->numer();
    for (PoleDaty* d : {data_, dataKs_})
        if (d->pobierzDana().rok() != rok) {
            NieprawidlowePole("Data musi należeć do roku księgowego " + std::to_string(rok) + ".", *d);
            return false;
        }
    if (konto_->pusta()) {
        NieprawidlowePole("Wybierz konto księgowe, na które ma trafić wpis.", *konto_);
        return false;
    }
    // Only zero is refused; a negative amount passes this check.
    if (kwota_->pobierzDana().zero()) {
        NieprawidlowePole("Podaj kwotę wpisu.", *kwota_);
        return false;
    }
    return true;
}

// A number taken meanwhile is replaced rather than refused, so this step does not stop the save.
bool EdycjaWpisu::SprawdzWTransakcji()
{
    const int rok = WorkSpace().rok()->numer();
    lp_ = nastepnaLp(rok);
    // Cleared at each attempt, so that a replacement noted in an earlier one is not reported after
    // this one.
    numerPokazany_.clear();
    if (dowodWewnetrzny_) {
        // Another workstation may have stored the number shown since the editor opened.
        const std::string wolny = nastepnyDowodWewnetrzny(rok);
        // If "DW 8/2025" was shown and has been stored elsewhere since, the field now takes "DW
        // 9/2025" and the old number is kept for the notice in PoZapisaniu.
        if (wolny != Przytnij(numer_->pobierzDana())) {
            numerPokazany_ = Przytnij(numer_->pobierzDana());
            numer_->ustawDana(wolny);
        }
    }
    return true;
}

void EdycjaWpisu::ZapiszZmiany()
{
    auto& w = WorkSpace();
    const Liczba kwota = kwota_->pobierzDana();
    const int nrRejestru = rejestr();
    // rozliczany_ is tested first, so an exempt entry stays Brak even in register 1 or 5.
    const TypRozrachunku rozlTyp = !rozliczany_      ? TypRozrachunku::Brak
                                   : nrRejestru == 1 ? TypRozrachunku::Naleznosc
                                   : nrRejestru == 5 ? TypRozrachunku::Zobowiazanie
                                                     : TypRozrachunku::Brak;
    w.ustaw(LP, Liczba(lp_));
    w.ustaw(DATA, data_->pobierzDana());
    w.ustaw(DATA_KS, dataKs_->pobierzDana());
    w.ustaw(NUMER_DOK, Przytnij(numer_->pobierzDana()));
    w.ustaw(NAZWA_SKR, Przytnij(klient_->pobierzDana()));
    w.ustaw(OPIS, Przytnij(opis_->pobierzDana()));
    w.ustaw(NOTATKI, notatki_->pobierzDana());
    w.ustaw(KONTO, Przytnij(konto_->pobierzDana()));
    w.ustaw(REJESTR, nrRejestru);
    w.ustaw(KWOTA, kwota);
    w.ustaw(NETTO, kwota);
    w.ustaw(BRUTTO, kwota);
    w.ustaw(ROZL_TYP, NumerTypu(rozlTyp));
    // TERMIN_P takes the event date, not the posting date. For an entry that is not settled
    // neither field is written here.
    if (rozlTyp != TypRozrachunku::Brak) {
        w.ustaw(WARTOSC_R, kwota);
        w.ustaw(TERMIN_P, data_->pobierzDana());
    }
}

void EdycjaWpisu::PoZapisaniu()
{
    if (!numerPokazany_.empty())
        Powiadomienie("Numer " + numerPokazany_
                      + " został w międzyczasie nadany innemu dokumentowi. Wpis zapisano "
                        "pod numerem "
                      + Przytnij(numer_->pobierzDana()) + ".");
}
