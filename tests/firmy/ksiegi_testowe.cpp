/*
 * Loads a firm's stored books into plain row lists and then cross-checks those lists. Reading goes
 * year by year for the tables kept per year, then once through the tables kept for the whole firm,
 * and keeps the cursor's row order, on which the running-balance checks depend. Checking is done
 * by a single-use object: its first steps collect the known contractors, accounts and payment
 * forms, and later steps look names up in those sets. Journal, stock and payment rows meet in one
 * map of documents, keyed by year, contractor, number and date, whose totals are compared after
 * the three have been read.
 */
#include "ksiegi_testowe.h"

#include <map>
#include <set>
#include <tuple>

#include "firmy/nip.h"
#include "firmy/numer_rachunku.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {

using Klucz = std::tuple<int, std::string, std::string, Data>;

// Writes the key in its field order: year, contractor, document number, document date. Code that
// builds a Klucz must use the same order, since two of its parts are plain strings and the
// compiler can't tell them apart when swapped.
std::string opis(const Klucz& k)
{
    return std::to_string(std::get<0>(k)) + " " + std::get<1>(k) + " " + std::get<2>(k) + " " + std::get<3>(k).tekst();
}

// Takes the cursor by value, so the walk has its own object that ends with the call, and hands it
// to f by reference, standing on the current row. f should read fields and leave the position
// alone, because the loop steps on from wherever f leaves it.
template <class F>
void kazdy(ObszarRoboczy o, F&& f)
{
    // When there is no first row the condition is false at once, so f is not called for an empty
    // table.
    for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
        f(o);
}

}   // namespace

