#include "firmy/zapis_wierszy.h"

#include <set>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"

namespace {

template <class Wiersz>
void dopiszWszystkie(const char* tabela, const std::vector<Wiersz>& wiersze)
{
    if (wiersze.empty())
        return;
    auto o = OtworzZbior(tabela);
    for (const auto& w : wiersze)
        ZapisWierszy::dopisz(o, w);
    o.ZamknijZbior();
}

template <class Wiersz>
void dopiszRok(const char* tabela, int rok, const std::vector<Wiersz>& wiersze)
{
    std::optional<ObszarRoboczy> o;
    for (const auto& w : wiersze) {
        if (w.rok != rok)
            continue;
        if (!o)
            o = ObszarRoboczy::otworz(tabela, rok);
        ZapisWierszy::dopisz(*o, w);
    }
    if (o)
        o->ZamknijZbior();
}

void zapiszFirme(const WierszFirmy& f)
{
    auto o = OtworzZbior("FIRMA");
    o.RecAppend();
    o.ustaw(NAZWAPELNA, f.nazwaPelna);
    o.ustaw(ULICA, f.ulica);
    o.ustaw(NRDOMU, f.nrDomu);
    o.ustaw(NRLOKALU, f.nrLokalu);
    o.ustaw(KOD, f.kod);
    o.ustaw(MIEJSCOWOS, f.miejscowosc);
    o.ustaw(NIP, f.nip);
    o.ustaw(TELEFON, f.telefon);
    o.ustaw(EMAIL, f.email);
    o.ustaw(BANK, f.bank);
    o.ustaw(KONTO, f.konto);
    o.ustaw(SWIFT, f.swift);
    o.ustaw(WALUTA, f.waluta);
    o.ustaw(KONTO_VAT, f.kontoVat);
    o.ustaw(NUM_KASY, f.numeracjaKasy);
    o.ustaw(CZY_VAT, f.czynnyVat);
    o.ustaw(RYCZALT, f.ryczalt);
    o.RecUnlock();
    o.ZamknijZbior();

    auto u = OtworzZbior("USTAWIENIA");
    u.RecAppend();
    u.ustaw(ZZDDPTOR, f.tylkoBiezacyRok);
    u.ustaw(SNUO, f.odsetkiOdDniaRoboczego);
    u.RecUnlock();
    u.ZamknijZbior();
}

void zapiszRejestry(const KsiegiFirmy& k)
{
    for (const auto& f : k.firma)
        zapiszFirme(f);
    if (!k.kontaFirmy.empty()) {
        auto o = OtworzZbior("KONTAB");
        for (const auto& w : k.kontaFirmy) {
            o.RecAppend();
            o.ustaw(NAZWA, w.nazwa);
            o.ustaw(BANK, w.bank);
            o.ustaw(SWIFT, w.swift);
            o.ustaw(KONTO, w.konto);
            o.ustaw(WALUTA, w.waluta);
            o.RecUnlock();
        }
    }
    dopiszWszystkie("KLIENT", k.kontrahenci);
    if (!k.kontaKsiegowe.empty()) {
        auto o = OtworzZbior("KONTA");
        for (const auto& w : k.kontaKsiegowe) {
            o.RecAppend();
            o.ustaw(KONTO, w.konto);
            o.ustaw(NAZWA, w.nazwa);
            o.ustaw(KSIEGA, w.ksiega);
            o.ustaw(REJESTR, w.rejestr);
            o.RecUnlock();
        }
    }
    if (!k.klienciSpecjalni.empty()) {
        auto o = OtworzZbior("KLIENCI_SPECJALNI");
        for (const auto& w : k.klienciSpecjalni) {
            o.RecAppend();
            o.ustaw(CEL, w.cel);
            o.ustaw(NAZWA_SKR, w.nazwaSkr);
            o.RecUnlock();
        }
    }
    if (!k.waluty.empty()) {
        auto o = OtworzZbior("WALUTY");
        for (const auto& w : k.waluty) {
            o.RecAppend();
            o.ustaw(WALUTA, w.waluta);
            o.ustaw(NAZWA, w.nazwa);
            o.ustaw(KRAJOWA, w.krajowa);
            o.RecUnlock();
        }
    }
    if (!k.kursy.empty()) {
        auto o = OtworzZbior("KURSY");
        for (const auto& w : k.kursy) {
            o.RecAppend();
            o.ustaw(WALUTA, w.waluta);
            o.ustaw(DATA, w.data);
            o.ustaw(KURS, w.kurs);
            o.ustaw(TABELA, w.tabela);
            o.RecUnlock();
        }
    }
    if (!k.stawki.empty()) {
        auto o = OtworzZbior("STODST");
        for (const auto& w : k.stawki) {
            o.RecAppend();
            o.ustaw(DATA, w.data);
            o.ustaw(STAWKA, w.stawka);
            o.RecUnlock();
        }
    }
    if (!k.formyPlatnosci.empty()) {
        auto o = OtworzZbior("FZAPLATY");
        for (const auto& w : k.formyPlatnosci) {
            o.RecAppend();
            o.ustaw(NAZWA, w.nazwa);
            o.ustaw(FZAPLATY_TERMIN, w.termin);
            o.ustaw(DOKUMENT, w.dokument);
            o.ustaw(ROZL_CAL, w.rozliczaCalosc);
            o.RecUnlock();
        }
    }
    if (!k.przedstawiciele.empty()) {
        auto o = OtworzZbior("PRZEDSTAWICIELE");
        for (const auto& w : k.przedstawiciele) {
            o.RecAppend();
            o.ustaw(PRZED_HAND, w.kod);
            o.ustaw(NAZWA, w.nazwa);
            o.RecUnlock();
        }
    }
    if (!k.lata.empty()) {
        auto o = OtworzZbior("LATA");
        for (int rok : k.lata) {
            o.RecAppend();
            o.ustaw(ROK, rok);
            o.RecUnlock();
        }
    }
    dopiszWszystkie("BANK", k.bank);
    if (!k.kompensaty.empty()) {
        auto o = OtworzZbior("KOMPENS");
        for (const auto& w : k.kompensaty) {
            o.RecAppend();
            o.ustaw(NUMER, w.numer);
            o.ustaw(NAZWA_SKR, w.nazwaSkr);
            o.ustaw(DATA_DOK, w.dataDok);
            o.ustaw(WARTOSC, w.wartosc);
            o.RecUnlock();
        }
    }
    if (!k.pozycjeKompensat.empty()) {
        auto o = OtworzZbior("KompensP");
        for (const auto& w : k.pozycjeKompensat) {
            o.RecAppend();
            o.ustaw(NUMER, w.numer);
            o.ustaw(TYP, w.typ);
            o.ustaw(NUMER_DOK, w.numerDok);
            o.ustaw(ROZLICZ, w.rozlicz);
            o.ustaw(DO_ROZL, w.doRozl);
            o.ustaw(WARTOSC_D, w.wartoscD);
            o.ustaw(DATA_DOK, w.dataDok);
            o.ustaw(TERMIN_P, w.terminP);
            o.RecUnlock();
        }
    }
    if (!k.opcje.empty()) {
        auto o = OtworzZbior("OPCJE");
        for (const auto& [nazwa, tresc] : k.opcje) {
            o.RecAppend();
            o.ustaw(NAZWA, nazwa);
            o.ustaw(TRESC, tresc);
            o.RecUnlock();
        }
    }
}

bool bezRejestrow(const KsiegiFirmy& k)
{
    return k.firma.empty() && k.kontaFirmy.empty() && k.kontrahenci.empty() && k.kontaKsiegowe.empty()
           && k.klienciSpecjalni.empty() && k.waluty.empty() && k.kursy.empty() && k.stawki.empty()
           && k.formyPlatnosci.empty() && k.przedstawiciele.empty() && k.lata.empty() && k.bank.empty()
           && k.kompensaty.empty() && k.pozycjeKompensat.empty() && k.opcje.empty();
}

}   // namespace

