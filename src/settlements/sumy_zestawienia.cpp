#include "settlements/sumy_zestawienia.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"

namespace {

using F = FunkcjeRozliczenia;

std::string_view bezOdstepowNaKoncu(std::string_view t)
{
    const auto koniec = t.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string_view() : t.substr(0, koniec + 1);
}

std::string_view kodWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string_view() : bezOdstepowNaKoncu(kod);
}

// The rows of a statement and the place of each by contractor and currency. Every row of a
// long walk is looked up, so the lookup is a table of open addressing over small entries that
// lie together (a part of the key's hash and the row's place, then the keys one after the other
// in one text), and the row itself is touched only once it is found.
template <class Suma>
class Sumy {
public:
    Sumy() : miejsca_(1024) {}

    Suma& wiersz(const ObszarRoboczy& r, int rok)
    {
        const std::string_view nazwaSkr = bezOdstepowNaKoncu(r.wartosc(NAZWA_SKR.id).tekst());
        const std::string_view waluta = kodWaluty(r.wartosc(WALUTA.id).tekst());
        const std::hash<std::string_view> h;
        const std::size_t skrot = h(nazwaSkr) ^ (h(waluta) * 0x9E3779B97F4A7C15ULL);
        const auto znak = static_cast<std::uint32_t>(skrot >> 32);
        const std::size_t maska = miejsca_.size() - 1;
        std::size_t i = skrot & maska;
        for (; miejsca_[i].wiersz != Puste; i = (i + 1) & maska) {
            if (miejsca_[i].znak != znak)
                continue;
            const Klucz& k = klucze_[miejsca_[i].wiersz];
            const std::string_view t(tekst_);
            if (k.dlugoscNazwy == nazwaSkr.size() && k.dlugoscWaluty == waluta.size()
                && t.substr(k.od, k.dlugoscNazwy) == nazwaSkr
                && t.substr(k.od + k.dlugoscNazwy, k.dlugoscWaluty) == waluta)
                return wiersze_[miejsca_[i].wiersz];
        }
        miejsca_[i] = {static_cast<std::uint32_t>(wiersze_.size()), znak};
        klucze_.push_back({skrot, tekst_.size(), static_cast<std::uint32_t>(nazwaSkr.size()),
                           static_cast<std::uint32_t>(waluta.size())});
        tekst_.append(nazwaSkr).append(waluta);
        Suma& s = wiersze_.emplace_back();
        s.rok = rok;
        s.nazwaSkr = nazwaSkr;
        s.waluta = waluta;
        if (2 * wiersze_.size() > miejsca_.size())
            powieksz();
        return s;
    }
    std::vector<Suma> wynik() { return std::move(wiersze_); }

private:
    static constexpr std::uint32_t Puste = 0xFFFFFFFFU;
    struct Miejsce {
        std::uint32_t wiersz = Puste;
        std::uint32_t znak = 0;
    };
    struct Klucz {
        std::size_t skrot;
        std::size_t od;   // in tekst_: the short name, then the currency
        std::uint32_t dlugoscNazwy;
        std::uint32_t dlugoscWaluty;
    };

    void powieksz()
    {
        miejsca_.assign(2 * miejsca_.size(), Miejsce{});
        const std::size_t maska = miejsca_.size() - 1;
        for (std::size_t n = 0; n < klucze_.size(); ++n) {
            std::size_t i = klucze_[n].skrot & maska;
            while (miejsca_[i].wiersz != Puste)
                i = (i + 1) & maska;
            miejsca_[i] = {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(klucze_[n].skrot >> 32)};
        }
    }

    std::vector<Suma> wiersze_;
    std::vector<Miejsce> miejsca_;   // a power of two, at most half full
    std::vector<Klucz> klucze_;      // by row
    std::string tekst_;
};

std::vector<int> pola(std::vector<int> p, std::initializer_list<int> wlasne)
{
    p.insert(p.end(), wlasne);
    return p;
}

// A journal walk reads the row's key to the statement, its date and type, and its amounts.
std::vector<int> polaDziennika()
{
    return pola(F::polaKwot(), {NAZWA_SKR.id, WALUTA.id, DATA.id, ROZL_TYP.id});
}

// 1 January 2018: overpaid documents of the other side count only when dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

}   // namespace

std::vector<SumaOtwartych> SumyOtwartych(int rozlTyp)
{
    const int drugi = rozlTyp == 1 ? 2 : 1;
    Sumy<SumaOtwartych> sumy;
    const auto dodaj = [&sumy](const ObszarRoboczy& r, const KwotyRozrachunku& k, int rok) {
        auto& s = sumy.wiersz(r, rok);
        s.rok = rok;
        s.wartosc += k.wartosc;
        s.zaplacono += k.zaplacono;
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        e.TylkoPola = polaDziennika();
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ != rozlTyp && typ != drugi)
                continue;
            const auto k = F::kwotyWWalucie(r);
            if ((typ == rozlTyp && k.niedoplata()) || (typ == drugi && k.nadplata() && r[DATA] > PoczatekNadplat))
                dodaj(r, k, e.Rok());
        }
        e.Zamknij();
    }
    EnumeratorRekordow e("OBROTYD");
    e.TylkoPola = pola(F::polaNaRekordzie(), {SYMBOL.id, STAN.id, FAKTURA.id, DATA_FAKT.id});
    e.Otworz();
    while (e.Nastepny())
        if (OtwartyDokumentMagazynowy(e.obszar(), rozlTyp))
            dodaj(e.obszar(), F::kwotyWWalucie(e.obszar()), e.obszar()[DATA_FAKT].rok());
    e.Zamknij();
    return sumy.wynik();
}

std::vector<SumaRozrachunkow> SumyRozrachunkow(std::optional<Data> od, std::optional<Data> do_)
{
    Sumy<SumaRozrachunkow> sumy;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        if (od)
            e.OdRoku = od->rok() - 1;
        if (do_)
            e.DoRoku = do_->rok() + 1;
        e.TylkoPola = polaDziennika();
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ == 0 || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            auto& s = sumy.wiersz(r, e.Rok());
            if (typ == 1 || typ == 2) {
                const auto k = F::kwotyWWalucie(r);
                (typ == 1 ? s.nWartosc : s.zWartosc) += k.wartosc;
                (typ == 1 ? s.nZaplacono : s.zZaplacono) += k.zaplacono;
            }
        }
        e.Zamknij();
    }
    return sumy.wynik();
}
