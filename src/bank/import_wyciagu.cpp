/*
 * Carries a statement that was read whole into the register in two steps: WybierzOperacje settles
 * by questions which operations go in, and ZapiszOperacje appends them with their balances. What
 * passes between them is a list of pointers into the OdczytWyciagu, which must therefore stay
 * alive and unchanged until the write is over. Operations already there are found by a text key of
 * day, amount and cut texts, and the alike ones are counted, not merely looked up. The balances of
 * new and later old rows are reckoned in memory first and written afterwards.
 */
#include "bank/import_wyciagu.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>

#include "bank/mt940.h"
#include "bank/saldo_banku.h"
#include "host/ledger/waluta.h"
#include "host/tables/obszar.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

// The currency a statement's balances name; empty when it has none.
std::string walutaWyciagu(const Wyciag& w)
{
    // The opening balance decides whenever there is one; the closing one is looked at only in its
    // absence.
    if (w.saldoPoczatkowe)
        return w.saldoPoczatkowe->waluta;
    return w.saldoKoncowe ? w.saldoKoncowe->waluta : std::string();
}

bool tejSamejWaluty(std::string_view a, std::string_view b)
{
    // The home currency is settled first, so two ways of naming it agree with each other and
    // neither agrees with a foreign one. Other codes are compared trimmed and in capitals: "eur"
    // agrees with "EUR".
    if (Waluta::krajowa(a) || Waluta::krajowa(b))
        return Waluta::krajowa(a) && Waluta::krajowa(b);
    return Wielkie(Przytnij(a)) == Wielkie(Przytnij(b));
}

// The first statement whose currency is not the account's, as a failure; "" when none.
std::string innaWaluta(const OdczytWyciagu& odczyt, const KontoImportu& konto)
{
    for (const Wyciag& w : odczyt.wyciagi) {
        const std::string waluta = walutaWyciagu(w);
        // A statement that names no currency has nothing to disagree with and passes.
        if (waluta.empty() || tejSamejWaluty(waluta, konto.waluta))
            continue;
        // A currency was found, so one of the balances exists: without an opening one the closing
        // one may be read.
        const int linia = w.saldoPoczatkowe ? w.saldoPoczatkowe->linia : w.saldoKoncowe->linia;
        return "Linia " + std::to_string(linia) + ": wyciąg jest w walucie " + waluta + ", a wybrane konto w "
               + (Waluta::krajowa(konto.waluta) ? std::string(Waluta::KodKrajowy) : Przytnij(konto.waluta))
               + "; nic nie zaimportowano.";
    }
    return {};
}

// An operation as the register would hold it: its day, amount and texts cut to their fields.
class KluczOperacji {
public:
    KluczOperacji()
    {
        // The widths come from the table's definition, so the key cuts a text where the field
        // does, and a long title from the file still equals its stored, shortened form.
        const OpisTabeli* bank = ZnajdzDefinicje("BANK");
        opis_ = static_cast<std::size_t>(bank->pola[static_cast<std::size_t>(bank->indeksPola("OPIS"))].szerokosc);
        tytul_ = static_cast<std::size_t>(bank->pola[static_cast<std::size_t>(bank->indeksPola("TYTUL"))].szerokosc);
    }
    std::string operator()(const Data& data, const Liczba& kwota, std::string_view opis, std::string_view tytul) const
    {
        // The separator keeps neighbouring texts apart: "AB" with "C" and "A" with "BC" give
        // different keys. Amounts are brought to two decimals, so 10.5 and 10.50 are one. Trimming
        // comes after the cut, because the cut itself may leave a blank at the end.
        return data.iso() + '\x1F' + kwota.zaokraglij(2).tekst(2) + '\x1F' + Przytnij(Obetnij(opis, opis_)) + '\x1F'
               + Przytnij(Obetnij(tytul, tytul_));
    }

private:
    std::size_t opis_ = 0;
    std::size_t tytul_ = 0;
};

// How many times the account's register holds each operation of the days from `od` to `do_`.
std::unordered_map<std::string, std::size_t> wRejestrze(const std::string& konto, const Data& od, const Data& do_,
                                                        const KluczOperacji& klucz)
{
    std::unordered_map<std::string, std::size_t> jest;
    auto bank = OtworzZbior("BANK");
    // Order 2 is the account, then the date: only this account's rows of those days are read.
    bank.ustawPorzadek(2);
    bank.czytajTylkoPola(KONTO, DATA, KWOTA, OPIS, TYTUL);
    bank.szukaj({Wartosc(konto), Wartosc(od)}, true);
    for (bool b = !bank.eof(); b; b = bank.pomin()) {
        // The rows come by account and then by date, so the first one of another account or of a
        // later day ends the reading.
        if (Przytnij(bank[KONTO]) != konto || bank[DATA] > do_)
            break;
        ++jest[klucz(bank[DATA], bank[KWOTA], bank[OPIS], bank[TYTUL])];
    }
    return jest;
}

