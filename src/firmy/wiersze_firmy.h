#pragma once
// The rows of a generated firm as plain values, one struct per table, before they are written
// through the table layer (ZapisWierszy). The generators reckon on these: balances, numbering
// and paid amounts are settled here, so what is stored already agrees with itself.

#include <string>
#include <vector>

#include "host/registers/dokument_formy_zaplaty.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

// The generator's own rows live apart from the module's types of the same kind.
namespace firmy {

struct WierszFirmy {   // FIRMA and USTAWIENIA
    std::string nazwaPelna{}, ulica{}, nrDomu{}, nrLokalu{}, kod{}, miejscowosc{}, nip{}, telefon{}, email{};
    std::string bank{}, konto{}, swift{}, waluta{}, kontoVat{};
    int numeracjaKasy = 0;   // 0 yearly, 1 monthly
    bool czynnyVat = true;
    bool ryczalt = false;
    // USTAWIENIA: interest from the first working day after the due date; documents with
    // payments of every year.
    int odsetkiOdDniaRoboczego = 1;
    bool tylkoBiezacyRok = false;
};

struct WierszKontaFirmy {   // KONTAB
    std::string nazwa{}, bank{}, swift{}, konto{}, waluta{};
};

struct WierszKontrahenta {   // KLIENT
    std::string nazwaSkr{}, nazwaPel{}, adres{}, kod{}, miasto{}, nipKod{}, nip{}, telefon{}, email{}, osobaFakt{};
    std::string bank{}, konto{}, pBank{}, pSwift{}, pKonto{}, przedHand{};
};

struct WierszKontaKsiegowego {   // KONTA
    std::string konto{}, nazwa{}, ksiega{};
    int rejestr = 0;
};

struct WierszKlientaSpecjalnego {   // KLIENCI_SPECJALNI: the contractor kept for a purpose
    std::string cel{}, nazwaSkr{};
};

struct WierszWaluty {   // WALUTY
    std::string waluta{}, nazwa{};
    bool krajowa = false;
};

struct WierszKursu {   // KURSY
    std::string waluta{};
    Data data{};
    Liczba kurs{};
    std::string tabela{};
};

struct WierszStawki {   // STODST
    Data data{};
    Liczba stawka{};
};

struct WierszFormyPlatnosci {   // FZAPLATY
    std::string nazwa{};
    int termin = 0;
    DokumentFormyZaplaty dokument = DokumentFormyZaplaty::Brak;
    bool rozliczaCalosc = false;
};

struct WierszPrzedstawiciela {   // PRZEDSTAWICIELE
    std::string kod{}, nazwa{};
};

// A journal row of DZIENNIK (posted) or WPISY (entered).
struct WierszDziennika {
    bool zaksiegowany = true;
    int rok = 0;
    int lp = 0;
    Data data{}, dataKs{};
    std::string numerDok{}, nazwaSkr{}, opis{}, konto{};
    int rejestr = 0;
    Liczba kwota{}, netto{}, vat{}, brutto{}, wartoscR{}, wartoscZ{};
    int rozlTyp = 0;
    Data terminP{};
    std::string formaP{}, waluta{};
    Liczba kurs{};
    std::string tabela{};
    Data tabelaD{};
    int typFakt = 0;
    std::string uwagi{}, notatki{};
};

struct WierszZaplaty {   // ZAPLATK, in the table of the document's year
    int rok = 0;
    std::string nazwaSkr{}, numerDok{};
    Data dataDok{}, data{};
    Liczba kwota{};
    std::string formaP{}, uwagi{}, waluta{};
    Liczba kurs{};
    std::string tabela{};
    Data tabelaD{};
};

struct WierszMagazynowy {   // OBROTYD
    int rok = 0;
    std::string symbol{};
    int numer = 0;
    Data data{};
    std::string nazwaSkr{}, faktura{};
    Data dataFakt{}, termin{};
    std::string formaP{};
    int stan = 0;   // 0 unposted
    int typFakt = 0;
    std::string waluta{};
    Liczba kurs{}, vat{}, wartoscF{}, wartoscZ{};
    std::string bank{}, swift{}, konto{}, uwagi{};
};

struct WierszKasy {   // KASA
    int rok = 0;
    Data data{};
    int godzina = 0;
    int minuta = 0;
    std::string symbol{};   // BO, KP, KW
    int numer = 0;
    int miesiac = 0;
    Liczba kwota{}, saldo{};   // KW negative
    std::string opis{}, nazwaSkr{}, numerDok{};
    Data dataDok{};
};

struct WierszBanku {   // BANK
    std::string konto{};
    Data data{};
    std::string opis{}, tytul{};
    Liczba kwota{}, saldo{};   // expense negative
    std::string nazwaSkr{}, numerDok{}, uwagi{};
};

struct WierszKompensaty {   // KOMPENS
    int numer = 0;
    std::string nazwaSkr{};
    Data dataDok{};
    Liczba wartosc{};
};

struct WierszPozycjiKompensaty {   // KompensP
    int numer = 0;
    int typ = 0;   // 0 receivable, 1 payable
    std::string numerDok{};
    Liczba rozlicz{}, doRozl{}, wartoscD{};
    Data dataDok{}, terminP{};
};

// Everything a firm holds; a generator may fill only some of it at a time.
struct KsiegiFirmy {
    std::vector<WierszFirmy> firma;   // at most one
    std::vector<WierszKontaFirmy> kontaFirmy;
    std::vector<WierszKontrahenta> kontrahenci;
    std::vector<WierszKontaKsiegowego> kontaKsiegowe;
    std::vector<WierszKlientaSpecjalnego> klienciSpecjalni;
    std::vector<WierszWaluty> waluty;
    std::vector<WierszKursu> kursy;
    std::vector<WierszStawki> stawki;
    std::vector<WierszFormyPlatnosci> formyPlatnosci;
    std::vector<WierszPrzedstawiciela> przedstawiciele;
    std::vector<int> lata;
    std::vector<WierszDziennika> dziennik;   // DZIENNIK and WPISY, told apart by `zaksiegowany`
    std::vector<WierszZaplaty> zaplaty;
    std::vector<WierszMagazynowy> magazyn;
    std::vector<WierszKasy> kasa;
    std::vector<WierszBanku> bank;
    std::vector<WierszKompensaty> kompensaty;
    std::vector<WierszPozycjiKompensaty> pozycjeKompensat;
    std::vector<std::pair<std::string, std::string>> opcje;   // OPCJE: name, text
};

}   // namespace firmy

using namespace firmy;   // NOLINT: the generator's files use these rows throughout