void ZapisWierszy::zapisz(const KsiegiFirmy& k)
{
    if (!bezRejestrow(k)) {
        Transakcja t;
        zapiszRejestry(k);
        t.zatwierdz();
    }
    std::set<int> lata;
    for (const auto& w : k.dziennik)
        lata.insert(w.rok);
    for (const auto& w : k.zaplaty)
        lata.insert(w.rok);
    for (const auto& w : k.magazyn)
        lata.insert(w.rok);
    for (const auto& w : k.kasa)
        lata.insert(w.rok);
    std::vector<WierszDziennika> zaksiegowane;
    std::vector<WierszDziennika> wprowadzone;
    for (const auto& w : k.dziennik)
        (w.zaksiegowany ? zaksiegowane : wprowadzone).push_back(w);
    for (int rok : lata) {
        Transakcja t;
        dopiszRok("DZIENNIK", rok, zaksiegowane);
        dopiszRok("WPISY", rok, wprowadzone);
        dopiszRok("OBROTYD", rok, k.magazyn);
        dopiszRok("ZAPLATK", rok, k.zaplaty);
        dopiszRok("KASA", rok, k.kasa);
        t.zatwierdz();
    }
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszDziennika& w)
{
    o.RecAppend();
    o.ustaw(ROK, w.rok);
    o.ustaw(LP, w.lp);
    o.ustaw(DATA, w.data);
    o.ustaw(DATA_KS, w.dataKs);
    o.ustaw(NUMER_DOK, w.numerDok);
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(OPIS, w.opis);
    o.ustaw(KONTO, w.konto);
    o.ustaw(REJESTR, w.rejestr);
    o.ustaw(KWOTA, w.kwota);
    o.ustaw(NETTO, w.netto);
    o.ustaw(VAT, w.vat);
    o.ustaw(BRUTTO, w.brutto);
    o.ustaw(WARTOSC_R, w.wartoscR);
    o.ustaw(WARTOSC_Z, w.wartoscZ);
    o.ustaw(ROZL_TYP, w.rozlTyp);
    o.ustaw(TERMIN_P, w.terminP);
    o.ustaw(FORMA_P, w.formaP);
    o.ustaw(WALUTA, w.waluta);
    o.ustaw(KURS, w.kurs);
    o.ustaw(TABELA, w.tabela);
    o.ustaw(TABELA_D, w.tabelaD);
    o.ustaw(TYP_FAKT, w.typFakt);
    o.ustaw(UWAGI, w.uwagi);
    o.ustaw(NOTATKI, w.notatki);
    o.RecUnlock();
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszZaplaty& w)
{
    o.RecAppend();
    o.ustaw(ROK, w.rok);
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(NUMER_DOK, w.numerDok);
    o.ustaw(DATA_DOK, w.dataDok);
    o.ustaw(DATA, w.data);
    o.ustaw(KWOTA, w.kwota);
    o.ustaw(FORMA_P, w.formaP);
    o.ustaw(UWAGI, w.uwagi);
    o.ustaw(WALUTA, w.waluta);
    o.ustaw(KURS, w.kurs);
    o.ustaw(TABELA, w.tabela);
    o.ustaw(TABELA_D, w.tabelaD);
    o.RecUnlock();
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszMagazynowy& w)
{
    o.RecAppend();
    o.ustaw(ROK, w.rok);
    o.ustaw(SYMBOL, w.symbol);
    o.ustaw(NUMER, w.numer);
    o.ustaw(DATA, w.data);
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(FAKTURA, w.faktura);
    o.ustaw(DATA_FAKT, w.dataFakt);
    o.ustaw(TERMIN, w.termin);
    o.ustaw(FORMA_P, w.formaP);
    o.ustaw(STAN, w.stan);
    o.ustaw(TYP_FAKT, w.typFakt);
    o.ustaw(WALUTA, w.waluta);
    o.ustaw(KURS, w.kurs);
    o.ustaw(VAT, w.vat);
    o.ustaw(WARTOSC_F, w.wartoscF);
    o.ustaw(WARTOSC_Z, w.wartoscZ);
    o.ustaw(BANK, w.bank);
    o.ustaw(SWIFT, w.swift);
    o.ustaw(KONTO, w.konto);
    o.ustaw(UWAGI, w.uwagi);
    o.RecUnlock();
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszKasy& w)
{
    o.RecAppend();
    o.ustaw(ROK, w.rok);
    o.ustaw(DATA, w.data);
    o.ustaw(GODZINA, w.godzina);
    o.ustaw(MINUTA, w.minuta);
    o.ustaw(SYMBOL, w.symbol);
    o.ustaw(NUMER, w.numer);
    o.ustaw(MIESIAC, w.miesiac);
    o.ustaw(KWOTA, w.kwota);
    o.ustaw(SALDO, w.saldo);
    o.ustaw(OPIS, w.opis);
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(NUMER_DOK, w.numerDok);
    o.ustaw(DATA_DOK, w.dataDok);
    o.RecUnlock();
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszBanku& w)
{
    o.RecAppend();
    o.ustaw(KONTO, w.konto);
    o.ustaw(DATA, w.data);
    o.ustaw(OPIS, w.opis);
    o.ustaw(TYTUL, w.tytul);
    o.ustaw(KWOTA, w.kwota);
    o.ustaw(SALDO, w.saldo);
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(NUMER_DOK, w.numerDok);
    o.ustaw(BANK_UWAGI, w.uwagi);
    o.RecUnlock();
}

void ZapisWierszy::dopisz(ObszarRoboczy& o, const WierszKontrahenta& w)
{
    o.RecAppend();
    o.ustaw(NAZWA_SKR, w.nazwaSkr);
    o.ustaw(NAZWA_PEL, w.nazwaPel);
    o.ustaw(ADRES, w.adres);
    o.ustaw(KOD, w.kod);
    o.ustaw(MIASTO, w.miasto);
    o.ustaw(NIP_KOD, w.nipKod);
    o.ustaw(NIP, w.nip);
    o.ustaw(TELEFON, w.telefon);
    o.ustaw(EMAIL, w.email);
    o.ustaw(OSOBA_FAKT, w.osobaFakt);
    o.ustaw(BANK, w.bank);
    o.ustaw(KONTO, w.konto);
    o.ustaw(P_BANK, w.pBank);
    o.ustaw(P_SWIFT, w.pSwift);
    o.ustaw(P_KONTO, w.pKonto);
    o.ustaw(PRZED_HAND, w.przedHand);
    o.RecUnlock();
}
