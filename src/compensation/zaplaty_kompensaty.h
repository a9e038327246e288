#pragma once
// The ledger side of posting a compensation, for all its rows together: whether each row's
// document is posted, and the paid amounts and payments that posting writes. Each year's journal
// is read a few thousand documents at a time and the documents' rows are locked at once, where
// row by row every document cost a handful of statements; the result is the same, row by row, as
// posting the rows one at a time in their order (receivables first).

#include <functional>
#include <string>

#include "compensation/wiersz_kompensaty.h"

// The first row, in order, whose posted ledger document does not exist (moznaWprowadzicDokument),
// or nullptr when every row's does. `krok` runs once per row checked.
const WierszKompensaty* PierwszyNiezaksiegowany(const ListyKompensaty& listy, const std::function<void()>& krok);

// Posts every row: the first journal row (by record number) of its document, locked and read
// after the lock, grows in WARTOSC_Z by rozlicz * znak, and a payment of that amount, dated `data`
// and remarked `uwagi`, goes to the payment table of the document's year. Returns the first row
// whose document is gone meanwhile (the caller's transaction then writes nothing), or nullptr.
// `krok` runs once per row posted.
const WierszKompensaty* ZaplacWierszeKompensaty(const ListyKompensaty& listy, const Data& data,
                                                const std::string& uwagi, const std::function<void()>& krok);
