#include "payment_lists/wiersze_rozrachunkow.h"

#include <algorithm>
#include <unordered_map>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

struct Wpis {
    WierszRozrachunku wiersz;
    std::vector<int> lata;
    Liczba wartoscRoku;   // of its rows in the year it was first met in
    // What the document adds to the totals, signed, in its currency.
    Liczba wartoscZeZnakiem{};
    Liczba zaplaconoZeZnakiem{};
};

// A document's payments of one year: their sum and the date of the last.
struct ZaplatyRoku {
    Liczba suma;
    Data ostatnia;
};

std::string kluczTekstu(const std::string& nazwa, const std::string& numer, const Data& data)
{
    std::string k = nazwa;
    k += '\x1f';
    k += numer;
    k += '\x1f';
    k += data.tekst();
    return k;
}

bool maWpisy(int rok)
{
    return static_cast<bool>(ObszarRoboczy::otworz("WPISY", Rok(rok)));
}

// What one record adds to its document: its value and paid amount, in the document's currency.
struct Kwoty {
    Liczba wartosc;
    Liczba zaplacono;
};

// One walk over the documents' rows, table after table, gathering a row per document and the
// totals.
class Zbieranie {
public:
    explicit Zbieranie(const ParametryRozrachunkow& p)
        : p_(p), rokKsiegowy_(RokKsiegowy()), jedenKontrahent_(!Przytnij(p.kontrahent).empty()),
          // An accounting year without entered documents has only posted values to give.
          tylkoZaksiegowane_(p.tylkoObecnyRok && !maWpisy(rokKsiegowy_))
    {
        if (jedenKontrahent_)
            zbierzZaplatyKontrahenta();
    }

    bool tylkoZaksiegowane() const { return tylkoZaksiegowane_; }

    void przejdz(const char* tabela)
    {
        EnumeratorRekordow e(tabela, jedenKontrahent_ ? 2 : 0);
        if (jedenKontrahent_)
            e.Zakres = std::vector<Wartosc>{Wartosc(p_.kontrahent)};
        if (p_.tylkoObecnyRok) {
            e.OdRoku = Rok(rokKsiegowy_);
            e.DoRoku = Rok(rokKsiegowy_ + 1);
        }
        e.TylkoPola = FunkcjeRozliczenia::polaNaRekordzie();
        e.TylkoPola.insert(e.TylkoPola.end(), {ROZL_TYP.id, FORMA_P.id});
        e.Otworz();
        while (e.Nastepny())
            dodaj(e.obszar(), e.Rok().numer());
        e.Zamknij();
    }

    // The rows, without the documents hidden as paid, and the totals of the rows kept: a total
    // row stands for the rows above it, never for one the list hides.
    Rozrachunki wynik()
    {
        Rozrachunki r;
        for (auto& w : wpisy_) {
            if (p_.tylkoNiezaplacone && w.wiersz.wartosc.zaokraglij(2) == w.wiersz.zaplacono.zaokraglij(2))
                continue;
            if (p_.zOpoznieniem)
                ustawOpoznienie(w);
            r.sumaWartosci += wZlotych(w.wiersz, w.wartoscZeZnakiem);
            r.sumaZaplat += wZlotych(w.wiersz, w.zaplaconoZeZnakiem);
            r.wiersze.push_back(std::move(w.wiersz));
        }
        return r;
    }

private:
    // One contractor's documents are met row by row, so their values add up from the rows
    // themselves, and their payments, sums and last dates, come from one walk of the
    // contractor's payments: no look-up per document.
    void zbierzZaplatyKontrahenta()
    {
        EnumeratorRekordow z("ZAPLATK", 3);
        z.Zakres = std::vector<Wartosc>{Wartosc(p_.kontrahent)};
        if (p_.tylkoObecnyRok) {
            z.OdRoku = Rok(rokKsiegowy_);
            z.DoRoku = Rok(rokKsiegowy_ + 1);
        }
        z.TylkoPola = {NAZWA_SKR.id, NUMER_DOK.id, DATA_DOK.id, KWOTA.id, DATA.id};
        z.Otworz();
        while (z.Nastepny()) {
            const auto& o = z.obszar();
            if (o[NAZWA_SKR] != PrzytnijPrawo(p_.kontrahent))
                continue;
            auto& zaplaty =
                zaplatyKontrahenta_[kluczRoku(kluczTekstu(o[NAZWA_SKR], o[NUMER_DOK], o[DATA_DOK]), z.Rok().numer())];
            zaplaty.suma += o[KWOTA];
            zaplaty.ostatnia = std::max(zaplaty.ostatnia, o[DATA]);
        }
        z.Zamknij();
    }

    static std::string kluczRoku(const std::string& klucz, int rok) { return klucz + '\x1f' + std::to_string(rok); }

    ZaplatyRoku zaplatyRoku(const std::string& klucz, int rok) const
    {
        const auto z = zaplatyKontrahenta_.find(kluczRoku(klucz, rok));
        return z == zaplatyKontrahenta_.end() ? ZaplatyRoku{} : z->second;
    }

