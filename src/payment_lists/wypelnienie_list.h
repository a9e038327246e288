#pragma once
// Filling the working copies of the payment lists, in one pass over each source, page by
// page, never a query per row:
//   ZZAPLAT, the documents with payments: every journal row of DZIENNIK and then WPISY whose
//   ROZL_TYP is not 0, year by year in the order of the available years (the accounting year
//   alone when the company setting ZZDDPTOR is on);
//   ZAPLATZ, all payments: every payment row of every year in SQL storage, of the available
//   years with table files.
// A copied row keeps its own ROK, and gets the year it was read from where that is 0. The
// notes of a journal row are left out: the list never shows them.

#include <vector>

class ObszarRoboczy;

// The years the documents list reads.
std::vector<int> LataDokumentowZZaplatami();
void WypelnijDokumentyZZaplatami(ObszarRoboczy& zzaplat);
void WypelnijZaplaty(ObszarRoboczy& zaplatz);
