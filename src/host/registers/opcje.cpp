/*
 * Keeps named values in the OPCJE table as text, one row for a name. The number and logical
 * overloads turn their value into text and end in the one writer that touches the table, so its
 * lock and transaction serve them too. Settings of modules share the table under a prefix, and
 * restoring them needs the modules' variables to be defined first.
 */
#include "host/registers/opcje.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/zmienne.h"

namespace {
// A boolean or a number is remembered as its text.
const char* Tak = ".T.";
const char* Nie = ".F.";
}   // namespace

std::string OdczytajOpcje(std::string_view nazwa, std::string_view domyslna)
{
    auto o = XQL("FROM OPCJE WHERE NAZWA={1}", {std::string(nazwa)});
    if (!o)
        return std::string(domyslna);
    return o[TRESC];
}

bool OdczytajOpcjeLogiczna(std::string_view nazwa, bool domyslna)
{
    const std::string t = OdczytajOpcje(nazwa);
    // A stored text that is neither ".T." nor ".F.", such as "1", gives the default.
    return t == Tak ? true : t == Nie ? false : domyslna;
}

void ZapiszOpcje(std::string_view nazwa, std::string_view wartosc)
{
    Transakcja t;
    auto o = XQL("FROM OPCJE WHERE NAZWA={1}", {std::string(nazwa)});
    if (o) {
        o.ForceRecLock();
    } else {
        // The query found no row to change, so it is closed and the whole table is opened to
        // append one.
        o.ZamknijZbior();
        o = OtworzZbior("OPCJE");
        o.RecAppend();
        o.ustaw(NAZWA, std::string(nazwa));
    }
    o.ustaw(TRESC, std::string(wartosc));
    o.RecUnlock();
    o.ZamknijZbior();
    t.zatwierdz();
}

void ZapiszOpcje(std::string_view nazwa, const Liczba& wartosc)
{
    ZapiszOpcje(nazwa, wartosc.tekst());
}

void ZapiszOpcje(std::string_view nazwa, bool wartosc)
{
    ZapiszOpcje(nazwa, std::string_view(wartosc ? Tak : Nie));
}

void ZapamietajZmienna(std::string_view nazwa)
{
    const std::string n(nazwa);
    try {
        ZapiszOpcje("zmienna." + n, ZmiennaLiczbowa(n));
    } catch (const std::out_of_range&) {
        // std::out_of_range is itself a std::logic_error, so without this handler it would be
        // taken for a text variable below.
        throw;
    } catch (const std::logic_error&) {
        ZapiszOpcje("zmienna." + n, std::string_view(ZmiennaTekstowa(n)));
    }
}

void PrzywrocZmienne()
{
    auto o = OtworzZbior("OPCJE");
    for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin()) {
        const std::string klucz = o[NAZWA];
        if (!klucz.starts_with("zmienna."))
            continue;
        // The prefix "zmienna." has 8 characters: "zmienna.abc" gives "abc".
        const std::string nazwa = klucz.substr(8);
        if (!ZmiennaIstnieje(nazwa))
            continue;
        const std::string tekst = o[TRESC];
        // The read is made only for its exception: a variable that is not a number throws and gets
        // the text as it stands. A number's text that does not parse leaves the variable
        // unchanged.
        try {
            (void)ZmiennaLiczbowa(nazwa);
            if (auto n = Liczba::sprobuj(tekst))
                ZdefiniujZmienna(nazwa, *n);
        } catch (const std::logic_error&) {
            ZdefiniujZmienna(nazwa, tekst);
        }
    }
}
