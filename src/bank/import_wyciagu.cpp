#include "bank/import_wyciagu.h"

#include <algorithm>

#include "bank/mt940.h"
#include "bank/saldo_banku.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

WyborOperacji WybierzOperacjeMT940(const MT940& czytnik, const Data& dzis, const PytanieImportu& pytaj)
{
    WyborOperacji wybor;
    for (const Wyciag& w : czytnik.odczyt().wyciagi) {
        if (!czytnik.zgodnyRachunek(w.konto) && !pytaj(czytnik.pytanieORachunek(w.konto))) {
            wybor.przerwany = true;
            return wybor;
        }
        for (const OperacjaBankowa& o : w.operacje) {
            if (o.data > dzis && !pytaj(MT940::pytanieODacie(o.data))) {
                wybor.przerwany = true;
                return wybor;
            }
            wybor.operacje.push_back(&o);
        }
    }
    return wybor;
}

WyborOperacji WszystkieOperacje(const OdczytWyciagu& odczyt)
{
    WyborOperacji wybor;
    for (const Wyciag& w : odczyt.wyciagi)
        for (const OperacjaBankowa& o : w.operacje)
            wybor.operacje.push_back(&o);
    return wybor;
}

std::size_t ZapiszOperacje(const std::string& kontoDane, const std::vector<const OperacjaBankowa*>& operacje)
{
    const std::string konto = Przytnij(kontoDane);
    if (operacje.empty())
        return 0;
    Transakcja transakcja;
    Data od = operacje.front()->data;
    {
        auto bank = OtworzZbior("BANK");
        bank.ustawPorzadek(0);
        for (const OperacjaBankowa* o : operacje) {
            od = std::min(od, o->data);
            bank.RecAppend();
            bank.ustaw(KONTO, konto);
            bank.ustaw(DATA, o->data);
            bank.ustaw(OPIS, o->opis);
            bank.ustaw(TYTUL, o->tytul);
            bank.ustaw(KWOTA, o->kwota);
            bank.ustaw(NAZWA_SKR, o->nazwaSkr);
            bank.ustaw(NUMER_DOK, o->numerDok);
            bank.ustaw(NUMER_DOK2, o->numerDok2);
            bank.ustaw(NUMER_DOK3, o->numerDok3);
            bank.ustaw(NUMER_DOK4, o->numerDok4);
            bank.ustaw(NUMER_DOK5, o->numerDok5);
            bank.ustaw(BANK_UWAGI, o->uwagi);
            bank.RecUnlock();
        }
        bank.ZamknijZbior();
    }
    PrzeliczSaldaBanku(konto, od);
    transakcja.zatwierdz();
    return operacje.size();
}
