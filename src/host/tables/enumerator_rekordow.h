#pragma once
// EnumeratorRekordow: walks the yearly copies of a table, oldest year first, and within a year
// the records in the given order. With a seek key only the records whose key begins so are
// yielded; an empty seek key yields nothing. With an SQL text (SQL storage) the rows of that
// query are walked instead, year by year.

#include <optional>
#include <string>
#include <vector>

#include "host/tables/obszar.h"

class EnumeratorRekordow {
public:
    explicit EnumeratorRekordow(std::string tabela, int porzadek = 0);

    std::optional<::Rok> OdRoku;
    std::optional<::Rok> DoRoku;
    std::optional<std::vector<Wartosc>> Seek;
    std::string SQL;
    // Only these fields are read (ObszarRoboczy::czytajTylko), for a long walk over a few of
    // many fields; empty: all.
    std::vector<int> TylkoPola;

    void Otworz();
    // The next record, current in obszar(); false after the last.
    bool Nastepny();
    // The year of the current record's table.
    ::Rok Rok() const { return ::Rok(rok_); }
    ObszarRoboczy& obszar() { return obszar_; }
    void Zamknij();

private:
    bool otworzRok();
    bool pasujeDoSeek() const;

    std::string tabela_;
    int porzadek_;
    std::vector<int> lata_;
    std::size_t indeksRoku_ = 0;
    int rok_ = 0;
    ObszarRoboczy obszar_;
    bool otwarty_ = false;
};
