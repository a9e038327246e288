#include "payment_lists/zaplaty_klienta.h"

#include <unordered_map>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

// A document of one year: its contractor, number, date and year.
std::string kluczRoku(const std::string& nazwa, const std::string& numer, const Data& data, int rok)
{
    return nazwa + '\x1f' + numer + '\x1f' + data.tekst() + '\x1f' + std::to_string(rok);
}

// What the statement shows of one document of one year besides its paid amount.
struct Dokument {
    Liczba wartosc;              // over its settlement rows of DZIENNIK and WPISY, in its currency
    bool zaksiegowany = false;   // it has a settlement row in DZIENNIK; the three below are that row's
    TypRozrachunku rozlTyp = TypRozrachunku::Brak;
    Data terminP;
    std::string formaP;
};

// The type, due date and missing payment form of a payment's row from its document's first
// posted settlement row.
void zWierszaZaksiegowanego(WierszZaplatyKlienta& w, TypRozrachunku rozlTyp, const Data& terminP,
                            const std::string& formaP)
{
    w.rozlTyp = rozlTyp;
    w.terminP = terminP;
    if (Przytnij(w.formaP).empty())
        w.formaP = formaP;
}

// The contractor's documents of the years from `odRoku` to `doRoku`, in one walk of its
// settlement rows of DZIENNIK and then of WPISY. In the contractor's order a document's rows
// of one table and year come together and by record number, so the first met is its first.
std::unordered_map<std::string, Dokument> dokumentyKontrahenta(const std::string& nazwa, Rok odRoku, Rok doRoku)
{
    std::unordered_map<std::string, Dokument> dokumenty;
    for (const bool zaksiegowane : {true, false}) {
        EnumeratorRekordow e(zaksiegowane ? "DZIENNIK" : "WPISY", 2);
        e.OdRoku = odRoku;
        e.DoRoku = doRoku;
        e.Zakres = std::vector<Wartosc>{Wartosc(nazwa)};
        e.TylkoPola = FunkcjeRozliczenia::polaNaRekordzie();
        e.TylkoPola.insert(e.TylkoPola.end(), {ROZL_TYP.id, FORMA_P.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& o = e.obszar();
            if (o[ROZL_TYP].zero())
                continue;
            auto& d = dokumenty[kluczRoku(nazwa, o[NUMER_DOK], o[DATA], e.Rok().numer())];
            d.wartosc += FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(o).liczba();
            if (zaksiegowane && !d.zaksiegowany) {
                d.zaksiegowany = true;
                d.rozlTyp = TypRozrachunkuZ(o[ROZL_TYP]);
                d.terminP = o[TERMIN_P];
                d.formaP = o[FORMA_P];
            }
        }
        e.Zamknij();
    }
    return dokumenty;
}

// A payment's document by key.
void zKlucza(WierszZaplatyKlienta& w, const KluczDokumentu& k)
{
    w.wartoscZ = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(k).liczba();
    w.brutto = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(k).liczba();
    for (auto d = XQLDOKUMENTKSIEGOWY(k); d.otwarty() && d.XqlNext();) {
        if (d[ROZL_TYP].zero())
            continue;
        zWierszaZaksiegowanego(w, TypRozrachunkuZ(d[ROZL_TYP]), d[TERMIN_P], d[FORMA_P]);
        break;
    }
}

}   // namespace

std::vector<WierszZaplatyKlienta> ZaplatyKlienta(const std::string& nazwaSkr)
{
    std::vector<WierszZaplatyKlienta> wiersze;
    if (Przytnij(nazwaSkr).empty())
        return wiersze;
    const std::string nazwa = PrzytnijPrawo(nazwaSkr);
    std::vector<Rok> lata;   // each row's year
    // A document's paid amount is the sum of its payments of its year, all of them met here.
    std::unordered_map<std::string, Liczba> zaplacono;
    EnumeratorRekordow e("ZAPLATK", 3);
    e.DoRoku = BiezacyRokKsiegowy();
    e.Zakres = std::vector<Wartosc>{Wartosc(nazwaSkr)};
    e.Otworz();
    while (e.Nastepny()) {
        const auto& z = e.obszar();
        wiersze.push_back({.numerDok = z[NUMER_DOK],
                           .data = z[DATA_DOK],
                           .formaP = z[FORMA_P],
                           .kwotaZ = z[KWOTA],
                           .dataZ = z[DATA],
                           .uwagi = z[UWAGI]});
        lata.push_back(e.Rok());
        zaplacono[kluczRoku(nazwa, z[NUMER_DOK], z[DATA_DOK], e.Rok().numer())] += z[KWOTA];
    }
    e.Zamknij();
    if (wiersze.empty())
        return wiersze;

    // The years come oldest first.
    const auto dokumenty = dokumentyKontrahenta(nazwa, lata.front(), lata.back());
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        auto& w = wiersze[i];
        const std::string klucz = kluczRoku(nazwa, w.numerDok, w.data, lata[i].numer());
        const auto d = w.data.pusta() ? dokumenty.end() : dokumenty.find(klucz);
        if (d == dokumenty.end()) {
            zKlucza(w, {nazwa, w.numerDok, w.data, lata[i]});
        } else {
            // In the document's currency, as the payment's amount is.
            w.brutto = d->second.wartosc;
            w.wartoscZ = zaplacono.at(klucz);
            if (d->second.zaksiegowany)
                zWierszaZaksiegowanego(w, d->second.rozlTyp, d->second.terminP, d->second.formaP);
        }
        if (w.rozlTyp == TypRozrachunku::Zobowiazanie) {
            w.brutto = -w.brutto;
            w.wartoscZ = -w.wartoscZ;
            w.kwotaZ = -w.kwotaZ;
        }
    }
    return wiersze;
}