KsiegiFirmy OdczytajKsiegi()
{
    // Rows are appended in the order they are met. The year loop therefore also fixes the order of
    // the yearly lists, and kasa() needs an older year before the next one.
    KsiegiFirmy k;
    k.lata = Magazyn::biezacy().lata();
    for (int rok : k.lata) {
        // Both tables go into one list, a year's DZIENNIK rows before its WPISY rows, so later
        // checks can sum a document whose rows are split between them.
        for (const char* tabela : {"DZIENNIK", "WPISY"})
            kazdy(ObszarRoboczy::otworz(tabela, Rok(rok)), [&](ObszarRoboczy& o) {
                // Turning the name into a std::string makes this a comparison of text; comparing
                // the two char pointers would compare addresses.
                k.dziennik.push_back({.zaksiegowany = std::string(tabela) == "DZIENNIK",
                                      .rok = o.rokRekordu()->numer(),
                                      .lp = static_cast<int>(o[LP].calkowita()),
                                      .data = o[DATA],
                                      .numerDok = o[NUMER_DOK],
                                      .nazwaSkr = o[NAZWA_SKR],
                                      .netto = o[NETTO],
                                      .vat = o[VAT],
                                      .brutto = o[BRUTTO],
                                      .wartoscR = o[WARTOSC_R],
                                      .wartoscZ = o[WARTOSC_Z],
                                      .rozlTyp = static_cast<int>(o[ROZL_TYP].calkowita()),
                                      .terminP = o[TERMIN_P],
                                      .formaP = o[FORMA_P],
                                      .waluta = o[WALUTA],
                                      .kurs = o[KURS],
                                      .tabela = o[TABELA],
                                      .tabelaD = o[TABELA_D],
                                      .typFakt = static_cast<int>(o[TYP_FAKT].calkowita())});
            });
        // Year, NAZWA_SKR, NUMER_DOK and DATA_DOK together lead back to the paid document. DATA is
        // the day of the payment itself and takes no part in the key.
        kazdy(ObszarRoboczy::otworz("ZAPLATK", Rok(rok)), [&](ObszarRoboczy& o) {
            k.zaplaty.push_back({.rok = o.rokRekordu()->numer(),
                                 .nazwaSkr = o[NAZWA_SKR],
                                 .numerDok = o[NUMER_DOK],
                                 .dataDok = o[DATA_DOK],
                                 .data = o[DATA],
                                 .kwota = o[KWOTA],
                                 .formaP = o[FORMA_P],
                                 .waluta = o[WALUTA],
                                 .kurs = o[KURS]});
        });
        // A stock row has its own NUMER and DATA, but its document key is made from FAKTURA and
        // DATA_FAKT, the pair its payments refer to.
        kazdy(ObszarRoboczy::otworz("OBROTYD", Rok(rok)), [&](ObszarRoboczy& o) {
            k.magazyn.push_back({.rok = o.rokRekordu()->numer(),
                                 .symbol = o[SYMBOL],
                                 .numer = static_cast<int>(o[NUMER].calkowita()),
                                 .data = o[DATA],
                                 .nazwaSkr = o[NAZWA_SKR],
                                 .faktura = o[FAKTURA],
                                 .dataFakt = o[DATA_FAKT],
                                 .stan = static_cast<int>(o[STAN].calkowita()),
                                 .wartoscF = o[WARTOSC_F],
                                 .wartoscZ = o[WARTOSC_Z]});
        });
        // Row order matters here: SALDO and NUMER are later recomputed from one row to the next,
        // so sorting or filtering this list would produce false findings.
        kazdy(ObszarRoboczy::otworz("KASA", Rok(rok)), [&](ObszarRoboczy& o) {
            k.kasa.push_back({.rok = o.rokRekordu()->numer(),
                              .data = o[DATA],
                              .godzina = static_cast<int>(o[GODZINA].calkowita()),
                              .minuta = static_cast<int>(o[MINUTA].calkowita()),
                              .symbol = o[SYMBOL],
                              .numer = static_cast<int>(o[NUMER].calkowita()),
                              .miesiac = static_cast<int>(o[MIESIAC].calkowita()),
                              .kwota = o[KWOTA],
                              .saldo = o[SALDO],
                              .nazwaSkr = o[NAZWA_SKR],
                              .numerDok = o[NUMER_DOK],
                              .dataDok = o[DATA_DOK]});
        });
    }
    // From here on the tables are opened without a year, so they stay outside the loop; inside it
    // their rows would be added once for each year.
    kazdy(OtworzZbior("BANK"), [&](ObszarRoboczy& o) {
        k.bank.push_back({.konto = o[KONTO],
                          .data = o[DATA],
                          .kwota = o[KWOTA],
                          .saldo = o[SALDO],
                          .nazwaSkr = o[NAZWA_SKR],
                          .numerDok = o[NUMER_DOK]});
    });
    kazdy(OtworzZbior("KLIENT"), [&](ObszarRoboczy& o) {
        k.kontrahenci.push_back(
            {.nazwaSkr = o[NAZWA_SKR], .nipKod = o[NIP_KOD], .nip = o[NIP], .konto = o[KONTO], .pKonto = o[P_KONTO]});
    });
    kazdy(OtworzZbior("KONTAB"), [&](ObszarRoboczy& o) {
        k.kontaFirmy.push_back({.nazwa = o[NAZWA], .konto = o[KONTO], .waluta = o[WALUTA]});
    });
    kazdy(OtworzZbior("FIRMA"),
          [&](ObszarRoboczy& o) { k.firma.push_back({.nip = o[NIP], .konto = o[KONTO], .kontoVat = o[KONTO_VAT]}); });
    kazdy(OtworzZbior("KONTA"), [&](ObszarRoboczy& o) {
        k.kontaKsiegowe.push_back(
            {.konto = o[KONTO], .ksiega = o[KSIEGA], .rejestr = static_cast<int>(o[REJESTR].calkowita())});
    });
    kazdy(OtworzZbior("KLIENCI_SPECJALNI"),
          [&](ObszarRoboczy& o) { k.klienciSpecjalni.push_back({.cel = o[CEL], .nazwaSkr = o[NAZWA_SKR]}); });
    kazdy(OtworzZbior("FZAPLATY"), [&](ObszarRoboczy& o) { k.formyPlatnosci.push_back({.nazwa = o[NAZWA]}); });
    kazdy(OtworzZbior("STODST"), [&](ObszarRoboczy& o) { k.stawki.push_back({o[DATA], o[STAWKA]}); });
    // kursDokumentu() takes the last matching row as the latest one, so it depends on these rows
    // arriving with dates ascending within a currency.
    kazdy(OtworzZbior("KURSY"), [&](ObszarRoboczy& o) {
        k.kursy.push_back({.waluta = o[WALUTA], .data = o[DATA], .kurs = o[KURS], .tabela = o[TABELA]});
    });
    return k;
}

