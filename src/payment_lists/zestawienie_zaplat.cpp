/*
 * Shows payments from the temporary copy ZAPLATZ and deletes the one the user stands on. nowy
 * builds the window, init adds columns and buttons and shows it, and generuj then fills the copy.
 * Because usun works from a copied row, it first finds the stored payment by its contents, leaves
 * the deletion to UsunZaplate, and drops the copied row only after that succeeds.
 */
#include "payment_lists/zestawienie_zaplat.h"

#include "common/okno_filtru.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/wyszukaj_dokument_magazynowy.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "payment_lists/filtry_list.h"
#include "payment_lists/usuniecie_zaplaty.h"
#include "payment_lists/wypelnienie_list.h"

ZestawienieZaplat::ZestawienieZaplat()
{
    filtr = FiltrListy(FiltrZestawieniaZaplat(Dzisiaj()));
}

std::shared_ptr<ZestawienieZaplat> ZestawienieZaplat::nowy(Okno* rodzic)
{
    // A window whose init fails is released here, so callers get either a finished list or null.
    auto lista = std::make_shared<ZestawienieZaplat>();
    if (!lista->init(rodzic))
        return nullptr;
    return lista;
}

bool ZestawienieZaplat::init(Okno* rodzic)
{
    if (!Init(rodzic, {785, 500}, "Zestawienie zapłat", 0, 145))
        return false;
    auto& lista = utworzPrzegladarke({5, 65}, ObszarRoboczy::tymczasowa("ZAPLATZ"));
    lista.Wiersze = 2;
    // The accessor keeps a reference to the field object, not a copy, so a field passed to it must
    // outlive the list.
    auto pole = [](auto& f) { return [&f](const ObszarRoboczy& o) { return Wartosc(o[f]); }; };
    // The print description set after create() names these columns by position, counted from 0: 2
    // is the contractor, 4 the payment's value, 5 the currency and 6 the payment form. Inserting
    // or moving a column shifts those numbers.
    lista.addColumn(pole(DATA_DOK), 10, "Data\rdokumentu", Typ::Data, 2);
    lista.addColumn(pole(NUMER_DOK), 25, "Numer\rdokumentu", Typ::Tekst, 1);
    lista.addColumn(pole(NAZWA_SKR), 20, "Kontrahent", Typ::Tekst, 3);
    lista.addColumn(pole(DATA), 10, "Data\rzapłaty", Typ::Data, 4);
    lista.addColumn(pole(KWOTA), 15, "Wartość\rzapłaty", Typ::Liczba);
    lista.addColumn(pole(WALUTA), 3, "Waluta", Typ::Tekst);
    lista.addColumn(pole(FORMA_P), 30, "Forma\rpłatności", Typ::Tekst);
    lista.create();
    // On paper: the filter in words, the names wrapped, and the payments totalled per currency.
    opisWydruku = {.zawijane = {2, 6}, .sumowane = {4}, .waluta = 5};

    Ramka->dodaj("Drukuj", 4, "Wydrukuj pokazane zapłaty.", [this] { drukuj(); }).skrotKlawiszowy(Klawisz::F5);
    Ramka->dodaj("     Dokument mag", 131, "Pokaż dokument magazynowy zapłaconego dokumentu.",
                 [this] { wyszukajDokumentMagazynowy(); });
    Ramka->dodaj("Filtry", 16, "Pokaż tylko zapłaty spełniające wybrane warunki.", [this] { OknoFiltru::pokaz(*this); })
        .skrotKlawiszowy(Klawisz::F6);
    Ramka->dodaj("Usuń", 12, "Usuń wybraną zapłatę.", [this] { usun(); }).skrotKlawiszowy(Klawisz::F8);
    Ramka->dodaj("Wyszukaj", 5, "Znajdź zapłatę po numerze dokumentu lub kontrahencie.", [this] { szukaj(); })
        .skrotKlawiszowy(Klawisz::F9);
    Ramka->rozmiesc();
    show();
    generuj();
    return true;
}

void ZestawienieZaplat::generuj()
{
    {
        // czekaj lives only to the end of this block, so the waiting window is gone before the
        // list is redrawn.
        OknoOczekiwania czekaj("Trwa generowanie zestawienia zapłat");
        WypelnijZaplaty(WorkSpace());
    }
    Przegladarka->refreshAll();
    Przegladarka->skoczNaKoniec();
}

void ZestawienieZaplat::szukaj()
{
    OknoSzukania::nowe({"NUMER_DOK", "NAZWA_SKR"}, {"Numer dokumentu", "Kontrahent"}, *Przegladarka, this);
}

void ZestawienieZaplat::wyszukajDokumentMagazynowy()
{
    if (!WorkSpace().eof())
        WyszukajDokumentMagazynowy::wyszukaj(WorkSpace(), this);
}

void ZestawienieZaplat::usun()
{
    auto& o = WorkSpace();
    if (o.eof())
        return;
    const KluczDokumentu k{o[NAZWA_SKR], o[NUMER_DOK], o[DATA_DOK],
                           RokLubBiezacy(static_cast<int>(o[ROK].calkowita()))};
    // These are copies, since they are still needed after the questions to the user, when the list
    // may stand on another row.
    const Data data = o[DATA];
    const Liczba kwota = o[KWOTA];
    const std::string waluta = o[WALUTA];
    const std::string forma = o[FORMA_P];
    const std::int64_t wiersz = o.rekord();
    // One test serves twice: it picks the stored payment below and, inside the transaction,
    // confirms that it is unchanged. Its captured locals outlive the UsunZaplate call.
    auto pasuje = [&](const ObszarRoboczy& z) {
        return z[DATA] == data && z[KWOTA] == kwota && z[WALUTA] == waluta && z[FORMA_P] == forma;
    };
    std::int64_t rekord = 0;
    {
        auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                     {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
        // The walk ends at the first match, as !rekord is tested before the next step. Of two
        // payments of 100.00 with the same date, currency and form, the first one read is taken. A
        // rekord still 0 afterwards means none matched.
        while (!rekord && q.XqlNext())
            if (pasuje(q))
                rekord = q.rekord();
    }
    if (!rekord)
        return;
    // A cash payment's cash document is asked about too, and goes with it in one transaction.
    if (!UsunZaplate(
            {.dokument = k, .rekord = rekord, .kwota = kwota, .waluta = waluta, .data = data, .wciazTaSama = pasuje}))
        return;
    // The row is found again by its remembered number, not by the current position.
    if (o.idzDo(wiersz))
        o.UsunRekord();
    Przegladarka->refreshAll();
}

const OpisKlasy* ZESTAWIENIEZAPLAT()
{
    static const OpisKlasy opis{"ZestawienieZaplat", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(ZestawienieZaplat::nowy(nullptr)); }};
    return &opis;
}