// Which of the chosen operations are there already: in the register, or in an earlier
// statement of the file. The k-th alike operation of a statement is there when the register
// and the earlier statements hold at least k of them.
std::vector<bool> juzSa(const OdczytWyciagu& odczyt, const std::vector<const OperacjaBankowa*>& wybrane,
                        const std::string& konto)
{
    std::vector<bool> powtorzone(wybrane.size(), false);
    // Besides saving the reading of the register, this guards the front() below.
    if (wybrane.empty())
        return powtorzone;
    const KluczOperacji klucz;
    Data od = wybrane.front()->data;
    Data do_ = od;
    std::unordered_map<const OperacjaBankowa*, std::size_t> indeks;
    for (std::size_t i = 0; i < wybrane.size(); ++i) {
        od = std::min(od, wybrane[i]->data);
        do_ = std::max(do_, wybrane[i]->data);
        // The key is the operation's address: `wybrane` must point at the very elements of
        // `odczyt`, as pointers to copies would not be found in the loop below.
        indeks.emplace(wybrane[i], i);
    }
    std::unordered_map<std::string, std::size_t> jest = wRejestrze(konto, od, do_, klucz);
    for (const Wyciag& w : odczyt.wyciagi) {
        // This statement's own count is kept apart from `jest`. With one such operation in the
        // register and two alike in the statement, the first gives 1 <= 1 and is a repeat, the
        // second gives 2 <= 1 and is new.
        std::unordered_map<std::string, std::size_t> wTym;
        for (const OperacjaBankowa& o : w.operacje) {
            const auto i = indeks.find(&o);
            if (i == indeks.end())
                continue;
            const std::string k = klucz(o.data, o.kwota, o.opis, o.tytul);
            const std::size_t ktora = ++wTym[k];
            powtorzone[i->second] = ktora <= jest[k];
        }
        // Added only after the whole statement, so that its alike operations do not make repeats
        // of each other. In the example above the count becomes 1 + 2 = 3, and both of two alike
        // operations in the next statement are repeats.
        for (const auto& [k, ile] : wTym)
            jest[k] += ile;
    }
    return powtorzone;
}

}   // namespace

// Both balances must be present; WybierzOperacje tests that before it calls. The sum of the
// operations is passed in, and the balance they lead to is worked out here.
std::string PytanieOSaldach(const Wyciag& w, const Liczba& operacje, const std::string& waluta)
{
    const Liczba poczatek = w.saldoPoczatkowe->kwota;
    return "Wyciąg z linii " + std::to_string(w.liniaPoczatku) + "–" + std::to_string(w.liniaKonca)
           + " nie zgadza się z własnymi saldami: saldo początkowe " + Waluta::kwota(poczatek, waluta)
           + " i operacje na " + Waluta::kwota(operacje, waluta) + " dają " + Waluta::kwota(poczatek + operacje, waluta)
           + ", a saldo końcowe wyciągu wynosi " + Waluta::kwota(w.saldoKoncowe->kwota, waluta)
           + ". Plik może być uszkodzony albo niepełny.\r\n\r\nCzy mimo to chcesz zaimportować ten wyciąg?";
}

// The opening balance must be present, which the caller tests. `poprzednie` is the closing balance
// it was compared with.
std::string PytanieOCiaglosci(const Wyciag& w, const Liczba& poprzednie, const std::string& waluta)
{
    return "Wyciąg z linii " + std::to_string(w.liniaPoczatku) + "–" + std::to_string(w.liniaKonca)
           + " nie jest dalszym ciągiem poprzedniego wyciągu w pliku: zaczyna się saldem "
           + Waluta::kwota(w.saldoPoczatkowe->kwota, waluta) + ", a poprzedni kończy się saldem "
           + Waluta::kwota(poprzednie, waluta)
           + ". Plik może zawierać ten sam wyciąg dwa razy albo wyciągi nie po kolei.\r\n\r\nCzy mimo to chcesz "
             "zaimportować ten wyciąg?";
}

std::string PytanieOPowtorzonych(std::size_t ile, std::size_t wszystkich)
{
    return "Operacje z tego pliku, które są już w rejestrze tego konta albo wcześniej w tym pliku (ta sama data, "
           "kwota, tytuł i opis): "
           + std::to_string(ile) + " z " + std::to_string(wszystkich)
           + ".\r\n\r\nCzy chcesz je zaimportować jeszcze raz? \u201eNie\u201d pominie je i zaimportuje pozostałe.";
}

