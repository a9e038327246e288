#pragma once
// The storages the benchmark measures, each holding the large firm: made once and kept (SQLite
// directories beside the benchmark, a schema of its own on PostgreSQL), and made again when the
// generator or its parameters change. The firm is made in a child process, so that the memory it
// takes does not count in the benchmark's peak.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "firmy/duza_firma.h"

enum class RodzajPomiaru { SQLite, Pliki, PostgreSQL };

struct MagazynPomiaru {
    RodzajPomiaru rodzaj;
    std::string nazwa;       // "SQLite", "table files", "PostgreSQL"
    std::string miejsce;     // as Magazyn::otworz takes it
    std::string schemat{};   // PostgreSQL: the schema that holds the firm
};

// The storages to measure: the two embedded ones under `katalog`, and PostgreSQL when an address
// is given, in a schema of its own whose name ends in `przyrostek` (a firm of another size lives
// beside the normal one).
std::vector<MagazynPomiaru> MagazynyPomiaru(const std::filesystem::path& katalog, const std::string& adresPG,
                                            const std::string& przyrostek = "");

// Makes sure the storage holds the firm of these parameters; builds it when not (or always, with
// `odnow`). Prints what it did, with the rate of writing and the builder's peak memory, as comment
// lines.
void PrzygotujFirme(const MagazynPomiaru& magazyn, const ParametryDuzejFirmy& parametry, bool odnow);