namespace {

// The checks, each over one part of the books, in the order their findings are reported; the
// first twenty findings are kept.
class Sprawdzenie {
public:
    // Both arguments are kept as references and must outlive the object. Niezgodnosci() meets this
    // by building, running and dropping it within one expression.
    Sprawdzenie(const KsiegiFirmy& k, const Data& dzisiaj) : k_(k), dzisiaj_(dzisiaj) {}

    // The order is a dependency as well as a reporting order: contractors, accounts and forms are
    // collected before they are looked up, and documents before their payments. Run it once per
    // object, because the sets and sums are not cleared and a second run would report the
    // contractors as duplicates.
    std::vector<std::string> wszystko()
    {
        kontrahenci();
        kontaFirmy();
        // The forms have no check of their own, but the set must be full before dziennik() and
        // zaplaty() search it.
        for (const auto& f : k_.formyPlatnosci)
            formy_.insert(f.nazwa);
        dziennik();
        magazyn();
        zaplaty();
        // This comparison must wait until journal, stock and payments have been added up. It works
        // on whole documents: rows showing 100 and 20 as paid agree with payments of 70 and 50.
        // Findings come out in key order, by year first.
        for (const auto& [klucz, d] : dokumenty_)
            if (d.zaplacono != d.zaplaty)
                blad("WARTOSC_Z " + d.zaplacono.tekst() + " nie jest sumą zapłat " + d.zaplaty.tekst() + ": "
                     + opis(klucz));
        kasa();
        bank();
        return bledy_;
    }

private:
    // Findings past the limit are dropped, but the checks carry on, so the sets and sums that
    // later steps need are still completed.
    void blad(const std::string& tekst)
    {
        if (bledy_.size() < 20)
            bledy_.push_back(tekst);
    }

    // An empty name means that the row names nobody, and it passes. The lookup needs the set
    // filled by kontrahenci(), which is why that check runs first.
    void istnieje(const std::string& kto, const char* gdzie)
    {
        if (!kto.empty() && !kontrahenci_.contains(kto))
            blad(std::string(gdzie) + " wskazuje nieistniejącego kontrahenta " + kto);
    }

    void kontrahenci()
    {
        for (const auto& w : k_.kontrahenci) {
            // The insert both collects the name for later lookups and reveals a duplicate: its
            // second result is false when the name is already there.
            if (!kontrahenci_.insert(w.nazwaSkr).second)
                blad("kontrahent dwa razy: " + w.nazwaSkr);
            // The check digit is tested just for numbers marked PL; those with another code are
            // accepted as they are.
            if (w.nipKod == "PL" && !Nip::poprawny(w.nip))
                blad("zły NIP kontrahenta " + w.nazwaSkr + ": " + w.nip);
            if (!w.konto.empty() && !NumerRachunku::poprawny(w.konto))
                blad("zły rachunek kontrahenta " + w.nazwaSkr + ": " + w.konto);
        }
        // This runs after the loop above has finished, so a special client may refer to a
        // contractor at any place in the list.
        for (const auto& w : k_.klienciSpecjalni)
            istnieje(w.nazwaSkr, "KLIENCI_SPECJALNI");
    }

    // The firm's own accounts, and the accounts that name one of them.
    void kontaFirmy()
    {
        for (const auto& w : k_.kontaFirmy) {
            // The account is collected even if its number turns out to be wrong. The bad number is
            // then reported here, without a second finding for the rows that use it.
            konta_.insert(w.konto);
            if (!NumerRachunku::poprawny(w.konto))
                blad("zły rachunek firmy " + w.nazwa + ": " + w.konto);
        }
        for (const auto& f : k_.firma) {
            if (!Nip::poprawny(f.nip))
                blad("zły NIP firmy " + f.nip);
            // Both accounts must be found in KONTAB. An empty one is looked up like the rest,
            // unlike a contractor's pKonto, where empty means none.
            for (const auto& konto : {f.konto, f.kontoVat})
                if (!konta_.contains(konto))
                    blad("rachunek z FIRMA nie należy do KONTAB: " + konto);
        }
        for (const auto& w : k_.kontrahenci)
            if (!w.pKonto.empty() && !konta_.contains(w.pKonto))
                blad("P_KONTO kontrahenta " + w.nazwaSkr + " nie należy do KONTAB");
    }

