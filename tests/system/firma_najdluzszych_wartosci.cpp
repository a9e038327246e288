/*
 * Stretches the sample firm's books in memory until their text fields are full, multiplies their
 * amounts by one factor, and hands the result to ZapisWierszy::zapisz. One Dopelnienie object
 * serves each kind of text and is reused wherever that kind occurs, so a document number or short
 * name that links rows of several tables becomes the same longer text in all of them.
 * KontrahentNajdluzszy repeats the rule for short names outside the class, so that a contractor
 * can be found by its stretched name.
 */
#include "system/firma_najdluzszych_wartosci.h"

#include <map>
#include <set>
#include <stdexcept>

#include "firmy/firma_przykladowa.h"
#include "firmy/zapis_wierszy.h"
#include "host/values/tekst.h"

namespace {

// Every value of the field whose width is given takes all of it: the value as it was, a blank
// or a separator, then the filler, cut to the width. The value comes first and whole, so that
// values that differed still differ.
class Dopelnienie {
public:
    Dopelnienie(std::size_t szerokosc, std::string laczenie, std::string wypelniacz)
        : szerokosc_(szerokosc), laczenie_(std::move(laczenie)), wypelniacz_(std::move(wypelniacz))
    {}

    // An empty value comes back as the argument itself, so an empty field stays empty. Otherwise
    // the reference points into mapa_, whose nodes do not move when others are added.
    const std::string& operator()(const std::string& wartosc)
    {
        if (wartosc.empty())
            return wartosc;
        // A value is stretched once and remembered; a repeat returns the first result and skips
        // the uniqueness test, which it would otherwise fail against itself.
        auto [it, nowy] = mapa_.try_emplace(wartosc);
        if (nowy) {
            // For "ALFA" at width 30 the joined text has 5 characters, and one filler of 25 brings
            // it to 30.
            std::string t = wartosc + laczenie_;
            while (DlugoscZnakow(t) < szerokosc_)
                t += wypelniacz_;
            it->second = Obetnij(t, szerokosc_);
            // A value that already fills the width leaves no room for the filler. Two different
            // values can also meet after the cut: at width 30 "A" and "A WYPOSAŻENIE WNĘTRZ MEBLE"
            // both end as "A WYPOSAŻENIE WNĘTRZ MEBLE WYP". Either case throws, as rows linked by
            // that text could no longer be told apart.
            if (DlugoscZnakow(wartosc) >= szerokosc_ || !uzyte_.insert(it->second).second)
                throw std::logic_error("Wartość \"" + wartosc + "\" nie daje się dopełnić jednoznacznie");
        }
        return it->second;
    }

private:
    std::size_t szerokosc_;
    std::string laczenie_;
    std::string wypelniacz_;
    std::map<std::string, std::string> mapa_;
    std::set<std::string> uzyte_;
};

}   // namespace

