#pragma once
// The two printouts of compensations.
//
// The compensation itself is a statement both parties sign: the firm and the contractor with
// their addresses and tax numbers, the date, the receivables and the payables with their
// figures and currency, what each side nets, the amount netted in its currency, and a place for
// each party's signature. The register lists the stored compensations in the list's order with
// their totals per currency.

#include "compensation/dokument_kompensaty.h"
#include "host/print/wydruk.h"

class ObszarRoboczy;

Wydruk wydrukKompensaty(const DokumentKompensaty& dokument);
// The preview of the stored compensation with this number; nothing when none is stored.
void DrukujRozliczenieKompensata(int numer);

// The headers the register shows: in the order of its work area and under its filter.
Wydruk wydrukZestawieniaKompensat(const ObszarRoboczy& lista);
void DrukujRozliczenieZestawienieKompensat(const ObszarRoboczy& lista);
