#include "payment_lists/wiersze_rozrachunkow.h"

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
    return static_cast<bool>(ObszarRoboczy::otworz("WPISY", rok));
}

}   // namespace

Rozrachunki ZbudujRozrachunki(const ParametryRozrachunkow& p)
{
    const int rokKsiegowy = RokKsiegowy();
    const bool jedenKontrahent = !Przytnij(p.kontrahent).empty();
    // An accounting year without entered documents has only posted values to give.
    const bool tylkoZaksiegowane = p.tylkoObecnyRok && !maWpisy(rokKsiegowy);
    std::vector<const char*> tabele = {"DZIENNIK"};
    if (!tylkoZaksiegowane)
        tabele.push_back("WPISY");

    std::vector<Wpis> wpisy;
    std::unordered_map<std::string, std::size_t> indeks;
    Rozrachunki wynik;
    // One contractor's documents are met row by row, so their values add up from the rows
    // themselves, and their payments come from one walk of the contractor's payments: no look-up
    // per document.
    std::unordered_map<std::string, Liczba> zaplatyKontrahenta;
    if (jedenKontrahent) {
        EnumeratorRekordow z("ZAPLATK", 3);
        z.Seek = std::vector<Wartosc>{Wartosc(p.kontrahent)};
        if (p.tylkoObecnyRok) {
            z.OdRoku = rokKsiegowy;
            z.DoRoku = rokKsiegowy + 1;
        }
        z.TylkoPola = {NAZWA_SKR.id, NUMER_DOK.id, DATA_DOK.id, KWOTA.id};
        z.Otworz();
        while (z.Nastepny()) {
            const auto& o = z.obszar();
            if (o[NAZWA_SKR] != PrzytnijPrawo(p.kontrahent))
                continue;
            zaplatyKontrahenta[kluczTekstu(o[NAZWA_SKR], o[NUMER_DOK], o[DATA_DOK]) + '\x1f'
                               + std::to_string(z.Rok())] += o[KWOTA];
        }
        z.Zamknij();
    }
    for (const char* tabela : tabele) {
        EnumeratorRekordow e(tabela, jedenKontrahent ? 2 : 0);
        if (jedenKontrahent)
            e.Seek = std::vector<Wartosc>{Wartosc(p.kontrahent)};
        if (p.tylkoObecnyRok) {
            e.OdRoku = rokKsiegowy;
            e.DoRoku = rokKsiegowy + 1;
        }
        e.Otworz();
        while (e.Nastepny()) {
            const auto& o = e.obszar();
            const int typ = static_cast<int>(o[ROZL_TYP].calkowita());
            if (typ == 0)
                continue;
            // The seek matches by the key's beginning; the document's contractor is exactly it.
            if (jedenKontrahent && o[NAZWA_SKR] != PrzytnijPrawo(p.kontrahent))
                continue;
            if (p.tylkoObecnyRok && o[DATA].rok() != rokKsiegowy)
                continue;
            const std::string klucz = kluczTekstu(o[NAZWA_SKR], o[NUMER_DOK], o[DATA]);
            const auto it = indeks.find(klucz);
            Wpis* wpis = it == indeks.end() ? nullptr : &wpisy[it->second];
            const int rok = e.Rok();
            Liczba wartosc;
            Liczba zaplacono;
            const bool nowyRok = !wpis || std::find(wpis->lata.begin(), wpis->lata.end(), rok) == wpis->lata.end();
            if (jedenKontrahent) {
                wartosc = FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(o);
                if (nowyRok) {
                    const auto z = zaplatyKontrahenta.find(klucz + '\x1f' + std::to_string(rok));
                    zaplacono = z == zaplatyKontrahenta.end() ? Liczba() : z->second;
                }
            } else if (nowyRok) {
                const KluczDokumentu k{o[NAZWA_SKR], o[NUMER_DOK], o[DATA], rok};
                wartosc = tylkoZaksiegowane
                              ? FunkcjeRozliczenia::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(k)
                              : FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(k);
                zaplacono = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(k);
            }
            if (!wpis) {
                indeks.emplace(klucz, wpisy.size());
                wpisy.push_back({{typ, o[NUMER_DOK], o[DATA], o[TERMIN_P], wartosc, zaplacono, o[FORMA_P], o[NAZWA_SKR],
                                  rok, o[WALUTA], o[KURS]},
                                 {rok}});
                wpis = &wpisy.back();
            } else {
                wpis->wiersz.wartosc += wartosc;
                wpis->wiersz.zaplacono += zaplacono;
                if (nowyRok)
                    wpis->lata.push_back(rok);
            }
            const int znak = typ == 1 ? 1 : typ == 2 ? -1 : 0;
            if (znak == 0)
                continue;
            const auto& w = wpis->wiersz;
            if (Waluta::obca(w.waluta) && !w.kurs.zero()) {
                wynik.sumaZaplat += Liczba(znak) * (zaplacono * w.kurs).zaokraglij(2);
                wynik.sumaWartosci += Liczba(znak) * (wartosc * w.kurs).zaokraglij(2);
            } else {
                wynik.sumaZaplat += Liczba(znak) * zaplacono;
                wynik.sumaWartosci += Liczba(znak) * wartosc;
            }
        }
        e.Zamknij();
    }
    for (auto& w : wpisy) {
        if (p.tylkoNiezaplacone && w.wiersz.wartosc.zaokraglij(2) == w.wiersz.zaplacono.zaokraglij(2))
            continue;
        wynik.wiersze.push_back(std::move(w.wiersz));
    }
    return wynik;
}
