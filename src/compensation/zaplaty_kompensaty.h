#pragma once
// The ledger side of posting a compensation, for all its rows together: whether each row's
// document is posted, and the payments that posting writes with the paid amounts they make. Each
// year's journal is read a few thousand documents at a time and the payments are appended and
// counted in batches, where row by row every document cost a handful of statements; the result
// is the same as posting the rows one at a time in their order (receivables first).

#include <functional>
#include <string>

#include "compensation/wiersz_kompensaty.h"

// The first row, in order, whose posted ledger document does not exist (moznaWprowadzicDokument),
// or nullptr when every row's does. `krok` runs once per row checked.
const WierszKompensaty* PierwszyNiezaksiegowany(const ListyKompensaty& listy, const std::function<void()>& krok);

// Posts the rows that settle an amount (a row of 0 writes nothing): each one's payment of
// rozlicz * znak, dated `data` and remarked `uwagi`, goes to the payment table of the document's
// year through ZapisZaplat, which then brings the paid amounts of the documents paid up to date
// from their payments, in the caller's transaction. The caller has found every row's document
// posted (PierwszyNiezaksiegowany) in that same transaction, which no other workstation's can
// overlap, so each is still there: they are not sought again. `krok` runs once per row posted.
void ZaplacWierszeKompensaty(const ListyKompensaty& listy, const Data& data, const std::string& uwagi,
                             const std::function<void()>& krok);
