#include "settlements/sumy_zestawienia.h"

#include <unordered_map>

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

// The rows of a statement and the place of each by contractor and currency. Every row of a long
// walk is looked up, so the key is put together in one buffer kept for the next.
template <class Suma>
class Sumy {
public:
    Suma& wiersz(const ObszarRoboczy& r, int rok)
    {
        const std::string_view nazwaSkr = bezOdstepowNaKoncu(r.wartosc(NAZWA_SKR.id).tekst());
        const std::string_view waluta = kodWaluty(r.wartosc(WALUTA.id).tekst());
        klucz_.assign(nazwaSkr).append(1, '\n').append(waluta);
        if (const auto i = indeks_.find(klucz_); i != indeks_.end())
            return wiersze_[i->second];
        indeks_.emplace(klucz_, wiersze_.size());
        Suma& s = wiersze_.emplace_back();
        s.rok = rok;
        s.nazwaSkr = nazwaSkr;
        s.waluta = waluta;
        return s;
    }
    std::vector<Suma> wynik() { return std::move(wiersze_); }

private:
    std::vector<Suma> wiersze_;
    std::unordered_map<std::string, std::size_t> indeks_;
    std::string klucz_;
};

std::vector<int> pola(std::initializer_list<int> wlasne)
{
    std::vector<int> p = F::polaNaRekordzie();
    p.insert(p.end(), wlasne);
    return p;
}

// 1 January 2018: overpaid documents of the other side count only when dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

}   // namespace

std::vector<SumaOtwartych> SumyOtwartych(int rozlTyp)
{
    const int drugi = rozlTyp == 1 ? 2 : 1;
    Sumy<SumaOtwartych> sumy;
    const auto dodaj = [&sumy](const ObszarRoboczy& r, int rok) {
        auto& s = sumy.wiersz(r, rok);
        s.rok = rok;
        s.wartosc += F::wartoscRozrachunkuWWalucie(r);
        s.zaplacono += F::zaplaconoWWalucie(r);
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        e.TylkoPola = pola({ROZL_TYP.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if ((typ == rozlTyp && F::niedoplata(r)) || (typ == drugi && F::nadplata(r) && r[DATA] > PoczatekNadplat))
                dodaj(r, e.Rok());
        }
        e.Zamknij();
    }
    EnumeratorRekordow e("OBROTYD");
    e.TylkoPola = pola({SYMBOL.id, STAN.id, FAKTURA.id, DATA_FAKT.id});
    e.Otworz();
    while (e.Nastepny())
        if (OtwartyDokumentMagazynowy(e.obszar(), rozlTyp))
            dodaj(e.obszar(), e.obszar()[DATA_FAKT].rok());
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
        e.TylkoPola = pola({ROZL_TYP.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const int typ = static_cast<int>(r[ROZL_TYP].calkowita());
            if (typ == 0 || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            auto& s = sumy.wiersz(r, e.Rok());
            if (typ == 1) {
                s.nWartosc += F::wartoscRozrachunkuWWalucie(r);
                s.nZaplacono += F::zaplaconoWWalucie(r);
            } else if (typ == 2) {
                s.zWartosc += F::wartoscRozrachunkuWWalucie(r);
                s.zZaplacono += F::zaplaconoWWalucie(r);
            }
        }
        e.Zamknij();
    }
    return sumy.wynik();
}
