#pragma once
// EnumeratorRekordow: walks the yearly copies of a table, oldest year first, and within a year
// the records in the given order. With a seek key only the records whose key begins so are
// yielded; an empty seek key yields nothing. With a scope only those whose first fields of the
// order equal its values, texts as whole values (ObszarRoboczy::ustawZakres); an empty one, or
// one whose first text is empty, yields nothing. With an SQL text (SQL storage) the rows of that
// query are walked instead, year by year.
//
// On a server, whose years share one table, a scope's rows of all the years are read together:
// their record numbers in the order in one query and the rows in another, where a walk year by
// year asks each year's table at least once. What is yielded is the same.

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
    std::optional<std::vector<Wartosc>> Zakres;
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
    bool zLat();
    bool nastepnyZLat();
    bool pasujeDoSeek() const;

    std::string tabela_;
    int porzadek_;
    std::vector<int> lata_;
    std::size_t indeksRoku_ = 0;
    int rok_ = 0;
    ObszarRoboczy obszar_;
    bool otwarty_ = false;
    // The scope's rows of all years, by year and then in the order, when read together.
    bool razem_ = false;
    std::vector<std::pair<int, std::int64_t>> wiersze_;
    std::size_t nastepny_ = 0;
};