    // The delay and payment date of the document in its first year. One contractor's walk has
    // met every row and payment of that year, unless it left the entered documents out; then,
    // and for all contractors, they are asked by key.
    void ustawOpoznienie(Wpis& w) const
    {
        auto& r = w.wiersz;
        if (jedenKontrahent_ && !tylkoZaksiegowane_) {
            const ZaplatyRoku z = zaplatyRoku(kluczTekstu(r.nazwaSkr, r.numerDok, r.data), r.rok);
            const FiguryDokumentu f{
                .wartosc = w.wartoscRoku, .zaplacono = z.suma, .termin = r.terminP, .ostatniaZaplata = z.ostatnia};
            r.opoznienie = FunkcjeRozliczenia::opoznienie(f);
            r.dataZaplaty = FunkcjeRozliczenia::dataZaplaty(f);
        } else {
            const KluczDokumentu k{r.nazwaSkr, r.numerDok, r.data, Rok(r.rok)};
            r.opoznienie = FunkcjeRozliczenia::opoznienie(k);
            r.dataZaplaty = FunkcjeRozliczenia::dataZaplaty(k);
        }
    }

    // Whether the record is a settlement row the list shows.
    bool liczySie(const ObszarRoboczy& o, TypRozrachunku typ) const
    {
        if (typ == TypRozrachunku::Brak)
            return false;
        return !p_.tylkoObecnyRok || o[DATA].rok() == rokKsiegowy_;
    }

    // One contractor's row adds its own value, and the year's payments when the document is
    // first met in that year. For all contractors the document's figures of the year are
    // asked once, when it is first met in it.
    Kwoty kwoty(const ObszarRoboczy& o, const std::string& klucz, int rok, bool nowyRok) const
    {
        Kwoty k;
        if (jedenKontrahent_) {
            k.wartosc = FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(o).liczba();
            if (nowyRok)
                k.zaplacono = zaplatyRoku(klucz, rok).suma;
        } else if (nowyRok) {
            const KluczDokumentu d{o[NAZWA_SKR], o[NUMER_DOK], o[DATA], Rok(rok)};
            const Kwota wartosc = tylkoZaksiegowane_
                                      ? FunkcjeRozliczenia::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(d)
                                      : FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(d);
            k.wartosc = wartosc.liczba();
            k.zaplacono = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(d).liczba();
        }
        return k;
    }

    void dodaj(const ObszarRoboczy& o, int rok)
    {
        const TypRozrachunku typ = TypRozrachunkuZ(o[ROZL_TYP]);
        if (!liczySie(o, typ))
            return;
        const std::string klucz = kluczTekstu(o[NAZWA_SKR], o[NUMER_DOK], o[DATA]);
        const auto it = indeks_.find(klucz);
        Wpis* wpis = it == indeks_.end() ? nullptr : &wpisy_[it->second];
        const bool nowyRok = !wpis || std::find(wpis->lata.begin(), wpis->lata.end(), rok) == wpis->lata.end();
        const Kwoty k = kwoty(o, klucz, rok, nowyRok);
        if (!wpis) {
            indeks_.emplace(klucz, wpisy_.size());
            wpisy_.push_back({{typ, o[NUMER_DOK], o[DATA], o[TERMIN_P], k.wartosc, k.zaplacono, o[FORMA_P],
                               o[NAZWA_SKR], rok, o[WALUTA], o[KURS]},
                              {rok},
                              k.wartosc});
            wpis = &wpisy_.back();
        } else {
            wpis->wiersz.wartosc += k.wartosc;
            wpis->wiersz.zaplacono += k.zaplacono;
            if (nowyRok)
                wpis->lata.push_back(rok);
            if (rok == wpis->wiersz.rok)
                wpis->wartoscRoku += k.wartosc;
        }
        dolicz(typ, *wpis, k);
    }

    // Receivables add to the totals and payables take away; other types add nothing.
    static void dolicz(TypRozrachunku typ, Wpis& w, const Kwoty& k)
    {
        const int znak = typ == TypRozrachunku::Naleznosc ? 1 : typ == TypRozrachunku::Zobowiazanie ? -1 : 0;
        w.wartoscZeZnakiem += Liczba(znak) * k.wartosc;
        w.zaplaconoZeZnakiem += Liczba(znak) * k.zaplacono;
    }

    // A document's figure in złoty: at its rate, rounded once, as its row would be converted.
    static Liczba wZlotych(const WierszRozrachunku& w, const Liczba& kwota)
    {
        if (Waluta::obca(w.waluta) && !w.kurs.zero())
            return (kwota * w.kurs).zaokraglij(2);
        return kwota;
    }

    const ParametryRozrachunkow& p_;
    const int rokKsiegowy_;
    const bool jedenKontrahent_;
    const bool tylkoZaksiegowane_;
    std::vector<Wpis> wpisy_;
    std::unordered_map<std::string, std::size_t> indeks_;
    std::unordered_map<std::string, ZaplatyRoku> zaplatyKontrahenta_;
};

}   // namespace

Rozrachunki ZbudujRozrachunki(const ParametryRozrachunkow& p)
{
    Zbieranie z(p);
    z.przejdz("DZIENNIK");
    if (!z.tylkoZaksiegowane())
        z.przejdz("WPISY");
    return z.wynik();
}
