#pragma once
// DSVIMPORT: appends the rows of a delimited file (a bank's CSV export, a table dump) to a table,
// filling fields from columns by their headers.
//
// A column fills a field when its header is one of the names given for the field (addDefault)
// or the field's own name, compared without case, diacritics or a leading "#"; the empty name
// matches nothing, and an ignored field (addIgnore) is never filled. Where several columns fit
// one field, the order of the names decides row by row: the first of them that has a value.
// A date or number field given header names must have a column; a row whose such number is
// empty (a card hold not yet booked) is skipped and counted. In a yearly table a ROK column
// sends each row to its year.
//
// All or nothing: every row is read and checked before the first write, and the rows are then
// appended in one transaction. A failure writes nothing and leaves its message in blad().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/obszar.h"

class DsvImport {
public:
    using Blok = std::function<void(ObszarRoboczy&)>;

    DsvImport();
    ~DsvImport();
    DsvImport(const DsvImport&) = delete;
    DsvImport& operator=(const DsvImport&) = delete;

    // The work area the rows are appended to (rows of another year go to that year's table).
    void toWorkspace(ObszarRoboczy& obszar);
    // The table the rows belong to; without a work area the importer opens its own.
    void toTable(std::string_view nazwa);
    // Runs for each row on the new record, before its values are in.
    void beforeAppend(Blok blok);
    // Header names for a field, in the order they are preferred.
    void addDefault(std::string_view pole, std::vector<std::string> naglowki);
    void addIgnore(std::string_view pole);
    // Runs for each row on the new record, after its values are in and before it is written.
    void afterAppend(Blok blok);
    // Every named column must then be a field of the table: for files whose headers are
    // field names, where a misspelt header would otherwise drop its column unnoticed.
    void tylkoPolaTabeli(bool tak = true);

    // Reads and checks the file, then appends its rows. False on failure, with blad() set.
    bool import(const std::string& sciezka);
    // The two halves of import: the check needs no open data, so a caller can refuse a bad
    // file before it opens or creates any; zapisz() appends what sprawdz() accepted.
    bool sprawdz(const std::string& sciezka);
    bool sprawdzTekst(std::string_view bajty);
    bool zapisz();

    // The message of the last failure, in Polish; empty after a success.
    const std::string& blad() const { return blad_; }
    std::int64_t dopisane() const { return dopisane_; }
    // Rows without their amount, not taken.
    std::int64_t pominiete() const { return pominiete_; }
    // "Zaimportowano 3 wiersze do BANK." and, when rows were skipped, how many and why.
    std::string podsumowanie() const;

private:
    struct Plan;
    const OpisTabeli& opisTabeli() const;
    bool niepowodzenie(std::string komunikat);

    ObszarRoboczy* obszar_ = nullptr;
    std::string tabela_;
    Blok przed_;
    Blok po_;
    std::vector<std::pair<std::string, std::vector<std::string>>> naglowki_;
    std::vector<std::string> pomijane_;
    bool tylkoPola_ = false;

    std::unique_ptr<Plan> plan_;
    std::string nazwaTabeli_;
    std::string blad_;
    std::int64_t dopisane_ = 0;
    std::int64_t pominiete_ = 0;
};
