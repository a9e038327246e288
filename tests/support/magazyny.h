#pragma once
// Runs a test on each of the three storages: SQL storage on SQLite, table files, and SQL
// storage on a throw-away PostgreSQL (skipped when ROZ_TEST_PG is not set). Each test gets
// fresh, empty company data of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/tables/magazyn.h"

enum class RodzajTestu { SQLite, Pliki, PostgreSQL };

std::string NazwaRodzaju(const testing::TestParamInfo<RodzajTestu>& info);

class NaMagazynach : public testing::TestWithParam<RodzajTestu> {
protected:
    void SetUp() override;
    void TearDown() override;
    // Closes and opens the same data again, as a second run of the program would.
    void otworzPonownie();
    // The place of the data as --data would name it.
    std::string miejsce() const { return miejsce_; }

    int rok_ = 2026;

private:
    std::filesystem::path katalog_;
    std::string miejsce_;
    std::string schemat_;
};

#define NA_MAGAZYNACH(Zestaw)                                                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        , Zestaw, testing::Values(RodzajTestu::SQLite, RodzajTestu::Pliki, RodzajTestu::PostgreSQL), NazwaRodzaju)

// A fresh temporary directory, removed at the end of the test.
std::filesystem::path NowyKatalog();
// A PostgreSQL address limited to a new schema of its own, or "" without a test server.
std::string NowySchematPG(std::string& schemat);
void UsunSchematPG(const std::string& schemat);