    // Documents by key: value, paid and currency.
    void dziennik()
    {
        for (const auto& w : k_.dziennik) {
            istnieje(w.nazwaSkr, "DZIENNIK/WPISY");
            if (w.data > dzisiaj_)
                blad("dokument z przyszłości " + w.numerDok);
            // A row with rozlTyp 0 is no settlement row. Its contractor and date have been checked
            // by now, but it must not create a document or add to one.
            if (w.rozlTyp == 0)
                continue;
            if (!formy_.contains(w.formaP))
                blad("nieznana forma płatności " + w.formaP + " w " + w.numerDok);
            // The first row with a key creates the entry and later rows add to it, so an invoice
            // posted in several rows becomes one document.
            auto& d = dokumenty_[{w.rok, w.nazwaSkr, w.numerDok, w.data}];
            d.wartosc += w.wartoscR;
            d.zaplacono += w.wartoscZ;
            // The last row read decides the currency of the whole document, and zaplaty() compares
            // the payments with it.
            d.waluta = w.waluta;
            // An empty currency means złoty, where both amounts must be equal. Otherwise the value
            // is converted and rounded first: 100 at a rate of 4.3 needs a BRUTTO of 430.
            if (w.waluta.empty() ? w.wartoscR != w.brutto : Zaokraglij(w.wartoscR * w.kurs) != w.brutto)
                blad("BRUTTO nie jest wartością w złotych: " + w.numerDok);
            if (!w.waluta.empty())
                kursDokumentu(w);
        }
    }

    // The rate is that of the last table published before the document's day.
    void kursDokumentu(const WierszDziennika& w)
    {
        const WierszKursu* przed = nullptr;
        // The loop runs to the end on purpose, so the last match wins. The comparison is strict:
        // with tables of 1, 2 and 3 March, a document of 3 March gets the one of 2 March.
        for (const auto& r : k_.kursy)
            if (r.waluta == w.waluta && r.data < w.data)
                przed = &r;
        // A currency with no earlier table leaves the pointer null, which is a finding in itself;
        // testing it first keeps the other comparisons from reading through null. Rate, table name
        // and table date must agree together.
        if (!przed || przed->kurs != w.kurs || przed->tabela != w.tabela || przed->data != w.tabelaD)
            blad("kurs dokumentu nie pochodzi z tabeli dnia poprzedniego: " + w.numerDok);
    }

    void magazyn()
    {
        for (const auto& w : k_.magazyn) {
            istnieje(w.nazwaSkr, "OBROTYD");
            // Rows with a non-zero STAN or no invoice number add nothing to a document, though the
            // contractor they name has been checked.
            if (w.stan != 0 || w.faktura.empty())
                continue;
            // Stock rows share the journal's map, so payments find either kind in the same way.
            // The currency is not touched: a key first created here keeps an empty one, and
            // zaplaty() expects the same of its payments.
            auto& d = dokumenty_[{w.rok, w.nazwaSkr, w.faktura, w.dataFakt}];
            d.wartosc += w.wartoscF;
            d.zaplacono += w.wartoscZ;
        }
    }

    // The documents' payments.
    void zaplaty()
    {
        for (const auto& z : k_.zaplaty) {
            istnieje(z.nazwaSkr, "ZAPLATK");
            // Both ends are allowed: a payment may fall on the document's own day or on today.
            if (z.data > dzisiaj_ || z.data < z.dataDok)
                blad("zapłata poza czasem dokumentu: " + z.numerDok + " " + z.data.tekst());
            if (!formy_.contains(z.formaP))
                blad("nieznana forma zapłaty " + z.formaP);
            // Uses find, because operator[] would create the missing document and hide the very
            // error looked for.
            auto it = dokumenty_.find({z.rok, z.nazwaSkr, z.numerDok, z.dataDok});
            if (it == dokumenty_.end()) {
                blad("zapłata bez dokumentu: " + opis({z.rok, z.nazwaSkr, z.numerDok, z.dataDok}));
                continue;
            }
            // Payments go into a sum of their own, apart from the paid amount stated on the rows,
            // so that wszystko() has two independent figures to compare.
            it->second.zaplaty += z.kwota;
            if (z.waluta != it->second.waluta)
                blad("zapłata w innej walucie niż dokument: " + z.numerDok);
        }
    }