void ZapiszFirmeNajdluzszychWartosci(const Data& dzisiaj)
{
    KsiegiFirmy k = FirmaPrzykladowa::ksiegi(dzisiaj);
    Dopelnienie kontrahent(30, " ", "WYPOSAŻENIE WNĘTRZ MEBLE ");
    Dopelnienie numer(40, "/", "KOREKTA/ODDZIAŁ/WIELKOPOLSKA/0000123456");
    Dopelnienie forma(30, " ", "od daty wystawienia faktury ");
    Dopelnienie nazwa(150, " – ", "Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe Spółka Komandytowa ");
    Dopelnienie adres(60, " ", "lok. 1234 (wejście od podwórza, klatka B) ");
    Dopelnienie miasto(40, " ", "Wielkopolski nad Wartą ");
    Dopelnienie bank(50, " ", "Oddział Regionalny w Gorzowie Wielkopolskim ");
    Dopelnienie opisKasy(50, " – ", "rozliczenie zaliczki na zakup materiałów ");
    Dopelnienie opisBanku(100, " – ", "przelew przychodzący z rachunku kontrahenta w innym banku ");
    Dopelnienie tytulBanku(200, " – ", "tytułem zapłaty za dokumenty wymienione w zestawieniu ");
    Dopelnienie uwagi(100, " – ", "zapłata częściowa zgodnie z ustaleniami telefonicznymi ");
    Dopelnienie nazwaKonta(50, " – ", "rachunek do rozliczeń z kontrahentami krajowymi ");
    Dopelnienie swift(20, "", "XXXXXXXXXXXX");
    // Amounts of ten and more digits: every amount times one factor, so that the books still agree.
    const Liczba razy(76543);

    for (auto& f : k.firma) {
        f.nazwaPelna = nazwa(f.nazwaPelna);
        f.ulica = adres(f.ulica);
        f.miejscowosc = miasto(f.miejscowosc);
        f.bank = bank(f.bank);
    }
    for (auto& f : k.kontaFirmy) {
        f.nazwa = nazwaKonta(f.nazwa);
        f.bank = bank(f.bank);
        f.swift = swift(f.swift);
    }
    for (auto& c : k.kontrahenci) {
        c.nazwaSkr = kontrahent(c.nazwaSkr);
        c.nazwaPel = nazwa(c.nazwaPel);
        c.adres = adres(c.adres);
        c.miasto = miasto(c.miasto);
        c.bank = bank(c.bank);
        c.pBank = bank(c.pBank);
    }
    // The same object as for the contractors above, so these rows still name an existing
    // contractor.
    for (auto& c : k.klienciSpecjalni)
        c.nazwaSkr = kontrahent(c.nazwaSkr);
    for (auto& f : k.formyPlatnosci)
        f.nazwa = forma(f.nazwa);
    for (auto& d : k.dziennik) {
        d.numerDok = numer(d.numerDok);
        d.nazwaSkr = kontrahent(d.nazwaSkr);
        d.formaP = forma(d.formaP);
        for (Liczba* l : {&d.kwota, &d.netto, &d.vat, &d.brutto, &d.wartoscR, &d.wartoscZ})
            *l = *l * razy;
    }
    for (auto& z : k.zaplaty) {
        z.numerDok = numer(z.numerDok);
        z.nazwaSkr = kontrahent(z.nazwaSkr);
        z.formaP = forma(z.formaP);
        z.uwagi = uwagi(z.uwagi);
        z.kwota = z.kwota * razy;
    }
    for (auto& m : k.magazyn) {
        m.faktura = numer(m.faktura);
        m.nazwaSkr = kontrahent(m.nazwaSkr);
        m.formaP = forma(m.formaP);
        m.bank = bank(m.bank);
        for (Liczba* l : {&m.vat, &m.wartoscF, &m.wartoscZ})
            *l = *l * razy;
    }
    for (auto& c : k.kasa) {
        c.opis = opisKasy(c.opis);
        c.nazwaSkr = kontrahent(c.nazwaSkr);
        c.numerDok = numer(c.numerDok);
        c.kwota = c.kwota * razy;
        // A running balance survives the common factor: 800 and 230 become 61234400 and 17604890,
        // and their sum 78839290 is 1030 times 76543.
        c.saldo = c.saldo * razy;
    }
    for (auto& b : k.bank) {
        b.opis = opisBanku(b.opis);
        b.tytul = tytulBanku(b.tytul);
        b.nazwaSkr = kontrahent(b.nazwaSkr);
        b.numerDok = numer(b.numerDok);
        b.kwota = b.kwota * razy;
        b.saldo = b.saldo * razy;
    }
    for (auto& c : k.kompensaty) {
        c.nazwaSkr = kontrahent(c.nazwaSkr);
        c.wartosc = c.wartosc * razy;
    }
    for (auto& p : k.pozycjeKompensat) {
        p.numerDok = numer(p.numerDok);
        for (Liczba* l : {&p.rozlicz, &p.doRozl, &p.wartoscD})
            *l = *l * razy;
    }
    // Nothing is written before this point, so a value that cannot be stretched throws while the
    // company data is still untouched.
    ZapisWierszy::zapisz(k);
}

std::string KontrahentNajdluzszy(const std::string& nazwaSkr)
{
    // Must keep the filler, joining blank and width of the kontrahent object above. The filler is
    // written out twice instead of looped: 51 added characters always reach 30.
    return Obetnij(nazwaSkr + " " + "WYPOSAŻENIE WNĘTRZ MEBLE WYPOSAŻENIE WNĘTRZ MEBLE ", 30);
}