// Gathers whole sentences without their full stops and joins them at the end. The first depends on
// the outcome: something written, only repeats, or a file without operations.
std::string PowiadomienieImportu(std::size_t zapisane, std::size_t powtorzone, const OdczytWyciagu& odczyt)
{
    std::vector<std::string> zdania;
    if (zapisane > 0)
        zdania.push_back(MT940::powiadomienie(zapisane));
    else if (powtorzone > 0)
        zdania.emplace_back("Nie zaimportowano żadnej operacji: wszystkie są już w rejestrze tego konta");
    else if (odczyt.liczbaOperacji() == 0)
        zdania.emplace_back("W pliku nie ma żadnej operacji; nic nie zaimportowano");
    if (zapisane > 0 && powtorzone > 0)
        zdania.push_back("Pominięte powtórzone operacje: " + std::to_string(powtorzone));
    // The joining below adds the full stop, so one already at the end is taken off to avoid two.
    if (const std::string p = odczyt.opisPominietych(); !p.empty())
        zdania.push_back(p.ends_with('.') ? p.substr(0, p.size() - 1) : p);
    std::string t;
    for (const std::string& z : zdania)
        t += (t.empty() ? "" : ".\r\n") + z;
    // Stays empty when nothing was written or left out as repeated, the file does hold operations
    // and the reader passed nothing over; then there is no notice to show.
    return t.empty() ? t : t + ".";
}

WyborOperacji WybierzOperacje(const OdczytWyciagu& odczyt, RodzajWyciagu rodzaj, const KontoImportu& konto,
                              const Data& dzis, const PytanieImportu& pytaj)
{
    WyborOperacji wybor;
    if (rodzaj == RodzajWyciagu::MT940) {
        // The whole file is tested before the first question, so a refusal leaves the list of
        // operations empty.
        wybor.blad = innaWaluta(odczyt, konto);
        if (!wybor.blad.empty())
            return wybor;
    }
    // Which operations are there already does not hang on the answers: it is reckoned once, in
    // the file's order, of which the chosen ones are the beginning.
    std::vector<const OperacjaBankowa*> wszystkie;
    for (const Wyciag& w : odczyt.wyciagi)
        for (const OperacjaBankowa& o : w.operacje)
            wszystkie.push_back(&o);
    // The i-th flag belongs to the i-th operation of the file. The loop below appends in the same
    // order, so it also belongs to wybor.operacje[i] as long as none is left out.
    const std::vector<bool> powtorzone = juzSa(odczyt, wszystkie, Przytnij(konto.konto));

    // Used only to compare account numbers and word the questions; it reads no file here.
    const MT940 czytnik(konto.konto);
    std::set<std::string> przyjete;   // the other accounts the user agreed to, once each
    // Every statement goes into the one register, whatever account it names: each must go on
    // from the closing balance of the one before.
    std::optional<Liczba> poprzednie;
    const auto stop = [&wybor] {
        wybor.przerwany = true;
        return wybor;
    };
    for (const Wyciag& w : odczyt.wyciagi) {
        // The place of this statement's first operation among the flags, since each earlier
        // operation has been appended by now.
        const std::size_t pierwsza = wybor.operacje.size();
        if (rodzaj == RodzajWyciagu::MT940) {
            // The stripped form is what is remembered, so "PL61 1090" and "611090" count as one
            // account and are asked about once.
            const std::string rachunek = MT940::bezOzdob(w.konto);
            if (!czytnik.zgodnyRachunek(w.konto) && !przyjete.contains(rachunek)) {
                if (!pytaj(czytnik.pytanieORachunek(w.konto), true))
                    return stop();
                przyjete.insert(rachunek);
            }
            if (w.saldoPoczatkowe && w.saldoKoncowe) {
                Liczba suma;
                for (const OperacjaBankowa& o : w.operacje)
                    suma += o.kwota;
                // For example, an opening 100.00 with operations of -30.00 and 50.00 must close at
                // 120.00. The question is reached only when the figures differ; a statement
                // lacking either balance is not tested.
                if (w.saldoPoczatkowe->kwota + suma != w.saldoKoncowe->kwota
                    && !pytaj(PytanieOSaldach(w, suma, walutaWyciagu(w)), false))
                    return stop();
            }
            // Also true for a statement without operations, which therefore brings no question
            // about continuity.
            const bool caly =
                std::all_of(powtorzone.begin() + static_cast<std::ptrdiff_t>(pierwsza),
                            powtorzone.begin() + static_cast<std::ptrdiff_t>(pierwsza + w.operacje.size()),
                            [](bool b) { return b; });
            if (w.saldoPoczatkowe && poprzednie && w.saldoPoczatkowe->kwota != *poprzednie && !caly
                && !pytaj(PytanieOCiaglosci(w, *poprzednie, walutaWyciagu(w)), false))
                return stop();
            if (w.saldoKoncowe)
                poprzednie = w.saldoKoncowe->kwota;
        }
        for (const OperacjaBankowa& o : w.operacje) {
            if (rodzaj == RodzajWyciagu::MT940 && o.data > dzis && !pytaj(MT940::pytanieODacie(o.data), true))
                return stop();
            wybor.operacje.push_back(&o);
        }
    }
    const auto ile = static_cast<std::size_t>(
        std::count(powtorzone.begin(), powtorzone.begin() + static_cast<std::ptrdiff_t>(wybor.operacje.size()), true));
    if (ile > 0 && !pytaj(PytanieOPowtorzonych(ile, wybor.operacje.size()), false)) {
        std::vector<const OperacjaBankowa*> nowe;
        // The flags fit the list by index only while it is complete, so the rest goes into a new
        // list that replaces it after the loop.
        for (std::size_t i = 0; i < wybor.operacje.size(); ++i)
            if (!powtorzone[i])
                nowe.push_back(wybor.operacje[i]);
        wybor.operacje = std::move(nowe);
        wybor.powtorzone = ile;
    }
    return wybor;
}

