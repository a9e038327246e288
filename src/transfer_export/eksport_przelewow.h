#pragma once
// EksportPrzelewow: the stored transfer orders export, which the host drives on its table of
// transfer orders (PRZELEWY): every record offered gives one row as stored, recipient and
// sender name with address, accounts, date, amount and title; the accounts are taken as their
// 26 digits (CyfryRachunku), since blanks or a country code would shift the bank numbers the
// Elixir-O line takes from them. Nothing else is changed. A foreign currency is told once per
// run, at the first such order; its amount is written unconverted. Before the file is asked
// for, an account whose check digits do not agree (or that is no 26 digits) is named in a
// warning, "Nie" first: a transfer to it would go astray or come back. The dialog (OknoEksportuPrzelewow) asks only for
// the format and the code page; the file is written as EksportPlikuPrzelewow says.
//
// The host finds the class in its registry under "EksportPrzelewow" (EksporterPrzelewow).

#include <optional>

#include "transfer_export/eksport_pliku_przelewow.h"

class EksportPrzelewow : public EksportPlikuPrzelewow {
public:
    EksportPrzelewow();

protected:
    void dodaj(const ObszarRoboczy& rekord) override;
    std::optional<WyborPliku> dialog() override;
    bool przedZapisem() override;

private:
    bool lWalutaObca = false;
};

ROZ_EKSPORT const OpisKlasy* EKSPORTPRZELEWOW();
