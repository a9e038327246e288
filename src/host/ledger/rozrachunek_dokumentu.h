#pragma once
// RozrachunekDokumentu: one settled document found by its key. Its settlement rows (ROZL_TYP
// other than 0) are those of its year in DZIENNIK, then in WPISY, each table in order 2 and
// ties by record number; a key that no journal row has rests on the unposted (STAN 0) stock
// documents of that invoice number and date. Every lookup is a seek in a table's order.
// Internal to the ledger: FunkcjeRozliczenia answers with it.

#include <cstdint>
#include <vector>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/kwota.h"
#include "host/tables/obszar.h"
#include "host/values/liczba.h"

class RozrachunekDokumentu {
public:
    enum class Zakres { Wszystkie, TylkoZaksiegowane };

    // The key's year 0 is read as the current accounting year.
    explicit RozrachunekDokumentu(const KluczDokumentu& klucz, Zakres zakres = Zakres::Wszystkie);
    RozrachunekDokumentu(const RozrachunekDokumentu&) = delete;
    RozrachunekDokumentu& operator=(const RozrachunekDokumentu&) = delete;

    const KluczDokumentu& klucz() const { return klucz_; }
    // Rests on unposted stock documents only.
    bool magazynowy() const { return magazynowy_; }

    // In the document's currency.
    Liczba wartosc() const;
    // The sum of its payments; a key that only stock documents have gives their WARTOSC_Z.
    Liczba zaplacono() const;
    // Currency, rate and due date of its first row.
    const std::string& waluta() const { return waluta_; }
    const Liczba& kurs() const { return kurs_; }
    const Data& termin() const { return termin_; }
    // A figure of the document, in its currency and in złoty at its rate.
    Kwota wWalucie(const Liczba& kwota) const { return Kwota(kwota, waluta_); }
    Kwota wZlotych(const Liczba& kwota) const;
    // Value, paid amount, currency, rate and due date together, as the record rules take them.
    FiguryWiersza figury() const;

    // Brings WARTOSC_Z of the rows in step with `suma` (see RozlozZaplacono), writing only the
    // rows that change, each under a forced record lock.
    void zapiszZaplacono(const Liczba& suma);

    // The sum of KWOTA over the document's ZAPLATK rows of its year.
    static Liczba sumaZaplat(const KluczDokumentu& klucz);
    // The date of its last payment, the empty date when it has none.
    static Data ostatniaZaplata(const KluczDokumentu& klucz);

private:
    struct Wiersz {
        ObszarRoboczy* tabela;
        std::int64_t rekord;
        Liczba wartosc;
        Liczba zaplacono;
    };
    void czytaj(ObszarRoboczy& tabela, int porzadek, bool magazyn);

    KluczDokumentu klucz_;
    bool magazynowy_ = false;
    ObszarRoboczy dziennik_;
    ObszarRoboczy wpisy_;
    ObszarRoboczy obroty_;
    std::vector<Wiersz> wiersze_;
    std::string waluta_;
    Liczba kurs_;
    Data termin_;
};

// How a document's paid amount lies on its rows. Rows that run against the document's
// direction (a negative line of an invoice) take their whole value first, so that a settled
// document has every row settled; the others, in order, each up to its value; the rest, an
// overpayment included, on the last of them. The parts always add up to `suma`.
std::vector<Liczba> RozlozZaplacono(const Liczba& suma, const std::vector<Liczba>& wartosci);
