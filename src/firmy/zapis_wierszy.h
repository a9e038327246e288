#pragma once
// ZapisWierszy: writes the rows of a generated firm into the open company data through the
// table layer, as any other writer does (append, fill, unlock), so that both storages and
// PostgreSQL get exactly what the application would store. Each year's rows go in one
// transaction and the tables without a year in another, so a failure leaves no half-written
// year behind and a batch costs one commit instead of one per row.

#include "firmy/wiersze_firmy.h"

class ObszarRoboczy;

class ZapisWierszy {
public:
    // Writes whatever `ksiegi` holds. Yearly rows go into the table of their `rok`.
    static void zapisz(const KsiegiFirmy& ksiegi);

    static void dopisz(ObszarRoboczy& dziennik, const WierszDziennika& w);
    static void dopisz(ObszarRoboczy& zaplatk, const WierszZaplaty& w);
    static void dopisz(ObszarRoboczy& obrotyd, const WierszMagazynowy& w);
    static void dopisz(ObszarRoboczy& kasa, const WierszKasy& w);
    static void dopisz(ObszarRoboczy& bank, const WierszBanku& w);
    static void dopisz(ObszarRoboczy& klient, const WierszKontrahenta& w);
};