std::size_t ZapiszOperacje(const std::string& kontoDane, const std::vector<const OperacjaBankowa*>& operacje)
{
    const std::string konto = Przytnij(kontoDane);
    // An empty list opens no transaction, and the front() below needs at least one element.
    if (operacje.empty())
        return 0;
    // The new rows' balances are reckoned before they are written, together with those of the
    // account's operations dated on or after the earliest of them: the new rows come after the
    // old ones of their day (their record numbers are higher) and after each other in the order
    // given.
    std::vector<std::size_t> kolejnosc(operacje.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
    // Sorts indices, not operations: balances run by date, while the rows are appended in the
    // order given. The sort must be stable, so that operations of one day keep the order their
    // record numbers will have.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return operacje[a]->data < operacje[b]->data; });
    Transakcja transakcja;
    auto przebieg = OperacjeKontaOd(konto, operacje[kolejnosc.front()]->data);
    Liczba saldo = przebieg.saldoPrzed;
    std::vector<std::pair<std::int64_t, Liczba>> zmiany;
    std::vector<Liczba> salda(operacje.size());
    std::size_t j = 0;
    // Takes the old operations up to and including the given day into the balance, or all that
    // remain when the day is null. `j` lives outside, so each is counted once over all the calls.
    // Only rows whose stored balance differs are noted for rewriting.
    const auto doDnia = [&](const Data* dzien) {
        for (; j < przebieg.operacje.size() && (!dzien || przebieg.operacje[j].data <= *dzien); ++j) {
            const auto& o = przebieg.operacje[j];
            saldo += o.kwota;
            if (o.saldo != saldo)
                zmiany.emplace_back(o.rekord, saldo);
        }
    };
    // Say the balance before is 100, old rows are +20 on the 5th and -10 on the 7th, and a new +50
    // falls on the 5th. The old row gives 120, the new one 170, and the last call 160 in place of
    // the stored 110, so the row of the 7th is noted.
    for (std::size_t i : kolejnosc) {
        doDnia(&operacje[i]->data);
        // KWOTA keeps two decimals.
        saldo += operacje[i]->kwota.zaokraglij(2);
        // Filed under the operation's place in the given list, not in the sorted one, because the
        // appending loop walks the given list.
        salda[i] = saldo;
    }
    doDnia(nullptr);
    {
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        bank.ForceFileLock();
        for (const auto& [rekord, s] : zmiany)
            bank.zapiszPole(rekord, SALDO, s);
        for (std::size_t i = 0; i < operacje.size(); ++i) {
            const OperacjaBankowa* o = operacje[i];
            bank.RecAppend();
            bank.ustaw(KONTO, konto);
            bank.ustaw(DATA, o->data);
            bank.ustaw(OPIS, o->opis);
            bank.ustaw(TYTUL, o->tytul);
            bank.ustaw(KWOTA, o->kwota);
            bank.ustaw(SALDO, salda[i]);
            bank.ustaw(NAZWA_SKR, o->nazwaSkr);
            bank.ustaw(NUMER_DOK, o->numerDok);
            bank.ustaw(NUMER_DOK2, o->numerDok2);
            bank.ustaw(NUMER_DOK3, o->numerDok3);
            bank.ustaw(NUMER_DOK4, o->numerDok4);
            bank.ustaw(NUMER_DOK5, o->numerDok5);
            bank.ustaw(BANK_UWAGI, o->uwagi);
            bank.RecUnlock();
        }
        bank.odblokujTabele();
        bank.ZamknijZbior();
    }
    transakcja.zatwierdz();
    return operacje.size();
}