    // Cash: per year in order 1, the running balance and the numbers per symbol; each year
    // opens with the balance the previous one closed with.
    void kasa()
    {
        // Overwritten after each row, so once a year's rows are done it holds that year's closing
        // balance. This needs the older year's rows to come first.
        std::map<int, Liczba> zamkniecie;
        std::map<std::tuple<int, std::string, int>, int> numery;
        std::map<int, Liczba> saldoKasy;
        for (const auto& w : k_.kasa) {
            istnieje(w.nazwaSkr, "KASA");
            if (w.data.rok() != w.rok || w.data > dzisiaj_)
                blad("dokument kasowy poza swoim rokiem: " + w.symbol + " " + std::to_string(w.numer));
            auto& saldo = saldoKasy[w.rok];
            // The opening row is compared while the year's sum is still zero: after 2025 closes
            // with 150, the BO row of 2026 must be 150. With no rows from the year before there is
            // nothing to compare, and the test is skipped.
            if (w.symbol == "BO" && saldo.zero() && zamkniecie.contains(w.rok - 1) && w.kwota != zamkniecie[w.rok - 1])
                blad("bilans otwarcia kasy " + std::to_string(w.rok) + " nie jest saldem zamknięcia");
            saldo += w.kwota;
            zamkniecie[w.rok] = saldo;
            if (w.saldo != saldo)
                blad("SALDO kasy nie jest sumą narastającą przy " + w.symbol + " " + std::to_string(w.numer));
            if (w.saldo < 0)
                blad("ujemne saldo kasy");
            // Works in both directions: a KW row must be negative, and a row with another symbol
            // must be zero or more.
            if ((w.symbol == "KW") != (w.kwota < 0))
                blad("znak kwoty nie zgadza się z symbolem " + w.symbol);
            // Numbering starts at 1 for each year, symbol and month. The counter moves on even
            // after a mismatch, so for 1, 2, 4, 5 both 4 and 5 are reported, as 3 and 4 were
            // expected.
            if (w.numer != ++numery[{w.rok, w.symbol, w.miesiac}])
                blad("numeracja kasy z przerwą przy " + w.symbol + " " + std::to_string(w.numer));
        }
    }

    // Bank: per account in order 1.
    void bank()
    {
        std::map<std::string, Liczba> saldoBanku;
        for (const auto& w : k_.bank) {
            istnieje(w.nazwaSkr, "BANK");
            if (!konta_.contains(w.konto))
                blad("operacja na rachunku spoza KONTAB: " + w.konto);
            if (w.data > dzisiaj_)
                blad("operacja bankowa z przyszłości");
            // Each account starts from zero, so its first SALDO must equal its first amount: 100
            // and then -30 must show 100 and 70. Rows of different accounts may be mixed, as long
            // as those of one account keep their order.
            auto& saldo = saldoBanku[w.konto];
            saldo += w.kwota;
            if (w.saldo != saldo)
                blad("SALDO rachunku nie jest sumą narastającą: " + w.konto + " " + w.data.tekst());
        }
    }

    // zaplacono is what the document's own rows claim was paid, and zaplaty is what the payment
    // rows add up to.
    struct Dokument {
        Liczba wartosc, zaplacono, zaplaty;
        std::string waluta;
    };

    const KsiegiFirmy& k_;
    const Data& dzisiaj_;
    std::vector<std::string> bledy_;
    std::set<std::string> kontrahenci_;
    std::set<std::string> konta_;
    std::set<std::string> formy_;
    std::map<Klucz, Dokument> dokumenty_;
};

}   // namespace

std::vector<std::string> Niezgodnosci(const KsiegiFirmy& k, const Data& dzisiaj)
{
    return Sprawdzenie(k, dzisiaj).wszystko();
}
